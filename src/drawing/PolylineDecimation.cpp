/*
 * Thins a long polyline by cutting it into consecutive index ranges and appending a few chosen
 * points of each to one shared output.
 */
#include "drawing/PolylineDecimation.h"

#include <algorithm>
#include <array>

namespace {

// The indices one run keeps, in order and each once.
void KeepRun(const std::vector<PlotPoint>& points, std::size_t begin, std::size_t end,
             std::vector<PlotPoint>& kept) {
    // The run must hold a point, as end - 1 is used as an index; the strict comparisons keep the
    // earliest of equal extremes.
    std::array<std::size_t, 6> chosen = {begin, begin, begin, begin, begin, end - 1};
    for (std::size_t i = begin; i < end; ++i) {
        const PlotPoint& p = points[i];
        if (p.x < points[chosen[1]].x) {
            chosen[1] = i;
        }
        if (p.x > points[chosen[2]].x) {
            chosen[2] = i;
        }
        if (p.y < points[chosen[3]].y) {
            chosen[3] = i;
        }
        if (p.y > points[chosen[4]].y) {
            chosen[4] = i;
        }
    }
    // Sorting puts repeats side by side, as std::unique needs: 4, 7, 4, 4, 6, 9 leaves 4, 6, 7, 9.
    std::sort(chosen.begin(), chosen.end());
    const auto last = std::unique(chosen.begin(), chosen.end());
    for (auto it = chosen.begin(); it != last; ++it) {
        kept.push_back(points[*it]);
    }
}

}  // namespace

std::vector<PlotPoint> DecimatedLine(const std::vector<PlotPoint>& points, std::size_t buckets) {
    if (buckets == 0 || points.size() <= 4 * buckets) {
        return points;
    }
    std::vector<PlotPoint> kept;
    kept.reserve(6 * buckets);
    for (std::size_t b = 0; b < buckets; ++b) {
        // Multiplying before dividing spreads the remainder: 9 points in 2 buckets give [0, 4) and
        // [4, 9).
        const std::size_t begin = points.size() * b / buckets;
        const std::size_t end = points.size() * (b + 1) / buckets;
        KeepRun(points, begin, end, kept);
    }
    return kept;
}
