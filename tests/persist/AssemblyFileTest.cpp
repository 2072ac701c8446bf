/*
 * Checks the byte layout of job files and what a save or an open does to the job around them.
 * Filled jobs are written to a temporary folder or to bytes in memory; some of those bytes are
 * patched or cut at offsets counted from the tag or from the end, and a job then opens the result.
 * A refused open is judged by the recorded error box and by comparing the job before and after.
 * The dialog tests queue the paths a user would choose and afterwards inspect the requests that
 * were recorded.
 */
#include "persist/AssemblyFile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "app/JobFixture.h"

namespace {

using zaltest::JobHarness;
using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// Of these, 14 bytes are the tag with its length and 4 the section count; the other 131 are the
// parameters and lock-load settings with all texts empty.
constexpr std::size_t kEmptyFileSize = 149;
// Fields 18 to 20 (hole type, dog leg flag, dog leg depth) and 21 to 23 (lock-load settings).
constexpr std::size_t kHoleConditionBytes = 16;
// One flag of 4 bytes and two loads of 8 bytes, at the very end of the file. Together with the 16
// bytes before them they make the last 36 bytes, which FileWithTag relies on.
constexpr std::size_t kLockLoadBytes = 20;

class AssemblyFileTest : public ::testing::Test {
  protected:
    // h_ uses the path of folder_, so folder_ has to be declared, and thereby built, first.
    AssemblyFileTest() : folder_("assembly"), h_(folder_.Path()) {}

    // A job with every record class, changed parameters and lock loads.
    void FillJob(CZalJob& job) {
        zaltest::BuildMixedString(job.GetDrillString());
        zaltest::SetSampleParams(job.GetDrillingParams());
        // The flag and both loads are set to values a test can recognise after reading, with
        // fractions that a double holds exactly.
        job.useSpecificSettings = true;
        job.lockUpLoad = 61234.5;
        job.lockDownLoad = 30250.25;
    }

    // Everything an open may change, for comparing a job before and after.
    struct Snapshot {
        // Covers the sections, parameters and lock loads in one comparison. The members below are
        // job state that these bytes do not reveal, apart from the section count, which is taken
        // from the drill string as a second check.
        std::string bytes;
        std::string fileVersion;
        std::string assemblyFileName;
        bool loadedFromFile;
        bool modified;
        int sectionCount;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    static Snapshot Take(CZalJob& job) {
        return {zaltest::JobBytes(job), job.fileVersion, job.assemblyFileName,
                job.loadedFromFile,     job.modified,    job.GetDrillString().GetSectionCount()};
    }

    // A file written by the job with the tag replaced and, for old versions, without fields
    // 18 to 20.
    std::string FileWithTag(const std::string& current, const std::string& tag,
                            bool withHoleCondition) {
        std::string bytes = current;
        // Counted from the end, because the sections and texts before this point vary in length.
        // Erasing 16 bytes here joins the lock-load settings directly to the fields before the
        // hole type.
        const std::size_t cut = bytes.size() - kLockLoadBytes - kHoleConditionBytes;
        if (!withHoleCondition) {
            bytes.erase(cut, kHoleConditionBytes);
        }
        // Read as unsigned, so a length above 127 would not turn negative. This handles the
        // one-byte length form, which is enough for the short tags used here.
        const auto oldTagLength = static_cast<std::size_t>(static_cast<unsigned char>(bytes[0]));
        // For "ZAL V1.1" the result starts with a byte of 8 and the 8 characters, followed by the
        // old file from offset 14, so it is 5 bytes shorter. An empty tag becomes a single zero
        // byte.
        return std::string(1, static_cast<char>(tag.size())) + tag + bytes.substr(1 + oldTagLength);
    }

    TempFolder folder_;
    JobHarness h_;
};

TEST_F(AssemblyFileTest, EmptyJobIs149Bytes) {
    RigInfo noTexts;
    // Sets all eleven texts to empty, because the length of any text would be added to the size
    // checked below.
    noTexts = {"", "", "", "", "", "", "", "", "", "", ""};
    h_.job.GetDrillingParams().SetRigInfo(noTexts, 0);
    const std::filesystem::path file = folder_ / "empty.da";
    ASSERT_TRUE(h_.job.SaveAssemblyPath(file));
    const std::string bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), kEmptyFileSize);
    // The prefix 0x0D is 13, the number of characters in the tag.
    EXPECT_EQ(bytes.substr(0, 14), std::string("\x0D") + "ZAL V1.3 V001");
    EXPECT_EQ(bytes.substr(14, 4), std::string(4, '\0'));  // no sections
    EXPECT_EQ(h_.job.assemblyFileName, "empty.da");
}

TEST_F(AssemblyFileTest, SaveLoadSaveIsByteIdentical) {
    FillJob(h_.job);
    const std::filesystem::path first = folder_ / "first.da";
    const std::filesystem::path second = folder_ / "second.da";
    ASSERT_TRUE(h_.job.SaveAssemblyPath(first));

    JobHarness reader(folder_.Path());
    ASSERT_TRUE(reader.job.OpenAssemblyPath(first));
    EXPECT_EQ(reader.job.assemblyFileName, "first.da");
    ASSERT_TRUE(reader.job.SaveAssemblyPath(second));
    // Equal bytes show that nothing was lost or rounded between the files. They cannot show that a
    // value was written correctly in the first place, which is why the fields are compared one by
    // one below.
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));

    const CDrillString& read = reader.job.GetDrillString();
    const CDrillString& written = h_.job.GetDrillString();
    ASSERT_EQ(read.GetSectionCount(), written.GetSectionCount());
    for (int i = 0; i < read.GetSectionCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read.GetSectionKind(i), written.GetSectionKind(i));
        EXPECT_EQ(read.GetSectionQuantity(i), written.GetSectionQuantity(i));
        EXPECT_EQ(read.GetSectionLabel(i), written.GetSectionLabel(i));
        EXPECT_EQ(read.GetSectionConnectionName(i), written.GetSectionConnectionName(i));
        EXPECT_EQ(read.GetSectionName(i, Imperial), written.GetSectionName(i, Imperial));
        // Diameters and length are compared with a tolerance, unlike the parameters below, which
        // must come back exactly as they were set.
        EXPECT_NEAR(read.GetSectionOD(i, DiameterChoice::Body),
                    written.GetSectionOD(i, DiameterChoice::Body), 1e-9);
        EXPECT_NEAR(read.GetSectionOD(i, DiameterChoice::Connection),
                    written.GetSectionOD(i, DiameterChoice::Connection), 1e-9);
        EXPECT_NEAR(read.GetSectionLength(i), written.GetSectionLength(i), 1e-9);
    }
    const CDrillingParams& p = reader.job.GetDrillingParams();
    EXPECT_EQ(p.GetWeightOnBit(), 25000.0);
    EXPECT_EQ(p.GetMudWeight(), 10.5);
    EXPECT_EQ(p.GetDogLegDepth(), 4200.0);
    EXPECT_EQ(p.holeType, Directional);
    EXPECT_EQ(p.GetRigInfo().wellName, "Well 12-34");
    EXPECT_EQ(p.GetAnalysisDate(), 1700000000);
    EXPECT_TRUE(p.IsRigInfoEntered());
    EXPECT_TRUE(reader.job.useSpecificSettings);
    EXPECT_EQ(reader.job.lockUpLoad, 61234.5);
    EXPECT_EQ(reader.job.lockDownLoad, 30250.25);
    EXPECT_EQ(reader.job.fileVersion, "ZAL V1.3 V001");
    EXPECT_TRUE(reader.prompts.boxes.empty());
}

TEST_F(AssemblyFileTest, LongTextsUseTheTwoBytePrefixAndReadBack) {
    // 255 is the shortest length that needs the longer prefix: a single byte of 0xFF announces it
    // and so cannot itself stand for a length.
    const std::string label(255, 'L');
    const std::string company(300, 'C');
    zaltest::AddPipe(h_.job.GetDrillString(), DrillCollar, 9, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0,
                     6.5, label);
    RigInfo texts;
    texts.companyName = company;
    h_.job.GetDrillingParams().SetRigInfo(texts, 0);
    const std::filesystem::path file = folder_ / "long.da";
    ASSERT_TRUE(h_.job.SaveAssemblyPath(file));
    const std::string bytes = ReadBytes(file);
    // After the 0xFF marker the length follows in two bytes, low byte first: 255 is FF 00 and 300,
    // which is 0x012C, is 2C 01. The explicit size of 3 keeps the zero byte, at which a plain C
    // string would end.
    EXPECT_NE(bytes.find(std::string("\xFF\xFF\x00", 3) + label), std::string::npos);
    EXPECT_NE(bytes.find(std::string("\xFF\x2C\x01", 3) + company), std::string::npos);

    JobHarness reader(folder_.Path());
    ASSERT_TRUE(reader.job.OpenAssemblyPath(file));
    EXPECT_EQ(reader.job.GetDrillString().GetSectionLabel(0), label);
    EXPECT_EQ(reader.job.GetDrillingParams().GetRigInfo().companyName, company);
}

TEST_F(AssemblyFileTest, VersionTags) {
    FillJob(h_.job);
    const std::string current = zaltest::JobBytes(h_.job);
    const std::string oldVersionText =
        "The ZAL file you are trying to open was generated by Version 1.0\r\nThe Current "
        "release does not support this version.\r\n\r\nSee the Help system for details.";
    struct Case {
        std::string tag;
        bool withHoleCondition;
        bool accepted;
        std::string message;
    };
    // Tags are matched exactly, including case. The two older accepted versions come without the
    // hole condition; "ZAL 2000 V1.0" has a message of its own, and other tags share the general
    // one.
    const std::vector<Case> cases = {
        {"ZAL V1.3 V001", true, true, ""},
        {"ZAL V1.2 V001", false, true, ""},
        {"ZAL V1.1", false, true, ""},
        {"ZAL 2000 V1.0", false, false, oldVersionText},
        {"ZAL V1.4 V001", true, false, "Incorrect ZAL Version."},
        {"zal v1.3 v001", true, false, "Incorrect ZAL Version."},
        {"", true, false, "Incorrect ZAL Version."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::filesystem::path file = folder_ / "tagged.da";
        WriteBytes(file, FileWithTag(current, c.tag, c.withHoleCondition));
        JobHarness reader(folder_.Path());
        // The hole condition a file older than the current version does not carry.
        reader.job.GetDrillingParams().holeType = Horizontal;
        // The file was made from a directional job with a dog leg. Starting from the opposite
        // values shows whether the fields were read from the file or left as the job had them.
        reader.job.GetDrillingParams().hasDogLeg = false;
        reader.job.assemblyFileName = "before.da";
        const std::string before = zaltest::JobBytes(reader.job);

        EXPECT_EQ(reader.job.OpenAssemblyPath(file), c.accepted);
        // The tag reaches the job even when the file is refused for its version. The check for an
        // unchanged job below therefore compares the bytes and the name, not a whole Snapshot.
        EXPECT_EQ(reader.job.fileVersion, c.tag);
        if (c.accepted) {
            EXPECT_TRUE(reader.prompts.boxes.empty());
            EXPECT_EQ(reader.job.GetDrillString().GetSectionCount(), 7);
            EXPECT_EQ(reader.job.lockUpLoad, 61234.5);
            EXPECT_EQ(reader.job.GetDrillingParams().GetWeightOnBit(), 25000.0);
            const bool current = c.tag == "ZAL V1.3 V001";
            // For the older tags the job keeps Horizontal and no dog leg; they are not reset to a
            // default.
            EXPECT_EQ(reader.job.GetDrillingParams().holeType, current ? Directional : Horizontal);
            EXPECT_EQ(reader.job.GetDrillingParams().hasDogLeg, current);
            EXPECT_EQ(reader.job.assemblyFileName, "tagged.da");
        } else {
            ASSERT_EQ(reader.prompts.boxes.size(), 1u);
            EXPECT_EQ(reader.prompts.boxes[0].title, "ZAL Error");
            EXPECT_EQ(reader.prompts.boxes[0].text, c.message);
            EXPECT_EQ(reader.prompts.boxes[0].icon, MessageIcon::Error);
            EXPECT_EQ(zaltest::JobBytes(reader.job), before);
            EXPECT_EQ(reader.job.assemblyFileName, "before.da");
        }
    }
}

TEST_F(AssemblyFileTest, DamagedFilesLeaveTheJobUnchanged) {
    JobHarness writer(folder_.Path());
    FillJob(writer.job);
    const std::string good = zaltest::JobBytes(writer.job);
    // The first section's kind follows the tag (14 bytes) and the count (4 bytes).
    std::string unknownKind = good;
    const std::int32_t badKind = 99;
    // Replaces the four bytes of the kind with 99, which no item kind has, and leaves the rest of
    // the file whole.
    std::memcpy(unknownKind.data() + 18, &badKind, sizeof badKind);

    struct Case {
        std::string name;
        std::string bytes;
        std::string expectedText;
    };
    std::vector<Case> cases = {{"unknown kind", unknownKind, "unknown kind"}};
    // Adds one case for each shorter length, from 0 to one byte less than the full file.
    for (std::size_t length = 0; length < good.size(); ++length) {
        cases.push_back({"cut at " + std::to_string(length), good.substr(0, length), "ends early"});
    }

    FillJob(h_.job);
    // Leaves this job one section short of the file's, so sections taken over from a damaged file
    // would change both the bytes and the count.
    h_.job.GetDrillString().DeleteSection(0);
    // Unlike a refused version, damage must not change the version either, even when the tag was
    // read before the data ended.
    h_.job.fileVersion = "ZAL V1.2 V001";
    h_.job.assemblyFileName = "mine.da";
    h_.job.loadedFromFile = true;
    h_.job.modified = true;
    const Snapshot before = Take(h_.job);
    const std::filesystem::path file = folder_ / "damaged.da";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        h_.prompts.boxes.clear();
        EXPECT_FALSE(h_.job.OpenAssemblyPath(file));
        ASSERT_EQ(h_.prompts.boxes.size(), 1u);
        const RecordingPrompts::Box& box = h_.prompts.boxes[0];
        EXPECT_EQ(box.title, "ZAL Error");
        EXPECT_EQ(box.icon, MessageIcon::Error);
        EXPECT_NE(box.text.find(file.string()), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(c.expectedText), std::string::npos) << box.text;
        ASSERT_TRUE(Take(h_.job) == before);
    }
}

TEST_F(AssemblyFileTest, UnreadablePathsAreReported) {
    FillJob(h_.job);
    const Snapshot before = Take(h_.job);
    // A folder exists but is no file, so a check for existence alone would not be enough. Both
    // paths must give the same message.
    for (const std::filesystem::path& path : {folder_ / "missing.da", folder_.Path()}) {
        SCOPED_TRACE(path.string());
        h_.prompts.boxes.clear();
        EXPECT_FALSE(h_.job.OpenAssemblyPath(path));
        ASSERT_EQ(h_.prompts.boxes.size(), 1u);
        EXPECT_EQ(h_.prompts.boxes[0].text,
                  "The file \"" + path.string() + "\" could not be opened.");
        EXPECT_TRUE(Take(h_.job) == before);
    }
}

TEST_F(AssemblyFileTest, OpenDialogAndLastLocation) {
    TempFolder other("assembly-other");
    ASSERT_TRUE(h_.job.SaveAssemblyPath(folder_ / "a.da"));
    ASSERT_TRUE(h_.job.SaveAssemblyPath(folder_ / "b.da"));
    ASSERT_TRUE(h_.job.SaveAssemblyPath(other / "c.da"));
    h_.job.lastLocation = "/nowhere";
    // One answer for each of the four OpenAssembly calls below, in order; nullopt stands for a
    // cancelled dialog.
    h_.prompts.openPaths = {folder_ / "a.da", folder_ / "b.da", other / "c.da", std::nullopt};

    ASSERT_TRUE(h_.job.OpenAssembly());
    ASSERT_EQ(h_.prompts.openRequests.size(), 1u);
    const OpenFileRequest& request = h_.prompts.openRequests[0];
    EXPECT_EQ(request.initialFolder, std::filesystem::path("/nowhere"));
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, "Drill String Assembly (*.da)");
    EXPECT_EQ(request.filters[0].patterns,
              (std::vector<std::string>{"*.da", "*.DA", "*.Da", "*.dA"}));
    // The folder of the chosen file is remembered in the job and in the settings. The next dialog
    // starts there, as the second request shows.
    EXPECT_EQ(h_.job.lastLocation, folder_.Path().string());
    EXPECT_EQ(h_.store.Text("Last Location"), folder_.Path().string());
    EXPECT_EQ(h_.job.assemblyFileName, "a.da");

    const int writes = h_.store.writeCount;
    ASSERT_TRUE(h_.job.OpenAssembly());  // same folder: nothing written
    EXPECT_EQ(h_.store.writeCount, writes);
    EXPECT_EQ(h_.prompts.openRequests[1].initialFolder, folder_.Path());

    // The third file lies in another folder, so a write is due and fails. The job moves to the new
    // folder while the store keeps the old one.
    h_.store.writable = false;  // a failed write is silent; the folder still changes
    ASSERT_TRUE(h_.job.OpenAssembly());
    EXPECT_EQ(h_.job.lastLocation, other.Path().string());
    EXPECT_EQ(h_.store.Text("Last Location"), folder_.Path().string());

    EXPECT_FALSE(h_.job.OpenAssembly());  // cancelled
    EXPECT_EQ(h_.job.assemblyFileName, "c.da");
    EXPECT_TRUE(h_.prompts.boxes.empty());
}

TEST_F(AssemblyFileTest, SaveNames) {
    struct Case {
        const char* chosen;
        const char* written;
    };
    // The ending .da is recognised in any mix of cases and kept as typed; otherwise ".DA" is
    // added. A name ending in a dot does not get a second one, and ".da" earlier in the name does
    // not count: "a.da.x" becomes "a.da.x.DA".
    const Case cases[] = {
        {"job", "job.DA"},         {"job.da", "job.da"},      {"job.DA", "job.DA"},
        {"job.Da", "job.Da"},      {"job.dA", "job.dA"},      {"job.", "job.DA"},
        {"job.txt", "job.txt.DA"}, {"job.d", "job.d.DA"},     {"job.dat", "job.dat.DA"},
        {"a.da.x", "a.da.x.DA"},   {".da.bak", ".da.bak.DA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // A fresh folder for each name, so the listing below holds just the file of this case. It
        // also keeps "job.da" and "job.DA" apart where the file system ignores case.
        TempFolder target("assembly-names");
        h_.prompts.savePaths = {target / c.chosen};
        ASSERT_TRUE(h_.job.SaveAssembly());
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(target.Path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{c.written});
        EXPECT_EQ(h_.job.assemblyFileName, c.written);
    }
    ASSERT_EQ(h_.prompts.saveRequests.size(), std::size(cases));
    const SaveFileRequest& request = h_.prompts.saveRequests[0];
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].description, "*.DA");
    EXPECT_EQ(request.defaultExtension, "DA");
    EXPECT_TRUE(request.askBeforeOverwrite);
    EXPECT_TRUE(request.initialFolder.empty());

    h_.prompts.savePaths = {std::nullopt};
    h_.job.assemblyFileName = "kept.da";
    // Cancelling returns false like a failure, but shows no box and leaves the name alone.
    EXPECT_FALSE(h_.job.SaveAssembly());
    EXPECT_EQ(h_.job.assemblyFileName, "kept.da");
    EXPECT_TRUE(h_.prompts.boxes.empty());
}

TEST_F(AssemblyFileTest, SaveDoesNotTouchModifiedOrLastLocation) {
    h_.job.modified = true;
    h_.job.lastLocation = "/somewhere";
    h_.prompts.savePaths = {folder_ / "kept"};
    ASSERT_TRUE(h_.job.SaveAssembly());
    // Saving does not clear the modified flag, so code that relies on it after a save has to reset
    // it itself.
    EXPECT_TRUE(h_.job.IsModified());
    EXPECT_EQ(h_.job.lastLocation, "/somewhere");
    EXPECT_FALSE(h_.store.Text("Last Location").has_value());
}

TEST_F(AssemblyFileTest, SaveIntoMissingFolderFails) {
    // The name already ends in .da, so the path in the error box is the one chosen, without an
    // added ending.
    const std::filesystem::path file = folder_ / "no-such-folder" / "job.da";
    h_.job.assemblyFileName = "before.da";
    h_.prompts.savePaths = {file};
    EXPECT_FALSE(h_.job.SaveAssembly());
    ASSERT_EQ(h_.prompts.boxes.size(), 1u);
    EXPECT_EQ(h_.prompts.boxes[0].title, "ZAL Error");
    EXPECT_EQ(h_.prompts.boxes[0].icon, MessageIcon::Error);
    EXPECT_NE(h_.prompts.boxes[0].text.find(file.string()), std::string::npos);
    EXPECT_EQ(h_.job.assemblyFileName, "before.da");
    // The save does not create the folder it lacks.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

#ifndef _WIN32  // Windows has no file size limit
// A file size limit binds root as well, so it makes a write fail part way on any machine.
TEST_F(AssemblyFileTest, FailedWriteKeepsTheOldFile) {
    const std::filesystem::path file = folder_ / "job.da";
    ASSERT_TRUE(h_.job.SaveAssemblyPath(file));
    const std::string old = ReadBytes(file);
    for (int i = 0; i < 60; ++i) {
        zaltest::BuildMixedString(h_.job.GetDrillString());
    }
    // At over 12288 bytes the job is more than three times the limit set below, so the write
    // starts normally and fails part way.
    ASSERT_GT(zaltest::JobBytes(h_.job).size(), 3 * 4096u);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers just the soft limit; the hard limit stays, so the old value can be restored without
    // privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = h_.job.SaveAssemblyPath(file);
    // Restored before the checks, since the limit applies to the whole process and would also hit
    // a report file written by the test program.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    ASSERT_EQ(h_.prompts.boxes.size(), 1u);
    EXPECT_EQ(h_.prompts.boxes[0].title, "ZAL Error");
    EXPECT_NE(h_.prompts.boxes[0].text.find(file.string()), std::string::npos);
    EXPECT_EQ(ReadBytes(file), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"job.da"});  // no temporary file left behind
}
#endif

TEST_F(AssemblyFileTest, StreamReaderKeepsContentsEmptyOnFailure) {
    FillJob(h_.job);
    const std::string good = zaltest::JobBytes(h_.job);
    // Leaves out the last byte, which belongs to the lock-load settings. The drill string and the
    // parameters have been read in full by then, so this is the latest point at which a partial
    // result could escape.
    std::istringstream in(good.substr(0, good.size() - 1), std::ios::binary);
    AssemblyContents contents;
    const AssemblyReadResult result = ReadAssembly(in, h_.job.GetDrillingParams(), contents);
    EXPECT_EQ(result.status, AssemblyReadStatus::Damaged);
    // The tag is reported although the rest failed, so a caller can still tell which version the
    // damaged file claims.
    EXPECT_EQ(result.versionTag, "ZAL V1.3 V001");
    EXPECT_EQ(contents.drillString, nullptr);
    EXPECT_EQ(contents.drillingParams, nullptr);
}

}  // namespace
