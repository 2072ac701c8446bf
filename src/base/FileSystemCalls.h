#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

namespace zal {

// The system calls through which CSafeFileWriter replaces a file. The writer takes them as a
// table so that a test can make any one of them fail as a full disk or a broken folder would;
// the program always uses SystemFileCalls().
struct FileSystemCalls {
    // Creates the file exclusively (never through a link) and answers its descriptor, or -1
    // with errno set. A private file starts with mode 0600, any other with 0666 under the umask.
    std::function<int(const std::filesystem::path& path, bool privateMode)> openExclusive;
    // Writes some of the bytes: the count written, or -1 with errno set.
    std::function<long(int fd, const char* data, std::size_t size)> write;
    // 0, or -1 with errno set.
    std::function<int(int fd)> syncFile;
    std::function<int(int fd)> closeFile;
    // Renames `from` over `to`: true, or false with the reason's errno value in `error`.
    std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to,
                       int& error)>
        replace;
    // Makes the folder's entries durable: 0, or an errno value.
    std::function<int(const std::filesystem::path& folder)> syncFolder;
};

const FileSystemCalls& SystemFileCalls();

}  // namespace zal
