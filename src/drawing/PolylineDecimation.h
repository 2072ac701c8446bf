#pragma once

#include <cstddef>
#include <vector>

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// The points of a line worth drawing when it is drawn about `buckets` pixels wide: the points
// are split in order into that many runs, and each run keeps its first and last point and the
// points of its smallest and largest x and y, in their order. A line of fewer than four points
// per run is kept whole. Every extreme of the line survives, so the drawn line covers what the
// whole line covers, and drawing costs time in the buckets rather than the points.
std::vector<PlotPoint> DecimatedLine(const std::vector<PlotPoint>& points, std::size_t buckets);
