#include "analysis/StringSums.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "analysis/PreparedString.h"
#include "analysis/Truncation.h"
#include "model/DrillString.h"

namespace {

constexpr double kHalf = 0.5;
// Lengths that are whole multiples of 2^-10 ft add up exactly while the total stays far below
// 2^53 of those units.
constexpr double kExactLengthScale = 0x1p10;
constexpr double kExactLengthLimit = 0x1p40;
// Unit round-off of a double.
constexpr double kRoundOff = std::numeric_limits<double>::epsilon() * kHalf;

bool IsExactLength(double length) {
    // A multiplication by a power of two is exact, as ldexp would be, and much cheaper.
    const double units = length * kExactLengthScale;
    return std::isfinite(units) && std::trunc(units) == units;
}

}  // namespace

void CStringSums::Build(const CPreparedString& prepared) {
    const CDrillString& string = prepared.String();
    string_ = &string;
    dryWeight_ = string.GetDryWeight();

    const int count = string.GetSectionCount();
    const auto sections = static_cast<std::size_t>(count);
    unitWeight_.assign(sections, 0.0);
    dryBelowSection_.assign(sections, 0.0);
    firstJoint_.assign(sections, 0);
    quantity_.assign(sections, 0);
    lengthFromBit_.assign(sections + 1, 0.0);
    magnitudeFromBit_.assign(sections + 1, 0.0);
    lengthsExact_ = true;

    double dryBelow = 0;
    std::int64_t first = 0;
    for (int n = count - 1; n >= 0; --n) {
        const auto k = static_cast<std::size_t>(n);
        const std::int32_t q = string.GetSectionQuantity(n);
        const double unitWeight = string.GetSectionUnitWeight(n);
        unitWeight_[k] = unitWeight;
        quantity_[k] = std::max<std::int32_t>(q, 0);
        dryBelowSection_[k] = dryBelow;
        firstJoint_[k] = first;
        dryBelow += q * unitWeight;
        first += quantity_[k];

        const double length = string.GetSectionLength(n);
        lengthsExact_ = lengthsExact_ && IsExactLength(length);
        lengthFromBit_[k] = lengthFromBit_[k + 1] + length;
        magnitudeFromBit_[k] = magnitudeFromBit_[k + 1] + std::fabs(length);
    }
    lengthsExact_ = lengthsExact_ && magnitudeFromBit_[0] < kExactLengthLimit;

    const std::vector<double>& drags = prepared.GetJointDrags();
    dragPrefix_.resize(drags.size() + 1);
    double drag = 0;
    dragPrefix_[0] = drag;
    for (std::size_t m = 0; m < drags.size(); ++m) {
        drag += drags[m];
        dragPrefix_[m + 1] = drag;
    }
}

std::int32_t CStringSums::RoundedFeetFromBit(int index, double extraFeet) const {
    const int count = static_cast<int>(unitWeight_.size());
    if (index < 0 || index >= count) {
        return zal::TruncateToInt32(0.0 + extraFeet + kHalf);
    }
    const auto k = static_cast<std::size_t>(index);
    const double estimate = lengthFromBit_[k] + extraFeet + kHalf;
    if (lengthsExact_ && IsExactLength(extraFeet)) {
        return zal::TruncateToInt32(estimate);
    }
    // The string may sum its lengths in another order. Both sums lie within
    // (sections + 4) x round-off x the magnitudes of the exact one (with the two additions),
    // so the truncation is certain unless a whole number lies within twice that.
    const double bound =
        4.0 * (count - index + 4) * kRoundOff * (magnitudeFromBit_[k] + std::fabs(extraFeet) + 1.0);
    const std::int32_t low = zal::TruncateToInt32(estimate - bound);
    const std::int32_t high = zal::TruncateToInt32(estimate + bound);
    if (low == high) {
        return low;
    }
    return zal::TruncateToInt32(string_->GetLengthFromBit(index) + extraFeet + kHalf);
}
