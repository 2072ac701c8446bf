#include "app/TextFormat.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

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
    // The width counts the sign: "-02.5" is five characters, with the zero placed after the minus.
    EXPECT_EQ(Format("%5i|%-5i|%05.1f", 42, 42, -2.5), "   42|42   |-02.5");
    // The sign survives even though the digits round to zero.
    EXPECT_EQ(Format("%.2f", -0.001), "-0.00");
}

TEST(TextFormat, MissingOrMismatchedArgumentsWriteNothing) {
    EXPECT_EQ(Format("a%ib%sc"), "abc");
    // A double given to %i is dropped, not converted to 2.
    EXPECT_EQ(Format("[%i]", 2.5), "[]");
}

TEST(TextFormat, IgnoresTheCLocale) {
    // A user interface may set a locale whose decimal separator is a comma.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale installed";
    }
    const std::string text = Format("%.3f", 6.25);
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // do not inherit it.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "6.250");
}
