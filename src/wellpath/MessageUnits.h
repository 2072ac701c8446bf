#pragma once

#include <string>

#include "base/Units.h"

// The quantities a message of the well path quotes, in the job's units: the number as the
// checks write it (whole numbers as they are, others to six significant digits; metric numbers
// of 100000 and more to the whole unit) and its unit.
// Stored values are ft, ft lb and in; metric shows m, N m and mm. The torque's unit is ASCII:
// the windows show a message's bytes as Latin-1, where N·m in UTF-8 would not read.
std::string MessageDepth(double feet, UnitSystem units);         // "12000 ft", "3657.6 m"
std::string MessageTorque(double footPounds, UnitSystem units);  // "2000 ft lb", "2711.64 N m"
std::string MessageDiameter(double inches, UnitSystem units);    // "8.835 in", "224.409 mm"
