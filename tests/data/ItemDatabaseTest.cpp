/*
 * Checks how CItemDatabase reads the item tables into slots and records, and how its insertions
 * and deletions rewrite the table files. Most tests put bytes or a fixture into a temporary Data
 * folder, load a database from it, call one operation and compare the whole file afterwards.
 * Positions run on through all loaded tables, so a record's position depends on the tables before
 * it. A rewrite is refused once the file no longer has as many lines as were loaded, which is why
 * successive changes to one table each start from a fresh load. The last tests turn to the shipped
 * tables.
 */
#include "data/ItemDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InchFraction.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/BitItem.h"
#include "model/Connection.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/MotorItem.h"
#include "model/PipeItem.h"
#include "model/ShockToolItem.h"
#include "support/FileBytes.h"

namespace fs = std::filesystem;

namespace {

// Fixtures are only read or copied from here; the rewrites work on the copies.
const fs::path kFixtures = fs::path(ZAL_TEST_DATA_DIR) / "tables";

// The installation whose tables the shipped-table tests check: the source's own, or the one
// ZAL_CHECKED_INSTALL names (tests/scripts/table-script.py points it at the tables that
// scripts/make-tables.py writes, to check them against the program).
fs::path CheckedInstall() {
    // A variable that is set but empty counts as not set, so the source's own installation is used
    // then as well.
    const char* other = std::getenv("ZAL_CHECKED_INSTALL");
    return other != nullptr && *other != '\0' ? fs::path(other)
                                              : fs::path(ZAL_SOURCE_DIR) / "install";
}

// Must equal the first line of the pipe fixtures: a rewrite keeps the header, and the tests
// compare whole files with this text in front.
const std::string kPipeHeader = "Name,OD (in),Weight (lb/ft)";
// The length column is in inches here although AddToolEntry takes feet, so 5 ft must appear as
// 60.00 in these tables. The CRLF fixture has to begin with this header too.
const std::string kGaugeHeader = "Name,Gauge (in),ID (in),Length (in),Weight (lb)";
const std::string kToolHeader = "Name,OD (in),ID (in),Length (ft),Weight (lb)";

using zaltest::ReadBytes;
using zaltest::WriteBytes;

// Only for kinds that have a table, as the pointer from FindTable is used unchecked.
std::string FileOf(std::int32_t kind) {
    return CItemDatabase::FindTable(kind)->fileName;
}

// Every test works in a fresh installation folder of its own under the system's temp folder.
class ItemDatabaseTest : public ::testing::Test {
  public:
    // Two random numbers in the name keep tests that run at the same time out of each other's
    // folders. Data starts out empty, so a test sees no tables but those it puts there.
    void SetUp() override {
        std::random_device random;
        install_ = fs::temp_directory_path() /
                   ("zal-items-" + std::to_string(random()) + "-" + std::to_string(random()));
        fs::create_directories(install_ / "Data");
    }
    // With an error_code, remove_all does not throw for a file system error, so a folder that
    // cannot be removed does not fail the test.
    void TearDown() override {
        std::error_code error;
        fs::remove_all(install_, error);
    }

    // Gives the path whether or not the file exists; some tests remove the table or put a folder
    // in its place.
    fs::path Table(std::int32_t kind) const { return install_ / "Data" / FileOf(kind); }
    // No file of the Data folder other than a table: no temporary file was left behind.
    bool OnlyTables() const {
        for (const auto& entry : fs::directory_iterator(install_ / "Data")) {
            const std::string name = entry.path().filename().string();
            const auto& tables = CItemDatabase::Tables();
            // Only names are compared. A folder that bears a table's name therefore passes, which
            // the test of failed rewrites needs.
            if (std::none_of(tables.begin(), tables.end(),
                             [&name](const auto& table) { return name == table.fileName; })) {
                return false;
            }
        }
        return true;
    }
    // Replaces a table that is already there, which tests use to change a file behind a loaded
    // database.
    void Put(std::int32_t kind, const std::string& bytes) const { WriteBytes(Table(kind), bytes); }
    void PutFixture(std::int32_t kind, const std::string& fixture) const {
        // Without overwrite_existing, copy_file reports an error when the table is already there.
        fs::copy_file(kFixtures / fixture, Table(kind), fs::copy_options::overwrite_existing);
    }
    std::string Get(std::int32_t kind) const { return ReadBytes(Table(kind)); }
    // A fresh database over the folder, as the job loads one after every change.
    std::unique_ptr<CItemDatabase> Load() const {
        // A test puts only the tables it needs. The absent ones get no slot, so tests look up a
        // slot with FindSlot or count on the few tables they have put.
        auto db = std::make_unique<CItemDatabase>();
        db->LoadTables(install_);
        return db;
    }

    // Public like the rest of the fixture, because the functions that break a table in the test of
    // failed rewrites reach it through a reference to this class. Protected members would be out
    // of their reach there.
    fs::path install_;
};

// The record at a position as the class the test expects. A position without a record or with one
// of another class is reported as a failure, and the caller goes on with a default record instead
// of a null pointer. EXPECT is used because ASSERT needs a function that returns void, and the
// default record is static because a reference to it leaves the function.
template <class T>
const T& RecordAt(const CItemDatabase& db, int position) {
    const auto* record = dynamic_cast<const T*>(db.GetRecord(position));
    EXPECT_NE(record, nullptr) << "position " << position;
    static const T empty;
    return record != nullptr ? *record : empty;
}

// ---- Loading --------------------------------------------------------------------------------

TEST_F(ItemDatabaseTest, SlotsFollowLoadOrderAndMissingTablesMoveTheRestUp) {
    // The list is in load order, so the index of a pair is the slot its table must get.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {DrillPipe, "Drill Pipe"},          {HeavyWeight, "Heavy Weight"},
        {DrillCollar, "Drill Collar"},      {MonelCollar, "Monel Collar"},
        {Stabilizer, "Stabilizer"},         {RollerReamer, "Roller Reamer"},
        {TaperBladeReamer, "Taper Reamer"}, {KeyseatWiper, "Keyseat Wiper"},
        {ShockTool, "Shock Tool"},          {MudMotor, "Mud Motor"},
        {MotorBuddy, "Motor Buddy"},        {BitBull, "Bit Bull"},
        {DrillingBit, "Drilling Bit"},      {UserItem, "User Defined"},
        {kConnectionKind, "Connection"},
    };
    for (const auto& [kind, title] : expected) {
        // A table with nothing but a header still counts as present and gets a slot.
        Put(kind, "header\n");
    }
    {
        CItemDatabase db;
        ASSERT_TRUE(db.LoadTables(install_));
        EXPECT_EQ(db.GetLastSlot(), 14);
        for (int slot = 0; slot < 15; ++slot) {
            EXPECT_EQ(db.GetSlotKind(slot), expected[slot].first) << slot;
            EXPECT_EQ(db.GetSlotTitle(slot), expected[slot].second) << slot;
        }
    }

    // Monel Collar was slot 3. Without it the eleven tables behind it move up by one, so
    // Stabilizer goes from 4 to 3 and the connections from 14 to 13.
    fs::remove(Table(MonelCollar));
    Put(DrillPipe, kPipeHeader + "\n5\" - 19.50 lb/ft,5.000,19.50\n");
    CItemDatabase db;
    ASSERT_TRUE(db.LoadTables(install_));
    EXPECT_EQ(db.GetLastSlot(), 13);
    EXPECT_EQ(db.GetSlotKind(2), DrillCollar);
    EXPECT_EQ(db.GetSlotKind(3), Stabilizer);
    EXPECT_EQ(db.GetSlotKind(13), kConnectionKind);
    // Slot 14 existed in the first half of the test and is now one past the last.
    EXPECT_EQ(db.GetSlotKind(14), 0);
    EXPECT_EQ(db.GetSlotTitle(14), "");
    EXPECT_EQ(db.GetSlotEnd(14), 0);
    EXPECT_EQ(db.FindSlot(kConnectionKind), std::optional<int>(13));
    EXPECT_EQ(db.FindSlot(MonelCollar), std::nullopt);
    // Every header-only table after the drill pipe has an empty range at position 1.
    EXPECT_EQ(db.GetSlotBegin(0), 0);
    // The end is exclusive: one row in the table makes the range from 0 up to 1.
    EXPECT_EQ(db.GetSlotEnd(0), 1);
    for (int slot = 1; slot <= 13; ++slot) {
        EXPECT_EQ(db.GetSlotBegin(slot), 1) << slot;
        EXPECT_EQ(db.GetSlotEnd(slot), 1) << slot;
    }
    // Out-of-range questions get empty answers.
    EXPECT_EQ(db.GetSlotKind(15), 0);
    EXPECT_EQ(db.GetSlotKind(-1), 0);
    // The only record is at position 0, so 1 is the first position past the end.
    EXPECT_EQ(db.GetRecord(1), nullptr);
    EXPECT_EQ(db.GetRecord(-1), nullptr);
}

// An empty Data folder makes LoadTables answer false, whereas a single missing table in the test
// above did not. The last slot of -1 lets a loop from 0 up to it run not even once.
TEST_F(ItemDatabaseTest, NoTablesAtAll) {
    CItemDatabase db;
    EXPECT_FALSE(db.LoadTables(install_));
    EXPECT_EQ(db.GetLastSlot(), -1);
    EXPECT_EQ(db.GetRecordCount(), 0);
    EXPECT_FALSE(db.LoadTable(install_, DrillPipe));
    EXPECT_FALSE(db.LoadTable(install_, 99));  // no such table
}

TEST_F(ItemDatabaseTest, LoadsEdgeCaseTables) {
    // The names are expected in order of position, and their number is the number of records the
    // table must give.
    struct Case {
        const char* fixture;
        std::int32_t kind;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"header_only.ztab", DrillPipe, {}},
        {"no_final_line_break.ztab", DrillPipe, {"4 1/2\" - 16.60 lb/ft", "5\" - 25.60 lb/ft"}},
        {"empty_lines.ztab",
         DrillPipe,
         {"4 1/2\" - 16.60 lb/ft", "5\" - 25.60 lb/ft", "5 1/2\" - 21.90 lb/ft"}},
        {"crlf.ztab", Stabilizer, {"8 1/2\" Gauge", "12 1/4\" Gauge"}},
        {"too_few_commas.ztab", Stabilizer, {"8 1/2\" Gauge", "Bare name"}},
        // A refused row is an entry all the same, with the record's constructed values.
        {"shock_refused_row.ztab", ShockTool, {"", "6 3/4\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Several cases use the same kind, so the table of the case before is cleared away first.
        fs::remove(Table(c.kind));
        PutFixture(c.kind, c.fixture);
        CItemDatabase db;
        ASSERT_TRUE(db.LoadTable(install_, c.kind));
        // Slots are numbered by what has been loaded, not by kind: a single table is slot 0 of its
        // database even if it is the shock tools.
        ASSERT_EQ(db.GetLastSlot(), 0);
        EXPECT_EQ(db.GetSlotKind(0), c.kind);
        ASSERT_EQ(db.GetSlotEnd(0), static_cast<int>(c.names.size()));
        for (int i = 0; i < db.GetSlotEnd(0); ++i) {
            EXPECT_EQ(db.GetRecord(i)->GetName(), c.names[static_cast<std::size_t>(i)]);
        }
    }
}

// One kind has one file, so the two versions of the table go to two kinds that share the record
// class CGaugeItem. The rows can then be compared in one database.
TEST_F(ItemDatabaseTest, CrlfTableGivesTheSameRecordsAsLf) {
    PutFixture(Stabilizer, "crlf.ztab");
    PutFixture(RollerReamer, "lf.ztab");
    const auto db = Load();
    const int crlf = db->GetSlotBegin(db->FindSlot(Stabilizer).value());
    const int lf = db->GetSlotBegin(db->FindSlot(RollerReamer).value());
    for (int i = 0; i < 2; ++i) {
        const auto& a = RecordAt<CGaugeItem>(*db, crlf + i);
        const auto& b = RecordAt<CGaugeItem>(*db, lf + i);
        EXPECT_EQ(a.GetFields(), b.GetFields());
        EXPECT_EQ(a.GetPieceWeight(), b.GetPieceWeight());
    }
    // The last field is where a carriage return would be left behind, as "1900" followed by one
    // more character.
    EXPECT_EQ(RecordAt<CGaugeItem>(*db, crlf + 1).GetFields()[4], "1900");
    // The variant is what still tells the two kinds apart when all their fields are equal.
    EXPECT_EQ(RecordAt<CGaugeItem>(*db, crlf).GetVariant(), 1);
    EXPECT_EQ(RecordAt<CGaugeItem>(*db, lf).GetVariant(), 2);
}

TEST_F(ItemDatabaseTest, ShortLinesGetEmptyFieldsAndTheLastFieldTakesTheRest) {
    PutFixture(Stabilizer, "too_few_commas.ztab");
    PutFixture(RollerReamer, "surplus_commas.ztab");
    // Positions run on over the three tables: the stabilizers take 0 and 1, the single roller
    // reamer 2 and the connection 3.
    Put(kConnectionKind, "Name,Min OD (in),Max OD (in)\nNC50,6.500,7.25,spare\n");
    const auto db = Load();
    const auto& partial = RecordAt<CGaugeItem>(*db, 0);
    // The line ends after the inside diameter. The two fields it lacks are empty texts, and their
    // numbers read as zero.
    EXPECT_EQ(partial.GetFields(),
              (std::vector<std::string>{"8 1/2\" Gauge", "8.500", "2.812", "", ""}));
    EXPECT_DOUBLE_EQ(partial.GetInsideDiameter(), 2.812);
    EXPECT_EQ(partial.GetPieceLength(), 0.0);
    EXPECT_EQ(partial.GetPieceWeight(), 0.0);
    const auto& bare = RecordAt<CGaugeItem>(*db, 1);
    EXPECT_EQ(bare.GetFields(), (std::vector<std::string>{"Bare name", "", "", "", ""}));
    EXPECT_EQ(bare.GetGaugeDiameter(), 0.0);

    const auto& surplus = RecordAt<CGaugeItem>(*db, 2);
    // A gauge line has five fields, so only the first four commas separate. The rest stays
    // together as text, and the weight is the number it begins with.
    EXPECT_EQ(surplus.GetFields()[4], "850,spare,text");
    EXPECT_EQ(surplus.GetPieceWeight(), 850.0);

    // Connections share the numbering of positions but not the access: GetRecord gives null for a
    // connection and GetConnection gives null for an item, so a caller has to know which kind the
    // slot holds.
    const CConnection* connection = db->GetConnection(3);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(db->GetRecord(3), nullptr);
    EXPECT_EQ(db->GetConnection(0), nullptr);
    EXPECT_EQ(connection->GetName(), "NC50");
    EXPECT_EQ(connection->GetMaxOD(), 7.25);
}

TEST_F(ItemDatabaseTest, LongLinesAreReadWhole) {
    // With the numbers the line is over 300 characters long. Had it been split, the table would
    // have more than two records and the positions behind it would be shifted.
    const std::string longName(300, 'x');
    Put(DrillPipe, kPipeHeader + "\n" + longName + ",5.000,19.50\n5\" - 25.60 lb/ft,5.000,25.60\n");
    auto db = Load();
    ASSERT_EQ(db->GetSlotEnd(0), 2);
    EXPECT_EQ(db->GetRecord(0)->GetName(), longName);
    EXPECT_DOUBLE_EQ(RecordAt<CPipeItem>(*db, 0).GetNominalWeight(), 19.5);

    // Deleting the other row makes the program copy the long line, which must come through the
    // rewrite uncut.
    ASSERT_TRUE(db->DeleteEntry(install_, DrillPipe, 1));
    EXPECT_EQ(Get(DrillPipe), kPipeHeader + "\n" + longName + ",5.000,19.50\n");
}

// ---- Insertion ------------------------------------------------------------------------------

TEST_F(ItemDatabaseTest, PipeGoesInSortedPositionAndADuplicateKeyIsDropped) {
    // The rows are ordered by outside diameter and then by weight: 5.000 with 19.50 belongs behind
    // 4.500 and in front of 5.000 with 25.60.
    PutFixture(DrillPipe, "pipe_sorted.ztab");
    const std::string expected = kPipeHeader +
                                 "\n4 1/2\" - 16.60 lb/ft,4.500,16.60"
                                 "\n5\" - 19.50 lb/ft,5.000,19.50"
                                 "\n5\" - 25.60 lb/ft,5.000,25.60"
                                 "\n5 1/2\" - 21.90 lb/ft,5.500,21.90\n";
    ASSERT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "5\" - 19.50 lb/ft", 5.0, 19.5));
    EXPECT_EQ(Get(DrillPipe), expected);
    // The same key again, and under another name: dropped, still answered true.
    EXPECT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "5\" - 19.50 lb/ft", 5.0, 19.5));
    // The name is no part of the key for pipes, so a new name with the same two numbers adds
    // nothing. A caller cannot tell from the answer whether a row was written.
    EXPECT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "Another name", 5.0, 19.5));
    EXPECT_EQ(Get(DrillPipe), expected);
    EXPECT_TRUE(OnlyTables());
}

TEST_F(ItemDatabaseTest, KeysCompareAllDecimalsOfTheNewValues) {
    Put(DrillPipe, kPipeHeader + "\nA,5.000,19.50\n");
    // Both are written as 5.000 but one sorts before and one after the existing line.
    ASSERT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "Above", 5.0004, 19.5));
    // 4.9996 is compared with two lines that both read back as 5.000, the one named Above among
    // them, so it goes in front of both.
    ASSERT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "Below", 4.9996, 19.5));
    EXPECT_EQ(Get(DrillPipe),
              kPipeHeader + "\nBelow,5.000,19.50\nA,5.000,19.50\nAbove,5.000,19.50\n");
}

TEST_F(ItemDatabaseTest, EachInsertionWritesItsLineFormat) {
    // Each case pairs an insertion with the one line it must write, so units and decimals are
    // fixed per kind.
    struct Case {
        const char* what;
        std::int32_t kind;
        std::function<bool(CItemDatabase&, const fs::path&)> add;
        std::string line;
    };
    // Diameters get three decimals, lengths two and the weight of a piece none. For stabilizers
    // and mud motors the feet are multiplied by 12, so 5 ft becomes 60.00 and 28 ft becomes
    // 336.00, while the other kinds keep the length as given.
    const Case cases[] = {
        {"pipe", HeavyWeight,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddPipeEntry(f, HeavyWeight, "5\" - 49.30 lb/ft", 5.0, 49.3);
         },
         "5\" - 49.30 lb/ft,5.000,49.30"},
        {"stabilizer: feet become inches", Stabilizer,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddToolEntry(f, Stabilizer, "8 1/2\" Gauge", 8.5, 2.5, 5.0, 850.0);
         },
         "8 1/2\" Gauge,8.500,2.500,60.00,850"},
        {"mud motor: feet become inches", MudMotor,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddToolEntry(f, MudMotor, "6 3/4\"", 6.75, 2.0, 28.0, 3200.0);
         },
         "6 3/4\",6.750,2.000,336.00,3200"},
        {"motor buddy: feet stay feet", MotorBuddy,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddToolEntry(f, MotorBuddy, "6 3/4\"", 6.75, 2.5, 5.0, 350.0);
         },
         "6 3/4\",6.750,2.500,5.00,350"},
        {"shock tool: feet stay feet", ShockTool,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddToolEntry(f, ShockTool, "8\"", 8.0, 3.0, 15.0, 2400.0);
         },
         "8\",8.000,3.000,15.00,2400"},
        {"user item", UserItem,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddUserEntry(f, "Float Sub 6 1/2", 6.5, 2.25, 3.0, 300.0);
         },
         "Float Sub 6 1/2,6.500,2.250,3.00,300"},
        {"bit", DrillingBit,
         [](CItemDatabase& db, const fs::path& f) {
             return db.AddBitEntry(f, DrillingBit, "8 1/2\" Hole", 8.5, 12.5, 88.0);
         },
         "8 1/2\" Hole,8.500,12.50,88"},
        {"connection", kConnectionKind,
         [](CItemDatabase& db, const fs::path& f) {
             // The two diameters are written differently: the smaller with three decimals, the
             // larger with two.
             return db.AddConnectionEntry(f, kConnectionKind, "NC50", 6.5, 7.25);
         },
         "NC50,6.500,7.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A header-only table: the new line follows the header unchanged.
        Put(c.kind, "Some header, with commas\n");
        // The database from Load is a temporary that lives until the end of the whole statement,
        // so the reference handed to the function stays valid during the call. The repeated
        // insertion below needs a load of its own to know the new line.
        ASSERT_TRUE(c.add(*Load(), install_));
        EXPECT_EQ(Get(c.kind), "Some header, with commas\n" + c.line + "\n");
        // The same entry again is a duplicate, which shows the key read back from the line
        // (lengths in inches included) equals the entry's own.
        ASSERT_TRUE(c.add(*Load(), install_));
        EXPECT_EQ(Get(c.kind), "Some header, with commas\n" + c.line + "\n");
    }
}

TEST_F(ItemDatabaseTest, ToolKeysCompareFieldByField) {
    // A is shorter but heavier than B, so the rows are in order by length and not by weight.
    Put(Stabilizer, kGaugeHeader + "\nA,8.500,2.500,60.00,850\nB,8.500,2.500,72.00,800\n");
    // Equal gauge and ID: the length decides (5.5 ft lies between 5 ft and 6 ft).
    ASSERT_TRUE(Load()->AddToolEntry(install_, Stabilizer, "C", 8.5, 2.5, 5.5, 900.0));
    // 5.5 ft is written as 66.00 and stands between 60.00 and 72.00, although its weight of 900 is
    // the greatest of the three. The weight has no say while the length differs.
    EXPECT_EQ(Get(Stabilizer), kGaugeHeader +
                                   "\nA,8.500,2.500,60.00,850\nC,8.500,2.500,66.00,900"
                                   "\nB,8.500,2.500,72.00,800\n");
}

TEST_F(ItemDatabaseTest, ConnectionNamesSortByteWiseAndCaseSensitively) {
    Put(kConnectionKind, "Name,Min OD (in),Max OD (in)\nNC50,6.500,7.25\n");
    // Capital letters have smaller byte values than small ones, so "nc50" follows "NC50" and is an
    // entry of its own, not a duplicate.
    ASSERT_TRUE(Load()->AddConnectionEntry(install_, kConnectionKind, "nc50", 6.5, 7.25));
    ASSERT_TRUE(Load()->AddConnectionEntry(install_, kConnectionKind, "NC46", 6.0, 6.75));
    // The name is the same as in the existing line, so the smaller diameter decides: 6.0 goes in
    // front of 6.5.
    ASSERT_TRUE(Load()->AddConnectionEntry(install_, kConnectionKind, "NC50", 6.0, 7.25));
    // A byte above 127 sorts after every ASCII letter.
    ASSERT_TRUE(Load()->AddConnectionEntry(install_, kConnectionKind, "\xC4N", 6.0, 7.0));
    // Equal in name and both diameters, so this one is dropped and the expected table has five
    // rows, not six.
    ASSERT_TRUE(Load()->AddConnectionEntry(install_, kConnectionKind, "NC50", 6.5, 7.25));
    EXPECT_EQ(Get(kConnectionKind),
              "Name,Min OD (in),Max OD (in)\nNC46,6.000,6.75\nNC50,6.000,7.25\nNC50,6.500,7.25"
              "\nnc50,6.500,7.25\n\xC4N,6.000,7.00\n");
}

TEST_F(ItemDatabaseTest, InsertionAfterALastLineWithoutBreakIsWellFormed) {
    PutFixture(DrillPipe, "no_final_line_break.ztab");
    // The largest diameter goes to the end, right behind the line that has no break. Without a
    // break added in between, the new row would run into that line.
    ASSERT_TRUE(Load()->AddPipeEntry(install_, DrillPipe, "6\"", 6.0, 30.0));
    EXPECT_EQ(Get(DrillPipe), kPipeHeader +
                                  "\n4 1/2\" - 16.60 lb/ft,4.500,16.60"
                                  "\n5\" - 25.60 lb/ft,5.000,25.60\n6\",6.000,30.00\n");
}

TEST_F(ItemDatabaseTest, RewriteDropsEmptyLinesAndNormalisesLineBreaks) {
    PutFixture(DrillPipe, "empty_lines.ztab");
    PutFixture(Stabilizer, "crlf.ztab");
    // One database serves both changes because they concern different tables.
    auto db = Load();
    // The second record is the second data line, whatever empty lines lie before it.
    ASSERT_TRUE(db->DeleteEntry(install_, DrillPipe, 1));
    // The row that goes is 5" with 25.60, the second record. The empty lines of the file go with
    // it, as a rewrite writes only the header and the rows.
    EXPECT_EQ(Get(DrillPipe), kPipeHeader +
                                  "\n4 1/2\" - 16.60 lb/ft,4.500,16.60"
                                  "\n5 1/2\" - 21.90 lb/ft,5.500,21.90\n");
    ASSERT_TRUE(
        db->AddToolEntry(install_, Stabilizer, "9 7/8\" Gauge", 9.875, 2.8125, 7.0, 1175.0));
    // Rows are ordered by number and not by text: 9.875 stands before 12.250, though "1" sorts
    // before "9". The length of 7 ft becomes 84.00, and 2.8125, exactly half way, is written as
    // 2.812. The old lines have lost their carriage returns.
    EXPECT_EQ(Get(Stabilizer), kGaugeHeader +
                                   "\n8 1/2\" Gauge,8.500,2.812,78.00,850"
                                   "\n9 7/8\" Gauge,9.875,2.812,84.00,1175"
                                   "\n12 1/4\" Gauge,12.250,3.000,92.00,1900\n");
}

// ---- Deletion -------------------------------------------------------------------------------

TEST_F(ItemDatabaseTest, DeletionGoesByPositionInTheKindsSlot) {
    Put(DrillPipe, kPipeHeader + "\nA,5.000,19.50\n");
    Put(DrillingBit, "Bits\nSame,8.500,12.50,88\nSame,8.500,12.50,88\nOther,9.875,13.50,130\n");
    auto db = Load();
    // The one drill pipe takes position 0, so the three bits lie at 1 to 3.
    const int bits = db->GetSlotBegin(db->FindSlot(DrillingBit).value());
    ASSERT_EQ(bits, 1);
    // Positions outside the kind's slot delete nothing.
    for (int position : {-1, 0, 4, 99}) {
        EXPECT_FALSE(db->DeleteEntry(install_, DrillingBit, position)) << position;
    }
    EXPECT_EQ(Get(DrillPipe), kPipeHeader + "\nA,5.000,19.50\n");
    // Of two identical lines only the one at the position goes.
    ASSERT_TRUE(db->DeleteEntry(install_, DrillingBit, bits + 1));
    // The two rows are alike, so deleting by content could have taken both; one of them must
    // remain.
    EXPECT_EQ(Get(DrillingBit), "Bits\nSame,8.500,12.50,88\nOther,9.875,13.50,130\n");

    // Deleting the only entry leaves the header alone.
    ASSERT_TRUE(Load()->DeleteEntry(install_, DrillPipe, 0));
    // The header keeps its line break, so a later insertion can follow it directly.
    EXPECT_EQ(Get(DrillPipe), kPipeHeader + "\n");
    // The table is empty but still has its slot, with the end at 0.
    EXPECT_EQ(Load()->GetSlotEnd(0), 0);
}

// ---- Refusals and failed rewrites -----------------------------------------------------------

TEST_F(ItemDatabaseTest, TextsThatTheLineFormatCannotHoldAreRefused) {
    const std::string pipes = ReadBytes(kFixtures / "pipe_sorted.ztab");
    const std::string connections = "Name,Min OD (in),Max OD (in)\nNC50,6.500,7.25\n";
    Put(DrillPipe, pipes);
    Put(kConnectionKind, connections);
    const auto db = Load();
    // A comma would shift the fields behind it, and a line break or carriage return would split
    // the row, so the name could not be read back as it was given.
    for (const char* text : {"5\", 19.50", "line\nbreak", "carriage\rreturn", ","}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(db->AddPipeEntry(install_, DrillPipe, text, 5.0, 19.5));
        EXPECT_FALSE(db->AddConnectionEntry(install_, kConnectionKind, text, 6.0, 7.0));
    }
    EXPECT_EQ(Get(DrillPipe), pipes);
    EXPECT_EQ(Get(kConnectionKind), connections);
    // A refusal must leave no temporary file either.
    EXPECT_TRUE(OnlyTables());
}

TEST_F(ItemDatabaseTest, InsertionsRefuseKindsTheyDoNotServe) {
    Put(DrillPipe, kPipeHeader + "\n");
    Put(Stabilizer, kGaugeHeader + "\n");
    const auto db = Load();
    // Each insertion writes the line format of certain kinds and turns the others away, since a
    // row in the wrong format would be misread at the next load.
    EXPECT_FALSE(db->AddPipeEntry(install_, Stabilizer, "x", 5.0, 19.5));
    EXPECT_FALSE(db->AddToolEntry(install_, DrillPipe, "x", 8.5, 2.5, 5.0, 800.0));
    // User items take the same values as tools but go through AddUserEntry, which needs no kind.
    EXPECT_FALSE(db->AddToolEntry(install_, UserItem, "x", 8.5, 2.5, 5.0, 800.0));
    EXPECT_FALSE(db->AddBitEntry(install_, Stabilizer, "x", 8.5, 12.0, 80.0));
    EXPECT_FALSE(db->AddConnectionEntry(install_, DrillPipe, "x", 6.0, 7.0));
    EXPECT_EQ(Get(DrillPipe), kPipeHeader + "\n");
    EXPECT_EQ(Get(Stabilizer), kGaugeHeader + "\n");

    // A table that appeared after loading has no slot; its lines cannot be matched to records.
    Put(DrillingBit, "Bits\nA,8.500,12.50,88\n");
    // The database was loaded before the file was there, so both operations answer false and the
    // file keeps its bytes.
    EXPECT_FALSE(db->AddBitEntry(install_, DrillingBit, "B", 6.0, 9.5, 38.0));
    EXPECT_FALSE(db->DeleteEntry(install_, DrillingBit, 0));
    EXPECT_EQ(Get(DrillingBit), "Bits\nA,8.500,12.50,88\n");
}

TEST_F(ItemDatabaseTest, FailedRewritesLeaveTheTableAsItWas) {
    const std::string original = ReadBytes(kFixtures / "empty_lines.ztab");
    struct Case {
        const char* what;
        // Called between loading and rewriting, so that the database knows a table which the
        // folder no longer has in that form.
        std::function<void(ItemDatabaseTest&)> breakIt;
    };
    const Case cases[] = {
        {"the table is gone", [](ItemDatabaseTest& t) { fs::remove(t.Table(DrillPipe)); }},
        {"the table is a folder now",
         [](ItemDatabaseTest& t) {
             // The file has to go first, as no folder can be created under a name that is taken by
             // a file.
             fs::remove(t.Table(DrillPipe));
             fs::create_directory(t.Table(DrillPipe));
         }},
        {"the table has fewer lines than were loaded",
         [](ItemDatabaseTest& t) { t.Put(DrillPipe, kPipeHeader + "\nA,4.500,16.60\n"); }},
        // Another copy of the program added a line since this one loaded the table.
        {"the table has more lines than were loaded",
         [](ItemDatabaseTest& t) {
             // Goes through a second database loaded from the same folder, so the row is really
             // written while the first one still counts the old lines. Its key is larger than
             // those of the fixture and is not dropped as a duplicate.
             ASSERT_TRUE(t.Load()->AddPipeEntry(t.install_, DrillPipe, "Z", 9.0, 90.0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Operation 0 is an insertion and 1 a deletion. Each starts from the restored table and a
        // new database, because breaking the table is part of every round.
        for (int operation = 0; operation < 2; ++operation) {
            std::error_code error;
            // The round before may have left a folder in the table's place, which writing a file
            // would not replace. A table that is not there is no error here.
            fs::remove_all(Table(DrillPipe), error);
            Put(DrillPipe, original);
            const auto db = Load();
            c.breakIt(*this);
            // Taken after the table was broken, since that is the state the refused rewrite must
            // keep. The empty text stands for a table that is gone or is a folder, neither of
            // which can be read as a file.
            const std::string before = fs::is_regular_file(Table(DrillPipe)) ? Get(DrillPipe) : "";
            const bool answer = operation == 0
                                    ? db->AddPipeEntry(install_, DrillPipe, "N", 5.0, 19.5)
                                    : db->DeleteEntry(install_, DrillPipe, 0);
            EXPECT_FALSE(answer) << "operation " << operation;
            EXPECT_EQ(fs::is_regular_file(Table(DrillPipe)) ? Get(DrillPipe) : "", before);
            EXPECT_TRUE(OnlyTables());
        }
    }
}

// ---- The shipped tables ---------------------------------------------------------------------

TEST(ShippedTables, LoadCompletelyWithValidNamedRecords) {
    // These are lower bounds, so the tables may grow without a change here. A kind without an
    // entry makes at() throw, so a new table needs a line of its own.
    const std::map<std::int32_t, int> minimumCount = {
        {DrillPipe, 15},   {HeavyWeight, 6},  {DrillCollar, 20},     {MonelCollar, 6},
        {Stabilizer, 8},   {RollerReamer, 8}, {TaperBladeReamer, 8}, {KeyseatWiper, 8},
        {ShockTool, 6},    {MudMotor, 8},     {MotorBuddy, 4},       {BitBull, 8},
        {DrillingBit, 12}, {UserItem, 3},     {kConnectionKind, 20},
    };
    CItemDatabase db;
    ASSERT_TRUE(db.LoadTables(CheckedInstall()));
    ASSERT_EQ(db.GetLastSlot(), 14);
    for (int slot = 0; slot < 15; ++slot) {
        const std::int32_t kind = db.GetSlotKind(slot);
        SCOPED_TRACE(db.GetSlotTitle(slot));
        // Slot and table index agree only because none of the tables is missing, which the check
        // of the last slot has made certain.
        ASSERT_EQ(kind, CItemDatabase::Tables()[static_cast<std::size_t>(slot)].kind);
        EXPECT_GE(db.GetSlotEnd(slot) - db.GetSlotBegin(slot), minimumCount.at(kind));
        for (int i = db.GetSlotBegin(slot); i < db.GetSlotEnd(slot); ++i) {
            // GetRecord has nothing to give for connections, so they are checked through
            // GetConnection and skip the rest.
            if (kind == kConnectionKind) {
                const CConnection* c = db.GetConnection(i);
                ASSERT_NE(c, nullptr);
                EXPECT_FALSE(c->GetName().empty());
                EXPECT_GT(c->GetMinOD(), 0.0);
                EXPECT_GT(c->GetMaxOD(), c->GetMinOD()) << c->GetName();
                continue;
            }
            const CComponentItem* record = db.GetRecord(i);
            ASSERT_NE(record, nullptr);
            const std::string name = record->GetName();
            if (const auto* pipe = dynamic_cast<const CPipeItem*>(record)) {
                EXPECT_GT(pipe->GetNominalWeight(), 0.0);
                // The pipe tables have no column for the inside diameter, so this is no value
                // taken from the row. A diameter and weight that do not go together can show up
                // here.
                EXPECT_TRUE(std::isfinite(pipe->GetInsideDiameter())) << name;
                EXPECT_GT(pipe->GetInsideDiameter(), 0.0) << name;
                // The name must follow from the numbers: 5.0 and 19.5 give 5" - 19.50 lb/ft. A row
                // whose name and values have drifted apart fails.
                EXPECT_EQ(name, FormatInchFraction(
                                    pipe->GetOutsideDiameter(),
                                    zal::Format(" - %.2f lb/ft", pipe->GetNominalWeight())));
            } else if (const auto* gauge = dynamic_cast<const CGaugeItem*>(record)) {
                EXPECT_GT(gauge->GetInsideDiameter(), 0.0) << name;
                // The bore must be smaller than the gauge, which also catches two swapped columns.
                EXPECT_LT(gauge->GetInsideDiameter(), gauge->GetGaugeDiameter()) << name;
                EXPECT_GT(gauge->GetPieceLength(), 0.0) << name;
                EXPECT_GT(gauge->GetPieceWeight(), 0.0) << name;
                EXPECT_EQ(name, FormatInchFraction(gauge->GetGaugeDiameter(), " Gauge"));
            } else if (const auto* shock = dynamic_cast<const CShockToolItem*>(record)) {
                EXPECT_GT(shock->GetOutsideDiameter(), 0.0) << name;  // zero when refused
                EXPECT_EQ(name, FormatInchFraction(shock->GetOutsideDiameter()));
            } else if (const auto* motor = dynamic_cast<const CMotorItem*>(record)) {
                EXPECT_GT(motor->GetOutsideDiameter(), 0.0) << name;  // zero when refused
                // User items are motor records as well, but their names are free text, such as
                // "Float Sub 6 1/2", and follow no rule.
                if (kind != UserItem) {
                    EXPECT_EQ(name, FormatInchFraction(motor->GetOutsideDiameter()));
                }
            } else if (const auto* bit = dynamic_cast<const CBitItem*>(record)) {
                EXPECT_GT(bit->GetPieceLength(), 0.0) << name;
                EXPECT_GT(bit->GetPieceWeight(), 0.0) << name;
                EXPECT_EQ(name, FormatInchFraction(bit->GetHoleSize(), " Hole"));
            } else {
                // A record class that none of the branches knows fails the test instead of passing
                // unchecked.
                ADD_FAILURE() << "record of an unexpected class: " << name;
            }
        }
    }
}

// The shipped tables read as if the program had written them: inserting their entries one by
// one, last first, into header-only copies gives the same bytes.
TEST_F(ItemDatabaseTest, ShippedTablesAreWhatTheInsertionsWrite) {
    for (const auto& table : CItemDatabase::Tables()) {
        const std::string shipped = ReadBytes((CheckedInstall() / "Data") / table.fileName);
        // Keeps the first line together with its break, which leaves a table that has a slot but
        // no records.
        Put(table.kind, shipped.substr(0, shipped.find('\n') + 1));
    }
    CItemDatabase source;
    // The source database is only read; all insertions go to the copies in the temporary folder.
    ASSERT_TRUE(source.LoadTables(CheckedInstall()));
    for (int slot = 0; slot <= source.GetLastSlot(); ++slot) {
        const std::int32_t kind = source.GetSlotKind(slot);
        SCOPED_TRACE(source.GetSlotTitle(slot));
        // Going backwards, each row has to be put in front of all those already written, so a
        // program that merely appended would give the reverse order. The index must be signed, as
        // it reaches -1 behind a slot that begins at 0.
        for (int i = source.GetSlotEnd(slot) - 1; i >= source.GetSlotBegin(slot); --i) {
            // Loaded anew for every row, because the file has gained a line and a database that
            // still counted the old ones would be refused.
            const auto db = Load();
            bool added = false;
            if (kind == kConnectionKind) {
                const CConnection* c = source.GetConnection(i);
                added = db->AddConnectionEntry(install_, kind, c->GetName(), c->GetMinOD(),
                                               c->GetMaxOD());
            } else if (const auto* pipe = dynamic_cast<const CPipeItem*>(source.GetRecord(i))) {
                added = db->AddPipeEntry(install_, kind, pipe->GetName(),
                                         pipe->GetOutsideDiameter(), pipe->GetNominalWeight());
            } else if (const auto* g = dynamic_cast<const CGaugeItem*>(source.GetRecord(i))) {
                // Gauge records keep the length in inches while AddToolEntry takes feet and
                // converts back: 60 is passed as 5 and written as 60.00 again.
                added = db->AddToolEntry(install_, kind, g->GetName(), g->GetGaugeDiameter(),
                                         g->GetInsideDiameter(), g->GetPieceLength() / FT_TO_IN,
                                         g->GetPieceWeight());
            } else if (const auto* s = dynamic_cast<const CShockToolItem*>(source.GetRecord(i))) {
                // Shock tools have their length in feet both in the table and in the record, so it
                // is passed on as it is.
                added = db->AddToolEntry(install_, kind, s->GetName(), s->GetOutsideDiameter(),
                                         s->GetInsideDiameter(), s->GetPieceLength(),
                                         s->GetPieceWeight());
            } else if (const auto* m = dynamic_cast<const CMotorItem*>(source.GetRecord(i))) {
                // Among the motor records only the mud motor has its length in inches: 336 becomes
                // 28 ft. Motor buddies and user items already have feet, and dividing them would
                // shorten the entry twelvefold.
                const double lengthFt =
                    kind == MudMotor ? m->GetPieceLength() / FT_TO_IN : m->GetPieceLength();
                added =
                    kind == UserItem
                        ? db->AddUserEntry(install_, m->GetName(), m->GetOutsideDiameter(),
                                           m->GetInsideDiameter(), lengthFt, m->GetPieceWeight())
                        : db->AddToolEntry(install_, kind, m->GetName(), m->GetOutsideDiameter(),
                                           m->GetInsideDiameter(), lengthFt, m->GetPieceWeight());
            } else if (const auto* b = dynamic_cast<const CBitItem*>(source.GetRecord(i))) {
                added = db->AddBitEntry(install_, kind, b->GetName(), b->GetHoleSize(),
                                        b->GetPieceLength(), b->GetPieceWeight());
            }
            // Still false when no branch matched the record, so an unknown class fails here too.
            ASSERT_TRUE(added) << "position " << i;
        }
        // A dropped duplicate also answers true, so only this comparison shows it. The same goes
        // for shipped rows that are out of order or written with other decimals.
        EXPECT_EQ(Get(kind), ReadBytes((CheckedInstall() / "Data") / FileOf(kind)));
    }
}

}  // namespace
