#pragma once

#include "base/Units.h"

class QChart;
struct BlowHistory;

// The histories of one blow as the Blow window draws them, made fresh each time (the caller
// owns them), in the given units. Times are milliseconds after the jar fires; forces are the
// change from the static state, in the sense of the trip load.
// The force across the jar and the force at the stuck point.
QChart* MakeBlowForceChart(const BlowHistory& history, UnitSystem units);
// The velocities of the mandrel's side (above the jar) and the housing's side (below it).
QChart* MakeBlowVelocityChart(const BlowHistory& history, UnitSystem units);
// How far the jar has opened, with its free stroke marked.
QChart* MakeBlowTravelChart(const BlowHistory& history, double strokeInches, UnitSystem units);
