#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/ItemDatabase.h"
#include "model/ComponentItem.h"
#include "model/ItemKind.h"

namespace {

constexpr std::int32_t kSectionKinds[] = {
    DrillPipe, HeavyWeight, DrillCollar, Stabilizer, TaperBladeReamer, RollerReamer, KeyseatWiper,
    ShockTool, MonelCollar, MudMotor,    MotorBuddy, BitBull,          DrillingBit,  UserItem};

}  // namespace

// Each row must hang together: a record class that can be made, a length rule that fits the
// class, a dialog family, and pipe-only figures only on pipe kinds.
TEST(KindTraits, EverySectionKindHasConsistentTraits) {
    for (const std::int32_t kind : kSectionKinds) {
        const KindTraits& t = KindTraitsOf(kind);
        SCOPED_TRACE(kind);
        EXPECT_EQ(t.kind, kind);
        ASSERT_NE(t.recordClass, RecordClass::None);
        const auto record = NewRecord(t.recordClass);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetRecordClass(), t.recordClass);
        const bool pipe = t.recordClass == RecordClass::Pipe;
        EXPECT_EQ(t.length == LengthRule::Joints, pipe);
        EXPECT_EQ(t.jewelleryFeet == JewelleryFeet::Joints, pipe);
        EXPECT_EQ(t.steelDensity > 0, pipe);
        EXPECT_NE(t.length, LengthRule::None);
        EXPECT_NE(t.jewelleryFeet, JewelleryFeet::None);
        EXPECT_NE(t.connectionOD, ConnectionODRule::None);
        EXPECT_NE(t.fit, FitRole::None);
        EXPECT_GT(t.drawingFactor, 0.0);
        EXPECT_NE(t.addSizeFamily, AddSizeFamily::None);
        EXPECT_NE(t.addSizeFamily, AddSizeFamily::Connection);
        // The kind's table: a file, a title and as many fields as its record holds.
        ASSERT_NE(t.tableFile, nullptr);
        EXPECT_STRNE(t.tableTitle, "");
        if (!pipe) {
            EXPECT_EQ(record->GetFields().size(), static_cast<std::size_t>(t.tableFields));
        }
        // A section name is "<size> <caption>" unless the kind names itself.
        EXPECT_EQ(std::string(t.caption).empty(), t.nameWithoutCaption);
        // Only a section with a connection diameter of its own can be given one.
        if (t.takesConnectionOD) {
            EXPECT_EQ(t.connectionOD, ConnectionODRule::Own);
        }
        // What the check's rules ask of a kind.
        EXPECT_EQ(t.drillPipe, kind == DrillPipe);
        EXPECT_EQ(t.bucklingWarns, kind == DrillPipe || kind == HeavyWeight);
    }
}

TEST(KindTraits, CodesThatAreNoSectionKindHaveNoRecordClass) {
    for (const std::int32_t code : {0, -1, 13, 40, 49, 52, 99}) {
        const KindTraits& t = KindTraitsOf(code);
        EXPECT_EQ(t.recordClass, RecordClass::None) << code;
        EXPECT_FALSE(HasRecordClass(code)) << code;
        EXPECT_STREQ(t.caption, "") << code;
        EXPECT_EQ(t.drawingFactor, 0.0) << code;
        EXPECT_EQ(NewRecord(t.recordClass), nullptr) << code;
    }
    // The connection table has its dialog, and nothing else.
    EXPECT_EQ(KindTraitsOf(kConnectionKind).addSizeFamily, AddSizeFamily::Connection);
}

// Every table the item database loads belongs to a kind whose traits give it a dialog.
TEST(KindTraits, EveryDatabaseTableHasATraitsRow) {
    std::set<std::string> files;
    for (const CItemDatabase::TableInfo& table : CItemDatabase::Tables()) {
        EXPECT_NE(KindTraitsOf(table.kind).addSizeFamily, AddSizeFamily::None) << table.kind;
        ASSERT_NE(table.fileName, nullptr) << "fewer tables than slots";
        EXPECT_TRUE(files.insert(table.fileName).second) << table.fileName;
        EXPECT_GT(table.fieldCount, 0) << table.fileName;
    }
    EXPECT_EQ(CItemDatabase::Tables().back().kind, kConnectionKind);
}

// A database without tables has no slot for any kind: FindSlot answers none, not a slot.
TEST(KindTraits, FindSlotAnswersNoneForAKindWithoutSlot) {
    CItemDatabase database;
    for (const std::int32_t kind : kSectionKinds) {
        EXPECT_FALSE(database.FindSlot(kind).has_value()) << kind;
    }
}
