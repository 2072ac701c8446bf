// Table rewrites that cannot complete: a read-only Data folder, a full device and a file size
// limit. Every insertion and deletion must answer false and leave every table as it was.

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/FaultFixture.h"
#include "app/JobFixture.h"
#include "data/ItemDatabase.h"
#include "model/ItemKind.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ChildVerdict;

const fs::path kShippedData = fs::path(ZAL_SOURCE_DIR) / "install" / "Data";
constexpr const char* kNoNamespace =
    "no mount namespace of its own (needs CAP_SYS_ADMIN or unprivileged user namespaces)";

class ItemDatabaseFaultTest : public ::testing::Test {
  protected:
    ItemDatabaseFaultTest() : install_("item-faults") {
        fs::create_directories(Data());
        for (const CItemDatabase::TableInfo& table : CItemDatabase::Tables()) {
            fs::copy_file(kShippedData / table.fileName, Data() / table.fileName);
        }
        database_.LoadTables(install_.Path());
    }

    fs::path Data() const { return install_ / "Data"; }

    // One insertion of every line format and two deletions; the number that answered true.
    int Rewrites() {
        const fs::path& folder = install_.Path();
        const auto first = [this](std::int32_t kind) {
            return database_.GetSlotBegin(database_.FindSlot(kind).value());
        };
        return database_.AddPipeEntry(folder, DrillPipe, "New", 5.125, 21.25) +
               database_.AddToolEntry(folder, Stabilizer, "New", 8.375, 2.25, 5.5, 777.0) +
               database_.AddToolEntry(folder, MotorBuddy, "New", 6.625, 2.25, 5.5, 777.0) +
               database_.AddUserEntry(folder, "New", 6.625, 2.25, 5.5, 777.0) +
               database_.AddBitEntry(folder, DrillingBit, "New", 8.375, 11.5, 77.0) +
               database_.AddConnectionEntry(folder, kConnectionKind, "New", 6.125, 6.75) +
               database_.DeleteEntry(folder, HeavyWeight, first(HeavyWeight)) +
               database_.DeleteEntry(folder, KeyseatWiper, first(KeyseatWiper));
    }
    static constexpr int kRewriteCount = 8;

    // Every rewrite refused, the folder byte for byte as before and no temporary file left.
    // Plain checks, as this may run in a child process.
    bool RewritesFailAndChangeNothing() {
        const std::map<std::string, std::string> before = zaltest::FolderBytes(Data());
        const int succeeded = Rewrites();
        return succeeded == 0 && zaltest::FolderBytes(Data()) == before;
    }

    zaltest::TempFolder install_;
    CItemDatabase database_;
};

TEST_F(ItemDatabaseFaultTest, TheRewritesSucceedInAWritableFolder) {
    const std::map<std::string, std::string> before = zaltest::FolderBytes(Data());
    EXPECT_EQ(Rewrites(), kRewriteCount);
    EXPECT_NE(zaltest::FolderBytes(Data()), before);
}

TEST_F(ItemDatabaseFaultTest, ReadOnlyDataFolder) {
    const ChildVerdict verdict =
        zaltest::RunWithReadOnlyFolder(Data(), [this] { return RewritesFailAndChangeNothing(); });
    if (verdict == ChildVerdict::Unavailable) {
        GTEST_SKIP() << kNoNamespace << ", and root ignores permissions";
    }
    EXPECT_EQ(verdict, ChildVerdict::Passed);
}

TEST_F(ItemDatabaseFaultTest, FullDevice) {
    const std::map<std::string, std::string> tables = zaltest::FolderBytes(Data());
    const ChildVerdict verdict =
        zaltest::RunInOwnMountNamespace([&] { return zaltest::MountFullTmpfs(Data(), tables); },
                                        [this] { return RewritesFailAndChangeNothing(); });
    if (verdict == ChildVerdict::Unavailable) {
        GTEST_SKIP() << kNoNamespace;
    }
    EXPECT_EQ(verdict, ChildVerdict::Passed);
}

TEST_F(ItemDatabaseFaultTest, FileSizeLimit) {
    bool failedAndKept = false;
    {
        // Smaller than any rewritten table, so every temporary file fails part way.
        const zaltest::FileSizeLimit limit(64);
#ifdef _WIN32
        GTEST_SKIP() << "Windows has no file size limit";
#endif
        ASSERT_TRUE(limit.Ok());
        failedAndKept = RewritesFailAndChangeNothing();
    }
    EXPECT_TRUE(failedAndKept);
}

}  // namespace
