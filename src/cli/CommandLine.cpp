#include "cli/CommandLine.h"

#include <iostream>

int RunCommandLine(int, char**) {
    std::cerr << "zal: no command given\n";
    return 2;
}
