/*
 * Spreads a drill string over arrays with one entry per joint, entry 0 being the lowest joint, and
 * answers weight, drag and neutral-point questions from them. Prepare walks the sections from the
 * last index, at the bit, up to index 0, and fills length, inclination and drag together. The
 * query methods find a section's entries by the same bottom-up count, so the walk and that count
 * must agree. Weight on bit and buoyancy are not read by Prepare but when the neutral point is
 * sought, so those may change without preparing again; hole geometry and drag may not.
 */
#include "analysis/PreparedString.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "analysis/StringWeights.h"
#include "analysis/Truncation.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

namespace {

constexpr double kHalf = 0.5;

// The callers pass either a whole section's weight or a single joint's. A section can therefore
// count although its joints, taken singly, fall under the cut-off and count as 0.
double AxialCutOff(double weight) {
    return weight < AXIAL_WEIGHT_CUTOFF_LB ? 0.0 : weight;
}

// Degrees of the parameters' inclination in radians: times pi, then times 1/180.
double InclinationRadians(const CDrillingParams& params) {
    return params.GetInclination() * Pi() * ONE_OVER_180;
}

// An entry of a per-joint array; entries the arrays do not have (arrays not prepared for this
// string) count as 0.
double EntryOrZero(const std::vector<double>& values, std::int64_t entry) {
    if (entry < 0 || entry >= static_cast<std::int64_t>(values.size())) {
        return 0.0;
    }
    return values[static_cast<std::size_t>(entry)];
}

// U x cos(inclination of the joint at that entry), before the cut-off.
double HorizontalJointWeight(const std::vector<double>& inclinations, double unitWeight,
                             std::int64_t entry) {
    // A missing inclination entry reads as 0, whose cosine is 1, so such a joint counts with its
    // full unit weight rather than none.
    return unitWeight * std::cos(EntryOrZero(inclinations, entry));
}

// The hole drag shared out over the joints in proportion to their weight factors (which the
// array holds on entry, summing to total); a dog leg's share goes to the joint at its depth.
void ShareOutDrag(std::vector<double>& jointDrag, const CDrillingParams& params, double total,
                  double* dogLegJoint) {
    const double holeDrag = params.GetHoleDrag();
    double shared = holeDrag;
    double dogLegDrag = 0;
    if (params.hasDogLeg) {
        // With an angle of 6 and a hole drag of 10000, the dog leg takes 1000 and the joints share
        // 9000.
        dogLegDrag = params.GetDogLegAngle() * ONE_OVER_60 * holeDrag;
        shared = holeDrag - dogLegDrag;
    }
    // Weight factors 1 and 3 with 8000 to share become 2000 and 6000. An empty array skips the
    // division by its zero total.
    for (double& drag : jointDrag) {
        drag = shared * drag / total;
    }
    // The pointer leads into the array just scaled, so the dog leg's share has to be added after
    // the loop; added earlier, it would be scaled as if it were a weight factor.
    if (dogLegJoint != nullptr) {
        *dogLegJoint += dogLegDrag;
    }
}

}  // namespace

CPreparedString::CPreparedString(const CDrillString& string, const CDrillingParams& params,
                                 bool usePressure)
    : string_(string), usePressure_(usePressure) {
    Prepare(params);
}

// SectionAxialWeight of section n, whose lowest joint is entry `first`.
double CPreparedString::SectionAxialWeightFrom(const CDrillingParams& params, int n,
                                               std::int64_t first) const {
    const std::int32_t q = string_.GetSectionQuantity(n);
    const double unitWeight = string_.GetSectionUnitWeight(n);
    double weight = 0;
    if (params.holeType == Vertical) {
        weight = q * unitWeight;
    } else if (params.holeType == Horizontal) {
        // Inclination changes along a horizontal well, so the joints are summed one by one. No
        // buoyancy is applied here; FindNeutralPoint multiplies it in.
        for (std::int32_t j = 0; j < q; ++j) {
            weight += HorizontalJointWeight(jointInclination_, unitWeight, first + j);
        }
    } else {
        weight = std::cos(InclinationRadians(params)) * unitWeight * q;
    }
    return AxialCutOff(weight);
}

void CPreparedString::Prepare(const CDrillingParams& params) {
    const int count = string_.GetSectionCount();
    // Sections with no joints contribute nothing, so a negative quantity cannot shrink the
    // arrays below the joints that are written.
    std::size_t joints = 0;
    for (int n = 0; n < count; ++n) {
        joints +=
            static_cast<std::size_t>(std::max<std::int32_t>(string_.GetSectionQuantity(n), 0));
    }
    // Every entry is written below.
    jointLength_.resize(joints);
    jointInclination_.resize(joints);
    jointDrag_.resize(joints);  // holds the weight factors until the drags are shared out

    const double pi = Pi();
    const double totalLength = string_.GetTotalLength();
    const double smallestConnection = string_.GetSmallestOD(DiameterChoice::Connection);
    const double averageOD =
        (string_.GetLargestOD(DiameterChoice::Body) + smallestConnection) * kHalf;
    const bool horizontal = params.holeType == Horizontal;

    // Cleared first so that preparing again for another hole type leaves no curve figures from a
    // horizontal well.
    radiusOfCurvature_ = 0;
    kickOffDepth_ = 0;
    lateralLength_ = 0;
    if (horizontal) {
        // The well is taken as a vertical part, a quarter circle and a lateral. With a radius of
        // 1000, a true vertical depth of 6000 and a measured depth of 9000, the kick-off is at
        // 5000 and the lateral is 9000 - 5000 - 1571 = 2429 long.
        radiusOfCurvature_ = (BUILD_RATE_LENGTH_FT / params.GetBuildRate()) * DEGREES_PER_PI / pi;
        kickOffDepth_ = params.GetTrueVerticalDepth() - radiusOfCurvature_;
        lateralLength_ =
            params.GetMeasuredDepth() - kickOffDepth_ - pi * radiusOfCurvature_ * kHalf;
    }
    const double straightAngle = InclinationRadians(params);
    const double straightSin = std::sin(straightAngle);
    // Dog leg depth counts from the top but the walk counts from the bit. A depth of 4000 in a
    // 10000 string gives 6000, which with 30 ft joints is first reached at entry 199.
    const double dogLegFromBit = totalLength - params.GetDogLegDepth();

    std::size_t i = 0;
    double s = 0;      // from the bit to the top of the current joint
    double total = 0;  // sum of the weight factors
    bool dogLegFound = false;
    std::size_t dogLegJoint = 0;
    for (int n = count - 1; n >= 0; --n) {
        const std::int32_t q = string_.GetSectionQuantity(n);
        // Skipping these sections avoids dividing by zero below and matches the joint count that
        // sized the arrays.
        if (q <= 0) {
            continue;
        }
        const double t = string_.GetSectionLength(n) / q;
        const double u = t / totalLength;
        const double od = string_.GetSectionOD(n, DiameterChoice::Body);
        const double k = params.holeType == Vertical ? od / averageOD : od / smallestConnection;
        // Lying flat doubles a joint's factor, since the sine adds up to 1. Outside horizontal
        // wells the factor is the same for the whole section.
        const double straightWeight = k * (1 + straightSin) * u;
        for (std::int32_t j = 0; j < q; ++j, ++i) {
            jointLength_[i] = t;
            s = s + t;
            if (dogLegFromBit <= s && !dogLegFound) {
                dogLegFound = true;
                dogLegJoint = i;
            }
            double a = straightAngle;
            double w = straightWeight;
            if (horizontal) {
                if (s <= lateralLength_) {
                    a = pi * kHalf;
                } else if (s >= totalLength - kickOffDepth_) {
                    a = 0;
                } else {
                    // The arc left between the joint's top and the kick-off, divided by the
                    // radius, is the angle from vertical in radians. For a 9000 string with
                    // kick-off 5000 and radius 1000, a joint top 3000 from the bit gives 1 radian.
                    a = (totalLength - s - kickOffDepth_) / radiusOfCurvature_;
                }
                w = k * (1 + std::sin(a)) * u;
            }
            jointInclination_[i] = a;
            jointDrag_[i] = w;
            total = total + w;
        }
    }

    // The flag decides, not the index, because index 0 is also a valid joint.
    ShareOutDrag(jointDrag_, params, total, dogLegFound ? &jointDrag_[dogLegJoint] : nullptr);
}

double CPreparedString::SectionAxialWeight(const CDrillingParams& params, int n) const {
    return SectionAxialWeightFrom(params, n, FirstJointIndex(string_, n));
}

double CPreparedString::JointAxialWeight(const CDrillingParams& params, int n, int i) const {
    const double unitWeight = string_.GetSectionUnitWeight(n);
    if (params.holeType == Horizontal) {
        return AxialCutOff(
            HorizontalJointWeight(jointInclination_, unitWeight,
                                  static_cast<std::int64_t>(FirstJointIndex(string_, n)) + i));
    }
    return AxialCutOff(unitWeight * std::cos(InclinationRadians(params)));
}

double CPreparedString::SectionDrag(int n) const {
    const std::int64_t first = FirstJointIndex(string_, n);
    const std::int32_t q = string_.GetSectionQuantity(n);
    double drag = 0;
    for (std::int32_t j = 0; j < q; ++j) {
        drag += EntryOrZero(jointDrag_, first + j);
    }
    return drag;
}

// Here i counts up from the section's lowest joint and must stay below its quantity; a larger one
// reads a joint of the section above.
double CPreparedString::JointDrag(int n, int i) const {
    return EntryOrZero(jointDrag_, static_cast<std::int64_t>(FirstJointIndex(string_, n)) + i);
}

double CPreparedString::DragBelow(const StringPosition& p) const {
    if (p.sectionIndex < 0 || p.sectionIndex >= string_.GetSectionCount()) {
        return 0.0;
    }
    // Every joint below the position in entry order, from the lowest joint of the string; never
    // past the joints of the position's own section nor the end of the arrays.
    const std::int32_t q = std::max<std::int32_t>(string_.GetSectionQuantity(p.sectionIndex), 0);
    // The quantity was floored at 0 because std::clamp needs its lower bound not to exceed the
    // upper. With 13 joints in the sections below and 2 joints below the position in its own
    // section, entries 0 to 14 are summed.
    const std::int64_t entries =
        std::min<std::int64_t>(static_cast<std::int64_t>(FirstJointIndex(string_, p.sectionIndex)) +
                                   std::clamp<std::int32_t>(p.jointsBelow, 0, q),
                               static_cast<std::int64_t>(jointDrag_.size()));
    double drag = 0;
    for (std::int64_t m = 0; m < entries; ++m) {
        drag += jointDrag_[static_cast<std::size_t>(m)];
    }
    return drag;
}

// Climbs from the bit until the buoyed weight below equals the weight on bit less the pressure
// force. Whole sections are passed first, then the joints of the section where the balance falls.
StringPosition CPreparedString::FindNeutralPoint(const CDrillingParams& params) const {
    const int count = string_.GetSectionCount();
    const double pressureForce = PressureForce(params);
    const double buoyancy = params.BuoyancyFactor();
    const double weightOnBit = params.GetWeightOnBit();
    const bool horizontal = params.holeType == Horizontal;
    const double straightCos = std::cos(InclinationRadians(params));

    StringPosition result;
    double weightBelow = 0;
    double lengthBelow = 0;
    std::int64_t first = 0;  // entry of the section's lowest joint
    for (int n = count - 1; n >= 0; --n) {
        const double sectionWeight = SectionAxialWeightFrom(params, n, first) * buoyancy;
        const double remaining = weightOnBit - pressureForce - weightBelow;
        // With 30000 on bit and a pressure force of 5000, a section of 20000 is passed and 5000
        // remains for the next. An exact match stops here, placing the point at the section's top.
        if (sectionWeight < remaining) {
            weightBelow = weightBelow + sectionWeight;
            lengthBelow = lengthBelow + string_.GetSectionLength(n);
            first += std::max<std::int32_t>(string_.GetSectionQuantity(n), 0);
            continue;
        }
        // Starts at the section's lower end; the joint loop refines it.
        result = {zal::TruncateToInt32(lengthBelow), 0, string_.GetSectionKind(n), n};
        if (remaining < 0) {
            return result;  // the pressure force alone exceeds the weight on bit
        }
        const std::int32_t q = string_.GetSectionQuantity(n);
        const double unitWeight = string_.GetSectionUnitWeight(n);
        const double jointLength = string_.GetSectionLength(n) / q;
        for (std::int32_t i = 0; i < q; ++i) {
            const double jointWeight =
                horizontal ? HorizontalJointWeight(jointInclination_, unitWeight, first + i)
                           : unitWeight * straightCos;
            weightBelow = weightBelow + AxialCutOff(jointWeight) * buoyancy;
            lengthBelow = lengthBelow + jointLength;
            const double excess = weightOnBit - pressureForce - weightBelow;
            if (excess > 0) {
                continue;
            }
            // Turns the surplus weight into feet to step back down. In a vertical hole with 30 ft
            // joints of 3000 lb buoyed and 5000 lb needed, two joints overshoot by 1000 lb, or 10
            // ft: the point is at 50 ft with 1 full joint below.
            const double overshoot = -excess / (string_.GetSectionWeightPerFoot(n) * buoyancy);
            result.feetFromBit = zal::TruncateToInt32(lengthBelow - overshoot);
            result.jointsBelow = zal::TruncateToInt32((i + 1) - overshoot / jointLength);
            return result;
        }
        // Reached when the joints' sum stays short of the section's, as the cut-off on single
        // joints can cause; the answer is then the section's lower end.
        return result;
    }
    // The whole string weighs less than needed, so the position keeps its initial values.
    return result;
}

double CPreparedString::PressureForce(const CDrillingParams& params) const {
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    return ::PressureForce(string_, params, usePressure_);
}
