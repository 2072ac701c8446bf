#include "app/ResultsText.h"

#include <array>

#include "analysis/PlacementEngine.h"
#include "app/TextFormat.h"
#include "app/Units.h"
#include "model/DrillString.h"

namespace {

constexpr std::string_view kHeader = "Halcyn Tool Inc. \r\n\r\n";
constexpr std::string_view kTitle = "Zal Results... \r\n\r\n";
constexpr std::string_view kStringAnalyzed = "String Analyzed: \r\n";
constexpr std::string_view kSectionLine = "%i - %s - %s";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPleaseContact =
    " \r\nPlease Contact Halcyn Tool Inc.\r\nfor more information \r\n";
// The maker's contact block: telephone, "or", contact person, firm, e-mail; each line ends in
// a blank.
constexpr std::array<std::string_view, 5> kContactLines = {
    "Tel. (403) 555-0187 \r\n",      "or \r\n", "Jar Placement Desk \r\n", "Halcyn Tool Inc. \r\n",
    "jars@halcyn-tool.example \r\n",
};
constexpr std::string_view kClosing = "Thank you for using ZAL... ";

}  // namespace

ResultsText ComposeResultsText(const CDrillString& drillString, const CPlacementEngine& engine,
                               bool placementFound, std::int32_t unitSystem) {
    return ComposeResultsText(drillString, engine.GetSummaryImperial(), engine.GetSummaryMetric(),
                              placementFound, unitSystem);
}

ResultsText ComposeResultsText(const CDrillString& drillString, std::string_view summaryImperial,
                               std::string_view summaryMetric, bool placementFound,
                               std::int32_t unitSystem) {
    const bool imperial = unitSystem == Imperial;
    const std::string_view summary = imperial ? summaryImperial : summaryMetric;

    ResultsText result;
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
        result.stringListing = text;
        text += summary;
    } else {
        text += summary;
        text += kPleaseContact;
        for (const std::string_view line : kContactLines) {
            text += line;
        }
    }
    text += kClosing;
    return result;
}
