#pragma once

#include "model/StringPosition.h"

class CDrillString;
class CDrillingParams;

// The weights and forces of a string that need no preparation for the hole.

// Sum of the quantities of the sections below section n: joint i of section n (from its
// lowest joint) is entry FirstJointIndex(string, n) + i of the prepared per-joint arrays.
int FirstJointIndex(const CDrillString& string, int n);
// The dry weight of every joint and piece below the position (lb, daN).
double DryWeightBelow(const CDrillString& string, const StringPosition& p);
double DryWeightBelowDaN(const CDrillString& string, const StringPosition& p);
// The pump-open force on the bit, diffPressure x pi/4 x the bore of the section above the
// bit squared (lb); 0 when usePressure is off or the string has fewer than two sections.
double PressureForce(const CDrillString& string, const CDrillingParams& params, bool usePressure);
