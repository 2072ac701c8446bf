#pragma once

#include <vector>

// Axis ticks at round values: the step is 1, 2, 2.5 or 5 times a power of ten, and every
// tick is a whole multiple of the step.
struct AxisTicks {
    double low = 0;  // the axis range
    double high = 1;
    double step = 1;   // the distance between ticks
    double first = 0;  // the lowest tick inside [low, high]
    int count = 0;     // ticks from first up to high

    // The tick values, each computed as a multiple of the step (no summed rounding errors).
    std::vector<double> Values() const;
};

// How the range is treated: widened outwards to the nearest ticks (a chart of values), or
// kept as given with the ticks inside it (an axis whose range is fixed, such as a grid's cells
// or a scale made equal to another axis).
enum class TickRange { Widen, Keep };

// The smallest round step that cuts [low, high] into at most maxIntervals intervals (at least
// one interval is always allowed). The ends may come in either order. A single value is
// spread over a range about it (one step of its own size); a range that is not finite gets 0 to 1.
AxisTicks RoundTicks(double low, double high, int maxIntervals, TickRange range = TickRange::Widen);

// The round step alone: the smallest 1, 2, 2.5 or 5 x 10^n that is at least span / maxIntervals.
double RoundStep(double span, int maxIntervals);
