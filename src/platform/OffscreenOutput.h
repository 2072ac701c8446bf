#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/PrintedOutput.h"

class QApplication;

// The command line's printed output on the offscreen platform: the reports and the study go
// into PDF files, the reports dated the day the first was printed. The first output starts an
// application on the offscreen platform when none exists, for the printers, the fonts and the
// charts. While this object lives, Qt's own warnings (fonts, the offscreen platform) are no
// concern of a command-line user: only critical messages of the reports reach the error stream,
// behind the given prefix, and the study and the envelope picture print none.
class OffscreenOutput : public PrintedOutput {
  public:
    OffscreenOutput(std::ostream& err, std::string messagePrefix);
    ~OffscreenOutput() override;
    OffscreenOutput(const OffscreenOutput&) = delete;
    OffscreenOutput& operator=(const OffscreenOutput&) = delete;

    bool PrintAnalysisReport(const CZalJob& job, const std::string& stringListing,
                             const std::filesystem::path& pdf, std::string& error) override;
    bool PrintActivityReport(const CZalJob& job, const std::string& logText,
                             const std::filesystem::path& pdf, std::string& error) override;
    bool PrintStudy(const CZalJob& job, bool placementFound, const std::string& stringListing,
                    const std::filesystem::path& pdf, std::string& error,
                    const StepProgress& progress) override;
    bool WriteEnvelopePicture(const OperatingEnvelope& envelope, const std::filesystem::path& png,
                              std::string& error) override;
    bool WriteTripPicture(const TripStudy& study, UnitSystem units,
                          const std::filesystem::path& png, std::string& error) override;

  private:
    // Starts the application and the message filter once; answers the report date.
    const std::string& Prepare();

    std::unique_ptr<QApplication> application_;
    bool prepared_ = false;
    std::string date_;
};
