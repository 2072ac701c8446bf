/*
 * Checks the number parsers and the six-decimal formatters against tables of literal texts and
 * values. The parsers take the longest number at the start of a text and ignore the rest, giving 0
 * when there is none. The formatters are compared with each other, since they differ only on exact
 * ties.
 */
#include "base/DecimalText.h"

#include <limits>

#include <gtest/gtest.h>

using zal::ParseDecimal;
using zal::ParseInteger;

// An exponent without digits is dropped, so "4e+" gives 4, and "0x1A" stops at the x and gives 0.
// Since -0.0 == 0.0, the "-0" case does not check the sign.
TEST(DecimalText, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"6.5", 6.5},      {"  19.50", 19.5}, {"\t-2.25xyz", -2.25},
        {"+3", 3.0},       {"7.25\r", 7.25},  {".5", 0.5},
        {"5.", 5.0},       {"1e3", 1000.0},   {"2.5E-1ft", 0.25},
        {"4e", 4.0},       {"4e+", 4.0},      {"1.2.3", 1.2},
        {"", 0.0},         {"abc", 0.0},      {"-", 0.0},
        {".", 0.0},        {"inf", 0.0},      {"nan", 0.0},
        {"infinity", 0.0}, {"0x1A", 0.0},     {"-0", -0.0},
        {"12 34", 12.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(DecimalText, OutOfRangeNumbersSaturateLikeTheCLibrary) {
    EXPECT_EQ(ParseDecimal("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDecimal("1e-400"), 0.0);
    EXPECT_EQ(ParseDecimal(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// Reading stops at the first character that is no digit, so "3.9" gives 3 and "1e3" gives 1.
// Values beyond the range of int are clamped to its nearest end.
TEST(DecimalText, ReadsWholeNumbers) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {" -7 joints", -7},
        {"3.9", 3},
        {"1e3", 1},
        {"", 0},
        {"x1", 0},
        {"+12", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(DecimalText, SixDecimalForms) {
    // 1/128 = 0.0078125 exactly: a tie at the sixth decimal.
    EXPECT_EQ(zal::FormatSixDecimals(0.0078125), "0.007812");
    // The plain form sends this tie to the even digit 2, the other one away from zero to 3, in
    // either sign.
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(0.0078125), "0.007813");
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(-0.0078125), "-0.007813");
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(2.9999995), zal::FormatSixDecimals(2.9999995));
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(9.9999999921875), "10.000000");  // not a tie
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(6.5), "6.500000");
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(6.1234567), "6.123457");
    // 0.9999995 is not exact in binary; only exact ties round away.
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(0.9999995), zal::FormatSixDecimals(0.9999995));
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(1.5078125), "1.507813");  // 193/128
    // Here both rules agree: the tie lies between ...187 and ...188, and the even digit is also
    // the one further from zero.
    EXPECT_EQ(zal::FormatSixDecimalsHalfAway(998.9921875), "998.992188");
}
