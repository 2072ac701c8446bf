/*
 * Composes the text of the results box from a string, the analysis summaries and the contact
 * lines. The overload taking a job only collects these from the job and its engine, so the
 * analysis must have run before it for the summaries to be current. The other overload builds the
 * text in order, and the outcome decides whether section lines or contact lines accompany the
 * summary.
 */
#include "app/ResultsText.h"

#include "analysis/PlacementEngine.h"
#include "app/ZalJob.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/DrillString.h"

namespace {

constexpr std::string_view kHeader = "Halcyn Tool Inc. \r\n\r\n";
constexpr std::string_view kTitle = "Zal Results... \r\n\r\n";
constexpr std::string_view kStringAnalyzed = "String Analyzed: \r\n";
// Quantity, section name, connection name: a section of 3 joints gives a line starting "3 - ".
constexpr std::string_view kSectionLine = "%i - %s - %s";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPleaseContact =
    " \r\nPlease Contact Halcyn Tool Inc.\r\nfor more information \r\n";
constexpr std::string_view kContactLineEnd = " \r\n";
constexpr std::string_view kClosing = "Thank you for using ZAL... ";

}  // namespace

ResultsText ComposeResultsText(const CZalJob& job, bool placementFound, UnitSystem unitSystem) {
    const CPlacementEngine& engine = job.GetPlacementEngine();
    return ComposeResultsText(job.GetDrillString(), engine.GetSummaryImperial(),
                              engine.GetSummaryMetric(), job.GetMakerContact().contactLines,
                              placementFound, unitSystem);
}

ResultsText ComposeResultsText(const CDrillString& drillString, std::string_view summaryImperial,
                               std::string_view summaryMetric,
                               const std::vector<std::string>& contactLines, bool placementFound,
                               UnitSystem unitSystem) {
    const bool imperial = unitSystem == Imperial;
    const std::string_view summary = imperial ? summaryImperial : summaryMetric;

    ResultsText result;
    // A reference into the result, so whatever is appended here is already in the returned value.
    std::string& text = result.text;
    text += kHeader;
    text += kTitle;
    if (placementFound) {
        text += kStringAnalyzed;
        for (int i = 0; i < drillString.GetSectionCount(); ++i) {
            text += zal::Format(kSectionLine, drillString.GetSectionQuantity(i),
                                drillString.GetSectionName(i, imperial ? Imperial : Metric),
                                drillString.GetSectionConnectionName(i));
            text += kLineEnd;
        }
        // Copied at this point because the listing must end with the last section line; after the
        // next append it would hold the summary too.
        result.stringListing = text;
        text += summary;
    } else {
        // The summary is written in this case as well, ahead of the contact lines.
        text += summary;
        text += kPleaseContact;
        for (const std::string& line : contactLines) {
            text += line;
            text += kContactLineEnd;
        }
    }
    text += kClosing;
    return result;
}
