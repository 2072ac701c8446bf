#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct OperatingEnvelope;

// Writes the envelope as a PNG picture; answers false with a one-line error. The command line
// of the core has none: the drawing layer provides it.
using EnvelopeImageWriter = std::function<bool(
    const OperatingEnvelope& envelope, const std::filesystem::path& path, std::string& error)>;

// zal envelope [analyse options] FILE.da --wob FROM:TO:STEP --mud FROM:TO:STEP [--json]
//     [--csv OUT.csv] [--png OUT.png] [--position SECTION:JOINTS]
// The analysis over the grid (weight on bit in lb and mud weight in lb/US gal, or daN and
// kg/m3 with --units metric), printed as a map or one JSON object; with --position, the
// interval of weight on bit per mud weight in which that jar position stays inside the range.
// Answers 0 when done, 2 for bad usage, a grid of more than 250,000 cells or unreadable input.
int RunEnvelopeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const EnvelopeImageWriter& writePng = {});
