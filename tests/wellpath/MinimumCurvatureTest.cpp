#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "wellpath/MinimumCurvature.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

TEST(MinimumCurvature, DogLegAndRatioFactorByHand) {
    struct Case {
        double inc1, azi1, inc2, azi2;  // degrees
        double beta;                    // radians
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 90, 0, kPi / 2},
        {10, 0, 20, 0, 10 * kDeg},
        // Horizontal, turning 30 degrees: the dog-leg is the turn.
        {90, 340, 90, 10, 30 * kDeg},
        // From vertical any azimuth gives the inclination.
        {0, 270, 45, 60, 45 * kDeg},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DogLegAngle(c.inc1 * kDeg, c.azi1 * kDeg, c.inc2 * kDeg, c.azi2 * kDeg), c.beta,
                    1e-12)
            << c.inc1 << " " << c.azi1 << " -> " << c.inc2 << " " << c.azi2;
    }
    EXPECT_DOUBLE_EQ(RatioFactor(0), 1);
    EXPECT_NEAR(RatioFactor(kPi / 2), 4 / kPi, 1e-15);
    // Both sides of the small-angle switch agree.
    EXPECT_NEAR(RatioFactor(0.99e-4), 2 / 0.99e-4 * std::tan(0.99e-4 / 2), 1e-15);
    EXPECT_NEAR(RatioFactor(1.01e-4), 1 + 1.01e-4 * 1.01e-4 / 12, 1e-15);
    // A tiny turn at depth: the well-conditioned form keeps its digits where the cosine form
    // rounds to 0.
    EXPECT_NEAR(DogLegAngle(30 * kDeg, 0, 30 * kDeg, 1e-7), 0.5e-7, 1e-19);
}

TEST(MinimumCurvature, QuarterCircleBuild) {
    // Vertical to 1000 ft, then built to 90 degrees north over a quarter circle of radius R.
    const double R = 1000;
    const double L = kPi * R / 2;
    const CWellPath path({{0, 0, 0, {}}, {1000, 0, 0, {}}, {1000 + L, 90, 0, {}}});
    const PathPoint& end = path.Stations().back();
    EXPECT_NEAR(end.north, R, 1e-9);
    EXPECT_NEAR(end.east, 0, 1e-9);
    EXPECT_NEAR(end.tvd, 1000 + R, 1e-9);
    EXPECT_NEAR(end.dls, 9000 / L, 1e-12);
    EXPECT_DOUBLE_EQ(path.Stations()[1].dls, 0);

    // Halfway round the arc the tangent is at 45 degrees and the point is on the circle.
    const PathPoint half = path.At(1000 + L / 2);
    EXPECT_NEAR(half.inc, 45, 1e-12);
    EXPECT_NEAR(half.north, R * (1 - std::cos(kPi / 4)), 1e-9);
    EXPECT_NEAR(half.tvd, 1000 + R * std::sin(kPi / 4), 1e-9);
    // Below the last station the hole runs straight on.
    EXPECT_NEAR(path.At(1000 + L + 100).north, R + 100, 1e-9);
    EXPECT_NEAR(path.At(1000 + L + 100).tvd, 1000 + R, 1e-9);
}

TEST(MinimumCurvature, SurveyBelowTheSurfaceIsTiedOnToIt) {
    // First station at 3000 ft and 35 degrees: an arc from the vertical at the surface.
    const double beta = 35 * kDeg;
    const double tvd = 3000.0 / 2 * (1 + std::cos(beta)) * (2 / beta * std::tan(beta / 2));
    const CWellPath implied({{3000, 35, 120, {}}, {4000, 35, 120, {}}});
    ASSERT_TRUE(implied.TiedOnAtSurface());
    ASSERT_EQ(implied.Stations().size(), 3u);
    const PathPoint& surface = implied.Stations()[0];
    EXPECT_EQ(surface.md, 0);
    EXPECT_EQ(surface.inc, 0);
    EXPECT_EQ(surface.azi, 120);
    EXPECT_EQ(surface.tvd, 0);
    EXPECT_NEAR(implied.Stations()[1].tvd, tvd, 1e-9);
    EXPECT_NEAR(implied.Stations()[1].dls, 35.0 / 30, 1e-12);
    // Halfway down the tie-on the hole is at half the angle, not vertical.
    EXPECT_NEAR(implied.At(1500).inc, 17.5, 1e-9);

    // A vertical depth the file gives for the first station is kept; the path above follows.
    const CWellPath given({{500, 10, 0, 480.0}, {600, 10, 0, {}}});
    EXPECT_DOUBLE_EQ(given.Stations()[1].tvd, 480);
    EXPECT_NEAR(given.Stations()[2].tvd, 480 + 100 * std::cos(10 * kDeg), 1e-9);
    // A survey from the surface is not tied on.
    EXPECT_FALSE(CWellPath({{0, 10, 0, {}}, {600, 10, 0, {}}}).TiedOnAtSurface());
}

TEST(MinimumCurvature, AboveTheFirstStationTheHoleRunsAlongIt) {
    // A slant rig: 35 degrees from the surface. A point a little above MD 0 keeps the slant.
    const CWellPath path({{0, 35, 90, {}}, {5000, 35, 90, {}}});
    const PathPoint above = path.At(-2);
    EXPECT_NEAR(above.inc, 35, 1e-12);
    EXPECT_NEAR(above.azi, 90, 1e-12);
    EXPECT_NEAR(above.tvd, -2 * std::cos(35 * kDeg), 1e-12);
    EXPECT_NEAR(above.east, -2 * std::sin(35 * kDeg), 1e-12);
    EXPECT_EQ(above.dls, 0);
}

TEST(MinimumCurvature, InterpolatesTheAzimuthAcrossNorth) {
    const CWellPath path({{0, 90, 350, {}}, {100, 90, 10, {}}});
    const PathPoint middle = path.At(50);
    EXPECT_NEAR(middle.inc, 90, 1e-9);
    EXPECT_NEAR(std::remainder(middle.azi, 360), 0, 1e-9);
    EXPECT_NEAR(path.At(25).azi, 355, 1e-9);
}

TEST(MinimumCurvature, CursorWalkingEitherWayAgreesWithFreshReads) {
    std::vector<SurveyStation> stations;
    for (int i = 0; i <= 20; ++i) {
        stations.push_back({i * 100.0, i * 4.0, 30 + i * 7.0, {}});
    }
    const CWellPath path(stations);
    CWellPath::Cursor cursor(path);
    for (double md : {1999.0, 1234.5, 1000.0, 50.0, 0.0, 777.0, 1500.0, 10.0}) {
        const PathPoint walked = cursor.At(md);
        const PathPoint fresh = path.At(md);
        EXPECT_DOUBLE_EQ(walked.tvd, fresh.tvd) << md;
        EXPECT_DOUBLE_EQ(walked.north, fresh.north) << md;
        EXPECT_DOUBLE_EQ(walked.inc, fresh.inc) << md;
    }
    // At a station the interpolation gives the station.
    const PathPoint atStation = path.At(700);
    EXPECT_NEAR(atStation.north, path.Stations()[7].north, 1e-9);
    EXPECT_NEAR(atStation.inc, 28, 1e-9);
    EXPECT_NEAR(DlsPer30m(100), 98.4251968503937, 1e-12);
}

TEST(MinimumCurvature, DirectionAtGivesTheAnglesOfAtWithoutThePosition) {
    // Tied on below the surface with a vertical depth given, building and turning; read above
    // the first station, at stations, between them and below the last, walking down then up.
    std::vector<SurveyStation> stations;
    for (int i = 0; i <= 10; ++i) {
        stations.push_back({500 + i * 100.0, i * 6.0, std::fmod(350 + i * 9.0, 360), {}});
    }
    stations.front().tvd = 490;
    const CWellPath path(stations);
    CWellPath::Cursor points(path);
    CWellPath::Cursor directions(path);
    for (double md : {-3.0, 0.0, 250.0, 500.0, 550.0, 600.0, 1234.5, 1500.0, 1600.0, 1499.9, 800.0,
                      500.0, 120.0, 1700.0}) {
        const PathPoint point = points.At(md);
        const PathDirection direction = directions.DirectionAt(md);
        EXPECT_EQ(direction.md, point.md) << md;
        EXPECT_EQ(direction.inc, point.inc) << md;
        EXPECT_EQ(direction.azi, point.azi) << md;
    }
}

}  // namespace
