/*
 * Reads the answers once from the file the environment names and hands them out in turn, starting
 * over after the last.
 */
#include "platform/ScriptedDialogs.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include "base/Utf8Path.h"

namespace {

std::unique_ptr<ScriptedDialogs> ReadScript() {
    const char* file = std::getenv("ZAL_SCRIPTED_DIALOGS");
    if (file == nullptr || *file == '\0') {
        return nullptr;
    }
    std::vector<std::string> lines;
    std::ifstream in(Utf8Path(file), std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Empty lines are kept, because each one stands for a Cancel.
        lines.push_back(line);
    }
    return std::make_unique<ScriptedDialogs>(std::move(lines));
}

}  // namespace

ScriptedDialogs* ScriptedDialogs::FromEnvironment() {
    // Built on the first call and shared by all later ones, so every dialog draws on the same
    // position in the script.
    static const std::unique_ptr<ScriptedDialogs> script = ReadScript();
    return script.get();
}

std::optional<std::filesystem::path> ScriptedDialogs::NextPath() {
    if (lines_.empty()) {
        return std::nullopt;
    }
    const std::string& line = lines_[next_];
    // With three lines the index runs 0, 1, 2, 0.
    next_ = (next_ + 1) % lines_.size();
    if (line.empty() || line == "cancel") {
        return std::nullopt;
    }
    return Utf8Path(line);
}
