/*
 * Checks how a drill string holds its sections and derives lengths, weights, diameters and names
 * from them. AddSection and InsertSection take a record, a connection, a quantity, a kind and a
 * label, and the string keeps its own record built from these. The kind decides which record class
 * fits, whether a length counts as inches, feet or 30 ft joints, and where the connection diameter
 * comes from. Index 0 is the top and the bit comes last, which matters for lengths from the bit
 * and for FitConnections, since that passes collar diameters along the string.
 */
#include "model/DrillString.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "base/Units.h"
#include "model/ItemKind.h"
#include "model/ModelFixtures.h"

using fixtures::Bit;
using fixtures::Connection;
using fixtures::Gauge;
using fixtures::Motor;
using fixtures::Pipe;
using fixtures::Shock;

namespace {

const CConnection kNC50 = Connection("NC50", 6.25, 6.75);  // ConnectionOD 6.5

}  // namespace

TEST(DrillString, EmptyStringHasNeutralValues) {
    const CDrillString string;
    EXPECT_EQ(string.GetSectionCount(), 0);
    EXPECT_EQ(string.GetTotalLength(), 0.0);
    EXPECT_EQ(string.GetDryWeight(), 0.0);
    EXPECT_EQ(string.GetLargestOD(DiameterChoice::Body), 0.0);
    // With no sections the smallest diameter is 1000.0, not 0, so a caller must check the count
    // before using it as a measured value.
    EXPECT_EQ(string.GetSmallestOD(DiameterChoice::Connection), 1000.0);
    EXPECT_FALSE(string.HasBit());
    EXPECT_EQ(string.GetTotalQuantity(), 0);
    EXPECT_EQ(string.CountNonPipeSections(), 0);
}

TEST(DrillString, CollarsAreThirtyFootJointsWithTheirOwnOD) {
    CDrillString string;
    // The quantity counts joints, so 3 collars are 3 * 30 = 90 ft and weigh 90 * 91 = 8190 lb. The
    // unit weight is that of one joint, 2730 lb.
    ASSERT_TRUE(string.AddSection(Pipe("6 1/2\"", 6.5, 91.0, DrillCollar), kNC50, 3, DrillCollar,
                                  "Drill Collar"));
    EXPECT_DOUBLE_EQ(string.GetSectionLength(0), 90.0);
    EXPECT_DOUBLE_EQ(string.GetDryWeight(), 90.0 * 91.0);
    EXPECT_DOUBLE_EQ(string.GetDryWeightDaN(), 90.0 * 91.0 * LB_TO_DAN);
    EXPECT_DOUBLE_EQ(string.GetSectionWeightPerFoot(0), 91.0);
    EXPECT_DOUBLE_EQ(string.GetSectionUnitWeight(0), 30.0 * 91.0);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection),
                     6.5);  // the collar's OD, not NC50's 6.5 mean
    EXPECT_EQ(string.GetSectionLabel(0), "Drill Collar");
    EXPECT_EQ(string.GetSectionConnectionName(0), "NC50");
}

TEST(DrillString, PipeTakesItsConnectionsStandardOD) {
    CDrillString string;
    // The mean of 6.3 and 6.5 is 6.4, rounded down to the eighth 6.375. The pipe has no connection
    // diameter of its own and takes this one, which is 161.925 mm.
    string.AddSection(Pipe("5\"", 5.0, 19.5, DrillPipe), Connection("NC50", 6.3, 6.5), 10,
                      DrillPipe, "Drill Pipe");
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Body), 5.0);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 6.375);
    EXPECT_DOUBLE_EQ(string.GetSectionODmm(0, DiameterChoice::Connection), 6.375 * 25.4);
    EXPECT_NEAR(string.GetSectionInsideDiameter(0), 4.29, 0.005);
    EXPECT_DOUBLE_EQ(string.GetSectionLength(0), 300.0);
}

TEST(DrillString, StabilizerLengthIsInInches) {
    CDrillString string;
    // One piece is 60 in or 5 ft, so two make 10 ft. The 1200 lb belong to one piece: per foot
    // that is 1200 / 5 = 240, and the section weighs 2400. The quantity changes length and total
    // weight but not the weight per foot.
    string.AddSection(Gauge({"8 1/2\" IBS", "8.5", "2.25", "60", "1200"}), kNC50, 2, Stabilizer,
                      "Stabilizer");
    EXPECT_NEAR(string.GetSectionLength(0), 10.0, 1e-12);
    EXPECT_NEAR(string.GetSectionWeightPerFoot(0), 240.0, 1e-9);
    EXPECT_DOUBLE_EQ(string.GetDryWeight(), 2400.0);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 6.5);
    EXPECT_EQ(string.CountNonPipeSections(), 1);
}

TEST(DrillString, PerKindValues) {
    // The same motor record is read in inches for a mud motor and in feet for a motor buddy or
    // user item: 288 in and 24 ft are both 24 ft long. With 3000 lb a piece, each comes to 125
    // lb/ft. Two shock tools of 12 ft and 1800 lb give 24 ft, 150 lb/ft and 3600 lb.
    const struct {
        const char* what;
        std::int32_t kind;
        std::int32_t quantity;
        double bodyOD;
        double connectionOD;
        double insideDiameter;
        double length;
        double weightPerFoot;
        double dryWeight;
    } cases[] = {
        // Shock tools and motors use their OD as connection diameter; a user item has its own.
        {"shock tool, ft", ShockTool, 2, 6.5, 6.5, 2.75, 24.0, 150.0, 3600.0},
        {"mud motor, in", MudMotor, 1, 6.75, 6.75, 3.5, 24.0, 125.0, 3000.0},
        {"motor buddy, ft", MotorBuddy, 2, 6.75, 6.75, 3.5, 48.0, 125.0, 6000.0},
        {"user item, ft", UserItem, 1, 6.75, 6.5, 3.5, 24.0, 125.0, 3000.0},
        {"bit, in", DrillingBit, 1, 8.5, 6.5, 0.0, 1.0, 250.0, 250.0},
        {"monel collar", MonelCollar, 2, 6.75, 6.75, 3.5038, 60.0, 100.0, 6000.0},
    };
    for (const auto& c : cases) {
        CDrillString string;
        bool added = false;
        // The record class has to match the kind, or AddSection refuses it. The default branch
        // serves the pipe kinds, here the monel collar, and hands the kind to the record as well.
        switch (c.kind) {
            case ShockTool:
                added = string.AddSection(Shock({"s", "6.5", "2.75", "12", "1800"}), kNC50,
                                          c.quantity, c.kind, "Shock Tool");
                break;
            case MudMotor:
                added = string.AddSection(Motor({"m", "6.75", "3.5", "288", "3000"}), kNC50,
                                          c.quantity, c.kind, "Mud Motor");
                break;
            case MotorBuddy:
            case UserItem:
                added = string.AddSection(Motor({"m", "6.75", "3.5", "24", "3000"}), kNC50,
                                          c.quantity, c.kind, "User");
                break;
            case DrillingBit:
                added = string.AddSection(Bit({"b", "8.5", "12", "250"}), kNC50, c.quantity, c.kind,
                                          "Bit");
                break;
            default:
                added = string.AddSection(Pipe("m", 6.75, 100.0, c.kind), kNC50, c.quantity, c.kind,
                                          "Monel");
                break;
        }
        ASSERT_TRUE(added) << c.what;
        EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Body), c.bodyOD) << c.what;
        EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), c.connectionOD)
            << c.what;
        // The tolerance is wider here because the collar's inside diameter is derived from its
        // diameter and weight, and 3.5038 is that result rounded to four places.
        EXPECT_NEAR(string.GetSectionInsideDiameter(0), c.insideDiameter, 1e-4) << c.what;
        EXPECT_NEAR(string.GetSectionLength(0), c.length, 1e-9) << c.what;
        EXPECT_NEAR(string.GetSectionWeightPerFoot(0), c.weightPerFoot, 1e-9) << c.what;
        EXPECT_NEAR(string.GetDryWeight(), c.dryWeight, 1e-9) << c.what;
    }
}

TEST(DrillString, PiecesWithoutLengthHaveNoWeightPerFootButKeepTheirWeight) {
    CDrillString string;
    // Weight per foot divides by the length, so a length of 0 or -3 has to give 0 instead of an
    // infinite or negative value. The dry weight uses the weight of a piece and stays 2 * 1200 +
    // 250 = 2650.
    string.AddSection(Gauge({"g", "8.5", "2.25", "0", "1200"}), kNC50, 2, Stabilizer, "Stab");
    string.AddSection(Bit({"b", "8.5", "-3", "250"}), kNC50, 1, DrillingBit, "Bit");
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        EXPECT_EQ(string.GetSectionWeightPerFoot(i), 0.0) << i;
    }
    EXPECT_DOUBLE_EQ(string.GetDryWeight(), 2 * 1200.0 + 250.0);
}

TEST(DrillString, InsertsDeletesAndSums) {
    CDrillString string;
    const CPipeItem pipe = Pipe("5\"", 5.0, 19.5, DrillPipe);
    const CPipeItem collar = Pipe("8\"", 8.0, 150.0, DrillCollar);
    string.AddSection(collar, kNC50, 4, DrillCollar, "Drill Collar");
    string.AddSection(Bit({"b", "12.25", "12", "300"}), kNC50, 1, DrillingBit, "Bit");
    // Inserting at 0 moves the collar and the bit down by one, so the indexes used from here on
    // differ from the order of the calls.
    string.InsertSection(0, pipe, kNC50, 100, DrillPipe, "Drill Pipe");

    ASSERT_EQ(string.GetSectionCount(), 3);
    EXPECT_EQ(string.GetSectionKind(0), DrillPipe);
    EXPECT_EQ(string.GetSectionKind(1), DrillCollar);
    EXPECT_EQ(string.GetSectionKind(2), DrillingBit);
    EXPECT_TRUE(string.HasBit());
    EXPECT_EQ(string.GetTotalQuantity(), 105);
    // Pipe and collar both count as pipe here, which leaves the bit as the one other section.
    EXPECT_EQ(string.CountNonPipeSections(), 1);
    // The length from the bit includes the section asked for: the bit is 12 in or 1 ft, four
    // collars add 120 ft to give 121, and 100 joints of pipe add 3000 to reach the total of 3121.
    EXPECT_DOUBLE_EQ(string.GetLengthFromBit(2), 1.0);
    EXPECT_DOUBLE_EQ(string.GetLengthFromBit(1), 121.0);
    EXPECT_DOUBLE_EQ(string.GetTotalLength(), 3121.0);
    EXPECT_DOUBLE_EQ(string.GetTotalLengthMetres(), 3121.0 * FT_TO_M);
    EXPECT_DOUBLE_EQ(string.GetLargestOD(DiameterChoice::Body), 12.25);
    EXPECT_DOUBLE_EQ(string.GetLargestODmm(DiameterChoice::Body), 12.25 * 25.4);
    EXPECT_DOUBLE_EQ(string.GetSmallestOD(DiameterChoice::Body), 5.0);

    EXPECT_TRUE(string.SetSectionQuantity(0, 90));
    EXPECT_EQ(string.GetSectionQuantity(0), 90);

    // Takes out the collar, and the bit moves up from index 2 to 1.
    string.DeleteSection(1);
    ASSERT_EQ(string.GetSectionCount(), 2);
    EXPECT_EQ(string.GetSectionKind(1), DrillingBit);
    // What remains moves up after each deletion, so deleting index 0 twice empties the string.
    string.DeleteSection(0);
    string.DeleteSection(0);
    EXPECT_EQ(string.GetSectionCount(), 0);
    string.DeleteSection(0);  // empty: nothing happens
    EXPECT_EQ(string.GetSectionCount(), 0);
}

TEST(DrillString, RefusesSectionsWithoutAMatchingRecordClass) {
    CDrillString string;
    const CPipeItem pipe = Pipe("5\"", 5.0, 19.5, DrillPipe);
    // Four ways to be refused: a kind with no record, the kind of a connection, a pipe given as a
    // stabilizer, and a bit given as a motor. A refused call adds nothing, so callers have to look
    // at the result before they use the new index.
    EXPECT_FALSE(string.AddSection(pipe, kNC50, 1, 13, "?"));
    EXPECT_FALSE(string.AddSection(pipe, kNC50, 1, kConnectionKind, "?"));
    EXPECT_FALSE(string.AddSection(pipe, kNC50, 1, Stabilizer, "Stabilizer"));
    EXPECT_FALSE(string.InsertSection(0, Bit({"b", "8.5", "12", "250"}), kNC50, 1, MudMotor, "?"));
    EXPECT_EQ(string.GetSectionCount(), 0);
}

TEST(DrillString, NamesSectionsInEitherUnitSystem) {
    CDrillString string;
    string.AddSection(Pipe("5\" 19.5#", 5.0, 19.5, DrillPipe), kNC50, 1, DrillPipe, "DP");
    string.AddSection(Gauge({"8 1/2\" IBS", "8.5", "2.25", "60", "1200"}), kNC50, 1,
                      TaperBladeReamer, "Taper Reamer");
    string.AddSection(Motor({"My Sub", "6.75", "3.5", "4", "500"}), kNC50, 1, UserItem, "User");
    string.AddSection(Bit({"8 1/2\" PDC", "8.5", "12", "250"}), kNC50, 1, DrillingBit, "Bit");

    // The labels passed above do not show up in these names; the kind supplies the last words.
    // Metric names replace the table name with computed sizes, 5 * 25.4 = 127.0 and 8.5 * 25.4 =
    // 215.9, because table names carry inches. A user item keeps its own name in both systems.
    const struct {
        int index;
        std::string imperial;
        std::string metric;
    } cases[] = {
        {0, "5\" 19.5# Drill Pipe", "127.0 mm - 29.03 kg/m Drill Pipe"},
        {1, "8 1/2\" IBS Taper Blade Reamer", "215.9 mm Gauge Taper Blade Reamer"},
        {2, "My Sub", "My Sub"},
        {3, "8 1/2\" PDC Drilling Bit", "215.9 mm Hole Drilling Bit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(string.GetSectionName(c.index, Imperial), c.imperial);
        EXPECT_EQ(string.GetSectionName(c.index, Metric), c.metric);
    }
}

TEST(DrillString, BuildsFreshRecordsFromTheTableRecords) {
    CGaugeItem table(3);
    table.SetFromFields({"8 1/2\" IBS", "8.50", "2.25", "60", "1200"}, 0.0);
    CDrillString string;
    string.AddSection(table, kNC50, 1, Stabilizer, "Stabilizer");
    // The cast gives null if the section holds another record class, so it is asserted before it
    // is used.
    const auto* built = dynamic_cast<const CGaugeItem*>(string.GetSectionItem(0));
    ASSERT_NE(built, nullptr);
    // The variant 3 of the table record is not carried over; the record built for the section has
    // variant 1.
    EXPECT_EQ(built->GetVariant(), 1);
    EXPECT_EQ(built->GetFields()[1], "8.500000");  // from RefreshFields of the table record
    EXPECT_EQ(table.GetFields()[1], "8.50");       // which itself is left alone
    ASSERT_NE(string.GetSectionConnection(0), nullptr);
    EXPECT_EQ(string.GetSectionConnection(0)->GetFields()[0], "NC50");
}

TEST(DrillString, FitConnectionsPassesCollarDiametersDown) {
    // Top to bottom: drill pipe, heavy weight, collar A (8 in), stabilizer, collar B (6.5 in),
    // bit. Each takes the nearest collar above it, limited to its connection's range.
    CDrillString string;
    // Sections 0 and 1 have no collar above them and take the first one below, collar A. Section 0
    // proves the choice: collar B's 6.5 would fit NC50 unchanged, while A's 8 is cut to 6.75.
    string.AddSection(Pipe("5\"", 5.0, 19.5, DrillPipe), Connection("NC50", 6.25, 6.75), 100,
                      DrillPipe, "Drill Pipe");
    string.AddSection(Pipe("5\" HW", 5.0, 49.3, HeavyWeight), Connection("big", 8.5, 9.0), 10,
                      HeavyWeight, "Heavy Weight");
    string.AddSection(Pipe("8\"", 8.0, 150.0, DrillCollar), kNC50, 6, DrillCollar, "DC");
    string.AddSection(Gauge({"8\" stab", "8.0", "2.25", "60", "1200"}),
                      Connection("wide", 6.0, 9.0), 1, Stabilizer, "Stabilizer");
    string.AddSection(Pipe("6 1/2\"", 6.5, 91.0, DrillCollar), kNC50, 3, DrillCollar, "DC");
    // Starts at the mean 5.75, so the 6.5 expected later must come from collar B. It lies between
    // 4.5 and 7.0 and needs no limiting.
    string.AddSection(Bit({"b", "8.5", "12", "250"}), Connection("4 1/2 REG", 4.5, 7.0), 1,
                      DrillingBit, "Bit");
    // The stabilizer starts at its connection's mean, (6.0 + 9.0) / 2 = 7.5, the value it falls
    // back on below.
    ASSERT_DOUBLE_EQ(string.GetSectionOD(3, DiameterChoice::Connection), 7.5);

    // The result is true although the stabilizer refuses its new diameter, so true does not mean
    // that each section was changed.
    EXPECT_TRUE(string.FitConnections());
    const struct {
        int index;
        double expected;
        const char* why;
    } cases[] = {
        {0, 6.75, "collar A's 8 limited to NC50's maximum"},
        {1, 8.5, "collar A's 8 raised to the connection's minimum"},
        {2, 8.0, "a collar keeps its own"},
        {3, 7.5, "8 is not below the 8 in gauge: the record refuses and keeps its value"},
        {4, 6.5, "a collar keeps its own"},
        {5, 6.5, "collar B's"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(string.GetSectionOD(c.index, DiameterChoice::Connection), c.expected)
            << c.why;
    }
}

TEST(DrillString, FitConnectionsWithoutCollarsChangesNothing) {
    CDrillString empty;
    // Having nothing to pass on is not a failure, neither for an empty string nor for one without
    // collars.
    EXPECT_TRUE(empty.FitConnections());

    CDrillString string;
    string.AddSection(Pipe("5\"", 5.0, 19.5, DrillPipe), kNC50, 100, DrillPipe, "Drill Pipe");
    string.AddSection(Bit({"b", "8.5", "12", "250"}), Connection("x", 4.5, 5.0), 1, DrillingBit,
                      "Bit");
    EXPECT_TRUE(string.FitConnections());
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 6.5);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(1, DiameterChoice::Connection), 4.75);
}

TEST(DrillString, FitConnectionsTreatsAUserItemAsACollar) {
    CDrillString string;
    string.AddSection(Pipe("5\"", 5.0, 19.5, DrillPipe), kNC50, 100, DrillPipe, "Drill Pipe");
    // The diameter passed on is the user item's connection diameter, (6.0 + 6.75) / 2 = 6.375, and
    // not its body of 7.0, which would have been limited to 6.75 on the pipe. The item stands in
    // the middle, so both directions are covered: the pipe above and the stabilizer below, which
    // starts at 7.5.
    string.AddSection(Motor({"sub", "7.0", "3", "4", "500"}), Connection("c", 6.0, 6.75), 1,
                      UserItem, "User");
    string.AddSection(Gauge({"s", "8.5", "2.25", "60", "1200"}), Connection("wide", 6.0, 9.0), 1,
                      Stabilizer, "Stabilizer");
    ASSERT_DOUBLE_EQ(string.GetSectionOD(1, DiameterChoice::Connection), 6.375);
    string.FitConnections();
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 6.375);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(2, DiameterChoice::Connection), 6.375);
}

TEST(DrillString, SetSectionConnectionODOnlyReachesKindsThatTakeOne) {
    CDrillString string;
    string.AddSection(Pipe("8\"", 8.0, 150.0, DrillCollar), kNC50, 1, DrillCollar, "DC");
    string.AddSection(Shock({"s", "6.5", "2.75", "12", "1800"}), kNC50, 1, ShockTool, "Shock");
    string.AddSection(Motor({"sub", "7.0", "3", "4", "500"}), kNC50, 1, UserItem, "User");
    string.AddSection(Pipe("5\"", 5.0, 19.5, HeavyWeight), kNC50, 1, HeavyWeight, "HW");
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        // Gives 6.0 to sections of four kinds; those that use their own body diameter as
        // connection diameter ignore the call without an error.
        string.SetSectionConnectionOD(i, 6.0);
    }
    // The collar also shows where its value comes from: 8.0 is its body, while the mean of NC50 is
    // 6.5.
    EXPECT_DOUBLE_EQ(string.GetSectionOD(0, DiameterChoice::Connection), 8.0);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(1, DiameterChoice::Connection), 6.5);
    // 6.0 is below NC50's minimum of 6.25 and is still taken. Limiting to the connection's range
    // happens in FitConnections, so a direct caller has to keep to the range itself.
    EXPECT_DOUBLE_EQ(string.GetSectionOD(2, DiameterChoice::Connection), 6.0);
    EXPECT_DOUBLE_EQ(string.GetSectionOD(3, DiameterChoice::Connection), 6.0);
}
