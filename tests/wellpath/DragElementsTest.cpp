#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "wellpath/DragElements.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// 5 in drill pipe, 30 ft joints of 19.5 lb/ft buoyed by 0.85, in 8.5 in hole.
HungString DrillPipe(double bitDepth, double topDepth) {
    HungString hung;
    hung.bitDepth = bitDepth;
    hung.holeSize = 8.5;
    for (double md = bitDepth; md > topDepth + 1e-9; md -= 30) {
        StringElement element;
        element.mdBottom = md;
        element.mdTop = std::max(topDepth, md - 30);
        element.weight = 19.5 * 0.85 * (element.mdBottom - element.mdTop);
        element.contactRadius = 3.3125;
        element.bodyOD = 5;
        element.bodyID = 4.276;
        hung.elements.push_back(element);
    }
    return hung;
}

BucklingInput StraightPipe(double inclinationDeg, double curvatureRadius = 0) {
    BucklingInput input;
    input.bodyOD = 5;
    input.bodyID = 4.276;
    input.holeDiameter = 8.5;
    input.weightPerInch = 19.5 * 0.85 / 12;
    input.inclination = inclinationDeg * kDeg;
    input.curvatureRadius = curvatureRadius;
    return input;
}

TEST(DragElements, OnlyABuildRaisesTheBucklingLimit) {
    // 5 degrees per 100 ft through 45 degrees: built from 40 to 50, or dropped from 50 to 40.
    struct Case {
        double incTop, incBottom;
        bool build;
    };
    const double R = 100 / 5.0 / kDeg * 12;  // in
    for (const Case c : {Case{40, 50, true}, Case{50, 40, false}}) {
        const CWellPath path({{0, c.incTop, 0, {}},
                              {3000, c.incTop, 0, {}},
                              {3200, c.incBottom, 0, {}},
                              {3500, c.incBottom, 0, {}}});
        const CDragElements elements(path, DrillPipe(3500, 0), {});
        const DragElement& e = elements[elements.FirstAbove(3100.5)];
        const double inc = (e.top.inc + e.bottom.inc) / 2;
        const double straight = CriticalLoads(StraightPipe(inc)).sinusoidal;
        const double curved = CriticalLoads(StraightPipe(inc, R)).sinusoidal;
        if (c.build) {
            EXPECT_NEAR(e.limits.sinusoidal, curved, 1e-6 * curved);
        } else {
            // Drill pipe at 45 degrees in a straight hole: about 31 klb, not the 140 klb of a
            // build.
            EXPECT_NEAR(e.limits.sinusoidal, straight, 1e-9 * straight);
            EXPECT_NEAR(straight, 30900, 100);
        }
        EXPECT_GT(curved, 4 * straight);
    }
}

TEST(DragElements, SplitsAtStationsAndKeepsTheWeight) {
    const CWellPath path({{0, 0, 0, {}}, {1010, 0, 0, {}}, {1020, 10, 0, {}}, {2000, 10, 0, {}}});
    const HungString hung = DrillPipe(2000, 0);
    const CDragElements elements(path, hung, {});
    double weight = 0;
    for (const DragElement& e : elements.Elements()) {
        weight += e.piece.weight;
        EXPECT_EQ(e.piece.mdBottom, e.bottom.md);
        EXPECT_EQ(e.piece.mdTop, e.top.md);
    }
    EXPECT_NEAR(weight, 19.5 * 0.85 * 2000, 1e-6);
    // The stations at 1010 and 1020 ft are element ends; the 10 degrees between them come in
    // ten elements of a degree.
    int inside = 0;
    for (const DragElement& e : elements.Elements()) {
        inside += e.top.md >= 1010 - 1e-9 && e.bottom.md <= 1020 + 1e-9 ? 1 : 0;
    }
    EXPECT_EQ(inside, 10);
    EXPECT_NE(elements.FirstAbove(1010), elements.FirstAbove(1010.000001));
}

TEST(DragElements, TopPointsArePointsOfThePathAtTheElementsTops) {
    // Tied on below the surface with a vertical depth given, the string running on below the
    // last station.
    const CWellPath path({{400, 2, 80, 395.0}, {1000, 12, 95, {}}, {1600, 30, 120, {}}});
    const HungString hung = DrillPipe(1900, 0);
    const CDragElements elements(path, hung, {});
    const std::vector<PathPoint> tops = elements.TopPoints();
    ASSERT_EQ(tops.size(), elements.Size());
    int atStations = 0;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const DragElement& e = elements[i];
        EXPECT_EQ(tops[i].md, e.top.md) << i;
        EXPECT_EQ(tops[i].inc, e.top.inc) << i;
        EXPECT_EQ(tops[i].azi, e.top.azi) << i;
        const PathPoint fresh = path.At(e.top.md);
        EXPECT_NEAR(tops[i].tvd, fresh.tvd, 1e-9) << i;
        EXPECT_NEAR(tops[i].north, fresh.north, 1e-9) << i;
        EXPECT_NEAR(tops[i].east, fresh.east, 1e-9) << i;
        for (const PathPoint& station : path.Stations()) {
            if (station.md == e.top.md) {
                // An element ending at a station ends at its position.
                EXPECT_EQ(tops[i].tvd, station.tvd) << i;
                ++atStations;
            }
        }
    }
    EXPECT_EQ(atStations, 4);  // the tie-on at the surface and the three stations
    EXPECT_EQ(tops.back().md, 0);
}

}  // namespace
