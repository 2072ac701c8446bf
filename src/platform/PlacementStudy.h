#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "platform/StudyPrinter.h"

class CZalJob;

// The placement study of a job after its analysis: the analysis report as page 1 (the results
// text when no placement was found), then the placement check and the operating envelope.
std::vector<std::unique_ptr<StudyPart>> MakeStudyParts(const CZalJob& job, std::int32_t unitSystem,
                                                       bool placementFound,
                                                       const std::string& stringListing,
                                                       const std::string& dateText,
                                                       const CheckResult& check,
                                                       const OperatingEnvelope& envelope);

// Prints the parts in order into one document; false when any could not be printed.
bool PrintStudy(CStudyPrinter& printer, const std::vector<std::unique_ptr<StudyPart>>& parts);

// The check and envelope of a job for the study, with the default settings and grid.
struct StudyAdvice {
    CheckResult check;
    OperatingEnvelope envelope;
};
StudyAdvice MakeStudyAdvice(const CZalJob& job);

// The whole study of a job whose analysis has run, written to a PDF file; false with a
// one-line error.
bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, std::string& error);
