#pragma once

#include <string>

#include "base/Units.h"

// Lengths and forces in the texts of the findings, in the units asked for.
std::string LengthText(double feet, UnitSystem units);      // "90.0 ft", "27.43 m"
std::string ForceText(double pounds, UnitSystem units);     // "6000 lb", "2671 daN"
std::string DiameterText(double inches, UnitSystem units);  // "6.50 in", "165.1 mm"
