#pragma once

#include <vector>

#include "wellpath/Buckling.h"
#include "wellpath/Motion.h"

struct DragStudy;

// A stretch of the string that buckles in one state in one operation: from and to measured
// depth (ft, the upper end first).
struct BuckledInterval {
    double fromMd = 0;
    double toMd = 0;
    Motion operation = Motion::Drilling;
    BucklingState state = BucklingState::Sinusoidal;
};

// Every run of neighbouring elements that buckle in the same state, per operation in the
// study's order, each from its top down.
std::vector<BuckledInterval> BuckledIntervals(const DragStudy& study);
