#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CommandContext;

// zal envelope [analyse options] FILE.da --wob FROM:TO:STEP --mud FROM:TO:STEP [--json]
//     [--csv OUT.csv] [--png OUT.png] [--position SECTION:JOINTS]
// The analysis over the grid (weight on bit in lb and mud weight in lb/US gal, or daN and
// kg/m3 with --units metric), printed as a map or one JSON object; with --position, the
// interval of weight on bit per mud weight in which that jar position stays inside the range.
// --png writes the envelope's picture through the context's output. Answers 0 when done, 2 for
// bad usage, a grid of more than 250,000 cells, unreadable input or --png without an output
// (a program built without Qt).
int RunEnvelopeCommand(const std::vector<std::string>& args, const CommandContext& context,
                       std::ostream& out, std::ostream& err);
