#include "base/FileSystemCalls.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zal {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
int OpenExclusive(const fs::path& path, bool /*privateMode*/) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _write(fd, data, chunk);
}
int SyncFile(int fd) {
    return _commit(fd);
}
int CloseFile(int fd) {
    return _close(fd);
}
// Windows refuses to replace a file while another save of the same name is replacing it or a
// reader holds it open for a moment; such a refusal is tried again for up to half a second.
constexpr int kReplaceAttempts = 50;
constexpr DWORD kReplacePauseMs = 10;
bool ReplaceFile(const fs::path& from, const fs::path& to, int& error) {
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD reason = GetLastError();
        if (reason != ERROR_ACCESS_DENIED && reason != ERROR_SHARING_VIOLATION) {
            break;
        }
        Sleep(kReplacePauseMs);
    }
    error = EACCES;
    return false;
}
int SyncFolder(const fs::path& /*folder*/) {
    return 0;  // MOVEFILE_WRITE_THROUGH has flushed the rename
}
#else
int OpenExclusive(const fs::path& path, bool privateMode) {
    const mode_t mode = privateMode ? 0600 : 0666;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}
int SyncFile(int fd) {
    return ::fsync(fd);
}
int CloseFile(int fd) {
    return ::close(fd);
}
bool ReplaceFile(const fs::path& from, const fs::path& to, int& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    error = errno;
    return false;
}
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Some file systems cannot sync a folder; their renames are durable without it.
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}
#endif

}  // namespace

const FileSystemCalls& SystemFileCalls() {
    static const FileSystemCalls calls{OpenExclusive, WriteSome,   SyncFile,
                                       CloseFile,     ReplaceFile, SyncFolder};
    return calls;
}

}  // namespace zal
