#pragma once

// One axis's shown range.
struct AxisRange {
    double low = 0;
    double high = 1;

    double Span() const { return high - low; }
};

struct PlotRanges {
    AxisRange x;
    AxisRange y;
};

// Ranges that show x and y at one scale on both axes (as many units per pixel across as
// down) in a plot area of the given size in pixels: the axis with room to spare is widened
// about its middle, so both given ranges stay whole. An area without size, or an empty range
// on both axes, leaves the ranges as given.
PlotRanges EqualScale(AxisRange x, AxisRange y, double width, double height);
