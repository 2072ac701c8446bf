// The sane ranges of the job's numbers: their ends, how messages state them, and that every
// shipped table row and every example job lies inside them.

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "data/ItemDatabase.h"
#include "model/PhysicalBounds.h"
#include "model/ValueCheck.h"
#include "persist/AssemblyFile.h"

namespace fs = std::filesystem;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Both ends of a range belong to it: a diameter of 0 or 60 passes, 60.0001 and -0.0001 do not. NaN
// and both infinities are refused whatever the limits are.
TEST(PhysicalBounds, BothEndsAreSaneAndNothingNonFiniteIs) {
    struct Case {
        Quantity quantity;
        double value;
        bool sane;
    };
    const Case cases[] = {
        {Quantity::Diameter, 0, true},
        {Quantity::Diameter, 60, true},
        {Quantity::Diameter, 60.0001, false},
        {Quantity::Diameter, -0.0001, false},
        {Quantity::Diameter, 1e12, false},
        {Quantity::WeightPerFoot, 2000, true},
        {Quantity::WeightPerFoot, kNaN, false},
        {Quantity::Load, kInfinity, false},
        {Quantity::Load, -kInfinity, false},
        {Quantity::HoleType, 0, false},
        {Quantity::HoleType, 3, true},
        {Quantity::DogLegFlag, 2, false},
        {Quantity::PieceLengthInches, 1200, true},
        {Quantity::PieceLengthInches, 1201, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IsSane(c.quantity, c.value), c.sane);
    }
}

// A unit follows the number only where the quantity has one, so joints per section is a bare
// range. NaN and infinity are spelled out without a unit.
TEST(PhysicalBounds, MessagesStateValuesAndRangesReadably) {
    EXPECT_EQ(RangeText(Quantity::Load), "0 to 5000000 lb");
    EXPECT_EQ(RangeText(Quantity::JointsPerSection), "0 to 5000");
    EXPECT_EQ(ValueText(Quantity::WeightPerFoot, -1.08e307), "-1.08e+307 lb/ft");
    EXPECT_EQ(ValueText(Quantity::MudWeight, 10.25), "10.25 lb/gal");
    EXPECT_EQ(ValueText(Quantity::Diameter, kNaN), "NaN");
    EXPECT_EQ(ValueText(Quantity::Diameter, -kInfinity), "minus infinity");
}

// Every shipped record, each in a section of its own below a connection from the shipped
// connection table, and every shipped connection below a shipped drill pipe.
TEST(PhysicalBounds, EveryShippedTableRowIsInside) {
    CItemDatabase database;
    ASSERT_TRUE(database.LoadTables(fs::path(ZAL_SOURCE_DIR) / "install"));
    // A missing connection table becomes -1 here, and the next check stops the test before that is
    // used as a slot.
    const int connections = database.FindSlot(kConnectionKind).value_or(-1);
    ASSERT_GE(connections, 0);
    // Slot ranges exclude their end, so equal ends mean an empty table, with no first connection
    // to dereference below.
    ASSERT_LT(database.GetSlotBegin(connections), database.GetSlotEnd(connections));
    const CConnection& someConnection = *database.GetConnection(database.GetSlotBegin(connections));
    const CComponentItem* somePipe = nullptr;
    int rows = 0;
    CDrillString string;
    for (int slot = 0; slot < database.GetSlotCount(); ++slot) {
        const std::int32_t kind = database.GetSlotKind(slot);
        // Connections are not component records and cannot form a section alone; they get their
        // turn after this loop.
        if (kind == kConnectionKind) {
            continue;
        }
        for (int i = database.GetSlotBegin(slot); i < database.GetSlotEnd(slot); ++i) {
            ASSERT_TRUE(string.AddSection(*database.GetRecord(i), someConnection, 1, kind,
                                          database.GetSlotTitle(slot)));
            // Keeps the last drill pipe seen, as the carrier for the connection rows.
            somePipe = kind == DrillPipe ? database.GetRecord(i) : somePipe;
            ++rows;
        }
    }
    ASSERT_NE(somePipe, nullptr);
    for (int i = database.GetSlotBegin(connections); i < database.GetSlotEnd(connections); ++i) {
        ASSERT_TRUE(
            string.AddSection(*somePipe, *database.GetConnection(i), 1, DrillPipe, "Drill Pipe"));
        ++rows;
    }
    // Guards against a pass that proves nothing because the tables loaded almost empty.
    EXPECT_GT(rows, 100);
    const auto problem = FindStringValueProblem(string);
    // gtest evaluates the streamed text only when the check fails, so the problem is dereferenced
    // only when there is one.
    EXPECT_FALSE(problem) << DescribeProblem(*problem, string);
}

TEST(PhysicalBounds, EveryExampleJobIsInside) {
#ifndef ZAL_EXAMPLES_DIR
    GTEST_SKIP() << "the example jobs are not built";
#else
    zaltest::TempFolder folder("example-bounds");
    int examples = 0;
    // The folder's order is unspecified, so no job may depend on another; each gets a fresh
    // harness, and the trace names the file that failed.
    for (const auto& entry : fs::directory_iterator(ZAL_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".da") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++examples;
        zaltest::JobHarness h(folder.Path());
        ASSERT_TRUE(h.job.LoadAssemblyFile(entry.path()).IsOk());
        const auto problem = FindJobValueProblem(h.job.GetDrillString(), h.job.GetDrillingParams(),
                                                 h.job.lockUpLoad, h.job.lockDownLoad);
        EXPECT_FALSE(problem) << DescribeProblem(*problem, h.job.GetDrillString());
    }
    // Without this the test would pass on a folder that holds no .da file.
    EXPECT_GT(examples, 0);
#endif
}

}  // namespace
