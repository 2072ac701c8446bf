#pragma once

#include <cstdint>
#include <string>

#include "base/Units.h"
#include "drawing/AnalysisReport.h"

class CZalJob;

// The analysis report's input from the job after an analysis that found a placement. The path
// is the last location joined with the file name. The wizard and the command line print the
// same report from it.
AnalysisReportInput MakeAnalysisReportInput(const CZalJob& job, UnitSystem unitSystem,
                                            const std::string& stringListing,
                                            const std::string& dateText);
