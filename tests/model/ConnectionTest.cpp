/*
 * Checks a drill string connection, which has a name, a minimum and a maximum diameter, and a
 * connection diameter derived from those two. The values go in through SetConnection, or as texts
 * through SetFromFields, in the order name, minimum, maximum. A refused value ends the call with
 * false, while the values accepted before it stay set.
 */
#include "model/Connection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Fields = std::vector<std::string>;

TEST(Connection, ConnectionODIsTheMeanRoundedDownToAnEighth) {
    // Counted in eighths, the mean 6.4 is 51.2, which is cut to 51 and gives 6.375.
    const struct {
        double minOD;
        double maxOD;
        double expected;
    } cases[] = {
        {6.25, 6.75, 6.5},   // exact eighths stay
        {6.3, 6.5, 6.375},   // mean 6.4
        {4.75, 4.75, 4.75},  //
        {6.0, 6.2, 6.0},     // mean 6.1, below the first eighth
        {7.9, 8.2, 8.0},     // mean 8.05
    };
    for (const auto& c : cases) {
        CConnection connection;
        ASSERT_TRUE(connection.SetConnection("NC", c.minOD, c.maxOD));
        EXPECT_DOUBLE_EQ(connection.ConnectionOD(), c.expected) << c.minOD << " " << c.maxOD;
    }
    EXPECT_EQ(CConnection().ConnectionOD(), 0.0);
}

TEST(Connection, SetConnectionStopsAtTheFirstRefusal) {
    CConnection none;
    EXPECT_FALSE(none.SetConnection("", 6.25, 6.75));
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetMinOD(), 0.0);
    EXPECT_EQ(none.GetFields(), (Fields{"", "", ""}));

    CConnection nameOnly;
    EXPECT_FALSE(nameOnly.SetConnection("NC50", 0.0, 6.75));
    EXPECT_EQ(nameOnly.GetName(), "NC50");
    EXPECT_EQ(nameOnly.GetMinOD(), 0.0);
    EXPECT_EQ(nameOnly.GetMaxOD(), 0.0);
    EXPECT_EQ(nameOnly.GetFields(), (Fields{"NC50", "", ""}));

    // Each accepted value also fills its text field, so the refused maximum leaves its number at 0
    // and its text empty.
    CConnection noMax;
    EXPECT_FALSE(noMax.SetConnection("NC50", 6.25, -1.0));
    EXPECT_EQ(noMax.GetMinOD(), 6.25);
    EXPECT_EQ(noMax.GetMaxOD(), 0.0);
    EXPECT_EQ(noMax.GetFields(), (Fields{"NC50", "6.250000", ""}));

    CConnection all;
    EXPECT_TRUE(all.SetConnection("NC50", 6.25, 6.75));
    EXPECT_EQ(all.GetFields(), (Fields{"NC50", "6.250000", "6.750000"}));
}

TEST(Connection, SetFromFieldsReadsTheNumbersOfTheTexts) {
    CConnection connection;
    // A blank before the number and a unit after it do not disturb the reading.
    EXPECT_TRUE(connection.SetFromFields({"4 1/2\" IF", "6.25", " 6.75 in"}));
    EXPECT_EQ(connection.GetName(), "4 1/2\" IF");
    EXPECT_DOUBLE_EQ(connection.GetMaxOD(), 6.75);
    EXPECT_DOUBLE_EQ(connection.ConnectionOD(), 6.5);

    CConnection bad;
    // The minimum holds no number, so the valid maximum 5.0 is not taken over.
    EXPECT_FALSE(bad.SetFromFields({"NC38", "n/a", "5.0"}));
    EXPECT_EQ(bad.GetName(), "NC38");
    EXPECT_EQ(bad.GetMaxOD(), 0.0);
}
