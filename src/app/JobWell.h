#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "advice/BlowSettings.h"
#include "advice/CheckSettings.h"
#include "wellpath/WellSetup.h"

// The job's well: the survey setup when the job has one, the settings of its placement check
// and the choices for the jar's blow. Every window, the study and the command line read the
// job's one well.
struct JobWell {
    JobWell() = default;
    JobWell(std::optional<WellSetup> s, CheckSettings c, BlowSettings b = {})
        : setup(std::move(s)), check(std::move(c)), blow(b) {}

    std::optional<WellSetup> setup;
    CheckSettings check;
    BlowSettings blow;

    bool operator==(const JobWell&) const = default;
    bool IsDefault() const { return !setup && check == CheckSettings{} && blow.IsDefault(); }
};

// What reading the well kept beside a job file gave: none when there is no file beside it.
struct JobWellRead {
    std::optional<JobWell> well;
    std::filesystem::path file;  // the file read, or the one that could not be read
    std::string error;           // why the file beside the job could not be read

    bool IsOk() const { return error.empty(); }
};

// Where the job's well is kept beside the job's file. The wizard and the command line give
// the job the JSON files of app/io; a job without one keeps its well in memory only.
class JobWellFiles {
  public:
    virtual ~JobWellFiles() = default;
    virtual JobWellRead Read(const std::filesystem::path& jobFile) = 0;
    // Writes the well beside the job file; false with a one-line error. A default well is
    // written only over a file that is already there, so that no empty file is left behind.
    virtual bool Write(const std::filesystem::path& jobFile, const JobWell& well,
                       std::string& error) = 0;
    // The file Write writes for that job file.
    virtual std::filesystem::path FileFor(const std::filesystem::path& jobFile) const = 0;
};
