/*
 * Checks that a well setup lies within the accepted ranges before it is used. SetupProblem tests
 * the fields in a fixed order and returns the message for the first bad one, or an empty string.
 * CheckWellSetup turns that into a bool and overwrites the caller's error each time, so success
 * clears it. Of the stations only their number is tested here.
 */
#include "wellpath/WellSetup.h"

#include <cmath>

#include "model/PhysicalBounds.h"
#include "wellpath/MessageUnits.h"
#include "wellpath/SurveyStationCheck.h"

std::string ShoeBelowBit(double shoeDepth, double bitDepth, UnitSystem units) {
    return "shoe depth " + MessageDepth(shoeDepth, units) +
           " is not between the surface and the bit (" + MessageDepth(bitDepth, units) + ")";
}

namespace {

// The first thing wrong with the setup, or nothing.
std::string SetupProblem(const WellSetup& setup, UnitSystem units) {
    if (setup.stations.size() < 2) {
        return "the survey has fewer than two stations";
    }
    // The accepted range is written out and then negated, so that a NaN, which fails every
    // comparison, is refused as well. The tests below keep this form for the same reason.
    if (setup.bitDepth && !(*setup.bitDepth > 0 && *setup.bitDepth <= kMaxSurveyDepthFt)) {
        return "bit depth " + MessageDepth(*setup.bitDepth, units) +
               " must be above 0 and at most " + MessageDepth(kMaxSurveyDepthFt, units);
    }
    if (setup.shoeDepth && !(*setup.shoeDepth >= 0 && *setup.shoeDepth <= kMaxSurveyDepthFt)) {
        return "shoe depth " + MessageDepth(*setup.shoeDepth, units) + " is outside 0 to " +
               MessageDepth(kMaxSurveyDepthFt, units);
    }
    // This needs both depths. A bit depth left to default to the string's length cannot be
    // compared here, as that length is not known. Equal depths pass.
    if (setup.shoeDepth && setup.bitDepth && *setup.shoeDepth > *setup.bitDepth) {
        return ShoeBelowBit(*setup.shoeDepth, *setup.bitDepth, units);
    }
    if (setup.torqueOnBit && !(*setup.torqueOnBit >= 0 && *setup.torqueOnBit <= kMaxTorqueOnBit)) {
        return "torque on bit " + MessageTorque(*setup.torqueOnBit, units) + " is outside 0 to " +
               MessageTorque(kMaxTorqueOnBit, units);
    }
    for (const auto& [value, what] :
         {std::pair{setup.ffCased, "cased-hole"}, std::pair{setup.ffOpen, "open-hole"}}) {
        // Both ends are allowed: 0 and 1 pass, 1.01 is refused.
        if (!(value >= 0 && value <= 1)) {
            return std::string(what) + " friction factor " + BoundsNumberText(value) +
                   " is outside 0 to 1";
        }
    }
    if (setup.casingInsideDiameter && !(*setup.casingInsideDiameter > 0 &&
                                        *setup.casingInsideDiameter <= kMaxCasingInsideDiameter)) {
        return "casing inside diameter " + MessageDiameter(*setup.casingInsideDiameter, units) +
               " must be above 0 and at most " + MessageDiameter(kMaxCasingInsideDiameter, units);
    }
    return {};
}

}  // namespace

bool CheckWellSetup(const WellSetup& setup, UnitSystem units, std::string& error) {
    error = SetupProblem(setup, units);
    return error.empty();
}
