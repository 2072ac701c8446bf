#pragma once

#include "platform/WellPathCharts.h"

class QChart;
struct BlowResult;
struct CheckResult;

// The charts of the jar's blow, made fresh each time (the caller owns them), in the given
// units. Up blows are drawn in blue, down blows in red.
// Against the jar's bottom above the bit, for every candidate of the check with a blow: the
// largest force at the stuck point (solid, left axis, thousands) and the impulse (dashed, right
// axis), with the ends of the recommended range dotted ("Range"). Empty without the check's blow.
QChart* MakeBlowPositionChart(const CheckResult& check, const ChartUnits& units = {});
// The force at the stuck point against the time after firing (ms), from the histories of an up
// and a down blow of one position; either may be missing.
QChart* MakeBlowHistoryChart(const BlowResult* up, const BlowResult* down,
                             const ChartUnits& units = {});
