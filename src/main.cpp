#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#ifdef ZAL_WITH_WIZARD
#include "ui/ZalApp.h"
#endif
#ifdef ZAL_WITH_OUTPUT
#include "output/ReportCommand.h"
#endif

int main(int argc, char** argv) {
#ifdef ZAL_WITH_WIZARD
    if (argc <= 1) {
        if (!HasDisplay()) {
            std::cerr << "zal: there is no display to open the wizard on; give a command "
                         "instead (zal --help)\n";
            return 2;
        }
        return RunWizard(argc, argv);
    }
#endif
#ifdef ZAL_WITH_OUTPUT
    // Printing the reports needs the drawing layer, which the core command line has not.
    if (argc > 1 && std::string_view(argv[1]) == "report") {
        return RunReportCommand(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                                std::cerr);
    }
#endif
    return RunCommandLine(argc, argv);
}
