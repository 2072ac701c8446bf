/*
 * Builds drill strings of different make-up and checks that CStringSums, filled once from a
 * CPreparedString, answers the same as walking the string does. Dry weight is compared with the
 * string's own functions, drag with the prepared string, and rounded heights with a truncation
 * worked out in the test. The comparisons run over the sections, joint numbers just outside each
 * section, and a position that names no section. A second test pins down the truncation to whole
 * feet that the height check rests on.
 */
#include "analysis/PreparedString.h"
#include "analysis/StringSums.h"
#include "analysis/StringWeights.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "analysis/AnalysisFixtures.h"
#include "analysis/Truncation.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"

using fixtures::AddBit;
using fixtures::AddCollars;
using fixtures::AddGauge;
using fixtures::AddPipe;
using fixtures::Params;

namespace {

// One string to test: build fills an empty string, and holeType goes into the parameters
// unchanged.
struct Case {
    const char* name;
    void (*build)(CDrillString&);
    std::int32_t holeType;
};

// The running sums must give the string's own answers exactly, not merely closely: the
// placement search compares them with lock loads and truncates heights to whole feet.
TEST(StringSums, EqualTheStringOperationsExactly) {
    const Case cases[] = {
        {"pipe and collars, vertical",
         [](CDrillString& s) {
             AddPipe(s, DrillPipe, 40, 5, 19.5);
             AddPipe(s, HeavyWeight, 12, 5, 49.3);
             AddCollars(s, 9, 91.7);
             AddBit(s, 14, 250);
         },
         Vertical},
        {"blade tools of odd lengths, horizontal",
         [](CDrillString& s) {
             AddPipe(s, DrillPipe, 30, 5, 19.5);
             AddGauge(s, RollerReamer, 2, 61, 1234.5);
             AddCollars(s, 7, 147.3, 8);
             AddGauge(s, Stabilizer, 1, 66, 980.25);
             AddGauge(s, KeyseatWiper, 3, 5, 17.3);
             AddCollars(s, 5, 91.7);
             AddBit(s, 13, 187.7);
         },
         Horizontal},
        // Summed from the top, 1 + 1 + 16 in make exactly 1.5 ft; from the bit one unit in the
        // last place less, which rounds to a different whole foot.
        {"lengths whose order of summation matters",
         [](CDrillString& s) {
             AddCollars(s, 3);
             AddGauge(s, Stabilizer, 1, 1, 10);
             AddGauge(s, Stabilizer, 1, 1, 10);
             AddGauge(s, Stabilizer, 1, 16, 10);
         },
         Directional},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrillString string;
        c.build(string);
        CDrillingParams params = Params({.holeDrag = 12345.6, .mudWeight = 9.1});
        params.holeType = c.holeType;
        const double length = string.GetTotalLength();
        // ASSERT, not EXPECT: a refused value would leave the comparisons running on other
        // parameters than intended. A failure here also ends the test before the remaining cases.
        ASSERT_TRUE(params.SetMeasuredDepth(length));
        ASSERT_TRUE(params.SetTrueVerticalDepth(length * 0.4));
        ASSERT_TRUE(params.SetBuildRate(12));
        ASSERT_TRUE(params.SetInclination(17));
        ASSERT_TRUE(params.SetDogLegDepth(length * 0.3));
        ASSERT_TRUE(params.SetDogLegAngle(12.5));
        params.hasDogLeg = true;
        // Prepared only after the last parameter is set, so both sides of the drag comparison see
        // the finished well.
        const CPreparedString prepared(string, params, false);

        CStringSums sums;
        sums.Build(prepared);
        // EXPECT_EQ compares doubles bit for bit in value, where EXPECT_DOUBLE_EQ would let a few
        // units in the last place pass.
        EXPECT_EQ(sums.DryWeight(), string.GetDryWeight());
        const int count = string.GetSectionCount();
        for (int n = 0; n < count; ++n) {
            // Goes one below zero and one past the quantity: a section of 3 is asked for joints -1
            // to 4, so out-of-range joints must agree too.
            for (std::int32_t j = -1; j <= string.GetSectionQuantity(n) + 1; ++j) {
                const StringPosition p{0, j, string.GetSectionKind(n), n};
                EXPECT_EQ(sums.DryWeightBelow(p), DryWeightBelow(string, p)) << n << " " << j;
                EXPECT_EQ(sums.DragBelow(p), prepared.DragBelow(p)) << n << " " << j;
            }
        }
        for (int index = 0; index <= count; ++index) {
            // Index count is one past the last section; its height is 0, so only the extra remains
            // and 30 gives 30.
            const double height = index < count ? string.GetLengthFromBit(index) : 0.0;
            for (const double extra : {0.0, 30.0, 60.0, 150.0}) {
                // Adding 0.5 before truncating rounds to the nearest foot: 1.5 ft gives 2, but one
                // unit in the last place less gives 1.
                EXPECT_EQ(sums.RoundedFeetFromBit(index, extra),
                          zal::TruncateToInt32(height + extra + 0.5))
                    << index << " " << extra;
            }
        }
        const StringPosition none{0, 0, -1, -1};
        EXPECT_EQ(sums.DryWeightBelow(none), DryWeightBelow(string, none));
        EXPECT_EQ(sums.DragBelow(none), prepared.DragBelow(none));
    }
}

// Converting NaN or an out-of-range double straight to an integer is undefined in C++, so these
// results have to come from the function itself.
TEST(StringSums, TruncationOfNonFiniteValuesIsDefined) {
    EXPECT_EQ(zal::TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(zal::TruncateToInt32(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(zal::TruncateToInt32(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(zal::TruncateToInt32(-2.9), -2);
    // Above the largest int32, yet its whole part still fits, so plain truncation and clamping
    // agree.
    EXPECT_EQ(zal::TruncateToInt32(2147483647.9), 2147483647);
}

}  // namespace
