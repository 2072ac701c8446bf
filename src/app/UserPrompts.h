#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MessageIcon { None, Error, Warning, Question, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The answer of a box closed without a choice (Escape, the title bar), and the one a prompt
// with no one to ask gives: Ok where Ok is the only button, No for Yes/No, otherwise Cancel.
constexpr MessageAnswer EscapeAnswer(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
            return MessageAnswer::No;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            break;
    }
    return MessageAnswer::Cancel;
}

// One entry of a file dialog's type list: its text and its patterns, e.g.
// {"Drill String Assembly (*.da)", {"*.da"}}.
struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

struct OpenFileRequest {
    std::vector<FileFilter> filters;
    std::filesystem::path initialFolder;  // empty: the dialog's own choice
};

struct SaveFileRequest {
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // appended by the dialog to a name typed without extension
    std::filesystem::path initialFolder;
    bool askBeforeOverwrite = true;
};

// Everything that talks to the user through a modal box or a file dialog. The wizard passes
// Qt dialogs; tests pass a double that records every box and answers from a script.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;

    // Texts are 8-bit bytes; "\n" and "\r\n" both break lines.
    virtual MessageAnswer Message(std::string_view title, std::string_view text,
                                  MessageButtons buttons, MessageIcon icon) = 0;
    // The chosen path, or none when the user cancelled.
    virtual std::optional<std::filesystem::path> AskOpenPath(const OpenFileRequest& request) = 0;
    virtual std::optional<std::filesystem::path> AskSavePath(const SaveFileRequest& request) = 0;
};
