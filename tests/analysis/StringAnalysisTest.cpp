#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "analysis/AnalysisFixtures.h"
#include "analysis/PreparedString.h"
#include "analysis/StringWeights.h"
#include "analysis/TopOfJewellery.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"

using fixtures::AddBit;
using fixtures::AddCollars;
using fixtures::AddGauge;
using fixtures::AddPipe;
using fixtures::Drilling;
using fixtures::Params;

namespace {

constexpr double kTolerance = 1e-9;

// Ten 30 ft collars of 100 lb/ft (30000 lb) above a bit of negligible weight.
void TenCollarsOnBit(CDrillString& string) {
    AddCollars(string, 10);
    AddBit(string, 12, 0.04);
}

}  // namespace

TEST(NeutralPoint, VerticalCollarString) {
    struct Case {
        const char* name;
        double weightOnBit;
        bool usePressure;
        double diffPressure;
        StringPosition expected;
    };
    // The bit is 1 ft long; its 0.04 lb are below the axial cut-off.
    const Case cases[] = {
        {"half the collars", 15000, false, 0, {151, 5, DrillCollar, 0}},
        {"all the collars exactly", 30000, false, 0, {301, 10, DrillCollar, 0}},
        {"more than the string weighs", 30000.5, false, 0, {0, 0, -1, -1}},
        {"no pressure force at zero pressure", 15000, true, 0, {151, 5, DrillCollar, 0}},
        {"pressure ignored when its option is off", 15000, false, 10000, {151, 5, DrillCollar, 0}},
        {"pressure force above the weight on bit", 15000, true, 10000, {0, 0, DrillingBit, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrillString string;
        TenCollarsOnBit(string);
        ASSERT_DOUBLE_EQ(string.GetSectionLength(1), 1.0);
        const CDrillingParams params =
            Params({.weightOnBit = c.weightOnBit, .diffPressure = c.diffPressure});
        const CPreparedString prepared(string, params, c.usePressure);
        EXPECT_EQ(prepared.FindNeutralPoint(params), c.expected);
    }
}

TEST(NeutralPoint, OvershootIsTakenBackWithinTheJoint) {
    // 16000 lb on the bit: the sixth joint brings 18000 lb, 2000 lb (20 ft) too much.
    CDrillString string;
    TenCollarsOnBit(string);
    const CDrillingParams params = Params({.weightOnBit = 16000});
    const CPreparedString prepared(string, params, false);
    EXPECT_EQ(prepared.FindNeutralPoint(params), (StringPosition{161, 5, DrillCollar, 0}));
}

TEST(NeutralPoint, PressureForceUsesTheBoreOfTheSectionAboveTheLast) {
    CDrillString string;
    TenCollarsOnBit(string);
    const double bore = string.GetSectionInsideDiameter(0);
    ASSERT_GT(bore, 1.0);
    // Without pressure 18000 lb on the bit take six joints exactly. A pressure force of
    // 2450 lb leaves 15550 lb: the sixth joint overshoots by 2450 lb, 24.5 ft.
    const double pressure = 2450.0 / (Pi() * 0.25 * bore * bore);
    const CDrillingParams params = Params({.weightOnBit = 18000, .diffPressure = pressure});
    const CPreparedString withPressure(string, params, true);
    EXPECT_EQ(withPressure.FindNeutralPoint(params), (StringPosition{156, 5, DrillCollar, 0}));
    const CPreparedString withoutPressure(string, params, false);
    EXPECT_EQ(withoutPressure.FindNeutralPoint(params), (StringPosition{181, 6, DrillCollar, 0}));
}

TEST(NeutralPoint, DirectionalHoleCarriesLessAxialWeight) {
    CDrillString vertical;
    TenCollarsOnBit(vertical);
    CDrillString directional;
    TenCollarsOnBit(directional);
    const CDrillingParams straight = Params({});
    CDrillingParams inclined = Params({.holeType = Directional});
    ASSERT_TRUE(inclined.SetInclination(30));
    const CPreparedString verticalPrepared(vertical, straight, false);
    const CPreparedString directionalPrepared(directional, inclined, false);

    const double cos30 = std::sqrt(3.0) / 2;
    EXPECT_NEAR(directionalPrepared.SectionAxialWeight(inclined, 0), 30000 * cos30, kTolerance);
    EXPECT_NEAR(directionalPrepared.JointAxialWeight(inclined, 0, 3), 3000 * cos30, kTolerance);
    EXPECT_DOUBLE_EQ(verticalPrepared.SectionAxialWeight(straight, 0), 30000);

    // 5 x 2598.08 lb fall short of 15000; the sixth joint overshoots by 588.46 lb (5.88 ft).
    EXPECT_EQ(verticalPrepared.FindNeutralPoint(straight),
              (StringPosition{151, 5, DrillCollar, 0}));
    EXPECT_EQ(directionalPrepared.FindNeutralPoint(inclined),
              (StringPosition{175, 5, DrillCollar, 0}));

    // Dry weights do not depend on the inclination.
    const StringPosition p{0, 3, DrillCollar, 0};
    EXPECT_EQ(DryWeightBelow(vertical, p), DryWeightBelow(directional, p));
}

TEST(NeutralPoint, ZeroLengthPiecesGiveDefinedPositions) {
    // Pieces without length have no weight per foot: the overshoot divides by zero. NaN counts
    // as 0 and infinite values as the ends of the 32-bit range.
    struct Case {
        double weightOnBit;
        StringPosition expected;
    };
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    const Case cases[] = {
        {10000, {0, 0, Stabilizer, 0}},             // E = 0: 0 / 0
        {5000, {kLowest, kLowest, Stabilizer, 0}},  // E < 0: infinite overshoot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weightOnBit);
        CDrillString string;
        AddGauge(string, Stabilizer, 2, 0, 10000);
        AddBit(string, 12, 0);
        const CDrillingParams params = Params({.weightOnBit = c.weightOnBit});
        const CPreparedString prepared(string, params, false);
        EXPECT_EQ(prepared.FindNeutralPoint(params), c.expected);
    }
}

TEST(NeutralPoint, EmptyStringHasNone) {
    CDrillString string;
    const CDrillingParams params = Params({});
    const CPreparedString prepared(string, params, false);
    EXPECT_TRUE(prepared.GetJointDrags().empty());
    EXPECT_EQ(prepared.FindNeutralPoint(params), (StringPosition{0, 0, -1, -1}));
    EXPECT_EQ(FindTopOfJewellery(string), (StringPosition{0, 0, -1, -1}));
}

TEST(TopOfJewellery, LowestPointAboveTheNonPipeItems) {
    struct Case {
        const char* name;
        void (*build)(CDrillString&);
        StringPosition expected;
    };
    const Case cases[] = {
        {"only the bit", [](CDrillString& s) { TenCollarsOnBit(s); }, {1, 0, DrillCollar, 0}},
        {"top section not pipe",
         [](CDrillString& s) {
             AddGauge(s, Stabilizer, 1, 60, 1000);
             TenCollarsOnBit(s);
         },
         {306, 0, -1, -1}},
        {"two stabilizers count once",
         [](CDrillString& s) {
             AddCollars(s, 3);
             AddGauge(s, Stabilizer, 2, 66, 1000);
             AddCollars(s, 2);
             AddBit(s, 30);
         },
         // 5 ft of stabilizer (one piece of 66 in), 60 ft of collars, 2 ft of bit (30 in).
         {67, 0, DrillCollar, 0}},
        {"monel collars count as jewellery",
         [](CDrillString& s) {
             AddPipe(s, HeavyWeight, 5, 5, 50);
             AddCollars(s, 3);
             AddPipe(s, MonelCollar, 2, 6.5, 95);
             AddBit(s, 30);
         },
         {62, 0, DrillCollar, 1}},
        {"no jewellery at all",
         [](CDrillString& s) {
             AddPipe(s, DrillPipe, 4, 5, 19.5);
             AddCollars(s, 3);
         },
         {0, 0, DrillCollar, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrillString string;
        c.build(string);
        EXPECT_EQ(FindTopOfJewellery(string), c.expected);
    }
}

TEST(JointArrays, EntriesRunFromTheBitUpwards) {
    CDrillString string;
    AddPipe(string, HeavyWeight, 3, 5, 50);
    AddGauge(string, Stabilizer, 2, 60, 1000);
    AddCollars(string, 4);
    AddBit(string, 12, 0);
    const CPreparedString prepared(string, Params({.holeDrag = 1000}), false);

    EXPECT_EQ(FirstJointIndex(string, 3), 0);
    EXPECT_EQ(FirstJointIndex(string, 2), 1);
    EXPECT_EQ(FirstJointIndex(string, 1), 5);
    EXPECT_EQ(FirstJointIndex(string, 0), 7);
    const std::vector<double> expectedLengths = {1, 30, 30, 30, 30, 5, 5, 30, 30, 30};
    ASSERT_EQ(prepared.GetJointLengths().size(), expectedLengths.size());
    for (std::size_t i = 0; i < expectedLengths.size(); ++i) {
        EXPECT_NEAR(prepared.GetJointLengths()[i], expectedLengths[i], kTolerance) << i;
    }

    // Drags follow the entries: a section's drag is the sum of its joints'.
    const std::vector<double>& drags = prepared.GetJointDrags();
    EXPECT_NEAR(std::accumulate(drags.begin(), drags.end(), 0.0), 1000, kTolerance);
    EXPECT_EQ(prepared.JointDrag(1, 1), drags[6]);
    EXPECT_NEAR(prepared.SectionDrag(2), drags[1] + drags[2] + drags[3] + drags[4], kTolerance);
    EXPECT_NEAR(prepared.DragBelow({0, 1, Stabilizer, 1}),
                drags[0] + drags[1] + drags[2] + drags[3] + drags[4] + drags[5], kTolerance);
    EXPECT_EQ(prepared.DragBelow({0, 0, DrillingBit, 3}), 0.0);

    // Dry weights: whole sections below, then the joints of the position's own section.
    const StringPosition p{0, 2, HeavyWeight, 0};
    EXPECT_DOUBLE_EQ(DryWeightBelow(string, p), 4 * 3000 + 2 * 1000 + 2 * 1500);
    EXPECT_DOUBLE_EQ(DryWeightBelowDaN(string, p), DryWeightBelow(string, p) * LB_TO_DAN);
    EXPECT_EQ(DryWeightBelow(string, {0, 0, -1, -1}), 0.0);
}

TEST(JointArrays, VerticalDragSharedByContactFactor) {
    // Vertical: contact factor = body OD / ((largest body OD + smallest connection OD) / 2).
    CDrillString string;
    TenCollarsOnBit(string);
    const CPreparedString prepared(string, Params({.holeDrag = 5000}), false);
    const double average = (8.5 + 4.75) / 2;
    const double collar = 6.5 / average * (30.0 / 301);
    const double bit = 8.5 / average * (1.0 / 301);
    const double total = 10 * collar + bit;
    EXPECT_NEAR(prepared.GetJointDrags()[0], 5000 * bit / total, kTolerance);
    EXPECT_NEAR(prepared.GetJointDrags()[1], 5000 * collar / total, kTolerance);
}

TEST(JointArrays, DogLegTakesItsShareOnOneJoint) {
    struct Case {
        double dogLegDepth;
        std::size_t dogLegJoint;
    };
    // The string is 301 ft long; joint tops are at 1, 31, ... 301 ft above the bit.
    const Case cases[] = {
        {150, 5},  // 151 ft above the bit, where entry 5 tops out exactly
        {149, 6},  // 152 ft above the bit: the next top is at 181 ft
        {300, 0},  // 1 ft above the bit: the bit itself tops out there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dogLegDepth);
        CDrillString string;
        TenCollarsOnBit(string);
        CDrillingParams params = Params({.holeDrag = 10000});
        ASSERT_TRUE(params.SetMeasuredDepth(301));
        ASSERT_TRUE(params.SetDogLegAngle(30));
        ASSERT_TRUE(params.SetDogLegDepth(c.dogLegDepth));
        params.hasDogLeg = true;
        const CPreparedString prepared(string, params, false);

        CDrillString plain;
        TenCollarsOnBit(plain);
        const CPreparedString plainPrepared(plain, Params({.holeDrag = 5000}), false);

        // Half the drag (30 / 60) on the dog leg joint; the rest shared as without a dog leg.
        const std::vector<double>& drags = prepared.GetJointDrags();
        for (std::size_t i = 0; i < drags.size(); ++i) {
            const double expected =
                plainPrepared.GetJointDrags()[i] + (i == c.dogLegJoint ? 5000 : 0);
            EXPECT_NEAR(drags[i], expected, kTolerance) << i;
        }
        EXPECT_NEAR(std::accumulate(drags.begin(), drags.end(), 0.0), 10000, kTolerance);
    }
}

TEST(JointArrays, DogLegFlagOffLeavesTheDragShared) {
    CDrillString string;
    TenCollarsOnBit(string);
    CDrillingParams params = Params({.holeDrag = 10000});
    ASSERT_TRUE(params.SetMeasuredDepth(301));
    ASSERT_TRUE(params.SetDogLegDepth(150));
    ASSERT_TRUE(params.SetDogLegAngle(30));
    params.hasDogLeg = false;
    const CPreparedString prepared(string, params, false);
    const std::vector<double>& drags = prepared.GetJointDrags();
    EXPECT_NEAR(drags[6], drags[5], kTolerance);
}

TEST(JointArrays, HorizontalGeometry) {
    // Build rate 30 deg/100 ft: R = 190.99 ft; kick-off 250 - R = 59.01 ft below surface;
    // lateral 601 - 59.01 - 300 = 241.99 ft from the bit.
    CDrillString string;
    AddCollars(string, 20);
    AddBit(string, 12, 0);
    CDrillingParams params = Params({.holeDrag = 6000, .holeType = Horizontal});
    ASSERT_TRUE(params.SetMeasuredDepth(601));
    ASSERT_TRUE(params.SetTrueVerticalDepth(250));
    ASSERT_TRUE(params.SetBuildRate(30));
    const CPreparedString prepared(string, params, false);

    const double radius = 600 / std::acos(-1.0);
    EXPECT_NEAR(prepared.GetRadiusOfCurvature(), radius, kTolerance);
    EXPECT_NEAR(prepared.GetKickOffDepth(), 250 - radius, kTolerance);
    EXPECT_NEAR(prepared.GetLateralLength(), 601 - (250 - radius) - 300, kTolerance);

    // Entry i tops out at 1 + 30 (i - 1) ft: entries 0 to 8 lie in the lateral (up to 241 ft),
    // entries 19 and 20 (571 and 601 ft) above the kick-off, the rest in the build section.
    const std::vector<double>& angles = prepared.GetJointInclinations();
    ASSERT_EQ(angles.size(), 21u);
    for (std::size_t i = 0; i <= 8; ++i) {
        EXPECT_DOUBLE_EQ(angles[i], std::acos(-1.0) / 2) << i;
    }
    EXPECT_NEAR(angles[13], (601 - 391 - (250 - radius)) / radius, kTolerance);
    for (std::size_t i = 10; i <= 18; ++i) {
        EXPECT_LT(angles[i], angles[i - 1]) << i;
    }
    EXPECT_EQ(angles[19], 0.0);
    EXPECT_EQ(angles[20], 0.0);

    // Lateral joints carry no axial weight and twice the drag of a vertical joint.
    EXPECT_EQ(prepared.JointAxialWeight(params, 0, 0), 0.0);
    EXPECT_EQ(prepared.JointAxialWeight(params, 0, 7), 0.0);
    EXPECT_DOUBLE_EQ(prepared.JointAxialWeight(params, 0, 19), 3000);
    EXPECT_NEAR(prepared.JointDrag(0, 0) / prepared.JointDrag(0, 19), 2.0, kTolerance);
    double sectionWeight = 0;
    for (int j = 0; j < 20; ++j) {
        sectionWeight += 3000 * std::cos(angles[1 + j]);
    }
    EXPECT_NEAR(prepared.SectionAxialWeight(params, 0), sectionWeight, kTolerance);

    // 3000 lb on the bit: joints 0 to 7 carry nothing, joints 8 to 11 454, 913, 1351 and
    // 1752 lb; the last overshoots by 1470 lb, 14.7 ft.
    ASSERT_TRUE(params.SetWeightOnBit(3000));
    EXPECT_EQ(prepared.FindNeutralPoint(params), (StringPosition{346, 11, DrillCollar, 0}));
}

TEST(AxialWeight, SmallWeightsCountAsZero) {
    CDrillString string;
    AddCollars(string, 2);
    AddBit(string, 12, 0.049);
    AddBit(string, 12, 0.05);
    const CDrillingParams params = Params({});
    const CPreparedString prepared(string, params, false);
    EXPECT_EQ(prepared.SectionAxialWeight(params, 1), 0.0);
    EXPECT_EQ(prepared.JointAxialWeight(params, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(prepared.SectionAxialWeight(params, 2), 0.05);
    EXPECT_DOUBLE_EQ(prepared.SectionAxialWeight(params, 0), 6000);
}
