#pragma once

// Runs one command of the command line; the result is the process exit status.
int RunCommandLine(int argc, char** argv);
