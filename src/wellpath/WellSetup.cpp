#include "wellpath/WellSetup.h"

#include <cmath>

#include "model/PhysicalBounds.h"
#include "wellpath/SurveyStationCheck.h"

std::string ShoeBelowBit(double shoeDepth, double bitDepth) {
    return "shoe depth " + BoundsNumberText(shoeDepth) +
           " ft is not between the surface and the bit (" + BoundsNumberText(bitDepth) + " ft)";
}

namespace {

// The first thing wrong with the setup, or nothing.
std::string SetupProblem(const WellSetup& setup) {
    if (setup.stations.size() < 2) {
        return "the survey has fewer than two stations";
    }
    if (setup.bitDepth && !(*setup.bitDepth > 0 && *setup.bitDepth <= kMaxSurveyDepthFt)) {
        return "bit depth " + BoundsNumberText(*setup.bitDepth) +
               " ft must be above 0 and at most " + BoundsNumberText(kMaxSurveyDepthFt) + " ft";
    }
    if (setup.shoeDepth && !(*setup.shoeDepth >= 0 && *setup.shoeDepth <= kMaxSurveyDepthFt)) {
        return "shoe depth " + BoundsNumberText(*setup.shoeDepth) + " ft is outside 0 to " +
               BoundsNumberText(kMaxSurveyDepthFt) + " ft";
    }
    if (setup.shoeDepth && setup.bitDepth && *setup.shoeDepth > *setup.bitDepth) {
        return ShoeBelowBit(*setup.shoeDepth, *setup.bitDepth);
    }
    if (setup.torqueOnBit && !(*setup.torqueOnBit >= 0 && *setup.torqueOnBit <= kMaxTorqueOnBit)) {
        return "torque on bit " + BoundsNumberText(*setup.torqueOnBit) + " ft lb is outside 0 to " +
               BoundsNumberText(kMaxTorqueOnBit) + " ft lb";
    }
    for (const auto& [value, what] :
         {std::pair{setup.ffCased, "cased-hole"}, std::pair{setup.ffOpen, "open-hole"}}) {
        if (!(value >= 0 && value <= 1)) {
            return std::string(what) + " friction factor " + BoundsNumberText(value) +
                   " is outside 0 to 1";
        }
    }
    if (setup.casingInsideDiameter &&
        !(*setup.casingInsideDiameter > 0 && *setup.casingInsideDiameter <= 100)) {
        return "casing inside diameter " + BoundsNumberText(*setup.casingInsideDiameter) +
               " in must be above 0 and at most 100 in";
    }
    return {};
}

}  // namespace

bool CheckWellSetup(const WellSetup& setup, std::string& error) {
    error = SetupProblem(setup);
    return error.empty();
}
