#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace zal {

// The most any input file may hold: a job, its JSON form, a table, the catalogue or its CSV
// source, a settings file. The largest job the analysis accepts (a million joints in the
// longest string of sections) is far smaller. A larger file is refused before it is read (or,
// for a pipe or a device, after limit + 1 bytes), so an endless input costs neither time nor
// memory.
inline constexpr std::uint64_t kMaxInputBytes = 64ull << 20;

enum class BoundedReadStatus {
    Ok,
    CannotOpen,  // missing, a folder, or not readable
    TooLarge,    // more than the limit
    ReadError,   // the read failed part way
};

// Reads the whole file into `bytes` (left empty on a failure).
BoundedReadStatus ReadFileBounded(const std::filesystem::path& path, std::string& bytes,
                                  std::uint64_t limit = kMaxInputBytes);

// "it is larger than 64 MB, the most an input file may hold"
std::string TooLargeReason(std::uint64_t limit = kMaxInputBytes);

// The whole of a regular file of at most `limit` bytes, for a reader whose messages name the
// file: false with one line naming it when it is missing or unreadable, is a folder, a device or
// another special file, or is larger than the limit.
bool ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit, std::string& bytes,
                   std::string& error);

}  // namespace zal
