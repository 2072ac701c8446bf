#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/StringPosition.h"

class CDrillString;
class CPreparedString;

// Running sums of one prepared string, built once per placement search so that every
// candidate costs the same whatever its height. Each answer equals, bit for bit, the prepared
// string's own operation, which sums from the bit upwards: the prefix sums are accumulated in
// that same order. Valid while the prepared string stays as it was when they were built.
class CStringSums {
  public:
    // The sums for the positions of one section, by the number of its joints below them.
    struct Section {
        double dryBelowSection = 0;
        double unitWeight = 0;
        const double* dragPrefix = nullptr;  // at the section's lowest joint
        std::int32_t joints = 0;             // entries the drags have for the section

        double DryWeightBelow(std::int32_t jointsBelow) const {
            return dryBelowSection + jointsBelow * unitWeight;
        }
        double DragBelow(std::int32_t jointsBelow) const {
            return dragPrefix[std::clamp(jointsBelow, 0, joints)];
        }
    };

    void Build(const CPreparedString& prepared);

    double DryWeight() const { return dryWeight_; }  // GetDryWeight
    Section ForSection(int index) const;
    double DryWeightBelow(const StringPosition& p) const {
        return ForSection(p.sectionIndex).DryWeightBelow(p.jointsBelow);
    }
    double DragBelow(const StringPosition& p) const {
        return ForSection(p.sectionIndex).DragBelow(p.jointsBelow);
    }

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

inline CStringSums::Section CStringSums::ForSection(int index) const {
    // A position outside the string has nothing below it.
    static constexpr double kNothing = 0;
    if (index < 0 || index >= static_cast<int>(unitWeight_.size())) {
        return {0, 0, &kNothing, 0};
    }
    const auto k = static_cast<std::size_t>(index);
    // Never past the section's own joints nor the end of the drags.
    const auto last = static_cast<std::int64_t>(dragPrefix_.size()) - 1;
    const std::int64_t start = std::min(firstJoint_[k], last);
    const std::int64_t end = std::min(firstJoint_[k] + quantity_[k], last);
    return {dryBelowSection_[k], unitWeight_[k], dragPrefix_.data() + start,
            static_cast<std::int32_t>(end - start)};
}
