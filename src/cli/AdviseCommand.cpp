/*
 * Runs the advise command from arguments to exit status. Options are parsed and checked first,
 * then the job is loaded and given its well data, the placement is run, and its outcome is checked
 * against the rules, with survey drag and blows added where they apply. Errors go to err and end
 * the run with the bad-input status before anything is written to out.
 */
#include "cli/AdviseCommand.h"

#include <memory>
#include <optional>

#include "advice/CheckText.h"
#include "advice/DragRules.h"
#include "advice/PlacementCheck.h"
#include "app/ZalJob.h"
#include "cli/AdviceJson.h"
#include "cli/CliOptions.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/SurveyOptions.h"

namespace {

constexpr std::string_view kCheckOption = "--check";

}  // namespace

int RunAdviseCommand(const std::vector<std::string>& args, const CommandContext& context,
                     std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("advise");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const AnalyseOptions& options = opened.options;
    const SurveyOptions& surveyOptions = opened.survey;
    std::string error;
    const std::string* checkList = opened.parsed.Value(kCheckOption);
    // A trial parse into settings that are then dropped, so a bad list is reported as a usage
    // error before the job is loaded. The list itself is applied later by ApplyCommandWell.
    if (CheckSettings settings;
        checkList != nullptr && !SetCheckSettings(settings, *checkList, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    // Stays empty without survey options, since the && keeps emplace() from running.
    std::optional<WellSetup> given;
    if (surveyOptions.IsGiven() &&
        !LoadWellSetup(surveyOptions, command->job.units, given.emplace(), error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    if (!ApplyCommandWell(command->job, given, checkList, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    const CZalJob& job = command->job;
    const JobWell& well = job.Well();
    // Borrowed from command, which must outlive it.
    CPlacementJob* placement = command->placement.get();
    const PlacementOutcome outcome = placement->Run();
    CheckInput input(placement->PreparedString(), placement->Params(), outcome, job.jarType);
    input.units = job.units;
    input.blow = well.blow;
    std::unique_ptr<CDragRules> survey;
    // Looks at the well the job ended up with, not at the options. Apply must come before
    // RunPlacementCheck, which reads the input it changes.
    if (well.setup) {
        survey = std::make_unique<CDragRules>(placement->PreparedString(), placement->Params(),
                                              *well.setup, outcome, job.units);
        if (!survey->Study().IsOk()) {
            err << prefix << survey->Study().error << "\n";
            return kExitBadInput;
        }
        survey->Apply(input);
    }
    CheckResult result = RunPlacementCheck(input, well.check);
    AddCheckBlow(input, result);
    std::vector<std::string> notes;
    if (survey) {
        notes = DragStudyNoteLines(survey->Study().notes, job.units);
    }
    if (options.json) {
        // The pointer depends on the survey, not on the notes: a survey without notes still gives
        // an empty list.
        out << CheckResultJson(result, survey ? &notes : nullptr);
    } else {
        for (const std::string& note : notes) {
            out << note << "\n";
        }
        for (const std::string& line : CheckTextLines(result, job.GetDrillString(), job.units)) {
            out << line << "\n";
        }
    }
    out.flush();
    // The result is printed either way; only the status tells a script that no range was found. A
    // range found by leaving rules out counts as success.
    return result.recommendedRange ? kExitSuccess : kExitNoPlacement;
}
