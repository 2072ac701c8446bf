// Writes the manual page zal.1 from the command line's table of commands, for the package.
#include <iostream>

#include "cli/ManualPage.h"

int main() {
    WriteManualPage(std::cout);
    std::cout.flush();
    return std::cout ? 0 : 1;
}
