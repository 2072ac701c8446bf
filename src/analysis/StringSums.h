#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/StringPosition.h"

class CDrillString;

// Running sums of one prepared string, built once per placement search so that every
// candidate costs the same whatever its height. Each answer equals, bit for bit, the string's
// own operation, which sums from the bit upwards: the prefix sums are accumulated in that
// same order. Valid while the string and its per-joint arrays stay as they were when built.
class CStringSums {
  public:
    void Build(const CDrillString& string);

    double DryWeight() const { return dryWeight_; }  // GetDryWeight
    double DryWeightBelow(const StringPosition& p) const;
    double DragBelow(const StringPosition& p) const;

    // truncate(GetLengthFromBit(index) + extraFeet + 0.5), the height to the top of section
    // index rounded to whole feet; index = section count stands for the bit (height 0).
    std::int32_t RoundedFeetFromBit(int index, double extraFeet) const;

  private:
    const CDrillString* string_ = nullptr;
    double dryWeight_ = 0;
    std::vector<double> unitWeight_;        // per section
    std::vector<double> dryBelowSection_;   // per section: the sections below it
    std::vector<std::int64_t> firstJoint_;  // per section: FirstJointIndex
    std::vector<std::int32_t> quantity_;    // per section, never below 0
    std::vector<double> dragPrefix_;        // entry m: the drags of entries 0 ... m - 1
    // Section lengths summed from the bit up to each section, and their magnitudes, for
    // RoundedFeetFromBit. When every length is a multiple of 1/1024 ft every partial sum is
    // exact in any order, so these are the string's heights exactly.
    std::vector<double> lengthFromBit_;
    std::vector<double> magnitudeFromBit_;
    bool lengthsExact_ = false;
};

// Inline: the placement search asks for both at every candidate.
inline double CStringSums::DryWeightBelow(const StringPosition& p) const {
    if (p.sectionIndex < 0 || p.sectionIndex >= static_cast<int>(unitWeight_.size())) {
        return 0.0;
    }
    const auto k = static_cast<std::size_t>(p.sectionIndex);
    return dryBelowSection_[k] + p.jointsBelow * unitWeight_[k];
}

inline double CStringSums::DragBelow(const StringPosition& p) const {
    if (p.sectionIndex < 0 || p.sectionIndex >= static_cast<int>(unitWeight_.size())) {
        return 0.0;
    }
    const auto k = static_cast<std::size_t>(p.sectionIndex);
    const std::int64_t entries =
        std::min<std::int64_t>(firstJoint_[k] + std::clamp(p.jointsBelow, 0, quantity_[k]),
                               static_cast<std::int64_t>(dragPrefix_.size()) - 1);
    return dragPrefix_[static_cast<std::size_t>(entries)];
}
