/*
 * Turns a job into the bytes of an assembly file and back, and words the failures for the user.
 * Reading and writing follow the same fixed order: version tag, string, drilling parameters,
 * lock-load flag and the two loads, so ReadAssembly and WriteAssembly must change together.
 * ReadAssembly builds into local objects and checks values as it goes; the caller's contents are
 * touched after the last check. The functions that take a path wrap these two with a memory
 * buffer, which keeps disk errors and encoding errors apart.
 */
#include "persist/AssemblyFile.h"

#include <sstream>
#include <string>
#include <system_error>

#include "base/Archive.h"
#include "base/BoundedRead.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

namespace {

constexpr std::string_view kOldVersionText =
    "The ZAL file you are trying to open was generated "
    "by Version 1.0\r\nThe Current release does not support "
    "this version.\r\n\r\nSee the Help system for details.";
constexpr std::string_view kUnknownVersionText = "Incorrect ZAL Version.";

// Shared by the stream and the file wording, so both tell the limit from kMaxTotalJoints.
std::string ImpossibleQuantityText() {
    return "a string section has a negative quantity, or the string holds more than " +
           std::to_string(CDrillString::kMaxTotalJoints) + " joints in all";
}

// Starts with a space because the file's name or a general subject is put before it.
constexpr std::string_view kValueOutOfRangeText = " holds a value no string or well has: ";

// Gives a result its status, its general wording and the tag if one was read. ValueOutOfRange
// leaves the message empty, so it is raised through ValueFailure, which fills it in.
AssemblyReadResult Failure(AssemblyReadStatus status, std::string versionTag = {}) {
    AssemblyReadResult result;
    result.status = status;
    result.versionTag = std::move(versionTag);
    switch (status) {
        case AssemblyReadStatus::Ok:
            break;
        case AssemblyReadStatus::CannotOpen:
            result.message = "The assembly file could not be opened.";
            break;
        case AssemblyReadStatus::TooLarge:
            result.message = "The assembly file is too large: " + zal::TooLargeReason() + ".";
            break;
        case AssemblyReadStatus::Damaged:
            result.message = "The assembly file is damaged or incomplete: its data ends early.";
            break;
        case AssemblyReadStatus::UnknownSectionKind:
            result.message =
                "The assembly file is damaged: it holds a string section of an unknown kind "
                "or a wrong section count.";
            break;
        case AssemblyReadStatus::ImpossibleQuantity:
            result.message = "The assembly file is damaged: " + ImpossibleQuantityText() + ".";
            break;
        case AssemblyReadStatus::ValueOutOfRange:
            break;  // ValueFailure names the value
        case AssemblyReadStatus::OldVersion:
            result.message = kOldVersionText;
            break;
        case AssemblyReadStatus::UnknownVersion:
            result.message = kUnknownVersionText;
            break;
    }
    return result;
}

// Takes the string as well because the description of the problem is worded with it. The bare
// description is kept apart from the message so that FileMessage can put it behind a file name.
AssemblyReadResult ValueFailure(const ValueProblem& problem, const CDrillString& string,
                                std::string versionTag) {
    AssemblyReadResult result = Failure(AssemblyReadStatus::ValueOutOfRange, std::move(versionTag));
    result.valueProblem = problem;
    result.valueDescription = DescribeProblem(problem, string);
    result.message =
        "The assembly file" + std::string(kValueOutOfRangeText) + result.valueDescription + ".";
    return result;
}

// The message of a failure read from a file: the version refusals keep their own texts, the
// others name the file.
std::string FileMessage(const AssemblyReadResult& result, const std::filesystem::path& path) {
    const AssemblyReadStatus status = result.status;
    switch (status) {
        case AssemblyReadStatus::CannotOpen:
            return "The file " + Quoted(path) + " could not be opened.";
        case AssemblyReadStatus::TooLarge:
            return "The file " + Quoted(path) + " is too large: " + zal::TooLargeReason() +
                   ".\nNothing was loaded.";
        case AssemblyReadStatus::Damaged:
            return "The file " + Quoted(path) +
                   " is damaged or incomplete: its data ends early.\nNothing was loaded.";
        case AssemblyReadStatus::UnknownSectionKind:
            return "The file " + Quoted(path) +
                   " is damaged: it holds a string section of an unknown kind or a wrong "
                   "section count.\n"
                   "Nothing was loaded.";
        case AssemblyReadStatus::ImpossibleQuantity:
            return "The file " + Quoted(path) + " is damaged: " + ImpossibleQuantityText() +
                   ".\nNothing was loaded.";
        case AssemblyReadStatus::ValueOutOfRange:
            return "The file " + Quoted(path) + std::string(kValueOutOfRangeText) +
                   result.valueDescription + ".\nNothing was loaded.";
        // The two version refusals end here and take their general text, which names no file. Ok
        // comes here as well and gives an empty message.
        default:
            return Failure(status).message;
    }
}

}  // namespace

AssemblyReadResult ReadAssembly(std::istream& in, const CDrillingParams& current,
                                AssemblyContents& contents) {
    Archive ar(in);
    std::string tag;
    // When even the tag cannot be read the file counts as damaged, and the result carries no tag.
    if (!ar.LoadText(tag)) {
        return Failure(AssemblyReadStatus::Damaged);
    }
    // The tag is handed to the readers of the string and the parameters, so nothing more is read
    // under an unknown one.
    if (!IsReadableVersionTag(tag)) {
        return Failure(tag == kVersionTagV10 ? AssemblyReadStatus::OldVersion
                                             : AssemblyReadStatus::UnknownVersion,
                       tag);
    }

    auto drillString = std::make_unique<CDrillString>();
    if (!drillString->ArchiveString(ar, tag)) {
        // A count no string may have is refused before its sections would fill memory.
        if (drillString->RefusedSectionCount() > 0) {
            // If the check finds nothing wrong with the count, the general failure below applies.
            if (auto problem = CheckSectionCount(drillString->RefusedSectionCount())) {
                return ValueFailure(*problem, *drillString, tag);
            }
        }
        // The string answers false both for a read error and for a kind it has no record
        // class for; only the former fails the archive.
        return Failure(
            ar.Failed() ? AssemblyReadStatus::Damaged : AssemblyReadStatus::UnknownSectionKind,
            tag);
    }
    // A damaged quantity would make the analysis claim memory for billions of joints.
    if (!drillString->HasAnalysableQuantities()) {
        return Failure(AssemblyReadStatus::ImpossibleQuantity, tag);
    }
    // A number no string has would make the analysis search nonsense, or hang.
    if (auto problem = FindStringValueProblem(*drillString)) {
        return ValueFailure(*problem, *drillString, tag);
    }
    // Older files lack the hole-condition values: those keep the current ones.
    auto drillingParams = std::make_unique<CDrillingParams>(current);
    // Reading into the copy leaves the caller's parameters alone if the file is refused later.
    if (!drillingParams->ArchiveParams(ar, tag)) {
        return Failure(AssemblyReadStatus::Damaged, tag);
    }
    LockLoadSettings lockLoads;
    std::int32_t specificFlag = 0;
    // The three results are not looked at one by one: ar.Failed() is asked once, before the loads
    // are checked or handed over.
    ar.LoadInt(specificFlag);
    lockLoads.useSpecificSettings = specificFlag == 1;
    ar.LoadDouble(lockLoads.lockUpLoad);
    ar.LoadDouble(lockLoads.lockDownLoad);
    if (ar.Failed()) {
        return Failure(AssemblyReadStatus::Damaged, tag);
    }
    // This check looks at string, parameters and loads together, so it has to wait until they have
    // been read.
    if (auto problem = FindJobValueProblem(*drillString, *drillingParams, lockLoads.lockUpLoad,
                                           lockLoads.lockDownLoad)) {
        return ValueFailure(*problem, *drillString, tag);
    }

    // No refusal comes after this point, so the caller gets either a complete job or keeps the old
    // contents.
    contents.versionTag = tag;
    contents.drillString = std::move(drillString);
    contents.drillingParams = std::move(drillingParams);
    contents.lockLoads = lockLoads;
    AssemblyReadResult result;
    // Moved last, since contents took its copy above.
    result.versionTag = std::move(tag);
    return result;
}

bool WriteAssembly(std::ostream& out, CDrillString& drillString, CDrillingParams& drillingParams,
                   const LockLoadSettings& lockLoads) {
    Archive ar(out);
    ar.StoreText(kCurrentVersionTag);
    bool ok = drillString.ArchiveString(ar, kCurrentVersionTag);
    // ArchiveParams stands before ok so that it runs even after the string failed; the earlier
    // failure is still kept in ok.
    ok = drillingParams.ArchiveParams(ar, kCurrentVersionTag) && ok;
    ar.StoreInt(lockLoads.useSpecificSettings ? 1 : 0);
    ar.StoreDouble(lockLoads.lockUpLoad);
    ar.StoreDouble(lockLoads.lockDownLoad);
    // Close comes first for the same reason: it is called whatever ok says, and a failure there
    // counts too.
    return ar.Close() && ok;
}

AssemblyReadResult ReadAssemblyFile(const std::filesystem::path& path,
                                    const CDrillingParams& current, AssemblyContents& contents) {
    // The whole file is read first, within the input limit, so that an endless or huge input
    // is refused before anything is built from it.
    std::string bytes;
    const zal::BoundedReadStatus read = zal::ReadFileBounded(path, bytes);
    AssemblyReadResult result;
    if (read == zal::BoundedReadStatus::TooLarge) {
        result = Failure(AssemblyReadStatus::TooLarge);
    } else if (read != zal::BoundedReadStatus::Ok) {
        // Any other read failure is reported as a file that could not be opened.
        result = Failure(AssemblyReadStatus::CannotOpen);
    } else {
        std::istringstream in(std::move(bytes), std::ios::binary);
        result = ReadAssembly(in, current, contents);
    }
    // Replaces the general text of ReadAssembly with one that names the file.
    result.message = FileMessage(result, path);
    if (result.IsOk()) {
        result.message.clear();
    }
    return result;
}

AssemblyWriteResult WriteAssemblyFile(const std::filesystem::path& path, CDrillString& drillString,
                                      CDrillingParams& drillingParams,
                                      const LockLoadSettings& lockLoads) {
    AssemblyWriteResult result;
    std::ostringstream bytes(std::ios::binary);
    std::string reason;
    // The job is encoded into memory first, so a failure there does not reach the target file; the
    // write is tried when the encoding succeeded. Either way reason holds the cause for the
    // message below.
    if (!WriteAssembly(bytes, drillString, drillingParams, lockLoads)) {
        reason = "the job could not be encoded";
    } else if (zal::WriteFileSafely(path, bytes.view(), reason)) {
        result.ok = true;
        return result;
    }
    result.message = "The file " + Quoted(path) + " could not be saved:\n" + reason +
                     ".\nAn existing file of that name was left unchanged.";
    return result;
}
