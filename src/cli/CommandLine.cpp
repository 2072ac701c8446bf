#include "cli/CommandLine.h"

#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/HelpText.h"

namespace {

// The usages of the commands of two words whose first word is this one ("catalogue").
std::string UsagesOfWord(const std::string& word) {
    std::string usages;
    for (const CommandRow& row : Commands()) {
        if (row.name.starts_with(word + " ")) {
            usages += (usages.empty() ? "" : " | ") + row.Usage();
        }
    }
    return usages;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const CommandContext& context) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << "zal: no command given (zal --help lists them)\n";
        return kExitBadInput;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        WriteHelp(std::cout);
        return kExitSuccess;
    }
    std::size_t words = 0;
    if (const CommandRow* row = FindCommand(args, words)) {
        const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(words),
                                            args.end());
        return row->run(rest, context, std::cout, std::cerr);
    }
    if (const std::string usages = UsagesOfWord(args[0]); !usages.empty()) {
        std::cerr << "zal " << args[0] << ": expected one of its commands (usage: " << usages
                  << ")\n";
        return kExitBadInput;
    }
    std::cerr << "zal: unknown command \"" << args[0] << "\" (zal --help lists them)\n";
    return kExitBadInput;
}

// Only the two exceptions that report a failed claim for memory are turned into a status; any
// other exception passes through to the caller. Text the command wrote before the failure is not
// taken back.
int RunCatchingAllocationFailure(const std::function<int()>& command, std::ostream& err) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        // Nothing of the command's own is left to free: what it claimed is gone with the
        // unwinding, so this line can still be written.
        err << "zal: out of memory: the input is too large for this machine\n";
    } catch (const std::length_error&) {
        // Standard containers and strings throw length_error when asked for more than their
        // maximum size, before any allocation is tried. To the user that is the same failure, so
        // it gets the same line.
        err << "zal: out of memory: the input is too large for this machine\n";
    }
    // Reached only from the two handlers, since a command that finishes returns its own status
    // inside the try block.
    return kExitBadInput;
}
