#pragma once

#include <filesystem>
#include <string>

#include "base/Units.h"
#include "base/WorkProgress.h"

class CZalJob;
struct OperatingEnvelope;
struct TripStudy;
struct WellSetup;

// What the command line prints, with no window: the reports and the study of an analysed job
// into PDF files, and the operating envelope as a picture. The Qt side provides it; a program
// built without Qt has none.
class PrintedOutput {
  public:
    virtual ~PrintedOutput() = default;
    // The analysis report of a job whose analysis found a placement, with the results text's
    // string listing; false with the reason when the file could not be written whole (an
    // existing file of that name is then left as it was).
    virtual bool PrintAnalysisReport(const CZalJob& job, const std::string& stringListing,
                                     const std::filesystem::path& pdf, std::string& error) = 0;
    // The activity report of the given log; false with the reason, as above.
    virtual bool PrintActivityReport(const CZalJob& job, const std::string& logText,
                                     const std::filesystem::path& pdf, std::string& error) = 0;
    // The placement study of a job whose analysis has run, with the job's check settings and,
    // when the job has a well setup, the survey view; false with a one-line error. The
    // progress is told of each step; when it answers false nothing is written.
    virtual bool PrintStudy(const CZalJob& job, bool placementFound,
                            const std::string& stringListing, const std::filesystem::path& pdf,
                            std::string& error, const StepProgress& progress) = 0;
    // The envelope as a PNG picture; false with a one-line error.
    virtual bool WriteEnvelopePicture(const OperatingEnvelope& envelope,
                                      const std::filesystem::path& png, std::string& error) = 0;
    // The trip's broomstick chart as a PNG picture in the given units; false with a one-line
    // error.
    virtual bool WriteTripPicture(const TripStudy& study, UnitSystem units,
                                  const std::filesystem::path& png, std::string& error) = 0;
};
