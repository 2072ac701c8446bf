/*
 * Compares FormatInchFraction with literal texts for ordinary sizes, for suffixes and for values
 * too large or too odd to be written as a fraction.
 */
#include "base/InchFraction.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

// Worked through, 4.06 * 32 = 129.92 rounds to 130, which is 4 2/32 and reduces to 4 1/16. 4.99 *
// 32 = 159.68 rounds to 160, a whole 5, so no fraction is written.
TEST(FormatInchFraction, RoundsToThirtySecondsAndReduces) {
    const struct {
        double inches;
        const char* text;
    } cases[] = {
        {6.5, "6 1/2\""},       {8.75, "8 3/4\""}, {4.06, "4 1/16\""}, {4.98, "4 31/32\""},
        {4.99, "5\""},          {5.0, "5\""},      {0.25, "0 1/4\""},  {2.8125, "2 13/16\""},
        {6.015625, "6 1/32\""},  // exactly half of 1/32 rounds up
        {6.0156, "6\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInchFraction(c.inches), c.text) << c.inches;
    }
}

TEST(FormatInchFraction, AppendsTheSuffix) {
    EXPECT_EQ(FormatInchFraction(12.25, " Gauge"), "12 1/4\" Gauge");
    EXPECT_EQ(FormatInchFraction(8.5, " Hole"), "8 1/2\" Hole");
}

// The dialogs refuse such sizes, but a name must never come from an integer conversion out of
// range (undefined behaviour; it gave -2147483647" before).
TEST(FormatInchFraction, IsSafeForAnyDouble) {
    // The fraction form still holds just below 1e9; from there on the number appears in exponent
    // form. -0.25 keeps its sign although its whole part is 0.
    const struct {
        double inches;
        const char* text;
    } cases[] = {
        {-6.5, "-6 1/2\""},
        {-0.25, "-0 1/4\""},
        {999999999.5, "999999999 1/2\""},
        {1e9, "1e+09\""},
        {1e12, "1e+12\""},
        {-1e300, "-1e+300\""},
        {std::numeric_limits<double>::infinity(), "inf\""},
        {-std::numeric_limits<double>::infinity(), "-inf\""},
        {std::numeric_limits<double>::quiet_NaN(), "nan\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatInchFraction(c.inches, " Gauge"), std::string(c.text) + " Gauge")
            << c.inches;
    }
}
