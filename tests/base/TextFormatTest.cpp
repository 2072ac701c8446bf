#include "base/TextFormat.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/JobFixture.h"

using zal::Format;

TEST(TextFormat, WritesTheConversionsTheTextsUse) {
    EXPECT_EQ(Format("%.2f%c", 6.5, '"'), "6.50\"");
    EXPECT_EQ(Format("%.1fmm", 165.1), "165.1mm");
    EXPECT_EQ(Format("%i feet from the bit. ", 150), "150 feet from the bit. ");
    EXPECT_EQ(Format("%i - %s", 3, std::string("6 1/2\" Drill Collar")),
              "3 - 6 1/2\" Drill Collar");
    EXPECT_EQ(Format("%s,%.3f,%.2f", "NC50", 6.5, 7.25), "NC50,6.500,7.25");
    EXPECT_EQ(Format("%f", 1.5), "1.500000");
    EXPECT_EQ(Format("%.0f", 1234.5), "1234");  // exact tie: to even, as the C library rounds
    EXPECT_EQ(Format("%.0f", 1235.5), "1236");
    EXPECT_EQ(Format("100%%"), "100%");
    // Zero padding goes between the sign and the digits, and the width of 5 includes the sign:
    // -2.5 becomes -02.5.
    EXPECT_EQ(Format("%5i|%-5i|%05.1f", 42, 42, -2.5), "   42|42   |-02.5");
    EXPECT_EQ(Format("%.2f", -0.001), "-0.00");
}

// A conversion without an argument, or with one of the wrong type, vanishes, while the text around
// it stays.
TEST(TextFormat, MissingOrMismatchedArgumentsWriteNothing) {
    EXPECT_EQ(Format("a%ib%sc"), "abc");
    EXPECT_EQ(Format("[%i]", 2.5), "[]");
}

namespace {

// Sets LC_NUMERIC to a German locale, whose decimal separator is a comma. A fresh machine has
// none installed, so the locale is compiled from the C library's sources into a folder of the
// test's own and found through LOCPATH, which needs no root.
bool SetGermanNumbers(const zaltest::TempFolder& folder) {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr)
        return true;
#ifdef _WIN32
    (void)folder;
    return false;
#else
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return false;
    ::setenv("LOCPATH", folder.Path().c_str(), 1);
    const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    return set;
#endif
}

}  // namespace

TEST(TextFormat, IgnoresTheCLocale) {
    // A user interface may set a locale whose decimal separator is a comma.
    const zaltest::TempFolder folder("german-locale");
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!SetGermanNumbers(folder)) {
        GTEST_SKIP() << "no German locale, and localedef could not build one";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string text = Format("%.3f", 6.25);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "6.250");
}

namespace {

std::string ToCharsFixed(double value, int decimals) {
    // In fixed form the longest double has 309 digits before the point. With a sign, a point and
    // six decimals that makes 317 characters, which fits in 400.
    std::array<char, 400> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    return std::string(text.data(), end);
}

// Values that stress the rounding: random magnitudes from tiny to beyond 2^53, exact ties of
// every precision with their neighbours one step either way, decimal halves and dyadic
// fractions.
std::vector<double> RoundingValues() {
    std::vector<double> values = {
        0.0,        -0.0,         0.125,  -0.125, 2.5,       -2.5,          0.5,        1.5,
        1.0 / 128,  0.005,        0.015,  1234.5, 1235.5,    0x1p52,        0x1p53 - 1, 0x1p53,
        0x1p53 + 2, 1e300,        -1e300, 5e-324, -5e-324,   0x1p-1022,     0x1p-75,    0x1p-74,
        0x1p-22,    4.9999995e-7, 5e-7,   -5e-7,  0.9999995, 999999.9999995};
    // The fixed seed makes a run repeatable with the same standard library, so a reported mismatch
    // can be found again.
    std::mt19937_64 random(20240531);
    std::uniform_int_distribution<int> exponent(-80, 60);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 53) - 1);
    std::uniform_int_distribution<std::int64_t> whole(-2000000, 2000000);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::uniform_int_distribution<int> fractionBits(1, 24);
    for (int n = 0; n < 60000; ++n) {
        // A mantissa below 2^53 converts to double without loss, and ldexp only shifts its
        // exponent, so the magnitudes stay below 2^60. Even and odd rounds alternate the sign.
        const double bits =
            std::ldexp(static_cast<double>(mantissa(random)), exponent(random) - 53);
        values.push_back(n % 2 == 0 ? bits : -bits);

        // (2M + 1) / 2^(d + 1) times 10^d is an odd number of halves: a tie at d decimals.
        const int d = decimals(random);
        // With M = 1 and d = 2 this is 3/8 = 0.375, or 37.5 hundredths, exactly between two
        // results.
        const double tie = std::ldexp(static_cast<double>(2 * whole(random) + 1), -(d + 1));
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        // Twice the tie lies further from zero in either sign, so this step goes outward and the
        // previous one inward. 2M + 1 is odd, so the tie is never zero and the two neighbours
        // always differ.
        values.push_back(std::nextafter(tie, tie * 2));
        // Decimal halves such as 0.015, which lie just beside a tie in binary.
        values.push_back((static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, d + 1));
        values.push_back(std::ldexp(static_cast<double>(whole(random)), -fractionBits(random)));
    }
    return values;
}

}  // namespace

TEST(TextFormat, FixedEqualsTheExactRoundingAtEveryShortPrecision) {
    const std::vector<double> values = RoundingValues();
    int mismatches = 0;
    for (int decimals = 0; decimals <= 6; ++decimals) {
        for (const double value : values) {
            const std::string expected = ToCharsFixed(value, decimals);
            const std::string written = zal::FormatFixed(value, decimals);
            // The counter rises only when the texts differ. Just the first ten mismatches are
            // printed in full, as a systematic error could otherwise report up to about 2.5
            // million lines; the total is checked at the end.
            if (written != expected && ++mismatches <= 10) {
                ADD_FAILURE() << std::hexfloat << value << " at " << decimals
                              << " decimals: " << written << " instead of " << expected;
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << 7 * values.size() << " values";
}

TEST(TextFormat, FixedOfSpecialAndLongValues) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
        {-std::numeric_limits<double>::infinity(), 2, "-inf"},
        {std::numeric_limits<double>::infinity(), 0, "inf"},
        {-0.0, 0, "-0"},
        {-0.0, 3, "-0.000"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {0.1, 20, "0.10000000000000000555"},
        {0x1p53, 1, "9007199254740992.0"},
    };
    // Ties go to the even digit, so 0.125 gives 0.12 but 0.375 gives 0.38. Twenty decimals of 0.1
    // show the digits of the stored binary value, and negative zero keeps its sign.
    for (const auto& c : cases) {
        EXPECT_EQ(zal::FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
    }
}

TEST(TextFormat, AppendFormatAddsToTheText) {
    std::string text = "Searching for ";
    zal::AppendFormat(text, "%.2f%c Jar.\r\n", 6.5, '"');
    // The second call continues where the first one ended, so the existing text is neither cleared
    // nor separated from the new one.
    zal::AppendFormat(text, "%s-%i", std::string("NC 46"), 7);
    EXPECT_EQ(text, "Searching for 6.50\" Jar.\r\nNC 46-7");
}
