#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// At most maxLength bytes of a text for a message, control characters as blanks, so that the
// message stays one line.
std::string Snippet(std::string_view text, std::size_t maxLength = 40);
