/*
 * Checks how the program finds its installation from the folder it runs in, and how a job takes
 * that installation over when its settings name none. The lookup tests build a package layout in a
 * temporary folder step by step. The adoption test runs a job against settings stores that are
 * present, absent or unwritable, and expects the folder to be used even where it cannot be
 * recorded.
 */
#include "app/InstallationFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/JobFixture.h"

namespace {

namespace fs = std::filesystem;
using zaltest::TempFolder;

TEST(InstallationFolder, TheProgramFolderHoldsTheRunningProgram) {
#ifdef _WIN32
    const char* program = "zal_core_tests.exe";
#else
    const char* program = "zal_core_tests";
#endif
    // The file name is fixed above, so renaming the test executable breaks this check.
    EXPECT_TRUE(fs::is_regular_file(ProgramFolder() / program)) << ProgramFolder();
}

// A package's layout: <prefix>/bin beside <prefix>/share/zal/Data. A share/zal without Data,
// or a file named Data, is no installation.
TEST(InstallationFolder, FoundBesideTheProgramOnlyWithItsDataFolder) {
    const TempFolder prefix("beside");
    fs::create_directories(prefix / "bin");
    const fs::path zal = prefix / "share" / "zal";
    EXPECT_EQ(InstallationBeside(prefix / "bin"), std::nullopt);
    fs::create_directories(zal);
    zaltest::WriteBytes(zal / "Data", "not a folder");
    EXPECT_EQ(InstallationBeside(prefix / "bin"), std::nullopt);
    // The file has to go first, since create_directories fails where a plain file holds the name.
    fs::remove(zal / "Data");
    fs::create_directories(zal / "Data");
    // Compared in canonical form, because the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_EQ(InstallationBeside(prefix / "bin"), fs::canonical(zal));
    EXPECT_EQ(InstallationBeside(fs::path()), std::nullopt);
}

TEST(InstallationFolder, AdoptedByAStartWithoutTheSetting) {
    const TempFolder prefix("adopt");
    const fs::path bin = prefix / "bin";
    fs::create_directories(bin);
    // Only the prefix is made canonical, as share/zal does not exist yet and canonical requires an
    // existing path.
    const fs::path zal = fs::canonical(prefix.Path()) / "share" / "zal";
    fs::create_directories(zal / "Data");

    struct Case {
        const char* name;
        bool openable;   // the store exists
        bool creatable;  // a missing store can be made
        bool writable;
        // The Program value expected in the store afterwards; nullopt where it could not be
        // written.
        std::optional<std::string> recorded;
    };
    const Case cases[] = {
        {"store without Program", true, true, true, zal.string()},
        {"no store: it is made", false, true, true, zal.string()},
        {"no store, none can be made: the start goes on", false, false, true, std::nullopt},
        {"unwritable store: the start goes on", true, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettingsStore store;
        RecordingPrompts prompts;
        store.openable = c.openable;
        store.creatable = c.creatable;
        store.writable = c.writable;
        CZalJob job(store, prompts);
        // The store holds no Program value or cannot be opened, so reading fails and leaves the
        // folder to be adopted.
        EXPECT_NE(job.ReadSettings(), SettingsReadResult::Ok);
        EXPECT_TRUE(job.AdoptInstallationBeside(bin));
        EXPECT_EQ(job.installFolder, zal);
        // Text looks past the open state, so it works on a store that is closed or was never made.
        // In the second case only Create can turn openable on, so a recorded value shows that the
        // store was made.
        EXPECT_EQ(store.Text("Program"), c.recorded);
        EXPECT_FALSE(store.isOpen);
        EXPECT_TRUE(prompts.boxes.empty());
    }

    // Nothing beside the program: nothing taken, nothing written.
    FakeSettingsStore store;
    RecordingPrompts prompts;
    CZalJob job(store, prompts);
    // The installation lies under prefix, not prefix/elsewhere, so the search must not climb
    // further up to find it.
    EXPECT_FALSE(job.AdoptInstallationBeside(prefix / "elsewhere" / "bin"));
    EXPECT_TRUE(job.installFolder.empty());
    EXPECT_EQ(store.writeCount, 0);
}

}  // namespace
