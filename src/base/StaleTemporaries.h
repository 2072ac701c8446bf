#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace zal {

// The temporary files of CSafeFileWriter are named ".TARGET.<16 hex digits>.zal-tmp" beside
// their target (the target's name shortened to its first 200 bytes), so that the leftovers of
// a writer that was killed can be recognised. A writer holds a lock on its temporary file
// while it lives; a leftover is one that nobody locks.

// A temporary name of the target with the 16 hex digits given.
std::string TemporaryName(const std::filesystem::path& target, std::string_view hexDigits);
// Whether `name` is a temporary name of the target.
bool IsTemporaryNameOf(std::string_view name, const std::filesystem::path& target);

// Locks an open temporary file for as long as it stays open; false when the system refuses.
bool LockTemporary(int fd);

// How old a leftover must be before a writer of the same target removes it.
inline constexpr std::chrono::hours kStaleTemporaryAge{1};

// Removes the target's temporary files that were last written more than `age` ago and that no
// writer locks; answers how many went. Failures are ignored: a leftover that cannot be removed
// is tried again at the next write.
int RemoveStaleTemporaries(const std::filesystem::path& target,
                           std::chrono::seconds age = kStaleTemporaryAge);

}  // namespace zal
