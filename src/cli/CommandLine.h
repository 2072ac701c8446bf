#pragma once

#include <functional>
#include <iosfwd>

#include "cli/CommandContext.h"

// Runs one command of the command line; the result is the process exit status. The commands
// read the settings of the context and print the reports, the study and the envelope's picture
// through its output.
int RunCommandLine(int argc, char** argv, const CommandContext& context);

// Runs a command; a failure to claim memory anywhere in it ends the command with one line on
// the error stream and the bad-input status, instead of aborting the program.
int RunCatchingAllocationFailure(const std::function<int()>& command, std::ostream& err);
