#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/AnalysisFixtures.h"
#include "analysis/PreparedString.h"
#include "analysis/StringWeights.h"
#include "wellpath/DragStudy.h"
#include "wellpath/JarFiring.h"

namespace {

// 100 joints of 5 in pipe at 20 lb/ft over 20 collars at 100 lb/ft and a 1 ft bit.
void BuildString(CDrillString& string) {
    fixtures::AddPipe(string, DrillPipe, 100, 5, 20);
    fixtures::AddCollars(string, 20, 100);
    fixtures::AddBit(string, 12, 0);
}

WellSetup VerticalWell(double bitDepth) {
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {bitDepth, 0, 0, {}}};
    return setup;
}

TEST(DragStudy, HangsEachJointAtItsDepths) {
    CDrillString string;
    BuildString(string);
    const HungString hung = HangString(string, 0.85, 4000);
    ASSERT_TRUE(hung.IsOk()) << hung.error;
    ASSERT_EQ(hung.elements.size(), 121u);
    EXPECT_DOUBLE_EQ(hung.elements[0].mdBottom, 4000);
    EXPECT_DOUBLE_EQ(hung.elements[0].mdTop, 3999);  // the bit, 12 in
    EXPECT_DOUBLE_EQ(hung.elements[1].weight, 100 * 30 * 0.85);
    EXPECT_NEAR(hung.elements.back().mdTop, 4000 - 3601, 1e-9);
    EXPECT_DOUBLE_EQ(hung.holeSize, 8.5);
    // Shorter elements when asked: three per joint.
    EXPECT_EQ(HangString(string, 0.85, 4000, 10).elements.size(), 1u + 3 * 120);
    EXPECT_NE(HangString(string, 1, 3000).error.find("longer than the bit depth"),
              std::string::npos);
}

TEST(DragStudy, VerticalDrillingNeutralPointIsTheEnginesWithinOneJoint) {
    for (double weightOnBit : {5000.0, 45000.0, 70000.0}) {
        CDrillString string;
        BuildString(string);
        const CDrillingParams params =
            fixtures::Params({.weightOnBit = weightOnBit, .mudWeight = 10});
        const CPreparedString prepared(string, params, false);
        const StringPosition engine = prepared.FindNeutralPoint(params);
        const DragStudy study =
            RunDragStudy(string, params, VerticalWell(string.GetTotalLength()), false);
        ASSERT_TRUE(study.IsOk()) << study.error;
        const std::vector<double>& points = study.Of(Motion::Drilling).neutralPoints;
        ASSERT_EQ(points.size(), 1u) << weightOnBit;
        EXPECT_NEAR(points[0], engine.feetFromBit, 30) << weightOnBit;
        EXPECT_TRUE(study.Of(Motion::Rotating).neutralPoints.empty());
    }
}

TEST(DragStudy, PressureForceLightensTheBit) {
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({.weightOnBit = 20000, .diffPressure = 500});
    const DragStudy study = RunDragStudy(string, params, VerticalWell(4000), true);
    ASSERT_TRUE(study.IsOk());
    EXPECT_DOUBLE_EQ(study.weightOnBit, 20000 - PressureForce(string, params, true));
    EXPECT_GT(PressureForce(string, params, true), 0);
}

TEST(DragStudy, FiringTheJarInAVerticalWell) {
    // No side force in a vertical hole: the hookload is the load at the jar plus the weight of
    // the string above it.
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({.maxOverpull = 200000});
    const DragStudy study = RunDragStudy(string, params, VerticalWell(4000), false);
    ASSERT_TRUE(study.IsOk());
    const double above = 100 * 30 * 20 + 10 * 30 * 100;  // the jar 10 collars above the bit top
    const double jar = 1 + 300;
    const FireUpCheck up = CheckFireUp(*study.model, jar, {100000, 0, 0, 200000});
    EXPECT_NEAR(up.hookload, 100000 + above, 1e-6);
    EXPECT_NEAR(up.margin, 200000 - 100000 - above, 1e-6);
    EXPECT_TRUE(up.fires);
    EXPECT_FALSE(CheckFireUp(*study.model, jar, {150000, 0, 0, 200000}).fires);

    const FireDownCheck down = CheckFireDown(*study.model, jar, {0, 50000, 0, 0});
    EXPECT_NEAR(down.hookload, above - 50000, 1e-6);
    EXPECT_TRUE(down.fires);
    const FireDownCheck cannot = CheckFireDown(*study.model, jar, {0, above + 1000, 0, 0});
    EXPECT_FALSE(cannot.fires);
    EXPECT_NEAR(cannot.hookload, -1000, 1e-6);

    // A pump-open force of 9000 lb (1500 psi on 6 sq in) pushes the jar open: firing up needs
    // 9000 lb less at the jar, firing down 9000 lb more. By hand: up 100000 - 9000 + 90000 =
    // 181000 lb; down 90000 - (50000 + 9000) = 31000 lb; with a lock-down load of 85000 lb the
    // string sets down 90000 lb, 4000 lb short of 94000 (and 5000 lb over without the force).
    EXPECT_DOUBLE_EQ(above, 90000);
    const double pumpOpen = 1500 * 6.0;
    EXPECT_NEAR(CheckFireUp(*study.model, jar, {100000, 0, pumpOpen, 200000}).hookload, 181000,
                1e-6);
    EXPECT_NEAR(CheckFireDown(*study.model, jar, {0, 50000, pumpOpen, 0}).hookload, 31000, 1e-6);
    const FireDownCheck shortfall = CheckFireDown(*study.model, jar, {0, 85000, pumpOpen, 0});
    EXPECT_FALSE(shortfall.fires);
    EXPECT_NEAR(shortfall.hookload, -4000, 1e-6);
    EXPECT_NEAR(CheckFireDown(*study.model, jar, {0, 85000, 0, 0}).hookload, 5000, 1e-6);
}

TEST(DragStudy, FiringOverARangeReportsEachDirectionAtItsWorstPosition) {
    // Candidate jar tops 1000 to 2000 ft above the bit. In a vertical hole firing up is hardest
    // at the lowest position (the most string above) and firing down at the highest (the least
    // weight above); along a lateral at friction 0.4 each joint above the jar takes set-down
    // weight away, so firing down is hardest at the lowest position as well.
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({.maxOverpull = 400000});
    const std::vector<double> tops{1000, 1250, 1500, 1750, 2000};
    const JarFiringLoads loads{100000, 20000, 0, 400000};

    const DragStudy vertical = RunDragStudy(string, params, VerticalWell(4000), false);
    ASSERT_TRUE(vertical.IsOk());
    const PlacementFiring v = CheckPlacementFiring(*vertical.model, tops, loads);
    EXPECT_EQ(v.positions, 5);
    EXPECT_EQ(v.up.jarFeetFromBit, 1000);
    EXPECT_EQ(v.down.jarFeetFromBit, 2000);

    WellSetup lateral;
    lateral.stations = {{0, 0, 0, {}}, {1000, 0, 0, {}}, {1900, 90, 0, {}}, {9000, 90, 0, {}}};
    lateral.bitDepth = 3601;  // the string's length: the jar tops lie in the build and lateral
    lateral.ffOpen = 0.4;
    const DragStudy horizontal = RunDragStudy(string, params, lateral, false);
    ASSERT_TRUE(horizontal.IsOk()) << horizontal.error;
    const PlacementFiring h = CheckPlacementFiring(*horizontal.model, tops, loads);
    EXPECT_EQ(h.down.jarFeetFromBit, 1000);
    for (double top : tops) {
        EXPECT_LE(h.down.hookload, CheckFireDown(*horizontal.model, top, loads).hookload);
        EXPECT_GE(h.up.hookload, CheckFireUp(*horizontal.model, top, loads).hookload);
    }
}

TEST(DragStudy, RefusesASetupThatDoesNotFit) {
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({});
    WellSetup setup = VerticalWell(4000);
    setup.bitDepth = 5000;
    EXPECT_NE(RunDragStudy(string, params, setup, false)
                  .error.find("bit depth 5000 ft must be above 0 and at most"),
              std::string::npos);
    setup.bitDepth.reset();
    setup.ffOpen = 1.5;
    EXPECT_NE(
        RunDragStudy(string, params, setup, false).error.find("open-hole friction factor 1.5"),
        std::string::npos);
}

}  // namespace
