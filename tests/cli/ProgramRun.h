#pragma once

// The real program run as a user runs it, through the shell, for the command-line tests.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/JobFixture.h"

namespace zaltest {

struct RunResult {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the program with the arguments, its output caught in files of the folder. With a
// settings file (which need not exist) the program reads that one instead of the user's.
inline RunResult RunProgram(const std::vector<std::string>& args,
                            const std::filesystem::path& folder,
                            const std::optional<std::filesystem::path>& settings) {
    const std::filesystem::path out = folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    std::string command;
    if (settings) {
        command = "ZAL_SETTINGS=" + ShellQuoted(settings->string()) + " ";
    }
    command += ShellQuoted(ZAL_EXECUTABLE);
    for (const std::string& arg : args) {
        command += " " + ShellQuoted(arg);
    }
    command += " >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string());
    const int status = std::system(command.c_str());
    RunResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace zaltest
