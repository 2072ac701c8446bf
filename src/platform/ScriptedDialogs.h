#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Answers to the file dialogs from a script instead of a person: when the environment variable
// ZAL_SCRIPTED_DIALOGS names a file, no open or save dialog is shown; each request takes the
// next line of that file (UTF-8) as the path chosen, or as Cancel when the line is empty or
// "cancel", from the top again after the last line. A file that cannot be read answers Cancel.
// For unattended runs such as the monkey test, which types at random: its keys then cannot
// name a file anywhere but where its script says.
class ScriptedDialogs {
  public:
    explicit ScriptedDialogs(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The script the environment names, read on the first call; none when it names none.
    static ScriptedDialogs* FromEnvironment();

    // The next answer: a path, or none for Cancel.
    std::optional<std::filesystem::path> NextPath();

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};
