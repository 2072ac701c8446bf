#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/UserPrompts.h"

// Records every message box and file dialog request, and answers from a script: boxes take
// the next scripted answer (OK, or the first button of the set, when the script is empty);
// the dialogs take the next scripted path (cancel when none is left).
class RecordingPrompts : public UserPrompts {
  public:
    struct Box {
        std::string title;
        std::string text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    MessageAnswer Message(std::string_view title, std::string_view text, MessageButtons buttons,
                          MessageIcon icon) override {
        boxes.push_back({std::string(title), std::string(text), buttons, icon});
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel
                   ? MessageAnswer::Yes
                   : MessageAnswer::Ok;
    }

    std::optional<std::filesystem::path> AskOpenPath(const OpenFileRequest& request) override {
        openRequests.push_back(request);
        return Next(openPaths);
    }
    std::optional<std::filesystem::path> AskSavePath(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return Next(savePaths);
    }

    std::vector<Box> boxes;
    std::vector<OpenFileRequest> openRequests;
    std::vector<SaveFileRequest> saveRequests;

    std::deque<MessageAnswer> answers;
    // A scripted none is a cancelled dialog.
    std::deque<std::optional<std::filesystem::path>> openPaths;
    std::deque<std::optional<std::filesystem::path>> savePaths;

  private:
    static std::optional<std::filesystem::path> Next(
        std::deque<std::optional<std::filesystem::path>>& script) {
        if (script.empty()) {
            return std::nullopt;
        }
        auto path = script.front();
        script.pop_front();
        return path;
    }
};
