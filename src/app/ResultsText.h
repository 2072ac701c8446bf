#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDrillString;
class CPlacementEngine;

struct ResultsText {
    std::string text;  // the whole text of the results box
    // The text from its start through the last section line; empty when no placement was
    // found (the results page then keeps its previous listing).
    std::string stringListing;
};

// The results text of the last analysis: the header, the string's section lines and the
// engine's summary when a placement was found, otherwise the summary and the contact lines;
// then the closing line. Sections and summary in imperial units when unitSystem is Imperial,
// in metric units for any other value, as the results page chooses.
ResultsText ComposeResultsText(const CDrillString& drillString, const CPlacementEngine& engine,
                               bool placementFound, std::int32_t unitSystem);

// The same from the two summaries the analysis wrote.
ResultsText ComposeResultsText(const CDrillString& drillString, std::string_view summaryImperial,
                               std::string_view summaryMetric, bool placementFound,
                               std::int32_t unitSystem);
