#pragma once

#include <cstdint>
#include <string>

#include "base/Units.h"

class CZalJob;
class PrinterSource;

// The results page's "&Print Report" button: the notice when there is no placement, the save
// question when the job is modified, the print dialog (landscape), then the page.
void PrintAnalysisReport(CZalJob& job, PrinterSource& printers, UnitSystem unitSystem,
                         bool placementFound, const std::string& stringListing);
