/*
 * Sums the buoyed axial weights once, from the bit upwards, and answers force and neutral height
 * from those sums. The constructor fills the section list and the joint sums; WeightBelow
 * interpolates in them for a given height, and NeutralHeight does the reverse, finding the height
 * at which the weight below equals the effective weight on bit.
 */
#include "advice/WeightForceProfile.h"

#include <algorithm>
#include <cmath>

#include "analysis/PreparedString.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

WeightForceProfile::WeightForceProfile(const CPreparedString& prepared,
                                       const CDrillingParams& params) {
    const CDrillString& string = prepared.String();
    const double buoyancy = params.BuoyancyFactor();
    effectiveWeightOnBit_ = params.GetWeightOnBit() - prepared.PressureForce(params);
    double height = 0;
    double weight = 0;
    // The string's last section is the one at the bit, so the loop runs backwards to add up
    // heights and weights.
    for (int n = string.GetSectionCount() - 1; n >= 0; --n) {
        const std::int32_t q = string.GetSectionQuantity(n);
        // An empty section would divide by zero below.
        if (q <= 0) {
            continue;
        }
        Section s;
        s.bottomFeet = height;
        s.unitFeet = string.GetSectionLength(n) / q;
        s.quantity = q;
        s.weightBelow = weight;
        // Taken before the section's leading 0 is pushed. Sections of 3 and 2 joints start at 0
        // and 4.
        s.firstJoint = jointPrefix_.size();
        double inSection = 0;
        jointPrefix_.push_back(inSection);
        for (std::int32_t i = 0; i < q; ++i) {
            inSection += prepared.JointAxialWeight(params, n, i) * buoyancy;
            jointPrefix_.push_back(inSection);
        }
        sections_.push_back(s);
        height += string.GetSectionLength(n);
        weight += prepared.SectionAxialWeight(params, n) * buoyancy;
    }
    totalWeight_ = weight;
}

double WeightForceProfile::WeightBelow(double heightFeet) const {
    if (sections_.empty() || heightFeet <= 0) {
        return 0.0;
    }
    // The last section whose bottom lies below the height.
    const auto it = std::upper_bound(sections_.begin(), sections_.end(), heightFeet,
                                     [](double h, const Section& s) { return h <= s.bottomFeet; });
    // The lowest section starts at 0 and the height is above 0, so there is a section before it.
    const Section& s = *(it - 1);
    const double within = heightFeet - s.bottomFeet;
    if (s.unitFeet <= 0 || within >= s.quantity * s.unitFeet) {
        return it == sections_.end() ? totalWeight_ : it->weightBelow;
    }
    // 75 ft into 30 ft joints gives joint 2 and fraction 0.5. The minimum keeps a quotient rounded
    // up to the quantity inside the section.
    const auto joint =
        std::min<std::int32_t>(static_cast<std::int32_t>(within / s.unitFeet), s.quantity - 1);
    const double fraction = (within - joint * s.unitFeet) / s.unitFeet;
    const double before = jointPrefix_[s.firstJoint + static_cast<std::size_t>(joint)];
    const double after = jointPrefix_[s.firstJoint + static_cast<std::size_t>(joint) + 1];
    return s.weightBelow + before + fraction * (after - before);
}

double WeightForceProfile::ForceAt(double heightFeet) const {
    return effectiveWeightOnBit_ - WeightBelow(heightFeet);
}

std::optional<double> WeightForceProfile::NeutralHeight() const {
    if (effectiveWeightOnBit_ <= 0) {
        return 0.0;
    }
    // Also taken by an empty string, whose total is 0.
    if (effectiveWeightOnBit_ >= totalWeight_) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < sections_.size(); ++k) {
        const Section& s = sections_[k];
        const double top = k + 1 < sections_.size() ? sections_[k + 1].weightBelow : totalWeight_;
        if (effectiveWeightOnBit_ >= top) {
            continue;
        }
        const double remaining = effectiveWeightOnBit_ - s.weightBelow;
        for (std::int32_t i = 0; i < s.quantity; ++i) {
            const double after = jointPrefix_[s.firstJoint + static_cast<std::size_t>(i) + 1];
            if (remaining <= after) {
                const double before = jointPrefix_[s.firstJoint + static_cast<std::size_t>(i)];
                // A weightless joint would otherwise divide by zero.
                const double fraction =
                    after > before ? (remaining - before) / (after - before) : 0.0;
                return s.bottomFeet + (i + fraction) * s.unitFeet;
            }
        }
        // Reached when the joint sums end slightly below the section's own weight.
        return s.bottomFeet + s.quantity * s.unitFeet;
    }
    return std::nullopt;
}
