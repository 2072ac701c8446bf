#pragma once

#include <cstdint>
#include <string>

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
// then the closing line. Sections and summary in the given unit system (0 metric, else
// imperial).
ResultsText ComposeResultsText(const CDrillString& drillString, const CPlacementEngine& engine,
                               bool placementFound, std::int32_t unitSystem);
