/*
 * Writes new content to a temporary file in the target's folder and renames it over the target.
 * Open resolves the target and creates the temporary, Write fills it, and Commit syncs, closes and
 * renames it, in that order. The descriptor and the temporary's path record what Discard still has
 * to clean up, so each is reset once it is given up. A failure blocks further writes and the
 * commit until Open starts afresh.
 */
#include "base/SafeFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "base/Quoted.h"
#include "base/StaleTemporaries.h"

namespace zal {

namespace {

namespace fs = std::filesystem;

// More links than this in a row are taken for a loop.
constexpr int kMaxLinkHops = 40;
// Attempts at a fresh temporary name before giving up.
constexpr int kNameAttempts = 100;

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

// A name no other writer picks: random bits from a generator seeded once, with a counter so
// that two threads never draw the same value.
std::string UniqueSuffix() {
    static std::atomic<unsigned long long> counter{0};
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const unsigned long long value = generator() ^ (counter.fetch_add(1) << 48);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Digits come out lowest four bits first: 0x2f gives f2 followed by fourteen zeros.
        text[i] = kHex[(value >> (4 * i)) & 0xF];
    }
    return text;
}

#ifdef _WIN32
void KeepOwnerAndMode(int /*fd*/, const fs::path& /*target*/) {}
bool FolderWritable(const fs::path& /*folder*/) {
    return true;
}
#else
// The owner can be kept only by a privileged writer; failing that the writer owns the file.
void KeepOwnerAndMode(int fd, const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        // The owner goes first because changing it can clear the set-user-ID and set-group-ID
        // bits, which fchmod then restores.
        [[maybe_unused]] const int owner = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }
}
bool FolderWritable(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}
#endif

// Follows links at the end of the path (each relative to the folder of the link) until it
// names something that is not a link, or nothing.
bool FollowLinks(fs::path& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        // A path that does not exist is not a link either, so the name of a new file ends the
        // search with success.
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return true;
        }
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            return false;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return false;
}

// Best effort, for comparing only: a failure to follow the links is ignored, and a path that
// cannot be made canonical is just normalised as text.
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::absolute(path, ec);
    FollowLinks(resolved);
    const fs::path canonical = fs::weakly_canonical(resolved, ec);
    return ec ? resolved.lexically_normal() : canonical;
}

}  // namespace

CSafeFileWriter::CSafeFileWriter(fs::path target, const FileSystemCalls& calls)
    : target_(std::move(target)), calls_(calls) {}

CSafeFileWriter::~CSafeFileWriter() {
    Discard();
}

// Keeps the first reason, so Commit can offer its general one without hiding the exact one from
// CloseTemporary or Write.
bool CSafeFileWriter::Fail(std::string reason) {
    if (!failed_) {
        error_ = std::move(reason);
    }
    failed_ = true;
    return false;
}

bool CSafeFileWriter::ResolveTarget() {
    const std::string name = target_.filename().string();
    if (name.empty() || name == "." || name == "..") {
        return Fail("no file name was given");
    }
    std::error_code ec;
    fs::path real = fs::absolute(target_, ec);
    if (ec || !FollowLinks(real)) {
        return Fail("its symbolic links cannot be followed");
    }
    const fs::path folder = real.parent_path();
    const fs::file_status folderStatus = fs::status(folder, ec);
    if (!fs::exists(folderStatus)) {
        return Fail("its folder " + Quoted(folder) + " does not exist");
    }
    if (!fs::is_directory(folderStatus)) {
        return Fail(Quoted(folder) + " is not a folder");
    }
    // Only the folder is made canonical: links at the end are already followed, and canonical
    // would fail on a file that does not exist yet.
    resolved_ = fs::canonical(folder, ec) / real.filename();
    if (ec) {
        return Fail("its folder " + Quoted(folder) + " cannot be reached");
    }
    const fs::file_status status = fs::symlink_status(resolved_, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return Fail(std::string(fs::is_directory(status) ? "it is a folder"
                                                         : "it is a device or special file") +
                    ", not a regular file, and is not replaced");
    }
    // This also makes the temporary start private, so that its bytes are not open to other users
    // before CloseTemporary copies the old mode.
    keepMode_ = fs::exists(status);
    // A rename needs write access to the folder, not to the old file, so this is tested before any
    // byte is written.
    if (!FolderWritable(resolved_.parent_path())) {
        return Fail("the folder " + Quoted(resolved_.parent_path()) +
                    " is read-only or not writable, so the file cannot be replaced");
    }
    return true;
}

bool CSafeFileWriter::CreateTemporary() {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const fs::path candidate =
            resolved_.parent_path() / TemporaryName(resolved_, UniqueSuffix());
        fd_ = calls_.openExclusive(candidate, keepMode_);
        if (fd_ >= 0) {
            temporary_ = candidate;
            LockTemporary(fd_);
            return true;
        }
        // Only a name already taken is worth another try. The errno value is saved before the
        // message is built, as that may change it.
        if (errno != EEXIST) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS) {
                return Fail("the folder " + Quoted(resolved_.parent_path()) +
                            " is read-only or not writable, so the file cannot be replaced");
            }
            return Fail("a temporary file cannot be made in " + Quoted(resolved_.parent_path()) +
                        " (" + SystemReason(error) + ")");
        }
    }
    return Fail("no free temporary name in " + Quoted(resolved_.parent_path()));
}

bool CSafeFileWriter::Open() {
    Discard();
    failed_ = false;
    error_.clear();
    if (!ResolveTarget()) {
        return false;
    }
    RemoveStaleTemporaries(resolved_);
    return CreateTemporary();
}

bool CSafeFileWriter::Write(std::string_view bytes) {
    if (failed_ || fd_ < 0) {
        return Fail("the file is not open");
    }
    // One call may take just part of the bytes, so the rest is offered again; a call interrupted
    // before it wrote anything is repeated.
    while (!bytes.empty()) {
        const long written = calls_.write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A count of zero sets no errno, so it is reported as a full disk.
            const int error = written < 0 ? errno : ENOSPC;
            return Fail("not every byte could be written (" + SystemReason(error) + ")");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool CSafeFileWriter::CloseTemporary() {
    // Done while the descriptor is open and before the sync, so that the sync covers the new owner
    // and mode too.
    if (keepMode_) {
        KeepOwnerAndMode(fd_, resolved_);
    }
    const bool synced = calls_.syncFile(fd_) == 0;
    const int syncError = errno;
    const bool closed = calls_.closeFile(fd_) == 0;
    const int closeError = errno;
    // Reset even after a failed close, so that Discard does not close a number the system may have
    // given to another file.
    fd_ = -1;
    if (!synced || !closed) {
        return Fail("not every byte could be written (" +
                    SystemReason(synced ? closeError : syncError) + ")");
    }
    return true;
}

bool CSafeFileWriter::Commit() {
    if (failed_ || fd_ < 0 || !CloseTemporary()) {
        Fail("the file is not open");
        Discard();
        return false;
    }
    int error = 0;
    if (!calls_.replace(temporary_, resolved_, error)) {
        Discard();
        return Fail("it cannot be replaced (" + SystemReason(error) + ")");
    }
    // The rename has used up the temporary's name, so Discard has nothing left to remove.
    temporary_.clear();
    // From here on, false no longer means that the old content is still there: the target already
    // holds the new bytes.
    error = calls_.syncFolder(resolved_.parent_path());
    if (error != 0) {
        return Fail("it was replaced, but its folder could not be synced (" + SystemReason(error) +
                    ")");
    }
    return true;
}

// Harmless to repeat, and it leaves the failure and its reason alone, so Commit can clean up
// before it reports.
void CSafeFileWriter::Discard() {
    if (fd_ >= 0) {
        calls_.closeFile(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
}

bool WriteFileSafely(const fs::path& target, std::string_view bytes, std::string& error) {
    CSafeFileWriter writer(target);
    if (writer.Open() && writer.Write(bytes) && writer.Commit()) {
        return true;
    }
    error = writer.Error();
    return false;
}

bool IsSameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // For existing files the file system decides, so two hard links to one file count as the same;
    // otherwise the resolved names are compared.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        return same && !ec;
    }
    return Resolved(a) == Resolved(b);
}

}  // namespace zal
