#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CommandLine.h"
#ifdef ZAL_WITH_WIZARD
#include "ui/ZalApp.h"
#endif

namespace {

#ifdef ZAL_WITH_WIZARD
// The example job built beside the program, for a machine without a display.
std::filesystem::path ExampleJob(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        program = std::filesystem::absolute(argv0, error);
    }
    return program.parent_path() / "examples" / "vertical-compression.da";
}

int AnalyseExampleInstead(const char* argv0) {
    const std::filesystem::path example = ExampleJob(argv0);
    std::error_code error;
    if (!std::filesystem::is_regular_file(example, error)) {
        std::cerr << "zal: no display to open the wizard on; give a command instead "
                     "(zal --help)\n";
        return 2;
    }
    std::cerr << "zal: no display to open the wizard on; analysing the example job "
              << example.string() << " instead\n";
    std::string command = "analyse";
    std::string file = example.string();
    std::vector<char*> args = {const_cast<char*>(argv0), command.data(), file.data()};
    return RunCommandLine(static_cast<int>(args.size()), args.data());
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef ZAL_WITH_WIZARD
    if (argc <= 1) {
        if (!HasDisplay()) {
            return AnalyseExampleInstead(argv[0]);
        }
        return RunWizard(argc, argv);
    }
#endif
    return RunCommandLine(argc, argv);
}
