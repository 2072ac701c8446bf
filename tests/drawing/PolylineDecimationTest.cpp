#include "drawing/PolylineDecimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PolylineDecimation, ShortLinesAreKeptWhole) {
    const std::vector<PlotPoint> line = {{0, 0}, {1, 5}, {2, -1}, {3, 4}};
    const std::vector<PlotPoint> kept = DecimatedLine(line, 1);
    ASSERT_EQ(kept.size(), line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(kept[i].x, line[i].x);
        EXPECT_EQ(kept[i].y, line[i].y);
    }
}

// A noisy spiral of many points: what is kept is a bounded subsequence in the line's order,
// with its ends and every extreme of x and y.
TEST(PolylineDecimation, KeepsTheEndsAndExtremesInOrder) {
    std::vector<PlotPoint> line;
    for (int i = 0; i < 100'000; ++i) {
        const double t = i / 1000.0;
        line.push_back({t * std::cos(t) + (i % 7 == 0 ? 3 : 0), t * std::sin(t) - (i % 11)});
    }
    line[54'321].y = 1e6;  // one spike must survive
    const std::vector<PlotPoint> kept = DecimatedLine(line, 800);
    EXPECT_LE(kept.size(), 6u * 800);
    EXPECT_GE(kept.size(), 2u * 800);
    EXPECT_EQ(kept.front().x, line.front().x);
    EXPECT_EQ(kept.back().y, line.back().y);
    const auto byX = [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; };
    const auto byY = [](const PlotPoint& a, const PlotPoint& b) { return a.y < b.y; };
    for (const auto& less : {+byX, +byY}) {
        EXPECT_EQ(std::min_element(kept.begin(), kept.end(), less)->x,
                  std::min_element(line.begin(), line.end(), less)->x);
        EXPECT_EQ(std::max_element(kept.begin(), kept.end(), less)->y,
                  std::max_element(line.begin(), line.end(), less)->y);
    }
    // A subsequence: each kept point is found after the previous one.
    std::size_t at = 0;
    for (const PlotPoint& p : kept) {
        while (at < line.size() && (line[at].x != p.x || line[at].y != p.y)) {
            ++at;
        }
        ASSERT_LT(at, line.size());
        ++at;
    }
}

}  // namespace
