/*
 * Turns a hole entry into stored drilling parameters and gathers one message for each refused
 * value. StoreHoleCondition writes the type and the dog leg flag, then passes one error string
 * through the depth helper and the dog leg helper in turn. The setters of CDrillingParams do the
 * judging, and a refusal does not stop the later helper from running, so one call can report
 * several problems.
 */
#include "model/HoleCondition.h"

#include <cmath>
#include <string_view>

#include "base/Units.h"

namespace {

constexpr std::string_view kInclinationError =
    "Inclination must be greater than 0\r\nand less than 60\r\n\r\n";
constexpr std::string_view kMeasuredDepthError = "Measured Depth must be greater than 0\r\n\r\n";
constexpr std::string_view kTrueVerticalDepthError =
    "True Vertical Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
constexpr std::string_view kBuildRateError = "Build Rate must be greater than 0\r\n\r\n";
constexpr std::string_view kDogLegDepthError =
    "Dogleg Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
constexpr std::string_view kDogLegAngleError =
    "Dogleg Angle must be greater than 0\r\nand less than 30\r\n\r\n";

void StoreHoleDepths(CDrillingParams& p, const HoleConditionEntry& entry, double stringLength,
                     std::string& errors) {
    switch (entry.holeType) {
        case Vertical:
            p.SetMeasuredDepth(stringLength);
            p.SetTrueVerticalDepth(stringLength);
            p.ClearBuildRate();
            p.ClearInclination();
            break;
        case Directional:
            // A refused inclination leaves both depths and the build rate untouched, since no
            // vertical depth can be worked out without it.
            if (p.SetInclination(entry.inclination)) {
                p.SetTrueVerticalDepth(InclinedVerticalDepth(stringLength, p.GetInclination()));
                p.SetMeasuredDepth(stringLength);
                p.ClearBuildRate();
            } else {
                errors += kInclinationError;
            }
            break;
        case Horizontal:
            if (!p.SetMeasuredDepth(entry.measuredDepth)) {
                errors += kMeasuredDepthError;
            }
            // Judged against the measured depth just stored.
            if (!p.SetTrueVerticalDepth(entry.trueVerticalDepth)) {
                errors += kTrueVerticalDepthError;
            }
            if (!p.SetBuildRate(entry.buildRate)) {
                errors += kBuildRateError;
            }
            break;
        // Any other type code changes no depth and adds no message.
        default:
            break;
    }
}

void StoreDogLeg(CDrillingParams& p, const HoleConditionEntry& entry, std::string& errors) {
    if (entry.hasDogLeg) {
        if (!p.SetDogLegDepth(entry.dogLegDepth)) {
            errors += kDogLegDepthError;
        }
        if (!p.SetDogLegAngle(entry.dogLegAngle)) {
            errors += kDogLegAngleError;
        }
    } else {
        // Nothing was entered here, so the setters' answers are dropped and no message can arise.
        p.SetDogLegDepth(0.0);
        p.SetDogLegAngle(0.0);
    }
}

}  // namespace

double InclinedVerticalDepth(double length, double inclinationDegrees) {
    // std::cos takes radians, hence the conversion. 10,000 ft at 30 degrees gives about 8,660 ft,
    // and 0 degrees gives the full length.
    return length * std::cos(inclinationDegrees * Pi() * ONE_OVER_180);
}

std::string StoreHoleCondition(CDrillingParams& p, const HoleConditionEntry& entry,
                               double stringLength) {
    p.holeType = entry.holeType;
    p.hasDogLeg = entry.hasDogLeg;
    std::string errors;
    StoreHoleDepths(p, entry, stringLength, errors);
    StoreDogLeg(p, entry, errors);
    return errors;
}
