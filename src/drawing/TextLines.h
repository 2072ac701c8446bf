#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a text drawn in a box: broken at "\r\n", "\r" and "\n", each counting as one
// break. A break at the very end starts no further line; an empty text has no line.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The text as one line, for the single-line modes: line break characters are left out.
std::string JoinToSingleLine(std::string_view text);
