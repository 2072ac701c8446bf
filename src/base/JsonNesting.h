#pragma once

#include <cstddef>
#include <string_view>

namespace zal {

// The most levels of arrays and objects a JSON input of the program may nest. Its files need
// a handful; a parser keeps a value for every open level, so a text of nothing but '[' would
// cost memory many times its size.
inline constexpr std::size_t kMaxJsonDepth = 100;

// Whether the JSON text opens arrays and objects deeper than the limit (brackets inside strings
// do not count). Reads the text once and allocates nothing, so it can run before the parser.
bool JsonNestsDeeperThan(std::string_view text, std::size_t limit = kMaxJsonDepth);

}  // namespace zal
