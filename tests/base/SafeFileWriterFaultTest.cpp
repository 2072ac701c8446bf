// Each system call of the safe writer failing in turn, through its table of calls: the save
// fails with the call's reason, the old file stays (until the rename has happened), and no
// temporary file is left.

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "base/FileSystemCalls.h"
#include "base/SafeFileWriter.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

enum class Call { Open, Write, ShortWrite, SyncFile, Close, Replace, SyncFolder };

// The system's calls, with the one named failing with the error given (a short write writes
// nothing and reports no error, as a full device may).
zal::FileSystemCalls FailingAt(Call failing, int error) {
    zal::FileSystemCalls calls = zal::SystemFileCalls();
    const zal::FileSystemCalls real = zal::SystemFileCalls();
    switch (failing) {
        case Call::Open:
            calls.openExclusive = [error](const fs::path&, bool) {
                errno = error;
                return -1;
            };
            break;
        case Call::Write:
            calls.write = [error](int, const char*, std::size_t) {
                errno = error;
                return -1L;
            };
            break;
        case Call::ShortWrite:
            calls.write = [](int, const char*, std::size_t) { return 0L; };
            break;
        case Call::SyncFile:
            calls.syncFile = [error](int) {
                errno = error;
                return -1;
            };
            break;
        case Call::Close:
            // The descriptor is closed, as the system does, and the close still reports a
            // failure (a network file system reporting a late write error).
            calls.closeFile = [error, real](int fd) {
                real.closeFile(fd);
                errno = error;
                return -1;
            };
            break;
        case Call::Replace:
            calls.replace = [error](const fs::path&, const fs::path&, int& reason) {
                reason = error;
                return false;
            };
            break;
        case Call::SyncFolder:
            calls.syncFolder = [error](const fs::path&) { return error; };
            break;
    }
    return calls;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(SafeFileWriterFaultTest, EachFailingCallIsReportedAndLeavesNoTemporary) {
    struct Case {
        Call call;
        int error;
        const char* reason;
        const char* bytesAfter;  // the file's bytes after the failed save
    };
    // The system's own words for the error follow the lead-in (a short write says "no space").
    const Case cases[] = {
        {Call::Open, ENOSPC, "a temporary file cannot be made in \"", "old"},
        {Call::Open, EROFS, "is read-only or not writable", "old"},
        {Call::Write, EFBIG, "not every byte could be written (", "old"},
        {Call::Write, ENOSPC, "not every byte could be written (", "old"},
        {Call::ShortWrite, ENOSPC, "not every byte could be written (", "old"},
        {Call::SyncFile, EIO, "not every byte could be written (", "old"},
        {Call::Close, EIO, "not every byte could be written (", "old"},
        {Call::Replace, EXDEV, "it cannot be replaced (", "old"},
        // The rename happened: the new bytes are in place, and the save still says that they
        // may not survive a power cut.
        {Call::SyncFolder, EIO, "it was replaced, but its folder could not be synced (", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        TempFolder folder("safe-writer-fault");
        WriteBytes(folder / "f", "old");
        const zal::FileSystemCalls calls = FailingAt(c.call, c.error);
        zal::CSafeFileWriter writer(folder / "f", calls);
        // Each step is taken whatever the one before answered: Commit after a failure removes
        // the temporary file, and the first reason is the one kept.
        const bool opened = writer.Open();
        const bool written = writer.Write("new");
        const bool committed = writer.Commit();
        EXPECT_FALSE(opened && written && committed);
        EXPECT_NE(writer.Error().find(c.reason), std::string::npos) << writer.Error();
        if (c.call != Call::Open || c.error != EROFS) {
            EXPECT_NE(writer.Error().find(std::generic_category().message(c.error) + ")"),
                      std::string::npos)
                << writer.Error();
        }
        EXPECT_EQ(ReadBytes(folder / "f"), c.bytesAfter);
        EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"f"});
    }
}

TEST(SafeFileWriterFaultTest, InterruptedAndPartialWritesStillWriteEveryByte) {
    TempFolder folder("safe-writer-partial");
    zal::FileSystemCalls calls = zal::SystemFileCalls();
    const zal::FileSystemCalls real = zal::SystemFileCalls();
    int calls_made = 0;
    // Every other call is interrupted before it writes; the others write 3 bytes at most.
    calls.write = [&](int fd, const char* data, std::size_t size) {
        if (++calls_made % 2 == 1) {
            errno = EINTR;
            return -1L;
        }
        return real.write(fd, data, size < 3 ? size : 3);
    };
    zal::CSafeFileWriter writer(folder / "f", calls);
    ASSERT_TRUE(writer.Open() && writer.Write("0123456789") && writer.Write("ab") &&
                writer.Commit())
        << writer.Error();
    EXPECT_EQ(ReadBytes(folder / "f"), "0123456789ab");
}

TEST(SafeFileWriterFaultTest, CommitSyncsTheFileBeforeTheRenameAndTheFolderAfter) {
    TempFolder folder("safe-writer-order");
    std::vector<std::string> order;
    zal::FileSystemCalls calls = zal::SystemFileCalls();
    const zal::FileSystemCalls real = zal::SystemFileCalls();
    int written = -1;
    calls.openExclusive = [&](const fs::path& path, bool privateMode) {
        order.push_back("open");
        written = real.openExclusive(path, privateMode);
        return written;
    };
    calls.write = [&](int fd, const char* data, std::size_t size) {
        order.push_back("write");
        return real.write(fd, data, size);
    };
    calls.syncFile = [&](int fd) {
        order.push_back(fd == written ? "sync file" : "sync another file");
        return real.syncFile(fd);
    };
    calls.closeFile = [&](int fd) {
        order.push_back("close");
        return real.closeFile(fd);
    };
    calls.replace = [&](const fs::path& from, const fs::path& to, int& error) {
        order.push_back(to == fs::canonical(folder.Path()) / "f" ? "rename" : "rename elsewhere");
        return real.replace(from, to, error);
    };
    calls.syncFolder = [&](const fs::path& path) {
        order.push_back(path == fs::canonical(folder.Path()) ? "sync folder" : "sync another");
        return real.syncFolder(path);
    };
    ASSERT_TRUE(zal::CSafeFileWriter(folder / "f", calls).Open());  // discarded: no sync
    zal::CSafeFileWriter writer(folder / "f", calls);
    ASSERT_TRUE(writer.Open() && writer.Write("new") && writer.Commit()) << writer.Error();
    EXPECT_EQ(order, (std::vector<std::string>{"open", "close", "open", "write", "sync file",
                                               "close", "rename", "sync folder"}));
    EXPECT_EQ(ReadBytes(folder / "f"), "new");
}

}  // namespace
