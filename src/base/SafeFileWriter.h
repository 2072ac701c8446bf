#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/FileSystemCalls.h"

namespace zal {

// Replaces a file's content in one step, so that a failure at any point (a full disk, a
// file-size limit, a crash) leaves the old file as it was and a reader never sees half a file.
//
// The target is resolved first: a symbolic link is followed, and the temporary file is made
// beside the real file, which keeps its mode. Each temporary file has a name of its own,
// created exclusively (an existing file or link of that name is never opened), so two writers
// of one target never share or mix their bytes: the last rename wins whole. Only a regular
// file (or nothing) is replaced; a folder, a device or another special file is refused.
// Commit makes the bytes durable (the file and then its folder are synced) before it answers.
// Open also removes the leftovers of earlier writers of the same target that were killed
// (see StaleTemporaries.h).
//
// Failures are answered as false with Error(): a short reason that names the folder where the
// folder is at fault, meant to follow "cannot write FILE: " or a similar lead-in.
class CSafeFileWriter {
  public:
    // The system calls are kept by reference and must outlive the writer.
    explicit CSafeFileWriter(std::filesystem::path target,
                             const FileSystemCalls& calls = SystemFileCalls());
    ~CSafeFileWriter();  // a temporary file not committed is removed
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Resolves and checks the target and creates the temporary file.
    bool Open();
    // Appends bytes to the temporary file.
    bool Write(std::string_view bytes);
    // Syncs and closes the temporary file, gives it the target's mode and renames it over the
    // target, then syncs the folder. Without a successful Open or after a failed Write it
    // answers false and removes the temporary file.
    bool Commit();
    // Closes and removes the temporary file; the target is untouched.
    void Discard();

    // The temporary file, for a writer that writes by name (a printer): valid after Open.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fail(std::string reason);
    bool ResolveTarget();
    bool CreateTemporary();
    bool CloseTemporary();

    std::filesystem::path target_;
    std::filesystem::path resolved_;
    std::filesystem::path temporary_;
    const FileSystemCalls& calls_;
    std::string error_;
    int fd_ = -1;
    bool keepMode_ = false;
    bool failed_ = false;
};

// Writes the bytes to the target through a CSafeFileWriter; false with the writer's reason.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes,
                     std::string& error);

// Whether two paths name the same file, also when one or both do not exist yet (their folders
// and links resolved).
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zal
