#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <filesystem>
#endif

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ReadOnlySettings.h"
#include "cli/CommandLine.h"
#include "cli/ProgressLine.h"
#ifdef ZAL_WITH_WIZARD
#include "platform/OffscreenOutput.h"
#include "platform/QtSettingsStore.h"
#include "ui/ZalApp.h"
#else
#include "app/NoSettings.h"
#endif

#ifdef _WIN32
namespace {

// The arguments in UTF-8, taken from the wide command line: argv holds them in the system's
// code page, which cannot hold every file name. The program's paths are UTF-8 text there.
std::vector<std::string> Utf8Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return arguments;
    }
    for (int i = 0; i < count; ++i) {
        const std::u8string text = std::filesystem::path(wide[i]).u8string();
        arguments.emplace_back(text.begin(), text.end());
    }
    ::LocalFree(wide);
    return arguments;
}

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // The texts carry their own line breaks ("\r\n" in the results): written unchanged, the
    // output is the same bytes as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> utf8 = Utf8Arguments();
    std::vector<char*> utf8Pointers;
    for (std::string& argument : utf8) {
        utf8Pointers.push_back(argument.data());
    }
    if (!utf8.empty()) {
        utf8Pointers.push_back(nullptr);
        argc = static_cast<int>(utf8.size());
        argv = utf8Pointers.data();
    }
#endif
#ifndef _WIN32
    // A write beyond the file-size limit (ulimit -f) then fails with EFBIG, which every writer
    // reports in its message, instead of ending the program with the signal and no word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef ZAL_WITH_WIZARD
    if (argc <= 1) {
        if (!HasDisplay()) {
            std::cerr << "zal: there is no display to open the wizard on; give a command "
                         "instead (zal --help)\n";
            return 2;
        }
        return RunWizard(argc, argv);
    }
    OffscreenOutput output(std::cerr, "zal report: ");
    // The wizard's settings, which the command line reads and never changes.
    QtSettingsStore store;
    ReadOnlySettings settings(store);
    const CommandContext context{settings, &output, StandardErrorIsTerminal()};
#else
    // Built with ZAL_CORE_ONLY (no Qt): the command line only, without the wizard, the
    // printers and a settings store.
    NoSettings settings;
    const CommandContext context{settings, nullptr, StandardErrorIsTerminal()};
#endif
    return RunCatchingAllocationFailure(
        [argc, argv, &context] { return RunCommandLine(argc, argv, context); }, std::cerr);
}
