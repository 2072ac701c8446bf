#pragma once

#include <cstdint>
#include <string>

#include "model/DrillingParams.h"

// The hole condition as the user gives it, in feet and degrees. Only the values the hole type
// and the dog leg flag call for are read.
struct HoleConditionEntry {
    std::int32_t holeType = Vertical;
    bool hasDogLeg = false;        // the hole has a dog leg
    double inclination = 0;        // directional, degrees
    double measuredDepth = 0;      // horizontal, ft
    double trueVerticalDepth = 0;  // horizontal, ft
    double buildRate = 0;          // horizontal, degrees per 100 ft
    double dogLegDepth = 0;        // with a dog leg, ft
    double dogLegAngle = 0;        // with a dog leg, degrees
};

// The vertical depth of a straight hole of the given length inclined by the given angle.
double InclinedVerticalDepth(double length, double inclinationDegrees);

// Stores the entry in p: the hole type and the dog leg flag as they are, then the depths the
// hole type gives. A vertical hole's measured and vertical depths are the string's length; a
// directional hole's measured depth is the length and its vertical depth follows from the
// inclination; a horizontal hole takes its measured and vertical depths and its build rate as
// given. Without a dog leg its angle is cleared (the depth's setter refuses 0, so a depth
// stored before stays). A refused value leaves its field as it was and adds its message (each
// ends in "\r\n\r\n"); the answer is empty when every value was taken. stringLength in feet.
std::string StoreHoleCondition(CDrillingParams& p, const HoleConditionEntry& entry,
                               double stringLength);
