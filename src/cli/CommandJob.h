#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "advice/PlacementJob.h"
#include "app/ZalJob.h"
#include "app/io/StudyFile.h"
#include "cli/CliPrompts.h"

struct AnalyseOptions;
struct CommandContext;
struct CommandRow;
class SettingsStore;

// The job of one command: a fresh CZalJob on the program's settings, with the command line's
// prompts writing to the error stream; for advise and envelope also its placement job. The
// commands that load a job to analyse it read its well beside it through wellFiles.
struct CommandJob {
    CommandJob(SettingsStore& settings, std::ostream& err) : prompts(err), job(settings, prompts) {}

    CliPrompts prompts;
    StudyFiles wellFiles;
    CZalJob job;
    std::unique_ptr<CPlacementJob> placement;
};

// Loads the job file into the job; false with one line naming the file when it is refused.
bool LoadJobFile(CZalJob& job, const std::filesystem::path& file, std::string& error);

// Makes `job` the fresh job the options ask for, as the wizard starts one: the settings read
// for the defaults (a store that cannot be read is no error when the options name the
// installation folder), the options applied, the job initialised from the installation
// folder, the jar choices set, then the job file loaded. Answers false with a one-line error.
bool LoadJobForAnalysis(const AnalyseOptions& options, CZalJob& job, std::string& error);

// The job of a command that analyses the job file the options name, loaded with
// LoadJobForAnalysis; for a command whose row asks for the placement job, also that job: a
// prepared copy of its string and parameters with its choices. Null after one line on err,
// the command's prefix and the error, also when the placement job's string cannot be analysed.
std::unique_ptr<CommandJob> LoadCommandJob(const CommandRow& row, const CommandContext& context,
                                           const AnalyseOptions& options, std::ostream& err);

// Makes the job's well the one the command asks for: the setup of the survey options in place
// of the job's own when they gave one (else the job's, which must then have been readable),
// and the check list (NAME=VALUE,...; null: none) applied over the job's check settings.
// False with a one-line error.
bool ApplyCommandWell(CZalJob& job, const std::optional<WellSetup>& given,
                      const std::string* checkList, std::string& error);
