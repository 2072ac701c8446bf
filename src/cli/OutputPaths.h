#pragma once

#include <filesystem>
#include <string>
#include <vector>

// One file a command writes: the option or word that named it, and the path.
struct OutputPath {
    std::string option;
    std::filesystem::path path;
};

// Checks the outputs of a command before it runs: no output may be one of its inputs or the
// same file as another output (also when neither exists yet, or one is a link to the other),
// and none may name anything but a regular file (a folder, a device). False with a one-line
// reason in `error`.
bool CheckOutputPaths(const std::vector<std::filesystem::path>& inputs,
                      const std::vector<OutputPath>& outputs, std::string& error);
