// The leftovers of killed writers: recognised by name, removed by the next writer of the same
// target once they are an hour old, and never while a living writer holds one.
#ifndef _WIN32

#include "base/StaleTemporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "base/SafeFileWriter.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// Sixteen small hexadecimal digits, the length and case that a temporary's name must have: the
// cases below refuse 15 digits, 17 digits and capitals.
constexpr const char* kHex = "0123456789abcdef";

// Lists folders as well as files. Sorting is needed because a directory iterator gives its entries
// in no fixed order, and the tests compare the whole list.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Call this after the last write to the file, since writing sets the modification time anew and
// would undo the ageing.
void MakeOld(const fs::path& path, std::chrono::minutes age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

TEST(StaleTemporariesTest, TemporaryNamesAreRecognisedForTheirTargetOnly) {
    // In full the temporary's name would take 1 + 250 + 1 + 16 + 8 = 276 characters, more than the
    // 255 checked below, so it has to be shortened and still be recognised for its target.
    const std::string longName(250, 'n');
    EXPECT_TRUE(zal::IsTemporaryNameOf(zal::TemporaryName("dir/f.pdf", kHex), "f.pdf"));
    EXPECT_TRUE(zal::IsTemporaryNameOf(zal::TemporaryName(longName, kHex), longName));
    EXPECT_LE(zal::TemporaryName(longName, kHex).size(), 255u);
    struct Case {
        const char* name;
        const char* target;
        bool temporary;
    };
    // The second case begins with ".f." as a leftover of "f" would, so comparing the beginning
    // alone is not enough: what follows the target must be exactly the digits and the ending.
    const Case cases[] = {
        {".f.pdf.0123456789abcdef.zal-tmp", "f.pdf", true},
        {".f.pdf.0123456789abcdef.zal-tmp", "f", false},  // another target's
        {".f.0123456789abcdef.zal-tmp", "f.pdf", false},
        {".f.pdf.0123456789abcde.zal-tmp", "f.pdf", false},    // 15 digits
        {".f.pdf.0123456789abcdef0.zal-tmp", "f.pdf", false},  // 17 digits
        {".f.pdf.0123456789ABCDEF.zal-tmp", "f.pdf", false},   // the writer's digits are small
        {".f.pdf.0123456789abcdeg.zal-tmp", "f.pdf", false},
        {"f.pdf.0123456789abcdef.zal-tmp", "f.pdf", false},  // not hidden
        {".f.pdf.0123456789abcdef.zal-tmp~", "f.pdf", false},
        {"f.pdf", "f.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zal::IsTemporaryNameOf(c.name, c.target), c.temporary);
    }
}

TEST(StaleTemporariesTest, TheNextWriterRemovesOldUnlockedLeftoversOfItsTarget) {
    TempFolder folder("stale-temporaries");
    const std::string stale = zal::TemporaryName("f", "00000000000000aa");
    const std::string fresh = zal::TemporaryName("f", "00000000000000bb");
    const std::string locked = zal::TemporaryName("f", "00000000000000cc");
    const std::string other = zal::TemporaryName("g", "00000000000000dd");
    const std::string notFile = zal::TemporaryName("f", "00000000000000ee");
    for (const std::string& name : {stale, fresh, locked, other, std::string("f.bak")}) {
        WriteBytes(folder / name, "left over");
    }
    // A folder with a fitting name and age must survive, as only files are leftovers.
    fs::create_directory(folder / notFile);
    // 61 and 59 minutes lie on either side of the one-hour limit, so of these two only the first
    // may go.
    MakeOld(folder / stale, 61min);
    MakeOld(folder / fresh, 59min);
    // At ten hours, age cannot be what saves these; each stays for its lock, its target, its name
    // or for being a folder.
    for (const std::string& name : {locked, other, std::string("f.bak"), notFile}) {
        MakeOld(folder / name, 600min);
    }
    // A writer that still lives, in this process or another, holds the lock on its file.
    const int holder = ::open((folder / locked).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // flock belongs to this opening of the file, so an attempt through another descriptor
    // conflicts with it even within one process.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    std::string error;
    ASSERT_TRUE(zal::WriteFileSafely(folder / "f", "new", error)) << error;
    ::close(holder);
    // Only the stale name is absent. Closing the descriptor above released the lock, but after the
    // write, so the locked file is still expected here.
    std::vector<std::string> expected = {"f", "f.bak", fresh, locked, other, notFile};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder.Path()), expected);
    EXPECT_EQ(ReadBytes(folder / "f"), "new");

    // Once nobody holds it, the old locked one goes too.
    EXPECT_EQ(zal::RemoveStaleTemporaries(folder / "f"), 1);
    // The count of 1 is this file alone: the fresh one is still under an hour old, and the others
    // fail on name or kind.
    EXPECT_FALSE(fs::exists(folder / locked));
}

TEST(StaleTemporariesTest, ALivingWritersTemporaryIsNeverTakenForALeftover) {
    TempFolder folder("stale-living-writer");
    zal::CSafeFileWriter slow(folder / "f");
    ASSERT_TRUE(slow.Open() && slow.Write("slow"));
    // Aged after the write and with the writer still open, so only its hold on the file can keep
    // the quick writer from removing it.
    MakeOld(slow.TemporaryPath(), 120min);  // a writer at work for two hours

    std::string error;
    ASSERT_TRUE(zal::WriteFileSafely(folder / "f", "quick", error)) << error;
    ASSERT_TRUE(fs::exists(slow.TemporaryPath()));
    // The slow writer commits last, so its text replaces "quick", and neither writer leaves a
    // temporary behind.
    ASSERT_TRUE(slow.Commit()) << slow.Error();
    EXPECT_EQ(ReadBytes(folder / "f"), "slow");
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f"});
}

}  // namespace

#endif  // _WIN32
