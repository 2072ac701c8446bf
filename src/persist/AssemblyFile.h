#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/ValueCheck.h"
#include "model/VersionTags.h"

class CDrillString;
class CDrillingParams;

// The job file (*.da): a version tag, the string's sections, the drilling parameters and the
// jar lock-load settings, in the archive encoding. The current version is written; it and two
// older versions are read.

enum class AssemblyReadStatus {
    Ok,
    CannotOpen,          // the file could not be opened for reading
    TooLarge,            // the file holds more than an input may (zal::kMaxInputBytes)
    Damaged,             // the data ends before the last field
    UnknownSectionKind,  // a section kind without a record class (or a negative count)
    ImpossibleQuantity,  // a negative quantity, or more joints than any string holds
    ValueOutOfRange,     // a number that is not finite or outside its sane range
    OldVersion,          // "ZAL 2000 V1.0": refused with its own message
    UnknownVersion,      // any other tag: refused
};

struct AssemblyReadResult {
    AssemblyReadStatus status = AssemblyReadStatus::Ok;
    std::string versionTag;  // the tag read, when one could be read
    // For a failure: the text of the error box; names the file when read from a path.
    std::string message;
    // For ValueOutOfRange: the value refused, and in words.
    std::optional<ValueProblem> valueProblem;
    std::string valueDescription;

    bool IsOk() const { return status == AssemblyReadStatus::Ok; }
};

// The jar lock-load settings a file holds after the string and the parameters.
// The file holds the flag as 1 (the lock loads are the user's) or 0; any other value reads as 0.
struct LockLoadSettings {
    bool useSpecificSettings = false;
    double lockUpLoad = 0.0;    // lb
    double lockDownLoad = 0.0;  // lb
};

// Everything one file holds, read into fresh objects.
struct AssemblyContents {
    std::string versionTag;
    std::unique_ptr<CDrillString> drillString;
    std::unique_ptr<CDrillingParams> drillingParams;
    LockLoadSettings lockLoads;
};

// Reads a whole assembly from the stream. The parameters start as a copy of `current`, so the
// hole-condition values that files older than the current version lack keep their values.
// `contents` is filled only when the answer is Ok (versionTag also for a refused tag).
AssemblyReadResult ReadAssembly(std::istream& in, const CDrillingParams& current,
                                AssemblyContents& contents);

// Writes the string, the parameters and the lock-load settings under the current version tag;
// false when a byte could not be written. (The records archive both ways, hence no const.)
bool WriteAssembly(std::ostream& out, CDrillString& drillString, CDrillingParams& drillingParams,
                   const LockLoadSettings& lockLoads);

// Reads the file as ReadAssembly does; the result's message names the file. `contents` is
// filled only when the answer is Ok; a refused version tag is in the result's versionTag.
AssemblyReadResult ReadAssemblyFile(const std::filesystem::path& path,
                                    const CDrillingParams& current, AssemblyContents& contents);

struct AssemblyWriteResult {
    bool ok = false;
    std::string message;  // for a failure: the text of the error box, naming the file
};

// Writes the assembly to the path through CSafeFileWriter: the target (its links followed) is
// replaced only when every byte was written and synced; a failed save leaves it as it was.
AssemblyWriteResult WriteAssemblyFile(const std::filesystem::path& path, CDrillString& drillString,
                                      CDrillingParams& drillingParams,
                                      const LockLoadSettings& lockLoads);
