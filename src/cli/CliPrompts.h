#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/UserPrompts.h"

// The user prompts of the command line, which has no one to ask: every message box becomes
// one line on the error stream and is answered with its most cautious button (Cancel, or No
// where there is no Cancel); every file dialog is cancelled.
class CliPrompts : public UserPrompts {
  public:
    explicit CliPrompts(std::ostream& err) : err_(err) {}

    MessageAnswer Message(std::string_view title, std::string_view text, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<std::filesystem::path> AskOpenPath(const OpenFileRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> AskSavePath(const SaveFileRequest&) override {
        return std::nullopt;
    }

  private:
    std::ostream& err_;
};

// A message of several lines as one line: each run of line breaks becomes one blank.
std::string OneLine(std::string_view text);
