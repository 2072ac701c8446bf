#pragma once

#include <cstdint>

enum class BucklingState : std::int8_t { None, Sinusoidal, Helical };

const char* BucklingName(BucklingState state);  // "none", "sinusoidal", "helical"

// Young's modulus of steel, psi.
inline constexpr double kSteelModulusPsi = 30e6;

// I = pi/64 (OD^4 - ID^4), in^4 for diameters in in.
double SecondMomentOfArea(double bodyOD, double bodyID);

// What decides the critical loads of one element.
struct BucklingInput {
    double bodyOD = 0;           // in
    double bodyID = 0;           // in
    double holeDiameter = 0;     // in
    double weightPerInch = 0;    // buoyed, lb/in
    double inclination = 0;      // radians
    double curvatureRadius = 0;  // in; 0 for a straight hole
};

// Compressive loads (lb) at which the pipe buckles: the larger of the vertical-hole limit and
// the inclined-hole or curved-hole limit. Both are infinite when the pipe fills the hole.
struct BucklingLimits {
    double sinusoidal = 0;
    double helical = 0;
};

// Sinusoidal: vertical hole 2.55 (E I w^2)^(1/3) (Wu and Juvkam-Wold 1993); inclined straight
// hole 2 sqrt(E I w sin(theta) / r) (Dawson and Paslay 1984); curved hole
// (4 E I / (r R)) (1 + sqrt(1 + r R^2 w sin(theta) / (4 E I))) (He and Kyllingstad 1995).
// Helical: vertical 5.55 (E I w^2)^(1/3); otherwise sqrt(2) times the sinusoidal limit (Chen,
// Lin and Cheatham 1990). I = pi/64 (OD^4 - ID^4); r the radial clearance.
BucklingLimits CriticalLoads(const BucklingInput& input);
// The same from sin(theta), the vertical limits' cube root (E I w^2)^(1/3) and I, which the
// caller keeps for a section: they are the same for every element of one pipe.
BucklingLimits CriticalLoads(const BucklingInput& input, double sinTheta, double cubeRoot,
                             double secondMoment);
double VerticalCubeRoot(const BucklingInput& input);

// The state of an element under an effective axial force (tension positive).
inline BucklingState BucklingUnder(double axialForce, const BucklingLimits& limits) {
    const double compression = -axialForce;
    if (compression >= limits.helical) {
        return BucklingState::Helical;
    }
    if (compression >= limits.sinusoidal) {
        return BucklingState::Sinusoidal;
    }
    return BucklingState::None;
}
