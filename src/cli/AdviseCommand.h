#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal advise [analyse options] FILE.da [--check NAME=VALUE,...] [--json]: the placement check
// of the job's analysis, as text or one JSON object. Answers 0 when a recommended range exists,
// 1 when none does, 2 for bad usage or unreadable input (with one line on err).
int RunAdviseCommand(const std::vector<std::string>& args, const CommandContext& context,
                     std::ostream& out, std::ostream& err);
