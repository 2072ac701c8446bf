// The sane ranges of the job's numbers: their ends, how messages state them, and that every
// shipped table row and every example job lies inside them.

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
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

// Ranges include both ends. NaN needs its own row because it compares false with everything: a
// check that only asked whether the value is too low or too high would let it through.
TEST(PhysicalBounds, BothEndsAreSaneAndNothingNonFiniteIs) {
    struct Case {
        Quantity quantity;
        double value;
        bool sane;
    };
    // Hole types start at 1, so 0 is refused there although it is sane for a diameter. A piece
    // length in inches ends at 1200, the 100 ft limit of PieceLength times 12.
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

TEST(PhysicalBounds, EveryRangeHoldsItsEndsAndNothingOneStepBeyond) {
    // The table as the header documents it, one row per quantity.
    struct Row {
        Quantity quantity;
        double lowest;
        double highest;
        const char* unit;
    };
    const Row rows[] = {
        {Quantity::Diameter, 0, 60, "in"},        {Quantity::WeightPerFoot, 0, 2000, "lb/ft"},
        {Quantity::PieceLength, 0, 100, "ft"},    {Quantity::PieceLengthInches, 0, 1200, "in"},
        {Quantity::PieceWeight, 0, 200000, "lb"}, {Quantity::JointsPerSection, 0, 5000, ""},
        {Quantity::SectionCount, 0, 1000, ""},    {Quantity::MudWeight, 0, 25, "lb/gal"},
        {Quantity::Angle, 0, 90, "deg"},          {Quantity::BuildRate, 0, 100, "deg/100 ft"},
        {Quantity::Depth, 0, 60000, "ft"},        {Quantity::Load, 0, 5000000, "lb"},
        {Quantity::Pressure, 0, 30000, "psi"},    {Quantity::HoleType, 1, 3, ""},
        {Quantity::DogLegFlag, 0, 1, ""},
    };
    // Catches a quantity added to the enumeration without a row here. It relies on DogLegFlag
    // being the last enumerator and on numbering from zero: 14 + 1 makes the 15 rows. A quantity
    // appended after DogLegFlag needs this line changed as well.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(Quantity::DogLegFlag) + 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(RangeText(row.quantity));
        const PhysicalRange range = RangeOf(row.quantity);
        EXPECT_EQ(range.lowest, row.lowest);
        EXPECT_EQ(range.highest, row.highest);
        EXPECT_STREQ(range.unit, row.unit);
        EXPECT_TRUE(IsSane(row.quantity, row.lowest));
        EXPECT_TRUE(IsSane(row.quantity, row.highest));
        // nextafter gives the neighbouring double, about 7e-15 above 60, so even a tiny tolerance
        // in IsSane fails here. Below a lowest of 0 it gives the smallest negative number.
        EXPECT_FALSE(IsSane(row.quantity, std::nextafter(row.lowest, -kInfinity)));
        EXPECT_FALSE(IsSane(row.quantity, std::nextafter(row.highest, kInfinity)));
    }
}

// Large limits are written out in full, not as 5e+06, and a quantity without a unit leaves no
// trailing space. A huge value goes to scientific notation instead of some three hundred digits,
// and a value that is not finite is named in words without its unit.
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
    // A missing slot becomes -1, which the next assertion stops before it is used as an index.
    const int connections = database.FindSlot(kConnectionKind).value_or(-1);
    ASSERT_GE(connections, 0);
    // The first connection is dereferenced just below, so the table must hold at least one.
    ASSERT_LT(database.GetSlotBegin(connections), database.GetSlotEnd(connections));
    const CConnection& someConnection = *database.GetConnection(database.GetSlotBegin(connections));
    const CComponentItem* somePipe = nullptr;
    int rows = 0;
    // One string collects all the sections and is checked once at the end, so the problem found
    // has to be described with this string.
    CDrillString string;
    for (int slot = 0; slot < database.GetSlotCount(); ++slot) {
        const std::int32_t kind = database.GetSlotKind(slot);
        // Connection rows are not sections of their own; the second loop tries them out below a
        // pipe.
        if (kind == kConnectionKind) {
            continue;
        }
        for (int i = database.GetSlotBegin(slot); i < database.GetSlotEnd(slot); ++i) {
            // A section that was refused would escape the check at the end, so a refusal ends the
            // test.
            ASSERT_TRUE(string.AddSection(*database.GetRecord(i), someConnection, 1, kind,
                                          database.GetSlotTitle(slot)));
            // Keeps the last drill pipe row met, which then carries each connection in the second
            // loop.
            somePipe = kind == DrillPipe ? database.GetRecord(i) : somePipe;
            ++rows;
        }
    }
    ASSERT_NE(somePipe, nullptr);
    // Here the pipe stays fixed and the connection varies, the reverse of the loop above.
    for (int i = database.GetSlotBegin(connections); i < database.GetSlotEnd(connections); ++i) {
        ASSERT_TRUE(
            string.AddSection(*somePipe, *database.GetConnection(i), 1, DrillPipe, "Drill Pipe"));
        ++rows;
    }
    // Without a floor on the row count, tables that loaded almost empty would pass with nothing
    // checked.
    EXPECT_GT(rows, 100);
    const auto problem = FindStringValueProblem(string);
    // The message is built only when the expectation fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(problem) << DescribeProblem(*problem, string);
}

TEST(PhysicalBounds, EveryExampleJobIsInside) {
#ifndef ZAL_EXAMPLES_DIR
    GTEST_SKIP() << "the example jobs are not built";
#else
    zaltest::TempFolder folder("example-bounds");
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(ZAL_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".da") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++examples;
        // A new harness for each file keeps values of one example from carrying over into the
        // next.
        zaltest::JobHarness h(folder.Path());
        ASSERT_TRUE(h.job.LoadAssemblyFile(entry.path()).IsOk());
        // The lock loads are members of the job, outside the drill string and the parameters, so
        // they are handed over separately.
        const auto problem = FindJobValueProblem(h.job.GetDrillString(), h.job.GetDrillingParams(),
                                                 h.job.lockUpLoad, h.job.lockDownLoad);
        EXPECT_FALSE(problem) << DescribeProblem(*problem, h.job.GetDrillString());
    }
    // A folder without .da files would otherwise pass without checking a job.
    EXPECT_GT(examples, 0);
#endif
}

}  // namespace
