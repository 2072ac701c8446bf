#include "drawing/RoundTicks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kMantissas[] = {1.0, 2.0, 2.5, 5.0, 10.0};

// Multiples of the step are compared with a little slack, so that 0.3 counts as a multiple
// of 0.1 although neither is exact in binary.
constexpr double kSlack = 1e-9;

double FloorMultiple(double value, double step) {
    return std::floor(value / step + kSlack);
}
double CeilMultiple(double value, double step) {
    return std::ceil(value / step - kSlack);
}

int Intervals(double low, double high, double step) {
    return static_cast<int>(CeilMultiple(high, step) - FloorMultiple(low, step));
}

}  // namespace

double RoundStep(double span, int maxIntervals) {
    const double wanted = std::abs(span) / std::max(1, maxIntervals);
    if (!(wanted > 0) || !std::isfinite(wanted)) {
        return 1.0;
    }
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double mantissa : kMantissas) {
        if (mantissa * decade >= wanted * (1 - kSlack)) {
            return mantissa * decade;
        }
    }
    return 10 * decade;
}

AxisTicks RoundTicks(double low, double high, int maxIntervals, TickRange range) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    if (high < low) {
        std::swap(low, high);
    }
    maxIntervals = std::max(1, maxIntervals);
    AxisTicks ticks;
    if (high == low) {
        ticks.step = RoundStep(std::abs(low) > 0 ? std::abs(low) : 1.0, maxIntervals);
        low -= ticks.step / 2;
        high += ticks.step / 2;
    }
    ticks.step = RoundStep(high - low, maxIntervals);
    // Widening to whole steps can add an interval at each end; take the next step until the
    // widened range fits.
    while (range == TickRange::Widen && Intervals(low, high, ticks.step) > maxIntervals) {
        ticks.step = RoundStep(ticks.step * maxIntervals * (1 + 1e-6), maxIntervals);
    }
    if (range == TickRange::Widen) {
        ticks.low = FloorMultiple(low, ticks.step) * ticks.step;
        ticks.high = CeilMultiple(high, ticks.step) * ticks.step;
    } else {
        ticks.low = low;
        ticks.high = high;
    }
    const double firstMultiple = CeilMultiple(ticks.low, ticks.step);
    ticks.first = firstMultiple * ticks.step;
    ticks.count = static_cast<int>(FloorMultiple(ticks.high, ticks.step) - firstMultiple) + 1;
    return ticks;
}

std::vector<double> AxisTicks::Values() const {
    // A step below 10 is scaled to a whole number of two digits (0.25 -> 25 / 100), so that
    // each tick is the double nearest its decimal value: 0.3, not 3 x 0.1.
    const double scale = step < 10 ? std::pow(10.0, 1 - std::floor(std::log10(step))) : 1.0;
    const double wholeStep = std::round(step * scale);
    const double firstMultiple = std::round(first / step);
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        const double value = (firstMultiple + i) * wholeStep / scale;
        values.push_back(value == 0 ? 0.0 : value);  // never "-0"
    }
    return values;
}
