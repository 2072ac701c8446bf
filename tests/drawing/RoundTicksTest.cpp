/*
 * Pins the axis arithmetic down with worked numbers. RoundStep picks the smallest round step that
 * covers a span in the intervals allowed, and RoundTicks builds an axis on such a step. By default
 * RoundTicks moves the ends outwards to whole steps, while TickRange::Keep leaves them alone and
 * puts the ticks inside. The later cases cover exact decimal tick values and the fallback for
 * input that has no usable range.
 */
#include "drawing/RoundTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RoundTicks, StepsAreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
    struct Case {
        double span;
        int maxIntervals;
        double step;
    };
    // The span divided by the intervals is rounded up to the next step: 13000 / 8 is 1625, which
    // gives 2000, and 11 in one interval passes 10 and gives 20. A quotient that is already round
    // is kept, as 0.25 is, and the sign of the span does not count.
    const Case cases[] = {
        {10, 10, 1},      {10, 5, 2},       {10, 4, 2.5},   {10, 3, 5},          {10, 2, 5},
        {10, 1, 10},      {11, 1, 20},      {0.26, 1, 0.5}, {0.25, 1, 0.25},     {1.56, 6, 0.5},
        {13000, 8, 2000}, {26000, 8, 5000}, {-10, 4, 2.5},  {0.0012, 6, 0.0002},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RoundStep(c.span, c.maxIntervals), c.step)
            << c.span << " in " << c.maxIntervals;
    }
}

TEST(RoundTicks, AChartOfValuesIsWidenedToWholeStepsWithinTheIntervalsAsked) {
    struct Case {
        const char* name;
        double low, high;
        int maxIntervals;
        double wantLow, wantHigh, step;
    };
    const Case cases[] = {
        // The envelope's weight axis that showed 650 / 13650 / 26650 lb.
        {"weight on bit", 650, 26650, 8, 0, 30000, 5000},
        {"tension only", 0, 13650, 8, 0, 14000, 2000},
        // Widening adds an interval at each end: 2.5 would need five, so the step grows.
        {"across zero", -3, 7, 4, -5, 10, 5},
        {"ends in either order", 7, -3, 4, -5, 10, 5},
        {"already round", 0, 100, 10, 0, 100, 10},
        // 0.2 would need nine intervals from 7.2 to 9.0.
        {"mud weight", 7.38, 8.94, 8, 7.25, 9.0, 0.25},
        {"one value", 5, 5, 5, 4.5, 5.5, 0.25},
        {"zero alone", 0, 0, 4, -0.2, 0.2, 0.1},
    };
    for (const Case& c : cases) {
        const AxisTicks ticks = RoundTicks(c.low, c.high, c.maxIntervals);
        EXPECT_DOUBLE_EQ(ticks.low, c.wantLow) << c.name;
        EXPECT_DOUBLE_EQ(ticks.high, c.wantHigh) << c.name;
        EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.name;
        // The small allowance covers rounding in the division, so an axis that uses exactly the
        // intervals asked still passes.
        EXPECT_LE((ticks.high - ticks.low) / ticks.step, c.maxIntervals + 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(ticks.first, ticks.low) << c.name;
        // Stops the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(ticks.Values().empty()) << c.name;
        EXPECT_DOUBLE_EQ(ticks.Values().back(), ticks.high) << c.name;
    }
}

TEST(RoundTicks, AKeptRangeStaysAsGivenWithTheRoundTicksInsideIt) {
    // A grid of ten cells from 0 to 9, the axis half a cell beyond each end.
    const AxisTicks grid = RoundTicks(-0.5, 9.5, 10, TickRange::Keep);
    EXPECT_DOUBLE_EQ(grid.low, -0.5);
    EXPECT_DOUBLE_EQ(grid.high, 9.5);
    EXPECT_EQ(grid.Values(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // 1.56 / 6 is 0.26, so the step is 0.5, and 7.5 is its first multiple inside the range.
    const AxisTicks mud = RoundTicks(7.38, 8.94, 6, TickRange::Keep);
    EXPECT_EQ(mud.Values(), (std::vector<double>{7.5, 8.0, 8.5}));
}

TEST(RoundTicks, TickValuesAreTheDecimalValuesNotSummedSteps) {
    const AxisTicks ticks = RoundTicks(0, 1, 10);
    // 0.1 + 0.1 + 0.1 is not 0.3 in binary; each tick must be the double nearest its decimal.
    EXPECT_EQ(ticks.Values(),
              (std::vector<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}));
    const AxisTicks small = RoundTicks(-0.0005, 0.00075, 5);
    EXPECT_EQ(small.Values(),
              (std::vector<double>{-0.0005, -0.00025, 0, 0.00025, 0.0005, 0.00075}));
    // The comparison above cannot see this, since -0.0 == 0.0 holds.
    EXPECT_FALSE(std::signbit(small.Values()[2])) << "zero is written 0, not -0";
}

TEST(RoundTicks, ARangeThatIsNotFiniteGetsZeroToOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (auto [low, high] : {std::pair{nan, 1.0}, std::pair{0.0, inf}, std::pair{-inf, inf}}) {
        const AxisTicks ticks = RoundTicks(low, high, 5);
        EXPECT_DOUBLE_EQ(ticks.low, 0);
        EXPECT_DOUBLE_EQ(ticks.high, 1);
        // Six ticks bound the five intervals asked, so count is of ticks and not of intervals.
        EXPECT_EQ(ticks.count, 6);
    }
    EXPECT_DOUBLE_EQ(RoundStep(nan, 4), 1.0);
    EXPECT_DOUBLE_EQ(RoundStep(0, 0), 1.0);
}

}  // namespace
