// Job files that are cut short or hold impossible quantities, and saves that cannot complete:
// each is one clear error box, and neither the job nor the file on disk changes.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/AbsurdValues.h"
#include "app/FaultFixture.h"
#include "app/JobFixture.h"
#include "model/ItemKind.h"
#include "persist/AssemblyFile.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ChildVerdict;
using zaltest::JobHarness;
using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// Skip text for the two tests that need a mount of their own. ReadOnlyFolder adds that root
// ignores permissions, since that rules out the plainer way of making a folder read-only.
constexpr const char* kNoNamespace =
    "no mount namespace of its own (needs CAP_SYS_ADMIN or unprivileged user namespaces)";

// Exactly one error box, naming the file and saying what went wrong.
::testing::AssertionResult OneBoxNaming(const RecordingPrompts& prompts, const fs::path& file,
                                        const std::string& what) {
    // The count is checked first because the lines below read boxes[0]. No box at all fails as
    // well as two, so a test clears the list before the open or save it judges.
    if (prompts.boxes.size() != 1) {
        return ::testing::AssertionFailure() << prompts.boxes.size() << " boxes";
    }
    const RecordingPrompts::Box& box = prompts.boxes[0];
    // The path must appear in full and in double quotes, but what may be any part of the text, so
    // a test passes just the words that tell one refusal from another.
    if (box.title != "ZAL Error" || box.icon != MessageIcon::Error ||
        box.text.find("\"" + file.string() + "\"") == std::string::npos ||
        box.text.find(what) == std::string::npos) {
        return ::testing::AssertionFailure() << box.title << ": " << box.text;
    }
    return ::testing::AssertionSuccess();
}

// Everything an open may change.
struct JobState {
    // The job as a save would write it. The version and the file name held by the job do not show
    // in these bytes, so they are compared beside them.
    std::string bytes;
    std::string fileVersion;
    std::string assemblyFileName;
    bool operator==(const JobState&) const = default;
};
JobState StateOf(CZalJob& job) {
    return {zaltest::JobBytes(job), job.fileVersion, job.assemblyFileName};
}

// In the open tests h_.job is the job that a refused file must leave alone. Files are made from
// other jobs, and those that should open are read into other harnesses, so h_.job keeps one known
// state through a whole table of cases.
class AssemblyFileFaultTest : public ::testing::Test {
  protected:
    AssemblyFileFaultTest() : folder_("assembly-faults"), h_(folder_.Path()) {}

    // A job of its own, so that an open that changed anything would show.
    void FillJob() {
        zaltest::BuildMixedString(h_.job.GetDrillString());
        zaltest::SetSampleParams(h_.job.GetDrillingParams());
        h_.job.lockUpLoad = 12345.0;
        // A saved file carries the tag "ZAL V1.3 V001" and has a name other than "mine.da", so an
        // open that set either of these before it failed would be noticed.
        h_.job.fileVersion = "ZAL V1.2 V001";
        h_.job.assemblyFileName = "mine.da";
    }

    // Must stay above h_: members are built in the order of declaration, and h_ takes the path of
    // this folder.
    TempFolder folder_;
    JobHarness h_;
};

TEST_F(AssemblyFileFaultTest, EveryTruncationOfTheExamplesIsAClearError) {
#ifndef ZAL_EXAMPLES_DIR
    GTEST_SKIP() << "the example jobs are not built";
#else
    FillJob();
    const JobState before = StateOf(h_.job);
    const fs::path file = folder_ / "cut.da";
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(ZAL_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".da") {
            continue;
        }
        ++examples;
        const std::string whole = ReadBytes(entry.path());
        // The uncut file has to open, or the refusals below would prove nothing about the cut. A
        // temporary harness takes it, so h_.job still matches before.
        ASSERT_TRUE(JobHarness(folder_.Path()).job.OpenAssemblyPath(entry.path()));
        // Runs from the empty file to the file without its last byte. A file of 149 bytes would
        // give 149 opens, with lengths 0 to 148.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(entry.path().filename().string() + " cut at " + std::to_string(length));
            // A fresh file each time: truncating one in place makes some file systems flush.
            fs::remove(file);
            WriteBytes(file, whole.substr(0, length));
            h_.prompts.boxes.clear();
            ASSERT_FALSE(h_.job.OpenAssemblyPath(file));
            // The same words are expected wherever the cut falls, even inside the version tag or
            // in a file of no bytes.
            ASSERT_TRUE(OneBoxNaming(h_.prompts, file, "ends early"));
            ASSERT_TRUE(StateOf(h_.job) == before);
        }
    }
    // With no example in the folder the loop would check nothing and still pass.
    EXPECT_GT(examples, 0);
#endif
}

TEST_F(AssemblyFileFaultTest, ImpossibleQuantitiesAreRefusedOnOpen) {
    struct Case {
        std::vector<std::int32_t> quantities;  // of the mixed string's first sections
        std::int64_t padding;                  // joints of full drill pipe sections above
        bool accepted;
    };
    // The limit of 1000000 joints is inclusive. Padding of 1000000 less the string's own joints
    // gives exactly 1000000 and opens; one joint more gives 1000001 and is refused. A quantity of
    // 0 is accepted, while -1 is refused with the same text as a string that is too long.
    const Case cases[] = {
        {{2'000'000'000}, 0, false},
        {{}, 1'000'000 - zaltest::kMixedStringJoints + 1, false},
        {{-1}, 0, false},
        {{}, 1'000'000 - zaltest::kMixedStringJoints, true},
        {{0}, 0, true},
    };
    FillJob();
    const JobState before = StateOf(h_.job);
    const fs::path file = folder_ / "quantities.da";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padding);
        JobHarness writer(folder_.Path());
        zaltest::BuildMixedString(writer.job.GetDrillString());
        zaltest::PadWithDrillPipe(writer.job.GetDrillString(), c.padding);
        for (std::size_t i = 0; i < c.quantities.size(); ++i) {
            writer.job.GetDrillString().SetSectionQuantity(static_cast<int>(i), c.quantities[i]);
        }
        // Saving does not apply the joint limit, which is what lets the test produce these files
        // through the job itself.
        ASSERT_TRUE(writer.job.SaveAssemblyPath(file));

        h_.prompts.boxes.clear();
        if (c.accepted) {
            // A successful open replaces the job's contents, so it goes to a reader of its own and
            // h_.job stays comparable with before.
            JobHarness reader(folder_.Path());
            EXPECT_TRUE(reader.job.OpenAssemblyPath(file));
            EXPECT_TRUE(reader.prompts.boxes.empty());
            continue;
        }
        EXPECT_FALSE(h_.job.OpenAssemblyPath(file));
        EXPECT_TRUE(OneBoxNaming(h_.prompts, file, "more than 1000000 joints in all"));
        EXPECT_TRUE(StateOf(h_.job) == before);
    }
}

TEST_F(AssemblyFileFaultTest, AbsurdValuesAreRefusedOnOpen) {
    FillJob();
    const JobState before = StateOf(h_.job);
    const fs::path file = folder_ / "absurd.da";
    for (const zaltest::AbsurdValue& absurd : zaltest::AbsurdValues()) {
        SCOPED_TRACE(absurd.name);
        JobHarness writer(folder_.Path());
        zaltest::BuildAbsurdJob(writer.job, absurd);
        // The save accepts the absurd value; the refusal comes on opening, with the text the table
        // gives for that value.
        ASSERT_TRUE(writer.job.SaveAssemblyPath(file));

        h_.prompts.boxes.clear();
        EXPECT_FALSE(h_.job.OpenAssemblyPath(file));
        EXPECT_TRUE(OneBoxNaming(h_.prompts, file, absurd.refusal));
        EXPECT_TRUE(StateOf(h_.job) == before);
    }
}

// The program holds both flags as booleans; the file holds whole numbers. The dog leg flag
// sits before the dog leg depth, 32 bytes before the end; the lock-load flag 20 bytes before it.
TEST_F(AssemblyFileFaultTest, FlagsOtherThanZeroOrOneAreReadAsBefore) {
    FillJob();
    const JobState before = StateOf(h_.job);
    const fs::path file = folder_ / "flags.da";
    struct Case {
        const char* name;
        // Distance in bytes from the end of the file to the start of the flag. For the dog leg
        // flag, 32 is 20 bytes of lock-load settings, 8 of depth and 4 of the flag itself.
        std::size_t fromEnd;
        double mudWeight;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"dog leg flag 2", 32, 10.5, "the dog leg flag is 2; it must be from 0 to 1"},
        // The values are checked in their order, the mud weight before the flag.
        {"dog leg flag 2 after a negative mud weight", 32, -1.0, "the mud weight is -1 lb/gal"},
        {"lock-load flag 2", 20, 10.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JobHarness writer(folder_.Path());
        zaltest::BuildMixedString(writer.job.GetDrillString());
        zaltest::SetSampleParams(writer.job.GetDrillingParams());
        writer.job.GetDrillingParams().SetDrillingProperties(5000.0, 400000.0, c.mudWeight, 250.0,
                                                             25000.0);
        // Puts 1 in the lock-load flag before the patch, so reading false afterwards comes from
        // the 2 written over it.
        writer.job.useSpecificSettings = true;
        std::string bytes = zaltest::JobBytes(writer.job);
        const std::int32_t two = 2;
        // Overwrites the four bytes of one flag and leaves the length of the file alone. memcpy is
        // used because the flag need not be aligned within the string.
        std::memcpy(bytes.data() + bytes.size() - c.fromEnd, &two, sizeof two);
        WriteBytes(file, bytes);

        h_.prompts.boxes.clear();
        if (c.refusal == nullptr) {
            JobHarness reader(folder_.Path());
            ASSERT_TRUE(reader.job.OpenAssemblyPath(file));
            EXPECT_FALSE(reader.job.useSpecificSettings);  // only 1 means the user's lock loads
            EXPECT_TRUE(reader.job.GetDrillingParams().hasDogLeg);
            continue;
        }
        EXPECT_FALSE(h_.job.OpenAssemblyPath(file));
        EXPECT_TRUE(OneBoxNaming(h_.prompts, file, c.refusal));
        EXPECT_TRUE(StateOf(h_.job) == before);
    }
}

TEST_F(AssemblyFileFaultTest, ASectionCountNoStringMayHaveIsRefusedBeforeTheSections) {
    // The count follows the tag (a length byte and 13 bytes); the sections after it are few.
    JobHarness writer(folder_.Path());
    zaltest::BuildMixedString(writer.job.GetDrillString());
    std::string bytes = zaltest::JobBytes(writer.job);
    const fs::path file = folder_ / "many.da";
    FillJob();
    const JobState before = StateOf(h_.job);
    struct Case {
        std::int32_t count;
        const char* shown;
    };
    // Only the few sections of the mixed string follow, so a reader that trusted either count
    // would run out of data and say "ends early". The expected text about the number shows that
    // the count is refused first. The larger one is shown in six significant digits, hence
    // "2e+09".
    for (const Case& c : {Case{1001, "1001"}, Case{2'000'000'000, "2e+09"}}) {
        const std::int32_t count = c.count;
        SCOPED_TRACE(count);
        // Offset 14 is the length byte plus the 13 characters of the tag. Both rounds patch the
        // same four bytes, so the second count simply replaces the first.
        std::memcpy(bytes.data() + 14, &count, sizeof count);
        WriteBytes(file, bytes);
        h_.prompts.boxes.clear();
        EXPECT_FALSE(h_.job.OpenAssemblyPath(file));
        EXPECT_TRUE(
            OneBoxNaming(h_.prompts, file, std::string("number of sections is ") + c.shown));
        EXPECT_TRUE(StateOf(h_.job) == before);
    }
}

// ---- Saves that cannot complete -------------------------------------------------------------

class AssemblyFileSaveFaultTest : public AssemblyFileFaultTest {
  protected:
    void SetUp() override {
        // Saved before FillJob, so the file on disk differs from what the job would write later,
        // and a save that went through would show. FillJob also has to follow because this save
        // sets assemblyFileName to "job.da", and the checks expect "mine.da".
        ASSERT_TRUE(h_.job.SaveAssemblyPath(File()));
        old_ = ReadBytes(File());
        FillJob();
        h_.prompts.boxes.clear();
    }
    fs::path File() const { return folder_ / "job.da"; }

    // The save refused in one box, the old file byte for byte as it was and nothing else left
    // in the folder than what was there. Plain checks, as this may run in a child process.
    bool SaveFailsAndKeepsTheOldFile() {
        // Listed here and not in SetUp, so that in a child process it describes the folder as seen
        // there, after any mount.
        const std::map<std::string, std::string> before = zaltest::FolderBytes(folder_.Path());
        return !h_.job.SaveAssemblyPath(File()) &&
               OneBoxNaming(h_.prompts, File(), "could not be saved") &&
               ReadBytes(File()) == old_ && zaltest::FolderBytes(folder_.Path()) == before &&
               h_.job.assemblyFileName == "mine.da";
    }

    std::string old_;
};

TEST_F(AssemblyFileSaveFaultTest, ReadOnlyFolder) {
    // What the child records in h_ stays in the child's memory, so the verdict is all this process
    // can check.
    const ChildVerdict verdict = zaltest::RunWithReadOnlyFolder(
        folder_.Path(), [this] { return SaveFailsAndKeepsTheOldFile(); });
    if (verdict == ChildVerdict::Unavailable) {
        GTEST_SKIP() << kNoNamespace << ", and root ignores permissions";
    }
    EXPECT_EQ(verdict, ChildVerdict::Passed);
}

TEST_F(AssemblyFileSaveFaultTest, FullDevice) {
    // Read before the mount, which hides what the folder held. The old job.da must be present on
    // the full device too, or there would be no old file to keep.
    const std::map<std::string, std::string> files = zaltest::FolderBytes(folder_.Path());
    const ChildVerdict verdict = zaltest::RunInOwnMountNamespace(
        [&] { return zaltest::MountFullTmpfs(folder_.Path(), files); },
        [this] { return SaveFailsAndKeepsTheOldFile(); });
    if (verdict == ChildVerdict::Unavailable) {
        GTEST_SKIP() << kNoNamespace;
    }
    EXPECT_EQ(verdict, ChildVerdict::Passed);
}

TEST_F(AssemblyFileSaveFaultTest, FileSizeLimit) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit";
#endif
    bool kept = false;
    {
        // Far below the 149 bytes of even an empty job, so the write cannot complete. The inner
        // block ends the limit before the result is reported.
        zaltest::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.Ok());
        kept = SaveFailsAndKeepsTheOldFile();
    }
    EXPECT_TRUE(kept) << (h_.prompts.boxes.empty() ? "" : h_.prompts.boxes[0].text);
}

TEST_F(AssemblyFileSaveFaultTest, AFolderOrADeviceIsNeverReplaced) {
    // The file from SetUp has to go first, as a folder cannot be created over it. The folder
    // inside makes the new one non-empty, so it could not be removed or replaced as an empty
    // folder might be.
    fs::remove(File());
    fs::create_directories(File() / "inside");
    EXPECT_FALSE(h_.job.SaveAssemblyPath(File()));
    EXPECT_TRUE(OneBoxNaming(h_.prompts, File(), "it is a folder, not a regular file"));
    EXPECT_TRUE(fs::is_directory(File() / "inside"));
}

TEST_F(AssemblyFileSaveFaultTest, ALinkIsFollowedAndNamesOfOtherSavesAreNeverOpened) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    // The name every save once shared, left as a link to another file: nothing opens it.
    WriteBytes(folder_ / "other", "other");
    // Both links have relative targets, which resolve within the folder. A save that wrote through
    // this name would overwrite "other".
    fs::create_symlink("other", folder_ / "job.da.zal-saving");
    fs::create_symlink("job.da", folder_ / "link.da");
    ASSERT_TRUE(h_.job.SaveAssemblyPath(folder_ / "link.da"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.da"));
    EXPECT_EQ(ReadBytes(File()), zaltest::JobBytes(h_.job));
    EXPECT_EQ(ReadBytes(folder_ / "other"), "other");
    // The contents go to job.da, the target, but the job takes the name it was asked to save
    // under.
    EXPECT_EQ(h_.job.assemblyFileName, "link.da");
}

TEST_F(AssemblyFileSaveFaultTest, ConcurrentSavesOfOneNameBothSucceedAndNeverMix) {
    // Two large jobs saved under one name at once, many rounds: the file is always one job.
    JobHarness other(folder_.Path());
    // Each section carries two texts of 3000 characters, so 400 of them come to at least 2400000
    // bytes, above the size asserted below. Different letters make a mixture of the two jobs
    // differ from both.
    for (int i = 0; i < 400; ++i) {
        zaltest::AddPipe(h_.job.GetDrillString(), DrillPipe, 1, std::string(3000, 'a'), 4.5, 16.6,
                         6.25, std::string(3000, 'A'));
        zaltest::AddPipe(other.job.GetDrillString(), DrillPipe, 1, std::string(3000, 'b'), 4.5,
                         16.6, 6.25, std::string(3000, 'B'));
    }
    const std::string mine = zaltest::JobBytes(h_.job);
    const std::string theirs = zaltest::JobBytes(other.job);
    ASSERT_GT(mine.size(), 2'000'000u);
    for (int round = 0; round < 20; ++round) {
        bool savedOther = false;
        std::thread thread([&] { savedOther = other.job.SaveAssemblyPath(File()); });
        const bool saved = h_.job.SaveAssemblyPath(File());
        // Joined before any assertion, because a failed ASSERT returns from the test, and
        // destroying a thread that is still joinable ends the program. It also makes savedOther
        // safe to read.
        thread.join();
        ASSERT_TRUE(saved && savedOther) << "round " << round;
        const std::string bytes = ReadBytes(File());
        ASSERT_TRUE(bytes == mine || bytes == theirs) << "round " << round;
    }
    // After all rounds just job.da is left, with no working file of either save.
    EXPECT_EQ(zaltest::FolderBytes(folder_.Path()).size(), 1u);
}

}  // namespace
