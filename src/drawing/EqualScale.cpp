/*
 * Widens one of two axis ranges around its middle so that a unit takes as many pixels across as
 * up: spans of 10 over 100 pixels and 40 over 200 become 20 and 40.
 */
#include "drawing/EqualScale.h"

#include <algorithm>
#include <cmath>

namespace {

AxisRange Widened(AxisRange range, double span) {
    const double middle = (range.low + range.high) / 2;
    return {middle - span / 2, middle + span / 2};
}

}  // namespace

PlotRanges EqualScale(AxisRange x, AxisRange y, double width, double height) {
    // Written as negated comparisons so that NaN is caught too; the ranges then come back
    // unchanged.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        return {x, y};
    }
    // Units per pixel: the larger of the two scales fits both ranges.
    const double scale = std::max(x.Span() / width, y.Span() / height);
    // Two empty ranges give a scale of 0 and are returned as they are.
    if (!(scale > 0) || !std::isfinite(scale)) {
        return {x, y};
    }
    return {Widened(x, scale * width), Widened(y, scale * height)};
}
