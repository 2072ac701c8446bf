/*
 * Feeds short survey texts to ReadSurveyCsv and checks what comes back: stations in feet and
 * degrees, the columns found, or an error. The texts are written inline, so no test needs a file
 * on disk. Accepted surveys are compared number by number with a station worked out by hand,
 * whatever separators, units or line endings the text used. Refused ones must give an error
 * holding the expected wording and leave no stations behind. The tests share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "wellpath/SurveyCsvReader.h"

namespace {

// Texts that differ in layout but mostly describe the same survey, so one loop can check them all
// against a second station of 100 ft, 5 degrees and 45 degrees.
TEST(SurveyCsvReader, FindsColumnsByNameAndUnitsFromTheHeader) {
    struct Case {
        const char* name;
        std::string text;
        SurveyCsvOptions options;
        double md1, inc1, azi1;  // the second station, in ft and degrees
    };
    // The metre cases use 30.48 because 30.48 / 0.3048 is exactly 100 ft. In the case with columns
    // named by the options, "depth b" has to match "Depth B" whatever the case of the letters; the
    // other depth column holds 9 in both rows, so picking it would give no deepening survey.
    const Case cases[] = {
        {"commas, feet, another column first",
         "# exported\nStation,MD (ft),Inc (deg),Azi (deg)\n1,0,0,0\n2,100,5,45\n",
         {},
         100,
         5,
         45},
        {"metres in brackets",
         "MD [m];Incl [deg];Azimuth [deg]\n0;0;0\n30.48;5;45\n",
         {},
         100,
         5,
         45},
        {"blanks, units as cells of their own, CRLF",
         "MD (ft)   Inc (deg)   Azi (deg)\r\n0 0 0\r\n\r\n100 5 45\r\n",
         {},
         100,
         5,
         45},
        {"tabs, no final line break", "md\tinc\tazi\n0\t0\t0\n100\t5\t45", {}, 100, 5, 45},
        {"old Mac line endings", "MD,Inc,Azi\r0,0,0\r\r100,5,45\r", {}, 100, 5, 45},
        {"radians",
         "MD,Inc (rad),Azi (rad)\n0,0,0\n100,0.5,1\n",
         {},
         100,
         0.5 * 57.29577951308232,
         57.29577951308232},
        {"azimuth taken modulo 360", "MD,Inc,Azi\n0,0,-10\n100,5,370\n", {}, 100, 5, 10},
        {"columns named by the options",
         "Depth A,Depth B,Angle,Bearing\n9,0,0,0\n9,100,5,45\n",
         {"depth b", "angle", "bearing", "", {}},
         100,
         5,
         45},
        {"depth unit from the options",
         "MD,Inc,Azi\n0,0,0\n30.48,5,45\n",
         {"", "", "", "", DepthUnit::Metres},
         100,
         5,
         45},
    };
    // The assertions stop the test at the first survey that fails to read, because indexing
    // stations[1] after that would run past the end.
    for (const Case& c : cases) {
        const SurveyCsvResult result = ReadSurveyCsv(c.text, c.options);
        ASSERT_TRUE(result.IsOk()) << c.name << ": " << result.error;
        ASSERT_EQ(result.stations.size(), 2u) << c.name;
        EXPECT_NEAR(result.stations[1].md, c.md1, 1e-9) << c.name;
        EXPECT_NEAR(result.stations[1].inc, c.inc1, 1e-9) << c.name;
        EXPECT_NEAR(result.stations[1].azi, c.azi1, 1e-9) << c.name;
    }
    // The table looks at the second station alone, so the negative azimuth in the first is checked
    // here: -10 + 360 = 350.
    EXPECT_NEAR(ReadSurveyCsv("MD,Inc,Azi\n0,0,-10\n100,5,370\n").stations[0].azi, 350, 1e-12);
}

// An empty vertical depth cell leaves that station without a value and does not refuse the survey,
// unlike an empty azimuth.
TEST(SurveyCsvReader, KeepsAVerticalDepthColumnAndShowsTheColumnsFound) {
    const SurveyCsvResult result = ReadSurveyCsv("TVD (m),MD (m),Inc,Azi\n10,10,0,0\n,20,1,0\n");
    ASSERT_TRUE(result.IsOk()) << result.error;
    ASSERT_TRUE(result.stations[0].tvd.has_value());
    EXPECT_NEAR(*result.stations[0].tvd, 10 / 0.3048, 1e-9);
    EXPECT_FALSE(result.stations[1].tvd.has_value());
    // Column indexes count from 0 in the order of the header, here with vertical depth ahead of
    // measured depth.
    EXPECT_EQ(result.columns.md, 1);
    EXPECT_EQ(result.columns.tvd, 0);
    EXPECT_EQ(result.columns.depthUnit, DepthUnit::Metres);
    // The header is kept in lower case with its unit still in the cell.
    EXPECT_EQ(result.columns.header.front(), "tvd (m)");
}

TEST(SurveyCsvReader, RefusesBadSurveysNamingTheLine) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "no header line"},
        {"# only a comment\n", "no header line"},
        {"Depth,Inc\n0,0\n", "line 1: the header names no azimuth column"},
        {"MD (yd),Inc,Azi\n0,0,0\n", "line 1: depth unit \"yd\""},
        {"MD,Inc (grad),Azi\n0,0,0\n", "line 1: angle units \"grad\""},
        {"MD,Inc,Azi\n0,0,0\n", "the survey has 1 station; at least two"},
        {"MD,Inc,Azi\n", "the survey has 0 stations"},
        {"MD,Inc,Azi\n0,0,0\n100,abc,0\n", "line 3: \"abc\" in column inc is not a number"},
        {"MD,Inc,Azi\n0,0,0\n100,5\n", "line 3: \"\" in column azi is not a number"},
        {"MD,Inc,Azi\n0,0,0\n100,5,4x\n", "line 3: \"4x\""},
        {"MD,Inc,Azi\n0,0,0\n100,nan,0\n", "line 3: a value is not a finite number"},
        {"MD,Inc,Azi\n0,0,0\n100,1,0\n100,2,0\n", "line 4: measured depth 100 ft is not deeper"},
        {"MD,Inc,Azi\n0,0,0\n100,1,0\n\n90,2,0\n", "line 5: measured depth 90 ft is not deeper"},
        {"MD,Inc,Azi\n0,0,0\n100,181,0\n", "line 3: inclination 181 degrees is outside 0 to 180"},
        {"MD,Inc,Azi\n0,-1,0\n100,1,0\n", "line 2: inclination -1 degrees"},
        {"MD,Inc,Azi\n-5,0,0\n100,1,0\n", "line 2: measured depth -5 ft is outside"},
        {"MD,Inc,Azi\n0,0,0\n1e9,1,0\n", "line 3: measured depth 1e+09 ft is outside"},
        {"MD,Inc,Azi\n0,0,0\n100,180,0\n", "line 3: the hole turns by 180 degrees"},
        {"# many columns\nMD,Inc,Azi" + std::string(2000, ',') + "\n0,0,0\n100,1,0\n",
         "line 2: the header has more than 1000 columns"},
        {"MD,Inc,Azi\n0,0,0\n4.9e-324,1,0\n",
         "line 3: measured depth 4.94066e-324 ft is less than "
         "0.01 ft below the station before (0 ft)"},
        {"MD,Inc,Azi\n0,0,0\n100,0,0\n100.009,0,0\n", "line 4: measured depth 100.009 ft is less"},
        {"MD,Inc,Azi\n0,0,0\n10,31,0\n",
         "line 3: the dog-leg severity from the station before "
         "is 310 degrees per 100 ft, more than 300"},
    };
    for (const Case& c : cases) {
        const SurveyCsvResult result = ReadSurveyCsv(c.text);
        EXPECT_FALSE(result.IsOk()) << c.text;
        EXPECT_TRUE(result.stations.empty()) << c.text;
        // The messages are fragments, so the search accepts them anywhere in the error.
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << "\"" << c.text << "\" gave \"" << result.error << "\"";
    }
}

}  // namespace
