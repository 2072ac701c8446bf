#pragma once

#include "base/Units.h"

// The units a command's text prints in: ft, lb and ft lb, or m, daN and N·m for a metric job
// (its JSON stays in ft, lb and ft lb). The factors take the stored values to the shown ones.
struct TextUnits {
    double depth = 1;
    double force = 1;
    double torque = 1;
    const char* depthName = "ft";
    const char* forceName = "lb";
    const char* torqueName = "ft lb";
    int depthDecimals = 0;  // of a depth in a sentence: whole feet, metres to a tenth
};

inline TextUnits TextUnitsOf(UnitSystem units) {
    if (units == Metric) {
        return {FT_TO_M, LB_TO_DAN, FTLB_TO_NM, "m", "daN", NEWTON_METRES_NAME, 1};
    }
    return {};
}
