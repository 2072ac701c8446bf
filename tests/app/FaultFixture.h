#pragma once

// Ways to make writes fail that hold for root as well: a mount namespace of a child process of
// its own, where a folder can be remounted read-only or replaced by a tiny tmpfs that is then
// filled up, and a file size limit. Tests run as root in CI, where permissions stop nothing.

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "support/FileBytes.h"

namespace zaltest {

enum class ChildVerdict { Passed, Failed, Unavailable };

#ifdef _WIN32
// Windows has neither mount namespaces nor a file size limit: the tests that need them are
// skipped there, and the same code paths are covered on Linux.
inline ChildVerdict RunInOwnMountNamespace(const std::function<bool()>&,
                                           const std::function<bool()>&) {
    return ChildVerdict::Unavailable;
}
inline bool MountReadOnly(const std::filesystem::path&) {
    return false;
}
inline ChildVerdict RunWithReadOnlyFolder(const std::filesystem::path&,
                                          const std::function<bool()>&) {
    return ChildVerdict::Unavailable;
}
inline bool MountFullTmpfs(const std::filesystem::path&,
                           const std::map<std::string, std::string>&) {
    return false;
}
class FileSizeLimit {
  public:
    explicit FileSizeLimit(unsigned long long) {}
    bool Ok() const { return false; }
};

#else
namespace detail {

constexpr int kUnavailableExit = 77;

inline bool WriteSmallFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace for this process: directly when privileged, else inside a user namespace
// where this user is root.
inline bool EnterOwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return false;
        }
        WriteSmallFile("/proc/self/setgroups", "deny");
        if (!WriteSmallFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteSmallFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Mounts made here must not reach the rest of the system.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace detail

// Runs `body` in a child process with a mount namespace of its own, after `prepare` (which
// may mount) succeeded. Unavailable when no namespace could be had or `prepare` failed.
inline ChildVerdict RunInOwnMountNamespace(const std::function<bool()>& prepare,
                                           const std::function<bool()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return ChildVerdict::Unavailable;
    }
    if (child == 0) {
        if (!detail::EnterOwnMountNamespace() || !prepare()) {
            ::_exit(detail::kUnavailableExit);
        }
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return ChildVerdict::Failed;
    }
    if (WEXITSTATUS(status) == detail::kUnavailableExit) {
        return ChildVerdict::Unavailable;
    }
    return WEXITSTATUS(status) == 0 ? ChildVerdict::Passed : ChildVerdict::Failed;
}

// In a namespace of RunInOwnMountNamespace: the folder becomes a read-only view of itself.
inline bool MountReadOnly(const std::filesystem::path& folder) {
    const std::string path = folder.string();
    return ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Runs `body` while the folder is read-only: in a mount namespace of its own where one can be
// had, else, for a user other than root, by taking away the folder's write permission.
inline ChildVerdict RunWithReadOnlyFolder(const std::filesystem::path& folder,
                                          const std::function<bool()>& body) {
    const ChildVerdict verdict =
        RunInOwnMountNamespace([&folder] { return MountReadOnly(folder); }, body);
    if (verdict != ChildVerdict::Unavailable || ::geteuid() == 0) {
        return verdict;
    }
    namespace fs = std::filesystem;
    const fs::perms saved = fs::status(folder).permissions();
    fs::permissions(folder,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const bool passed = body();
    fs::permissions(folder, saved);
    return passed ? ChildVerdict::Passed : ChildVerdict::Failed;
}

// In a namespace of RunInOwnMountNamespace: the folder becomes a tmpfs of 64 KiB holding the
// given files, then filled up to the last byte.
inline bool MountFullTmpfs(const std::filesystem::path& folder,
                           const std::map<std::string, std::string>& files) {
    const std::string path = folder.string();
    if (::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return false;
    }
    for (const auto& [name, bytes] : files) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            return false;
        }
    }
    const std::string filler = (folder / "filler").string();
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const char block[512] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    // Whatever the last partial block left: one byte at a time to the end.
    while (::write(fd, block, 1) > 0) {
    }
    ::close(fd);
    return true;
}

// Limits the size of every file this process writes while it lives; a write beyond the limit
// fails (SIGXFSZ is ignored meanwhile) instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Ok() const { return ok_; }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool ok_ = false;
};

#endif  // _WIN32

// Every regular file below the folder with its bytes, to show that nothing changed.
inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), folder).string()] =
                ReadBytes(entry.path());
        }
    }
    return files;
}

}  // namespace zaltest
