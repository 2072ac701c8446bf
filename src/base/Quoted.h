#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>

// A text between double quotes, as the messages name a value or a file: "TK7" or
// "/home/a/job.da". Nothing inside is escaped.
std::string Quoted(std::string_view text);

// A path as its string() spells it, between double quotes. (A template taking paths only, so
// that a text never converts to a path on its way here.)
template <typename Path>
requires std::same_as<Path, std::filesystem::path> std::string Quoted(const Path& path) {
    return Quoted(std::string_view(path.string()));
}
