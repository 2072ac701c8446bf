#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "base/Units.h"

class CDrillString;
class CZalJob;

struct ResultsText {
    std::string text;  // the whole text of the results box
    // The text from its start through the last section line; empty when no placement was
    // found (the results page then keeps its previous listing).
    std::string stringListing;
};

// The results text of the job's last analysis: the header, the string's section lines and the
// engine's summary when a placement was found, otherwise the summary and the maker's contact
// lines (the job's, from its installation); then the closing line. Sections and summary in
// imperial units when unitSystem is Imperial, in metric units for any other value, as the
// results page chooses.
ResultsText ComposeResultsText(const CZalJob& job, bool placementFound, UnitSystem unitSystem);

// The same from the string, the two summaries the analysis wrote and the contact lines (each
// written with a blank and a line break after it).
ResultsText ComposeResultsText(const CDrillString& drillString, std::string_view summaryImperial,
                               std::string_view summaryMetric,
                               const std::vector<std::string>& contactLines, bool placementFound,
                               UnitSystem unitSystem);
