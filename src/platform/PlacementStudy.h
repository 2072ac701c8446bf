#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "advice/DragRules.h"
#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "base/Units.h"
#include "platform/StudyPrinter.h"

class CZalJob;

// The placement study of a job after its analysis: the analysis report as page 1 (the results
// text when no placement was found), then the placement check and the operating envelope, and
// with a survey the drag pages.
std::vector<std::unique_ptr<StudyPart>> MakeStudyParts(
    const CZalJob& job, UnitSystem unitSystem, bool placementFound,
    const std::string& stringListing, const std::string& dateText, const CheckResult& check,
    const OperatingEnvelope& envelope, const DragStudy* drag = nullptr);

// Prints the parts in order into one document; false when any could not be printed.
bool PrintStudy(CStudyPrinter& printer, const std::vector<std::unique_ptr<StudyPart>>& parts);

// The check and envelope of a job for the study, with the default settings and grid.
// With a well setup, the check takes the survey view; its drag study is kept for the pages.
struct StudyAdvice {
    CheckResult check;
    OperatingEnvelope envelope;
    std::unique_ptr<CDragRules> survey;
    std::string error;  // the well setup does not fit the job's string
};
StudyAdvice MakeStudyAdvice(const CZalJob& job, const WellSetup* well = nullptr);

// The whole study of a job whose analysis has run, written to a PDF file; false with a
// one-line error.
bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, const WellSetup* well, std::string& error);
