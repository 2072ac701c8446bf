/*
 * Works out the compressive loads at which a pipe in a hole buckles. The short CriticalLoads
 * derives the sine, the cube root and the second moment from the input and passes them to the long
 * one, which does the work. A caller that already holds those values for a pipe calls the long one
 * directly.
 */
#include "wellpath/Buckling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

const char* BucklingName(BucklingState state) {
    switch (state) {
        case BucklingState::Sinusoidal:
            return "sinusoidal";
        case BucklingState::Helical:
            return "helical";
        case BucklingState::None:
            break;
    }
    return "none";
}

double SecondMomentOfArea(double bodyOD, double bodyID) {
    const double od2 = bodyOD * bodyOD;
    const double id2 = bodyID * bodyID;
    return std::numbers::pi / 64 * (od2 * od2 - id2 * id2);
}

double VerticalCubeRoot(const BucklingInput& input) {
    const double w = input.weightPerInch;
    return std::cbrt(kSteelModulusPsi * SecondMomentOfArea(input.bodyOD, input.bodyID) * w * w);
}

BucklingLimits CriticalLoads(const BucklingInput& input) {
    return CriticalLoads(input, std::sin(input.inclination), VerticalCubeRoot(input),
                         SecondMomentOfArea(input.bodyOD, input.bodyID));
}

BucklingLimits CriticalLoads(const BucklingInput& input, double sinTheta, double cubeRoot,
                             double secondMoment) {
    const double r = (input.holeDiameter - input.bodyOD) / 2;
    const double E = kSteelModulusPsi;
    const double I = secondMoment;
    const double w = input.weightPerInch;
    // The negated tests also catch NaN. With infinite limits BucklingUnder answers None for every
    // finite force.
    if (!(r > 0) || !(I > 0) || !(w > 0)) {
        // No room to buckle into, or nothing to buckle.
        constexpr double kNever = std::numeric_limits<double>::infinity();
        return {kNever, kNever};
    }
    const double verticalSinusoidal = 2.55 * cubeRoot;
    const double verticalHelical = 5.55 * cubeRoot;
    double inclined = 0;
    const double R = input.curvatureRadius;
    if (R > 0) {
        inclined =
            4 * E * I / (r * R) * (1 + std::sqrt(1 + r * R * R * w * sinTheta / (4 * E * I)));
    } else {
        // A negative sine is taken as zero, which keeps the root real. In a straight vertical hole
        // this gives 0, so the vertical limits decide below.
        inclined = 2 * std::sqrt(E * I * w * std::max(sinTheta, 0.0) / r);
    }
    // Each limit takes its own larger value, so one can come from the vertical formula and the
    // other from the inclined one.
    return {std::max(verticalSinusoidal, inclined),
            std::max(verticalHelical, std::numbers::sqrt2 * inclined)};
}
