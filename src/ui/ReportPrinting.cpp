/*
 * Takes the analysis report from the button to a printed page and stops early when there is no
 * placement or no printer to draw on. The placement is tested first, so a job without one is not
 * asked about saving.
 */
#include "ui/ReportPrinting.h"

#include <memory>
#include <string_view>

#include "app/ZalJob.h"
#include "drawing/AnalysisReport.h"
#include "drawing/PrinterSource.h"
#include "drawing/ReportDate.h"
#include "study/JobReportInput.h"

namespace {

constexpr std::string_view kNoticeTitle = "Z.A.L. Notice";
constexpr std::string_view kNoPlacementText = "No Placement Found!";
constexpr std::string_view kQuestionTitle = "ZAL Question";
constexpr std::string_view kSaveQuestion =
    "This Assembly has not been saved.\r\nWould you like to save it now?";

}  // namespace

void PrintAnalysisReport(CZalJob& job, PrinterSource& printers, UnitSystem unitSystem,
                         bool placementFound, const std::string& stringListing) {
    if (!placementFound) {
        job.Prompts().Message(kNoticeTitle, kNoPlacementText, MessageButtons::Ok,
                              MessageIcon::None);
        return;
    }
    if (job.IsModified()) {
        const MessageAnswer answer = job.Prompts().Message(
            kQuestionTitle, kSaveQuestion, MessageButtons::YesNo, MessageIcon::Question);
        // The modified mark is cleared only after a save that succeeded. After a No or a failed
        // save the job stays modified, and printing goes on all the same.
        if (answer == MessageAnswer::Yes && job.SaveAssembly()) {
            job.SetModified(false);
        }
    }
    const std::unique_ptr<Canvas> canvas = printers.AskPrinter(PageOrientation::Landscape);
    // Without a canvas there is nothing to draw on, so the function ends with no message.
    if (!canvas) {
        return;
    }
    if (!DrawAnalysisReport(*canvas, MakeAnalysisReportInput(job, unitSystem, stringListing,
                                                             CurrentReportDate()))) {
        job.Prompts().Message(kZalErrorTitle, kPrintFailedText, MessageButtons::Ok,
                              MessageIcon::Error);
    }
}
