#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct CommandContext;

// zal blow [analyse options] FILE.da [survey options] [blow options]: the jar's blow at every
// candidate position of the engine's range (or at --position), as a table or one JSON object;
// --csv writes the table (or, with --history, the histories). Answers 0 when some position
// gives a blow, 1 when none does or no placement was found, 2 with one line on err.
int RunBlowCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err);
