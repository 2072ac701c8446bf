#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/AnalysisFixtures.h"
#include "analysis/PreparedString.h"
#include "analysis/StringWeights.h"
#include "wellpath/Buckling.h"
#include "wellpath/DragStudy.h"
#include "wellpath/JarFiring.h"

namespace {

// 100 joints of 5 in pipe at 20 lb/ft over 20 collars at 100 lb/ft and a 1 ft bit.
void BuildString(CDrillString& string) {
    // Added from the top down: 3000 ft of pipe, 600 ft of collars and the bit, 3601 ft in all. The
    // tests' depths and weights rest on these figures.
    fixtures::AddPipe(string, DrillPipe, 100, 5, 20);
    fixtures::AddCollars(string, 20, 100);
    fixtures::AddBit(string, 12, 0);
}

WellSetup VerticalWell(double bitDepth) {
    WellSetup setup;
    // The well ends at the last station, and the setup's own bit depth stays unset.
    setup.stations = {{0, 0, 0, {}}, {bitDepth, 0, 0, {}}};
    return setup;
}

TEST(DragStudy, HangsEachJointAtItsDepths) {
    CDrillString string;
    BuildString(string);
    const HungString hung = HangString(string, 0.85, 3601, Imperial);
    ASSERT_TRUE(hung.IsOk()) << hung.error;
    ASSERT_EQ(hung.elements.size(), 121u);
    EXPECT_DOUBLE_EQ(hung.elements[0].mdBottom, 3601);
    EXPECT_DOUBLE_EQ(hung.elements[0].mdTop, 3600);  // the bit, 12 in
    EXPECT_DOUBLE_EQ(hung.elements[1].weight, 100 * 30 * 0.85);
    EXPECT_NEAR(hung.elements.back().mdTop, 0, 1e-9);
    EXPECT_EQ(hung.topSectionChange, 0);
    EXPECT_DOUBLE_EQ(hung.holeSize, 8.5);
    // Shorter elements when asked: three per joint.
    EXPECT_EQ(HangString(string, 0.85, 3601, Imperial, 10).elements.size(), 1u + 3 * 120);
}

TEST(DragStudy, TheTopSectionReachesTheSurfaceWhateverTheBitDepth) {
    // 3000 ft of drill pipe at 20 lb/ft over 600 ft of collars and a 1 ft bit: 3601 ft.
    CDrillString string;
    BuildString(string);
    const double pipePerFoot = 20 * 0.85;
    const auto weightOf = [](const HungString& hung) {
        double weight = 0;
        for (const StringElement& e : hung.elements) {
            weight += e.weight;
        }
        return weight;
    };
    const double ownWeight = weightOf(HangString(string, 0.85, 3601, Imperial));
    struct Case {
        double bitDepth;
        double change;  // of the drill pipe, ft
    };
    for (const Case c : {Case{4000, 399}, Case{12000, 8399}, Case{3000, -601}, Case{601, -3000}}) {
        const HungString hung = HangString(string, 0.85, c.bitDepth, Imperial);
        ASSERT_TRUE(hung.IsOk()) << c.bitDepth << ": " << hung.error;
        EXPECT_NEAR(hung.topSectionChange, c.change, 1e-9);
        EXPECT_NEAR(hung.elements.front().mdBottom, c.bitDepth, 1e-9);
        EXPECT_NEAR(hung.elements.back().mdTop, 0, 1e-9) << c.bitDepth;
        EXPECT_EQ(hung.elements.back().section, c.change > -3000 ? 0 : 1);
        EXPECT_NEAR(weightOf(hung), ownWeight + c.change * pipePerFoot, 1e-6) << c.bitDepth;
    }
    // A hair off the string's length (rounding of the joints) hangs as it is.
    EXPECT_EQ(HangString(string, 0.85, 3601.0017, Imperial).topSectionChange, 0);
    // More than the whole drill pipe: one line.
    EXPECT_EQ(HangString(string, 0.85, 500, Imperial).error,
              "the bit depth (500 ft) needs more than the whole top section taken away for the "
              "string to reach surface");

    // The study: a 4000 ft bit along a survey to 3000 ft hangs from the surface, says so, and
    // in a vertical hole the rotating hookload is the whole buoyed weight.
    const CDrillingParams params = fixtures::Params({});
    WellSetup setup = VerticalWell(3000);
    setup.bitDepth = 4000;
    const DragStudy study = RunDragStudy(string, params, setup, false, Imperial);
    ASSERT_TRUE(study.IsOk()) << study.error;
    EXPECT_NEAR(study.model->TopDepth(), 0, 1e-9);
    EXPECT_NEAR(study.Of(Motion::Rotating).hookload,
                (ownWeight / 0.85 + 399 * 20) * params.BuoyancyFactor(), 1e-6);
    EXPECT_EQ(DragStudyNoteLines(study.notes, Imperial),
              (std::vector<std::string>{"survey extended from its last station at 3000 ft to the "
                                        "bit along the last station's direction",
                                        "top section lengthened by 399 ft to reach surface",
                                        "no torque on bit given"}));
    EXPECT_EQ(DragStudyNoteLines(study.notes, Metric)[1],
              "top section lengthened by 121.6 m to reach surface");
}

TEST(DragStudy, DrillingCarriesTheTorqueOnBit) {
    // Vertical, so no friction torque: the surface torque drilling is the torque on bit.
    CDrillString string;
    BuildString(string);
    WellSetup setup = VerticalWell(3601);
    setup.torqueOnBit = 4500;
    const DragStudy study = RunDragStudy(string, fixtures::Params({}), setup, false, Imperial);
    ASSERT_TRUE(study.IsOk()) << study.error;
    EXPECT_DOUBLE_EQ(study.Of(Motion::Drilling).surfaceTorque, 4500);
    EXPECT_DOUBLE_EQ(study.Of(Motion::Rotating).surfaceTorque, 0);
    EXPECT_EQ(DragStudyNoteLines(study.notes, Imperial).back(), "torque on bit 4500 ft lb");
    EXPECT_EQ(DragStudyNoteLines(study.notes, Metric).back(), "torque on bit 6101 N\xC2\xB7m");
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
            RunDragStudy(string, params, VerticalWell(string.GetTotalLength()), false, Imperial);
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
    const DragStudy study = RunDragStudy(string, params, VerticalWell(4000), true, Imperial);
    ASSERT_TRUE(study.IsOk());
    EXPECT_DOUBLE_EQ(study.weightOnBit, 20000 - PressureForce(string, params, true));
    EXPECT_GT(PressureForce(string, params, true), 0);
}

// Slacking off, the compression F along a straight vertical section of w lb/ft, length ft above
// a point where it is F0. It falls by w per ft; at or above the helical limit the helix presses
// on the wall with c F^2 per ft (Mitchell, c = 12 r / (4 E I)), whose friction holds mu c F^2
// of it: dF/ds = -(w - mu c F^2). With a = sqrt(w / (mu c)) > F that is
// F(s) = a tanh(atanh(F0 / a) - mu c a s) down to the limit, then F falls linearly.
double SlackedOffUpVertical(double F0, double length, double w, double mu, double c,
                            double helical) {
    double F = F0;
    double s = length;
    if (F > helical) {
        const double a = std::sqrt(w / (mu * c));
        const double atHelical = (std::atanh(F / a) - std::atanh(helical / a)) / (mu * c * a);
        if (atHelical >= s) {
            return a * std::tanh(std::atanh(F / a) - mu * c * a * s);
        }
        F = helical;
        s -= atHelical;
    }
    return F - w * s;
}

TEST(DragStudy, FiringTheJarInAVerticalWell) {
    // No side force in a vertical hole: picking up, the hookload is the load at the jar plus the
    // weight of the string above it.
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({.maxOverpull = 200000});
    const DragStudy study = RunDragStudy(string, params, VerticalWell(4000), false, Imperial);
    ASSERT_TRUE(study.IsOk());
    const double above = 100 * 30 * 20 + 10 * 30 * 100;  // the jar 10 collars above the bit top
    const double jar = 1 + 300;
    const FireUpCheck up = CheckFireUp(*study.model, jar, {100000, 0, 0, 200000});
    EXPECT_NEAR(up.hookload, 100000 + above, 1e-6);
    EXPECT_NEAR(up.margin, 200000 - 100000 - above, 1e-6);
    EXPECT_TRUE(up.fires);
    EXPECT_FALSE(CheckFireUp(*study.model, jar, {150000, 0, 0, 200000}).fires);

    // Slacking off, the collars over the jar (6.5 in in 8.5 in hole, r = 1 in) buckle
    // helically above 31.3 klb and the drill pipe (5 in, r = 1.75 in) above 5.9 klb: the helix
    // holds weight that would otherwise reach the jar. The hookload to fire down is the
    // compression worked up 300 ft of collars and 3000 ft of pipe at mu 0.3, by
    // SlackedOffUpVertical, negative when the jar cannot be fired. The model steps that curve
    // one 30 ft joint at a time: within 0.3 % where it fires, within 3 % where the compression
    // needed at the jar is so large that it stays high all the way up.
    const DragElement& collar = study.model->Geometry()[1];
    const DragElement& pipe = study.model->Geometry()[study.model->Geometry().Size() - 1];
    const auto c = [](const DragElement& e) {
        return 12 * e.radialClearance /
               (4 * kSteelModulusPsi * SecondMomentOfArea(e.piece.bodyOD, e.piece.bodyID));
    };
    ASSERT_DOUBLE_EQ(collar.radialClearance, 1);
    ASSERT_DOUBLE_EQ(pipe.radialClearance, 1.75);
    ASSERT_NEAR(collar.limits.helical, 31346, 1);
    ASSERT_NEAR(pipe.limits.helical, 5896, 1);
    const auto fireDownHookload = [&](double compressionAtJar) {
        const double atCollarTop =
            SlackedOffUpVertical(compressionAtJar, 300, 100, 0.3, c(collar), collar.limits.helical);
        return -SlackedOffUpVertical(atCollarTop, 3000, 20, 0.3, c(pipe), pipe.limits.helical);
    };
    const double expected = fireDownHookload(50000);
    EXPECT_NEAR(expected, 39385, 1);  // by hand: 615 lb less than the 40000 lb without the helix
    const FireDownCheck down = CheckFireDown(*study.model, jar, {0, 50000, 0, 0});
    EXPECT_NEAR(down.hookload, expected, 0.003 * expected);
    EXPECT_TRUE(down.fires);
    const FireDownCheck cannot = CheckFireDown(*study.model, jar, {0, above + 1000, 0, 0});
    EXPECT_FALSE(cannot.fires);
    EXPECT_NEAR(cannot.hookload, fireDownHookload(above + 1000),
                0.03 * std::abs(fireDownHookload(above + 1000)));

    // A pump-open force of 9000 lb (1500 psi on 6 sq in) pushes the jar open: firing up needs
    // 9000 lb less at the jar, firing down 9000 lb more. By hand: up 100000 - 9000 + 90000 =
    // 181000 lb; down from 59000 lb at the jar 29134 lb. With a lock-down load of 85000 lb the
    // jar cannot be fired down, with the pump-open force (94000 lb at the jar, 36.3 klb short
    // at surface) or without it (11.9 klb short: the helix holds 16.9 klb of the 5000 lb the
    // string had to spare without it).
    EXPECT_DOUBLE_EQ(above, 90000);
    const double pumpOpen = 1500 * 6.0;
    EXPECT_NEAR(CheckFireUp(*study.model, jar, {100000, 0, pumpOpen, 200000}).hookload, 181000,
                1e-6);
    struct Case {
        double lockDown;
        double pumpOpen;
        double byHand;  // lb
        double tolerance;
    };
    for (const Case k : {Case{50000, pumpOpen, 29134, 0.003}, Case{85000, pumpOpen, -36342, 0.03},
                         Case{85000, 0, -11926, 0.03}}) {
        SCOPED_TRACE(k.byHand);
        EXPECT_NEAR(fireDownHookload(k.lockDown + k.pumpOpen), k.byHand, 1);
        const FireDownCheck check =
            CheckFireDown(*study.model, jar, {0, k.lockDown, k.pumpOpen, 0});
        EXPECT_EQ(check.fires, k.byHand >= 0);
        EXPECT_NEAR(check.hookload, k.byHand, k.tolerance * std::abs(k.byHand));
    }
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

    const DragStudy vertical = RunDragStudy(string, params, VerticalWell(4000), false, Imperial);
    ASSERT_TRUE(vertical.IsOk());
    const PlacementFiring v = CheckPlacementFiring(*vertical.model, tops, loads);
    EXPECT_EQ(v.positions, 5);
    EXPECT_EQ(v.up.jarFeetFromBit, 1000);
    EXPECT_EQ(v.down.jarFeetFromBit, 2000);

    WellSetup lateral;
    lateral.stations = {{0, 0, 0, {}}, {1000, 0, 0, {}}, {1900, 90, 0, {}}, {9000, 90, 0, {}}};
    lateral.bitDepth = 3601;  // the string's length: the jar tops lie in the build and lateral
    lateral.ffOpen = 0.4;
    const DragStudy horizontal = RunDragStudy(string, params, lateral, false, Imperial);
    ASSERT_TRUE(horizontal.IsOk()) << horizontal.error;
    const PlacementFiring h = CheckPlacementFiring(*horizontal.model, tops, loads);
    EXPECT_EQ(h.down.jarFeetFromBit, 1000);
    for (double top : tops) {
        EXPECT_LE(h.down.hookload, CheckFireDown(*horizontal.model, top, loads).hookload);
        EXPECT_GE(h.up.hookload, CheckFireUp(*horizontal.model, top, loads).hookload);
    }
}

TEST(DragStudy, WhereNoPositionFiresDownTheWorstIsTheOneTheLeastSetDownReaches) {
    // A lock-down load of 200 klb, more than the whole string weighs: pushed from the jar up,
    // the helix locks the pipe up and the model holds the hookload at one bound, whatever the
    // position. In a vertical hole the highest jar has the least weight above it: that is the
    // worst position, with the least set-down at the jar, however the bounds compare.
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({.maxOverpull = 400000});
    const DragStudy vertical = RunDragStudy(string, params, VerticalWell(4000), false, Imperial);
    ASSERT_TRUE(vertical.IsOk());
    const std::vector<double> tops{1000, 1250, 1500, 1750, 2000};
    const JarFiringLoads loads{100000, 200000, 0, 400000};
    const PlacementFiring firing = CheckPlacementFiring(*vertical.model, tops, loads);
    EXPECT_FALSE(firing.down.fires);
    EXPECT_EQ(firing.down.jarFeetFromBit, 2000);
    for (double top : tops) {
        const FireDownCheck down = CheckFireDown(*vertical.model, top, loads);
        EXPECT_FALSE(down.fires);
        EXPECT_LE(firing.down.reach.compression, down.reach.compression) << top;
    }
}

TEST(DragStudy, RefusesASetupThatDoesNotFit) {
    CDrillString string;
    BuildString(string);
    const CDrillingParams params = fixtures::Params({});
    WellSetup setup = VerticalWell(4000);
    setup.shoeDepth = 3700;  // below the bit at the string's length
    EXPECT_EQ(RunDragStudy(string, params, setup, false, Imperial).error,
              "shoe depth 3700 ft is not between the surface and the bit (3601 ft)");
    setup.shoeDepth.reset();
    setup.torqueOnBit = -5;
    EXPECT_NE(
        RunDragStudy(string, params, setup, false, Imperial).error.find("torque on bit -5 ft lb"),
        std::string::npos);
    setup.torqueOnBit.reset();
    setup.ffOpen = 1.5;
    EXPECT_NE(RunDragStudy(string, params, setup, false, Imperial)
                  .error.find("open-hole friction factor 1.5"),
              std::string::npos);
}

}  // namespace
