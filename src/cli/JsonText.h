#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's texts are 8-bit bytes read as Latin-1; JSON texts are UTF-8. Every byte maps
// to one character, so any text can be written; on the way back only characters up to U+00FF
// fit, and anything else is refused rather than changed.

// Each byte as the UTF-8 form of the Latin-1 character with that code.
std::string Latin1ToUtf8(std::string_view bytes);

// The Latin-1 bytes of a UTF-8 text; none for malformed UTF-8 or a character beyond U+00FF.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);
