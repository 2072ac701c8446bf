/*
 * Simulates the jar's blow at one or more positions of a job's string and reports the results as
 * text, JSON or CSV. RunBlowCommand reads the options, loads the job, puts the well settings in
 * place and hands over to RunStudy. RunStudy builds one BlowStudyInput in two steps, positions
 * first and loads second, and fills a BlowRun that the three output forms share. The helpers
 * return false with a reason in error, which RunBlowCommand prints after the command's prefix. The
 * exit status depends on whether a candidate of the study gave a blow.
 */
#include "cli/BlowCommand.h"

#include <memory>
#include <ostream>

#include "advice/BlowJob.h"
#include "advice/BlowStudy.h"
#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "base/Utf8Path.h"
#include "cli/BlowJson.h"
#include "cli/BlowOptions.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"
#include "cli/SurveyOptions.h"

namespace {

// The positions to simulate: the one asked for, or every candidate of the check, with the
// recommended range as the ones to choose the best from.
bool ChoosePositions(const CBlowJob& blowJob, const BlowOptions& options, BlowStudyInput& input,
                     std::string& error) {
    // An asked-for position becomes the single entry, and firstBest and lastBest keep the values
    // the input was built with.
    if (options.positionSection) {
        const auto position = blowJob.PositionAt(*options.positionSection, options.positionJoints);
        if (!position) {
            error = "--position " + std::to_string(*options.positionSection) + ":" +
                    std::to_string(options.positionJoints) + " is not a joint of the string";
            return false;
        }
        input.positions.push_back(*position);
        return true;
    }
    BlowStudyInput candidates = blowJob.Candidates();
    input.positions = std::move(candidates.positions);
    // These two bounds belong to the list taken over just above, so the three must come from the
    // same Candidates() result.
    input.firstBest = candidates.firstBest;
    input.lastBest = candidates.lastBest;
    if (input.positions.empty()) {
        error = "no placement was found, so there is no candidate position; give --position";
        return false;
    }
    return true;
}

// The trip load, the stroke and the stuck point: the job's blow settings with the options in
// their place, else the job's lock load and the catalogue jar's stroke.
bool ChooseLoads(const CBlowJob& blowJob, const BlowSettings& settings, const BlowOptions& options,
                 BlowStudyInput& input, std::string& error) {
    const bool up = options.direction == BlowDirection::Up;
    // Input fills the trip load, stroke and stuck point and tells through its answer what is
    // lacking. The history flag is added only when nothing is. There is no default label, so a
    // compiler can warn when a new fault has no message; the return after the switch covers a
    // value outside the four.
    switch (blowJob.Input(settings, options.direction, input)) {
        case BlowSettingsFault::None:
            input.keepHistory = options.history;
            return true;
        case BlowSettingsFault::NoTripLoad:
            error = std::string("the job has no lock ") + (up ? "up" : "down") +
                    " load to take as the trip load; give --trip-load";
            return false;
        case BlowSettingsFault::NoStroke:
            error = "the jar catalogue gives no free stroke for this jar; give --stroke";
            return false;
        case BlowSettingsFault::StuckBelowBit:
            error = "--stuck-depth lies below the bit";
            return false;
    }
    return false;
}

bool WriteCsv(const std::string& path, const std::string& text, std::string& error) {
    std::string reason;
    if (!zal::WriteFileSafely(Utf8Path(path), text, reason)) {
        error = Quoted(Utf8Path(path)) + " cannot be written: " + reason;
        return false;
    }
    return true;
}

// Keeps the study's results together with the inputs that the reports print beside them, so that
// the CSV, JSON and text describe the same run.
struct BlowRun {
    BlowStudyResult result;
    BlowReportInputs report;
};

bool RunStudy(CommandJob& command, const BlowOptions& options, BlowRun& run, std::string& error) {
    const JobWell& well = command.job.Well();
    const BlowJobResult opened =
        OpenBlowJob(*command.placement, well.setup, well.check, command.job.units);
    if (!opened.IsOk()) {
        error = opened.error;
        return false;
    }
    const CBlowJob& blowJob = *opened.job;
    // The input starts with the job's string and an empty position list; the two choosers below
    // fill in the rest. They run left to right and stop at the first failure, so error holds that
    // one reason.
    BlowStudyInput input(blowJob.String(), {});
    if (!ChoosePositions(blowJob, options, input, error) ||
        !ChooseLoads(blowJob, WithBlowOptions(well.blow, options), options, input, error)) {
        return false;
    }
    run.result = RunBlowStudy(input);
    // The trip load and stroke are taken from input, not from options, because either may have
    // come from the job when its option was not given.
    run.report = {options.direction, input.tripLoad, input.strokeInches, options.history,
                  command.job.units};
    error = run.result.error;
    return error.empty();
}

}  // namespace

int RunBlowCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("blow");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    BlowOptions options;
    std::string error;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    if (!ReadBlowOptions(opened.parsed, options, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    // The CSV path is compared with the survey files and the job file before anything is loaded,
    // so a clash ends the command before an input could be overwritten.
    if (options.csv) {
        std::vector<std::filesystem::path> inputs = opened.survey.Inputs();
        inputs.push_back(opened.options.file);
        if (std::string clash;
            !CheckOutputPaths(inputs, {{"--csv", Utf8Path(*options.csv)}}, clash)) {
            err << prefix << clash << "\n";
            return kExitBadInput;
        }
    }
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, opened.options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    std::optional<WellSetup> given;
    // The survey is read after the job because it needs the job's units. emplace() engages the
    // optional before the load, which is harmless on failure since the command then returns.
    if (opened.survey.IsGiven() &&
        !LoadWellSetup(opened.survey, command->job.units, given.emplace(), error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    // The job's well, its check settings and its blow settings, the survey options in place of
    // its survey.
    BlowRun run;
    // The order matters: the well must be applied before RunStudy reads job.Well(), and the CSV
    // needs the finished study. All three come before the first write to out, so a CSV that cannot
    // be written leaves standard output empty.
    if (!ApplyCommandWell(command->job, given, nullptr, error) ||
        !RunStudy(*command, options, run, error) ||
        (options.csv && !WriteCsv(*options.csv, BlowStudyCsv(run.result, run.report), error))) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    if (opened.options.json) {
        out << BlowStudyJson(run.result, run.report);
    } else {
        for (const std::string& line : BlowStudyText(run.result, run.report)) {
            out << line << "\n";
        }
    }
    out.flush();
    // One blow is enough for success: with three candidates of which only the last gives a blow,
    // the answer is still kExitSuccess.
    for (const BlowCandidate& c : run.result.candidates) {
        if (c.result.blow) {
            return kExitSuccess;
        }
    }
    return kExitNoPlacement;
}
