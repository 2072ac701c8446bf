// The writer's file-system behaviour on POSIX systems: links, modes, special files, read-only
// folders and file size limits. On Windows the job and table save tests cover its other path.
#ifndef _WIN32

#include "base/SafeFileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/FaultFixture.h"
#include "app/JobFixture.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ChildVerdict;
using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// stat follows symbolic links, so this is the mode of the file behind a link. The mask keeps the
// permission and set-id bits and drops the file type. A file that cannot be examined gives 0,
// which matches none of the modes expected here.
unsigned ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The names in the folder, to show that no temporary file was left behind.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, so the names are sorted before they can be compared
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture object for each test, so every test constructs its own folder_
// and the exact listings from Names see only what that test made.
class SafeFileWriterTest : public ::testing::Test {
  protected:
    SafeFileWriterTest() : folder_("safe-writer") {}
    TempFolder folder_;
};

TEST_F(SafeFileWriterTest, ReplacesTheFileAndLeavesNothingElse) {
    std::string error;
    // The first call creates the file and the second replaces it, so both the new and the existing
    // target are covered.
    ASSERT_TRUE(zal::WriteFileSafely(folder_ / "f", "first", error)) << error;
    ASSERT_TRUE(zal::WriteFileSafely(folder_ / "f", "second", error)) << error;
    EXPECT_EQ(ReadBytes(folder_ / "f"), "second");
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"f"});

    // Discarded or never committed: the old bytes stay and the temporary file goes.
    {
        // The writer leaves its scope with bytes written but no commit, so cleaning up is left to
        // its destructor. The checks after the block depend on that having run.
        zal::CSafeFileWriter writer(folder_ / "f");
        ASSERT_TRUE(writer.Open());
        // The path is compared in canonical form because the temporary folder may itself be
        // reached through a link.
        EXPECT_EQ(writer.TemporaryPath().parent_path(), fs::canonical(folder_.Path()));
        EXPECT_TRUE(fs::exists(writer.TemporaryPath()));
        ASSERT_TRUE(writer.Write("never"));
    }
    EXPECT_EQ(ReadBytes(folder_ / "f"), "second");
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"f"});
}

TEST_F(SafeFileWriterTest, LinksAreFollowedAndKept) {
    fs::create_directories(folder_ / "real");
    WriteBytes(folder_ / "real" / "target", "old");
    fs::create_symlink("real/target", folder_ / "link");       // relative to its folder
    fs::create_symlink(folder_ / "link", folder_ / "link2");   // a chain
    fs::create_symlink("real/missing", folder_ / "dangling");  // to a file not yet there
    std::string error;
    // The write passes through link2 and link to real/target. Both links must survive, as a rename
    // onto the name given would have replaced link2 with a regular file.
    ASSERT_TRUE(zal::WriteFileSafely(folder_ / "link2", "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link2"));
    EXPECT_EQ(ReadBytes(folder_ / "real" / "target"), "new");
    ASSERT_TRUE(zal::WriteFileSafely(folder_ / "dangling", "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling"));
    EXPECT_EQ(ReadBytes(folder_ / "real" / "missing"), "made");
    // The temporary files were made beside the real files, and none is left.
    EXPECT_EQ(Names(folder_ / "real"), (std::vector<std::string>{"missing", "target"}));

    // A link to itself never resolves to a file, so following it has to end in an error rather
    // than run on.
    fs::create_symlink("loop", folder_ / "loop");
    EXPECT_FALSE(zal::WriteFileSafely(folder_ / "loop", "x", error));
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
}

TEST_F(SafeFileWriterTest, TheFileKeepsItsMode) {
    // chmod sets the mode exactly, whatever the umask. Under a umask of 022 a newly created file
    // could not be 0664 or, without an execute request, 0755, so the old mode has to be carried
    // over to the replacement.
    for (const unsigned mode : {0664u, 0600u, 0644u, 0755u}) {
        SCOPED_TRACE(mode);
        WriteBytes(folder_ / "f", "old");
        ::chmod((folder_ / "f").c_str(), mode);
        std::string error;
        ASSERT_TRUE(zal::WriteFileSafely(folder_ / "f", "new", error)) << error;
        EXPECT_EQ(ModeOf(folder_ / "f"), mode);
    }
    // A new file gets the mode any new file gets under the umask.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    std::string error;
    ASSERT_TRUE(zal::WriteFileSafely(folder_ / "fresh", "new", error)) << error;
    // umask can be read only by setting it, hence the pair of calls above, the second of which
    // restores the old mask. With a mask of 022 the expected mode is 0666 & ~022 = 0644.
    EXPECT_EQ(ModeOf(folder_ / "fresh"), 0666u & ~mask);
}

TEST_F(SafeFileWriterTest, OnlyRegularFilesAreReplaced) {
    fs::create_directories(folder_ / "folder" / "inside");
    // A plain open of a FIFO for writing waits for a reader. There is none here, so a writer that
    // opened the target before checking its type would hang the test.
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    fs::create_symlink("fifo", folder_ / "link-to-fifo");
    WriteBytes(folder_ / "plain", "x");
    struct Case {
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", "it is a folder, not a regular file"},
        {"fifo", "it is a device or special file, not a regular file"},
        {"link-to-fifo", "it is a device or special file, not a regular file"},
        {"missing/f", "its folder \""},
        {"plain/f", "is not a folder"},
        {"folder/..", "no file name was given"},
    };
    // The targets are refused for their type, for a parent that is missing or is no folder, or for
    // lacking a final name. Only a part of each message is compared, since the full text can also
    // hold paths that differ from run to run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::string error;
        EXPECT_FALSE(zal::WriteFileSafely(folder_ / c.target, "new", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // After all the refusals the folder with its content and the FIFO are still there, and the
    // listing shows no temporary file beside them.
    EXPECT_TRUE(fs::is_directory(folder_ / "folder" / "inside"));
    EXPECT_TRUE(fs::is_fifo(folder_ / "fifo"));
    EXPECT_EQ(Names(folder_.Path()),
              (std::vector<std::string>{"fifo", "folder", "link-to-fifo", "plain"}));
}

TEST_F(SafeFileWriterTest, AReadOnlyFolderIsNamedAndTheFileKept) {
    WriteBytes(folder_ / "f", "old");
    ::chmod((folder_ / "f").c_str(), 0666);
    // The file itself is writable with mode 0666, so the refusal has to come from the folder,
    // where a replacement needs a new entry. The lambda folds its checks into one bool, which
    // comes back as the verdict.
    const ChildVerdict verdict = zaltest::RunWithReadOnlyFolder(folder_.Path(), [this] {
        std::string error;
        const bool refused = !zal::WriteFileSafely(folder_ / "f", "new", error);
        return refused && ReadBytes(folder_ / "f") == "old" &&
               error.find("the folder \"" + fs::canonical(folder_.Path()).string() +
                          "\" is read-only") != std::string::npos;
    });
    if (verdict == ChildVerdict::Unavailable) {
        GTEST_SKIP() << "no mount namespace of its own, and root ignores permissions";
    }
    EXPECT_EQ(verdict, ChildVerdict::Passed);
}

TEST_F(SafeFileWriterTest, AFailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    WriteBytes(folder_ / "f", "old");
    bool refused = false;
    std::string error;
    {
        // The limit of 4096 bytes stops the write of 100000 part way. The limit object lives only
        // in this block, and the results are kept in variables outside it, so the checks run after
        // it has been destroyed.
        zaltest::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Ok());
        refused = !zal::WriteFileSafely(folder_ / "f", std::string(100000, 'x'), error);
    }
    EXPECT_TRUE(refused);
    EXPECT_NE(error.find("not every byte could be written"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(folder_ / "f"), "old");
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"f"});
}

// Each content is 3 << 20 = 3145728 bytes of one letter, so a file holding parts of both, or only
// part of one, equals neither. Repeating the round 25 times gives the two threads many chances to
// overlap.
TEST_F(SafeFileWriterTest, ConcurrentWritersOfOneFileNeverMix) {
    // Two writers of large, different contents at once: both succeed every round, and the file
    // is always one content whole.
    const std::string contents[2] = {std::string(3 << 20, 'a'), std::string(3 << 20, 'b')};
    const fs::path target = folder_ / "same";
    std::atomic<int> failures{0};
    for (int round = 0; round < 25; ++round) {
        std::vector<std::thread> writers;
        for (const std::string& content : contents) {
            // The captures by reference stay valid because both threads are joined within the
            // round and the contents outlive them. Each thread has its own error text, and the
            // shared failure counter is atomic.
            writers.emplace_back([&] {
                std::string error;
                if (!zal::WriteFileSafely(target, content, error)) {
                    ++failures;
                }
            });
        }
        // Both threads must be done before the file is read. Which content wins is left open.
        for (std::thread& writer : writers) {
            writer.join();
        }
        const std::string bytes = ReadBytes(target);
        ASSERT_TRUE(bytes == contents[0] || bytes == contents[1]) << "round " << round;
    }
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Names(folder_.Path()), std::vector<std::string>{"same"});
}

TEST_F(SafeFileWriterTest, SameFileComparesResolvedPaths) {
    fs::create_directories(folder_ / "sub");
    WriteBytes(folder_ / "a", "x");
    fs::create_symlink("a", folder_ / "link");
    // A hard link is a second name with nothing to follow, so resolving the paths leaves them
    // different; the two have to be recognised as the same file on disk.
    fs::create_hard_link(folder_ / "a", folder_ / "hard");
    const fs::path cwd = fs::current_path();
    // The relative paths "a" and "sub/../new" are meant from this folder. The working directory
    // belongs to the whole process, so it is put back at the end, before the fixture and its
    // folder go.
    fs::current_path(folder_.Path());
    struct Case {
        fs::path one;
        fs::path two;
        bool same;
    };
    const Case cases[] = {
        {folder_ / "a", "a", true},
        {folder_ / "a", folder_ / "link", true},
        {folder_ / "a", folder_ / "hard", true},
        {folder_ / "new", "sub/../new", true},  // neither exists yet
        {folder_ / "new", folder_ / "sub" / "new", false},
        {folder_ / "a", folder_ / "new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.one.string() + " vs " + c.two.string());
        // Where neither file exists there is nothing on disk to compare, so "sub/../new" has to be
        // matched by its normalised path.
        EXPECT_EQ(zal::IsSameFile(c.one, c.two), c.same);
    }
    fs::current_path(cwd);
}

}  // namespace

#endif  // _WIN32
