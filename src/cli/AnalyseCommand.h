#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal analyse [options] FILE.da: runs one fresh job on the file, as the wizard does when its
// results page is entered, and prints the results text (or, with --json, one JSON object).
// Answers 0 when a placement was found, 1 when none was, 2 for bad usage or an unreadable
// settings store, catalogue or job file (with one line on err).
int RunAnalyseCommand(const std::vector<std::string>& args, const CommandContext& context,
                      std::ostream& out, std::ostream& err);
