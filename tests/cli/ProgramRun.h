#pragma once

// The real program run as a user runs it, through the shell, for the command-line tests.

#ifndef _WIN32
#include <sys/wait.h>
#endif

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

#ifdef _WIN32
// cmd.exe quoting: the text in double quotes (the tests pass no double quote themselves).
inline std::string ShellQuoted(const std::string& text) {
    return "\"" + text + "\"";
}
#else
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}
#endif

// Runs the program (the built one unless another copy is given) with the arguments, its output
// caught in files of the folder. With a settings file (which need not exist) the program reads
// that one instead of the user's.
inline RunResult RunProgram(const std::vector<std::string>& args,
                            const std::filesystem::path& folder,
                            const std::optional<std::filesystem::path>& settings,
                            const std::filesystem::path& program = ZAL_EXECUTABLE) {
    const std::filesystem::path out = folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    std::string command;
#ifdef _WIN32
    // cmd.exe sets the variable for the command after it.
    if (settings) {
        command = "set \"ZAL_SETTINGS=" + settings->string() + "\"&& ";
    }
#else
    if (settings) {
        command.append("ZAL_SETTINGS=").append(ShellQuoted(settings->string())).append(" ");
    }
#endif
    command += ShellQuoted(program.string());
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) of "literal" + string.
    for (const std::string& arg : args) {
        command.append(" ").append(ShellQuoted(arg));
    }
    command.append(" >").append(ShellQuoted(out.string()));
    command.append(" 2>").append(ShellQuoted(err.string()));
#ifdef _WIN32
    // cmd.exe takes away the outer quotes of a line that starts with one: quote it once more.
    // The line is UTF-8; the wide call keeps every character of a file name.
    const std::u8string line(reinterpret_cast<const char8_t*>(command.data()), command.size());
    const std::filesystem::path shellLine(u8"\"" + line + u8"\"");
    int status = ::_wsystem(shellLine.c_str());
    // -1 says that the command interpreter itself did not start, and 9009 that it could not
    // find the program: under Wine on a loaded machine both happen now and then before the
    // program runs, and are the harness's fault, so the line is tried again. The program's own
    // statuses are small numbers and are taken as they are.
    for (int attempt = 1; attempt < 4 && (status == -1 || status == 9009); ++attempt) {
        status = ::_wsystem(shellLine.c_str());
    }
#else
    const int status = std::system(command.c_str());
#endif
    RunResult result;
#ifdef _WIN32
    result.status = status;
#else
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    result.out = ReadBytes(out);
    result.err = ReadBytes(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace zaltest
