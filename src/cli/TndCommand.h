#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal tnd [analyse options] FILE.da survey options [--json] [--csv OUT]: runs the job's
// analysis, then the five operations of the soft-string model along the survey, and prints
// their hookloads, surface torques and neutral points with the checks of firing the jar of the
// engine's placement (or, with --json, one JSON object with every element). --csv writes the
// profiles to OUT. Answers 0, or 2 with one line on err.
int RunTndCommand(const std::vector<std::string>& args, const CommandContext& context,
                  std::ostream& out, std::ostream& err);
