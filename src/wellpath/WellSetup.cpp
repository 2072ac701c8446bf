#include "wellpath/WellSetup.h"

#include <cmath>

#include "model/PhysicalBounds.h"

std::string CheckWellSetup(const WellSetup& setup) {
    if (setup.stations.size() < 2) {
        return "the survey has fewer than two stations";
    }
    const double last = setup.stations.back().md;
    if (setup.bitDepth && !(*setup.bitDepth > 0 && *setup.bitDepth <= last)) {
        return "bit depth " + BoundsNumberText(*setup.bitDepth) +
               " ft must be above 0 and at most the survey's last depth, " +
               BoundsNumberText(last) + " ft";
    }
    if (setup.shoeDepth && !(*setup.shoeDepth >= 0 && *setup.shoeDepth <= setup.BitDepth())) {
        return "shoe depth " + BoundsNumberText(*setup.shoeDepth) +
               " ft is not between the surface and "
               "the bit (" +
               BoundsNumberText(setup.BitDepth()) + " ft)";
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
