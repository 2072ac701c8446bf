#pragma once

#include "drawing/RoundTicks.h"

class QValueAxis;

// At most this many intervals between an axis's ticks.
inline constexpr int kChartTickIntervals = 8;

// The axis over low to high with its ticks at round values; a widened range ends on ticks.
// The labels carry as many decimals as the step needs. With bottomGap, the axis runs half a
// step past its tick at the chart's bottom, so that the last label of an upright axis stands
// clear of the first of the axis across the bottom.
void ApplyTicks(QValueAxis* axis, double low, double high, TickRange mode, bool bottomGap = false,
                int maxIntervals = kChartTickIntervals);
