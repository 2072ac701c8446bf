#pragma once

#include <cstdint>
#include <string>

class CZalJob;
class PrinterSource;

// The results page's "&Print Report" button: the notice when there is no placement, the save
// question when the job is modified, the print dialog (landscape), then the page.
void PrintAnalysisReport(CZalJob& job, PrinterSource& printers, std::int32_t unitSystem,
                         bool placementFound, const std::string& stringListing);
