/*
 * Tests two settings classes that never write: ReadOnlySettings passes opening, closing and reads
 * on to the store it wraps, while NoSettings has no store and answers every call with failure or
 * an empty value.
 */
#include "app/ReadOnlySettings.h"

#include <gtest/gtest.h>

#include "app/FakeSettingsStore.h"
#include "app/NoSettings.h"

TEST(ReadOnlySettings, ReadsThroughAndNeverChangesTheStore) {
    FakeSettingsStore store;
    store.values = {{"Program", std::string("/opt/zal")}, {"Units", 0}};
    ReadOnlySettings settings(store);
    ASSERT_TRUE(settings.Open());
    EXPECT_TRUE(store.isOpen);
    EXPECT_EQ(settings.ReadText("Program"), "/opt/zal");
    EXPECT_EQ(settings.ReadInt("Units"), 0);
    // A missing name gives nullopt, which keeps it apart from a stored 0 such as Units.
    EXPECT_EQ(settings.ReadInt("Hole Type"), std::nullopt);
    EXPECT_FALSE(settings.WriteText("Program", "/elsewhere"));
    EXPECT_FALSE(settings.WriteInt("Units", 1));
    settings.Close();
    EXPECT_FALSE(store.isOpen);
    // The count is checked besides the values, since writing an equal value would leave those
    // unchanged.
    EXPECT_EQ(store.writeCount, 0);
    EXPECT_EQ(store.Text("Program"), "/opt/zal");
    EXPECT_EQ(store.Int("Units"), 0);

    // A store that does not exist yet is not made: creating only opens.
    FakeSettingsStore missing;
    missing.openable = false;
    ReadOnlySettings readOnlyMissing(missing);
    EXPECT_FALSE(readOnlyMissing.Create());
    EXPECT_EQ(missing.createCount, 0);
    EXPECT_FALSE(missing.openable);
}

TEST(NoSettings, HasNothingToOpenReadOrWrite) {
    NoSettings settings;
    EXPECT_FALSE(settings.Open());
    EXPECT_FALSE(settings.Create());
    EXPECT_EQ(settings.ReadText("Program"), std::nullopt);
    EXPECT_EQ(settings.ReadInt("Units"), std::nullopt);
    EXPECT_FALSE(settings.WriteInt("Units", 0));
    EXPECT_EQ(settings.Place(), "");
}
