#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;
struct CheckResult;
struct OperatingEnvelope;

// The check as lines of text, as the command line prints it and the study prints it: a
// heading line, per candidate its position and findings, the string's findings, the
// recommended range and, when the check holds it, the blow (CheckBlowLines).
std::vector<std::string> CheckTextLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units);

// "3 to 7 Drill Collars below the Jar", or "No recommended range" when there is none; a range
// found without rules broken at every position names them.
std::string RecommendedRangeText(const CheckResult& result, const CDrillString& string);

// The envelope as a character map, one line per mud weight from the heaviest down:
// c compression, t tension, . none; the cell nearest the job's own point in capitals (* when
// none); with the axes and a legend.
std::vector<std::string> EnvelopeMapLines(const OperatingEnvelope& envelope);
