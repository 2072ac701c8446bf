#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/JobWell.h"

// The study file, JOB.study.json beside the job file JOB.da: the job's well and its check's
// settings, kept out of the job file so that the job file stays as it always was. A JSON
// object:
//   "format": "ZAL study", "version": 1,
//   "well": the well file's object (wellpath/io/WellFile.h), or null for a job without survey,
//   "check": {"limits": {RULE: number, ...}, "jarLengthFromCatalogue": bool, "off": [RULE, ...]}
// with the limits in the rule table's units, and, when any is set, the blow's settings:
//   "blow": {"tripLoadUp", "tripLoadDown" (lb), "strokeUp", "strokeDown" (in), "stuckDepth" (ft),
//            each only when set; "residual" (lb), "stuckAtJar": bool,
//            "accelerator": {"stiffness" (lb/in), "precharge" (lb), "stroke" (in), "distance"
//            (ft)}}
// A file without "blow" (as every file before it) has the default settings. A job saved before the
// study file existed has its well in JOB.well.json: that file is read when there is no study file,
// and never written.
inline constexpr int kStudyFileVersion = 1;
inline constexpr std::string_view kStudyFileFormat = "ZAL study";

std::filesystem::path StudyFilePathFor(const std::filesystem::path& jobFile);

std::string StudyFileText(const JobWell& well);
// The well read from the text, or one message (and then no well).
JobWellRead ParseStudyFile(std::string_view text);

// The job's well files: the study file, or the old well file when there is none.
class StudyFiles : public JobWellFiles {
  public:
    JobWellRead Read(const std::filesystem::path& jobFile) override;
    bool Write(const std::filesystem::path& jobFile, const JobWell& well,
               std::string& error) override;
    std::filesystem::path FileFor(const std::filesystem::path& jobFile) const override {
        return StudyFilePathFor(jobFile);
    }
};
