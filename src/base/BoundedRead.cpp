/*
 * Reads a file into a string under a byte limit and words the outcome for the user. ReadWholeFile
 * first refuses what is missing or not a regular file, then leaves the reading to ReadFileBounded,
 * which by itself also takes pipes and devices. For a regular file the limit is applied twice: to
 * the reported size before opening, and to the bytes that arrive.
 */
#include "base/BoundedRead.h"

#include <fstream>
#include <system_error>

#include "base/Quoted.h"

namespace zal {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;

}  // namespace

BoundedReadStatus ReadFileBounded(const std::filesystem::path& path, std::string& bytes,
                                  std::uint64_t limit) {
    bytes.clear();
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
        return BoundedReadStatus::CannotOpen;
    }
    // A regular file shows its size at once; a pipe or a device is read up to limit + 1 bytes.
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > limit) {
            return BoundedReadStatus::TooLarge;
        }
        // The size is only a hint that saves regrowing the string; the loop below still counts the
        // bytes, as the file may grow after this check.
        if (!ec) {
            bytes.reserve(static_cast<std::size_t>(size));
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return BoundedReadStatus::CannotOpen;
    }
    std::string chunk(kChunkBytes, '\0');
    while (in) {
        // Never more than one byte past the limit, whatever the source.
        const std::uint64_t room = limit + 1 - bytes.size();
        // The bytes kept so far never exceed the limit, so room is at least 1. With a limit of
        // 100000 the first read asks for 65536 bytes and the second for 34465: a file of 100000
        // bytes yields 34464 there and is accepted, a longer one fills the request and is refused.
        const std::size_t want =
            room < chunk.size() ? static_cast<std::size_t>(room) : chunk.size();
        in.read(chunk.data(), static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (bytes.size() + got > limit) {
            bytes.clear();
            bytes.shrink_to_fit();
            return BoundedReadStatus::TooLarge;
        }
        bytes.append(chunk.data(), got);
    }
    // A short last read sets eofbit and failbit, so only badbit tells a read error from the end of
    // the file.
    if (in.bad()) {
        bytes.clear();
        return BoundedReadStatus::ReadError;
    }
    return BoundedReadStatus::Ok;
}

std::string TooLargeReason(std::uint64_t limit) {
    return "it is larger than " + std::to_string(limit >> 20) +
           " MB, the most an input file may hold";
}

bool ReadWholeFile(const std::filesystem::path& path, std::uint64_t limit, std::string& bytes,
                   std::string& error) {
    const std::string name = Quoted(path);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = name + " cannot be read: " +
                (ec ? ec.message()
                    : std::make_error_code(std::errc::no_such_file_or_directory).message());
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = name + (std::filesystem::is_directory(status) ? " is a folder, not a file"
                                                              : " is not a regular file");
        return false;
    }
    // The refusals above leave bytes as the caller passed it; it is cleared only from here on.
    switch (ReadFileBounded(path, bytes, limit)) {
        case BoundedReadStatus::Ok:
            return true;
        case BoundedReadStatus::TooLarge:
            error = name + " is too large (at most " + std::to_string(limit) + " bytes)";
            return false;
        case BoundedReadStatus::CannotOpen:
        case BoundedReadStatus::ReadError:
            break;
    }
    error = name + " cannot be read";
    return false;
}

}  // namespace zal
