/*
 * Checks how an entered hole condition is turned into stored depths, angles and error messages.
 * StoreHoleCondition picks the values to read by hole type, takes the string length as the
 * measured depth unless the hole is horizontal, and adds a message for each value it refuses. The
 * tests start from a record with earlier values, so a refused or unread value can be told from a
 * stored one.
 */
#include "model/HoleCondition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Each message ends with an empty line, which separates it from the next when several are joined.
const std::string kInclination = "Inclination must be greater than 0\r\nand less than 60\r\n\r\n";
const std::string kMeasuredDepth = "Measured Depth must be greater than 0\r\n\r\n";
const std::string kTrueVerticalDepth =
    "True Vertical Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
const std::string kBuildRate = "Build Rate must be greater than 0\r\n\r\n";
const std::string kDogLegDepth =
    "Dogleg Depth must be greater than 0\r\nand less than Measured Depth\r\n\r\n";
const std::string kDogLegAngle = "Dogleg Angle must be greater than 0\r\nand less than 30\r\n\r\n";

constexpr double kLength = 3000;  // ft, the string's length

// Angles are in degrees. The tolerance is needed because the cosine of 90 degrees does not come
// out as exactly 0 in floating point.
TEST(HoleCondition, InclinedVerticalDepthIsTheLengthTimesTheCosine) {
    struct Case {
        double length, inclination, depth;
    };
    const std::vector<Case> cases = {
        {1000, 0, 1000},
        {2000, 60, 1000},                // cos 60 = 1/2
        {3000, 45, 2121.320343559642},   // 3000 / sqrt(2)
        {1500, 30, 1299.0381056766579},  // 1500 sqrt(3) / 2
        {1000, 90, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(InclinedVerticalDepth(c.length, c.inclination), c.depth, 1e-9)
            << c.length << " ft at " << c.inclination << " deg";
    }
}

// A record holding an earlier visit's values: measured depth 3000 ft, vertical depth 2800 ft,
// inclination 25, build rate 3, dog leg at 1500 ft of 10 degrees.
CDrillingParams Earlier() {
    // The measured depth must be in place before the vertical depth of 2800 and the dog leg depth
    // of 1500 are accepted.
    CDrillingParams p;
    EXPECT_TRUE(p.SetMeasuredDepth(3000));
    EXPECT_TRUE(p.SetTrueVerticalDepth(2800));
    EXPECT_TRUE(p.SetInclination(25));
    EXPECT_TRUE(p.SetBuildRate(3));
    EXPECT_TRUE(p.SetDogLegDepth(1500));
    EXPECT_TRUE(p.SetDogLegAngle(10));
    return p;
}

// The order differs from the entry's: here the depths come before the inclination, while an entry
// gives the inclination first. Mixing them up still compiles.
struct Stored {
    double measured, vertical, inclination, buildRate, dogLegDepth, dogLegAngle;
};

TEST(HoleCondition, StoresTheDepthsEachHoleTypeGivesAndNamesWhatItRefuses) {
    struct Case {
        const char* name;
        HoleConditionEntry entry;
        std::string errors;
        Stored stored;
    };
    // Entries: hole type, dog leg, inclination, measured, vertical, build rate, dog leg depth
    // and angle. Values the type does not call for are set to show they are not read.
    const std::vector<Case> cases = {
        {"vertical: both depths are the length",
         {Vertical, false, 40, 9000, 8000, 7, 0, 0},
         "",
         {3000, 3000, 0, 0, 1500, 0}},
        {"directional: the vertical depth follows from the inclination",
         {Directional, false, 60 - 1e-9, 9000, 8000, 7, 0, 0},
         "",
         {3000, 1500.0000000453, 60 - 1e-9, 0, 1500, 0}},
        {"directional at 60 degrees: nothing changes",
         {Directional, false, 60, 9000, 8000, 7, 0, 0},
         kInclination,
         {3000, 2800, 25, 3, 1500, 0}},
        {"horizontal: the depths and the build rate as given",
         {Horizontal, false, 40, 9000, 8000, 6, 0, 0},
         "",
         {9000, 8000, 25, 6, 1500, 0}},
        {"horizontal vertical depth equal to the measured depth",
         {Horizontal, false, 0, 9000, 9000, 6, 0, 0},
         "",
         {9000, 9000, 25, 6, 1500, 0}},
        {"horizontal, all three refused",
         {Horizontal, false, 0, 0, 3000.5, 0, 0, 0},
         kMeasuredDepth + kTrueVerticalDepth + kBuildRate,
         {3000, 2800, 25, 3, 1500, 0}},
        {"the vertical depth is judged against the measured depth just stored",
         {Horizontal, false, 0, 2000, 2500, 6, 0, 0},
         kTrueVerticalDepth,
         {2000, 2800, 25, 6, 1500, 0}},
        {"dog leg at its limits",
         {Vertical, true, 0, 0, 0, 0, 2999.5, 30},
         "",
         {3000, 3000, 0, 0, 2999.5, 30}},
        {"dog leg at the measured depth and beyond 30 degrees",
         {Vertical, true, 0, 0, 0, 0, 3000, 30.5},
         kDogLegDepth + kDogLegAngle,
         {3000, 3000, 0, 0, 1500, 10}},
        {"messages of the hole and the dog leg in order",
         {Directional, true, 0, 0, 0, 0, 0, -1},
         kInclination + kDogLegDepth + kDogLegAngle,
         {3000, 2800, 25, 3, 1500, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrillingParams p = Earlier();
        EXPECT_EQ(StoreHoleCondition(p, c.entry, kLength), c.errors);
        // Hole type and dog leg flag are taken over even when values were refused, so they can
        // stand beside numbers from the earlier visit.
        EXPECT_EQ(p.holeType, c.entry.holeType);
        EXPECT_EQ(p.hasDogLeg, c.entry.hasDogLeg);
        EXPECT_DOUBLE_EQ(p.GetMeasuredDepth(), c.stored.measured);
        // The vertical depth may come from a cosine, so it gets a wider tolerance than the values
        // that are stored as given.
        EXPECT_NEAR(p.GetTrueVerticalDepth(), c.stored.vertical, 1e-6);
        EXPECT_DOUBLE_EQ(p.GetInclination(), c.stored.inclination);
        EXPECT_DOUBLE_EQ(p.GetBuildRate(), c.stored.buildRate);
        EXPECT_DOUBLE_EQ(p.GetDogLegDepth(), c.stored.dogLegDepth);
        EXPECT_DOUBLE_EQ(p.GetDogLegAngle(), c.stored.dogLegAngle);
    }
}

}  // namespace
