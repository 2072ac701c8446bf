/*
 * Runs small delimited texts through the reader of measured hookloads and torque and checks the
 * points, the detected columns and the error lines. Columns are found by header name or by names
 * in the options, and values come out in ft, lb and ft lb whatever units went in. A text is either
 * accepted as a whole or refused with one message and no points. The detected columns stay
 * available after a refusal, so a preview can still show them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "wellpath/MeasuredWeightsReader.h"

namespace {

// An empty optional means that the value must be missing from the point, not that it goes
// unchecked.
struct Expected {
    double md;
    std::optional<double> pickUp, slackOff, rotating, torque;
};

TEST(MeasuredWeightsReader, FindsColumnsByNameAndConvertsTheHeadersUnits) {
    struct Case {
        const char* name;
        std::string text;
        MeasuredWeightsOptions options;
        Expected second;  // the second row, in ft, lb and ft lb
    };
    MeasuredWeightsOptions named;
    // An empty name leaves that column to the header search: the torque column below is still
    // found by its own name, while slack-off and rotating stay missing.
    named.columnNames = {"Hole", "Up", "", "", ""};
    MeasuredWeightsOptions metricOptions;
    metricOptions.depthInMetres = true;
    metricOptions.forceUnit = ForceUnit::KiloNewtons;
    metricOptions.torqueUnit = TorqueUnit::NewtonMetres;
    // The second row is chosen for easy conversion: 609.6 m is 2000 ft, 1 kN is 224.8 lb, 10 daN
    // is a tenth of that, and 1.3558 N m is 1 ft lb. With the overriding options, 100 under a ft
    // header is taken as metres and gives 328.08 ft.
    const Case cases[] = {
        {"plain names, no units",
         "Bit Depth,Pick-Up,Slack-Off,Rotating,Torque\n1000,50000,40000,45000,3000\n"
         "2000,90000,70000,80000,5000\n",
         {},
         {2000, 90000, 70000, 80000, 5000}},
        {"rig abbreviations, klb and kft lb, columns in another order, CRLF",
         "TQ (kft-lb);SOW (klb);PUW (klb);MD (ft)\r\n3;40;50;1000\r\n5.5;70;90;2000\r\n",
         {},
         {2000, 90000, 70000, std::nullopt, 5500}},
        {"metres, kN, daN and N m",
         "MD [m]\tPU [kN]\tSO [daN]\tTorque "
         "[N.m]\n304.8\t400\t40000\n609.6\t1\t10\t1.3558179483314004\n",
         {},
         {2000, 224.80894309971048, 22.480894309971048, std::nullopt, 1}},
        {"empty cells and short rows are missing values",
         "Depth,Pickup,Slackoff,Rotating,Torque\n1000,,40000\n2000,90000,,,\n",
         {},
         {2000, 90000, std::nullopt, std::nullopt, std::nullopt}},
        {"blank-separated with units as cells of their own",
         "MD (m)  PU (lb)  Rot (lb)\n100 1 2\n200 3 4\n",
         {},
         {656.1679790026247, 3, std::nullopt, 4, std::nullopt}},
        {"columns and units named by the options",
         "Hole,Up,Torque\n1,2,3\n100,100,1\n",
         named,
         {100, 100, std::nullopt, std::nullopt, 1}},
        {"units from the options override the header's",
         "MD (ft),PU (lb),TQ (ft lb)\n0,0,0\n100,1,1\n",
         metricOptions,
         {328.08398950131235, 224.80894309971048, std::nullopt, std::nullopt,
          1 / 1.3558179483314004}},
    };
    for (const Case& c : cases) {
        const MeasuredWeights result = ReadMeasuredWeights(c.text, c.options);
        ASSERT_TRUE(result.IsOk()) << c.name << ": " << result.error;
        // Counts the first row too, so a row that ends before its last columns must still yield a
        // point.
        ASSERT_EQ(result.points.size(), 2u) << c.name;
        const MeasuredPoint& p = result.points[1];
        EXPECT_NEAR(p.md, c.second.md, 1e-9) << c.name;
        const std::pair<std::optional<double>, std::optional<double>> values[] = {
            {p.pickUp, c.second.pickUp},
            {p.slackOff, c.second.slackOff},
            {p.rotating, c.second.rotating},
            {p.torque, c.second.torque}};
        for (const auto& [got, want] : values) {
            ASSERT_EQ(got.has_value(), want.has_value()) << c.name;
            if (want) {
                // The tolerance is relative for large values and absolute near zero: about 9e-5 lb
                // at 90000 lb, 2e-9 at 1.
                EXPECT_NEAR(*got, *want, 1e-9 * (1 + *want)) << c.name;
            }
        }
    }
}

TEST(MeasuredWeightsReader, ThePreviewSeesTheColumnsAndUnits) {
    const MeasuredWeights result = ReadMeasuredWeights("Time,MD (m),SO (kN),TQ (kN.m)\n1,2,3,\n");
    ASSERT_FALSE(result.IsOk());  // kN m is no torque unit of the rig data
    EXPECT_EQ(result.columns.header.size(), 4u);
    // Header cells are kept in lower case with their unit, which is also how the error messages
    // quote them.
    EXPECT_EQ(result.columns.header[1], "md (m)");

    const MeasuredWeights good = ReadMeasuredWeights("Time,MD (m),SO (kN)\n1,2,3\n");
    ASSERT_TRUE(good.IsOk()) << good.error;
    EXPECT_EQ(good.columns.index[static_cast<int>(MeasuredColumn::Depth)], 1);
    EXPECT_EQ(good.columns.index[static_cast<int>(MeasuredColumn::SlackOff)], 2);
    // -1 marks a quantity the header has no column for, so an index has to be checked before it is
    // used on a row.
    EXPECT_EQ(good.columns.index[static_cast<int>(MeasuredColumn::PickUp)], -1);
    EXPECT_TRUE(good.columns.depthInMetres);
    // The slack-off unit sits at 1 although its column is at 2 in the text: units are not stored
    // by position in the header.
    EXPECT_EQ(good.columns.forceUnits[1], ForceUnit::KiloNewtons);
}

TEST(MeasuredWeightsReader, RefusesWithOneLineNamingTheLineAndTheColumn) {
    MeasuredWeightsOptions missingName;
    // Entry 1 is the pick-up. A name given in the options must exist: the PU column in the header
    // does not stand in for it.
    missingName.columnNames[1] = "Hook";
    struct Case {
        std::string text;
        MeasuredWeightsOptions options;
        std::string message;
    };
    const Case cases[] = {
        {"", {}, "the measured data has no header line naming its columns"},
        {"# only a comment\n\n", {}, "the measured data has no header line naming its columns"},
        {"MD,PU\n", {}, "the measured data has a header but no values"},
        {"Time,PU\n1,2\n", {}, "line 1: the header names no bit depth column"},
        {"MD,Time\n1,2\n",
         {},
         "line 1: the header names no pick-up, slack-off, rotating or torque"},
        {"MD,PU\n1,2\n", missingName, "line 1: the header has no column \"Hook\" for the pick-up"},
        {"MD (yd),PU\n1,2\n", {}, "line 1: the unit \"yd\" of column \"md\" is not ft or m"},
        {"MD,PU (t)\n1,2\n",
         {},
         "line 1: the unit \"t\" of column \"pu\" is not lb, klb, daN or kN"},
        {"# c\nMD,PU,SO\n100,1,2\n200,1,x2\n",
         {},
         "line 4: \"x2\" in column \"so\" is not a number"},
        {"MD,PU\n100,1\n,2\n", {}, "line 3: the bit depth in column \"md\" is missing"},
        {"MD,PU (klb)\n100,-1\n", {}, "line 2: \"-1\" in column \"pu (klb)\" is outside 0 to"},
        {"MD,PU\n100,nan\n", {}, "line 2: \"nan\" in column \"pu\" is outside"},
        {"MD,PU\n1e9,1\n", {}, "line 2: \"1e9\" in column \"md\" is outside 0 to 60000 ft"},
        {"MD,TQ\n1,2e6\n", {}, "line 2: \"2e6\" in column \"tq\" is outside 0 to 1000000 ft lb"},
    };
    for (const Case& c : cases) {
        const MeasuredWeights result = ReadMeasuredWeights(c.text, c.options);
        // Compares only as many characters as the case gives, so a message may be cut short, as in
        // "is outside 0 to", where the converted limit is left out.
        EXPECT_EQ(result.error.substr(0, c.message.size()), c.message) << c.text;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.text;
        // Rows read before the faulty one are dropped too, as with the valid first row ahead of
        // the missing bit depth.
        EXPECT_TRUE(result.points.empty()) << c.text;
    }
}

}  // namespace
