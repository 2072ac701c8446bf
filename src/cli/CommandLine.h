#pragma once

#include <functional>
#include <iosfwd>

class PrintedOutput;

// Runs one command of the command line; the result is the process exit status. The reports,
// the study and the envelope's picture print through the output (none in a program built
// without Qt).
int RunCommandLine(int argc, char** argv, PrintedOutput* output);

// Runs a command; a failure to claim memory anywhere in it ends the command with one line on
// the error stream and the bad-input status, instead of aborting the program.
int RunCatchingAllocationFailure(const std::function<int()>& command, std::ostream& err);
