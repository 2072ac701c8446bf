#include "cli/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

#include "cli/CatalogueCommands.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage:\n"
           "  zal catalogue build FILE.csv -o TK.zjar\n"
           "  zal catalogue dump TK.zjar\n";
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? 2 : 0;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "catalogue") {
        return RunCatalogueCommand(rest, std::cout, std::cerr);
    }
    std::cerr << "zal: unknown command \"" << args[0] << "\"\n";
    PrintUsage(std::cerr);
    return 2;
}
