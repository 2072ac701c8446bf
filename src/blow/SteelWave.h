#pragma once

#include <cmath>

// Axial waves in a steel string: E = 30e6 psi, 490 lb/ft^3, so c = sqrt(E / rho), about
// 16,840 ft/s, and a section of air weight w lb/ft has the impedance Z = (w / g) c = A E / c,
// in lb s/ft.
namespace steel {

inline constexpr double kYoungsModulusPsi = 30.0e6;
inline constexpr double kDensityLbPerCubicFoot = 490.0;
inline constexpr double kGravityFeetPerSecondSquared = 32.174;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;

inline double WaveSpeed() {
    return std::sqrt(kYoungsModulusPsi * kSquareInchesPerSquareFoot * kGravityFeetPerSecondSquared /
                     kDensityLbPerCubicFoot);
}

inline double Impedance(double weightPerFoot) {
    return weightPerFoot / kGravityFeetPerSecondSquared * WaveSpeed();
}

}  // namespace steel
