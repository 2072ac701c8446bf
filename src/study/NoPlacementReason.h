#pragma once

#include <string>

#include "analysis/PlacementResult.h"
#include "base/Units.h"

class CDrillString;
struct OperatingEnvelope;

// Why a search found no placement, from the limits its candidates were tested against: the
// limit that binds with its two numbers at the candidate nearest to passing, and what would
// change it, in figures; then where the operating envelope does find a placement.
struct NoPlacementReason {
    std::string limit;
    std::string change;
    std::string envelope;
};
NoPlacementReason ExplainNoPlacement(const SearchLimits& limits, const OperatingEnvelope& envelope,
                                     UnitSystem units, const CDrillString& string);
