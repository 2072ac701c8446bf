/*
 * Adds up joint counts and dry weights from the bit upwards and works out the pump-open force, all
 * read straight from the string's sections. Sections are numbered from the top, so the last index
 * is the bit end and the loops count down from it. Nothing is kept between calls.
 */
#include "analysis/StringWeights.h"

#include <algorithm>
#include <cstdint>

#include "analysis/Truncation.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

int FirstJointIndex(const CDrillString& string, int n) {
    std::int64_t first = 0;
    for (int k = string.GetSectionCount() - 1; k > n; --k) {
        first += std::max<std::int32_t>(string.GetSectionQuantity(k), 0);
    }
    return zal::ClampToInt32(first);
}

double DryWeightBelow(const CDrillString& string, const StringPosition& p) {
    if (p.sectionIndex < 0 || p.sectionIndex >= string.GetSectionCount()) {
        return 0.0;
    }
    double weight = 0;
    for (int n = string.GetSectionCount() - 1; n > p.sectionIndex; --n) {
        weight += string.GetSectionQuantity(n) * string.GetSectionUnitWeight(n);
    }
    // With 300 lb in the sections below, 4 joints below the position and a unit weight of 1000 lb,
    // the result is 300 + 4 x 1000 = 4300 lb.
    weight += p.jointsBelow * string.GetSectionUnitWeight(p.sectionIndex);
    return weight;
}

double DryWeightBelowDaN(const CDrillString& string, const StringPosition& p) {
    return DryWeightBelow(string, p) * LB_TO_DAN;
}

double PressureForce(const CDrillString& string, const CDrillingParams& params, bool usePressure) {
    const int count = string.GetSectionCount();
    if (!usePressure || count < 2) {
        return 0;
    }
    const double bore = string.GetSectionInsideDiameter(count - 2);
    return params.GetDiffPressure() * Pi() * CIRCLE_AREA_FACTOR * (bore * bore);
}
