// The size limit of the bounded read is exact: a file of the limit is read whole, one byte more
// is refused, whether the size is known beforehand (a regular file) or only while reading (a
// pipe).

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "base/BoundedRead.h"

namespace fs = std::filesystem;

namespace {

using zal::BoundedReadStatus;
using zaltest::TempFolder;
using zaltest::WriteBytes;

// Limits around the read's chunk of 64 KiB, where an off-by-one in the remaining room shows.
constexpr std::uint64_t kLimits[] = {0, 1, 10, (1u << 16) - 1, 1u << 16, (1u << 16) + 1};

TEST(BoundedReadLimitTest, AFileOfTheLimitIsReadAndOneByteMoreRefused) {
    TempFolder folder("bounded-read");
    const fs::path file = folder / "f";
    for (const std::uint64_t limit : kLimits) {
        SCOPED_TRACE(limit);
        std::string bytes;
        WriteBytes(file, std::string(limit, 'x'));
        EXPECT_EQ(zal::ReadFileBounded(file, bytes, limit), BoundedReadStatus::Ok);
        EXPECT_EQ(bytes.size(), limit);
        WriteBytes(file, std::string(limit + 1, 'x'));
        EXPECT_EQ(zal::ReadFileBounded(file, bytes, limit), BoundedReadStatus::TooLarge);
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(BoundedReadLimitTest, TheDefaultLimitIsSixtyFourMegabytes) {
    TempFolder folder("bounded-read-default");
    const fs::path file = folder / "f";
    WriteBytes(file, "");
    std::string bytes;
    fs::resize_file(file, zal::kMaxInputBytes);  // sparse: no disk space taken
    EXPECT_EQ(zal::ReadFileBounded(file, bytes), BoundedReadStatus::Ok);
    EXPECT_EQ(bytes.size(), 64u << 20);
    fs::resize_file(file, zal::kMaxInputBytes + 1);
    EXPECT_EQ(zal::ReadFileBounded(file, bytes), BoundedReadStatus::TooLarge);
    EXPECT_EQ(zal::TooLargeReason(), "it is larger than 64 MB, the most an input file may hold");
}

#ifndef _WIN32
// What the pipe's reader answers when the writer gives `size` bytes and then closes.
BoundedReadStatus ReadFromPipe(const fs::path& fifo, std::uint64_t size, std::uint64_t limit,
                               std::string& bytes) {
    std::thread feeder([&fifo, size] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const std::string block(1000, 'p');
        for (std::uint64_t left = size; fd >= 0 && left > 0;) {
            const std::size_t now = left < block.size() ? left : block.size();
            const long written = ::write(fd, block.data(), now);
            if (written <= 0) {
                break;  // the reader stopped reading
            }
            left -= static_cast<std::uint64_t>(written);
        }
        ::close(fd);
    });
    const BoundedReadStatus status = zal::ReadFileBounded(fifo, bytes, limit);
    feeder.join();
    return status;
}

TEST(BoundedReadLimitTest, APipeOfTheLimitIsReadAndOneByteMoreRefused) {
    TempFolder folder("bounded-read-pipe");
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const std::uint64_t limit : kLimits) {
        SCOPED_TRACE(limit);
        std::string bytes;
        EXPECT_EQ(ReadFromPipe(fifo, limit, limit, bytes), BoundedReadStatus::Ok);
        EXPECT_EQ(bytes, std::string(limit, 'p'));
        EXPECT_EQ(ReadFromPipe(fifo, limit + 1, limit, bytes), BoundedReadStatus::TooLarge);
        EXPECT_TRUE(bytes.empty());
    }
    std::signal(SIGPIPE, previous);
}
#endif

}  // namespace
