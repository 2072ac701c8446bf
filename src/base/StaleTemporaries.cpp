/*
 * Builds and recognises the names of temporary files that lie beside their target, and sweeps away
 * those left behind. TemporaryName and IsTemporaryNameOf share Stem, so a long name is shortened
 * alike on both sides. RemoveStaleTemporaries filters entries by name, type and age before it
 * tries the lock, which must be the same kind that LockTemporary takes for the two to exclude each
 * other.
 */
#include "base/StaleTemporaries.h"

#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zal {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".zal-tmp";
constexpr std::size_t kHexDigits = 16;
// Keeps the temporary name within the usual limit of 255 bytes for a name.
constexpr std::size_t kMaxNameStem = 200;

std::string Stem(const fs::path& target) {
    std::string stem = target.filename().string();
    if (stem.size() > kMaxNameStem) {
        stem.resize(kMaxNameStem);
    }
    return stem;
}

bool IsHexDigits(std::string_view text) {
    if (text.size() != kHexDigits) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Removes the file unless a living writer holds its lock. On Windows an open file cannot be
// removed, which keeps a living writer's file as the lock does elsewhere.
bool RemoveUnlessLocked(const fs::path& path) {
    std::error_code ec;
#ifndef _WIN32
    // The caller's regular-file test follows symbolic links; O_NOFOLLOW makes the open fail on
    // one, so a link stays in place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool unlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // The file goes while its lock is still held, so nobody else can lock it between the test and
    // the removal.
    const bool removed = unlocked && fs::remove(path, ec) && !ec;
    ::close(fd);
    return removed;
#else
    return fs::remove(path, ec) && !ec;
#endif
}

}  // namespace

std::string TemporaryName(const fs::path& target, std::string_view hexDigits) {
    std::string name = ".";
    name.append(Stem(target)).append(".").append(hexDigits).append(kSuffix);
    return name;
}

bool IsTemporaryNameOf(std::string_view name, const fs::path& target) {
    std::string lead = ".";
    lead.append(Stem(target)).append(".");
    if (!name.starts_with(lead) || !name.ends_with(kSuffix)) {
        return false;
    }
    name.remove_prefix(lead.size());
    name.remove_suffix(kSuffix.size());
    return IsHexDigits(name);
}

bool LockTemporary(int fd) {
#ifndef _WIN32
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
#else
    return fd >= 0;
#endif
}

int RemoveStaleTemporaries(const fs::path& target, std::chrono::seconds age) {
    std::error_code ec;
    fs::directory_iterator entries(target.parent_path(), ec);
    if (ec) {
        return 0;
    }
    const fs::file_time_type cutoff = fs::file_time_type::clock::now() - age;
    int removed = 0;
    for (auto it = fs::begin(entries); !ec && it != fs::end(entries); it.increment(ec)) {
        const fs::path& path = it->path();
        // A failed last_write_time returns the smallest time, which would pass for old, so ec is
        // tested after it. Clearing ec then skips just this entry; left set, it would end the
        // loop.
        if (!IsTemporaryNameOf(path.filename().string(), target) || !it->is_regular_file(ec) ||
            it->last_write_time(ec) >= cutoff || ec) {
            ec.clear();
            continue;
        }
        removed += RemoveUnlessLocked(path) ? 1 : 0;
    }
    return removed;
}

}  // namespace zal
