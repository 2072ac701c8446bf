#pragma once

#include <filesystem>
#include <string_view>

// A path from a file name held as text. The program keeps names as UTF-8 bytes (given on the
// command line, stored in the settings): on Linux these are the name's bytes unchanged; on
// Windows a path made straight from a narrow text would read it in the system's code page,
// while path::string() gives UTF-8 back, so every such path is made here. A text that is not
// UTF-8 is taken as the system takes a narrow name.
std::filesystem::path Utf8Path(std::string_view text);
