/*
 * Turns a study command line into one printed PDF. Control passes through the option checks, the
 * path check, the test for printers, the job load, the well, the analysis and the printing, and a
 * refusal at one step returns before the next begins. The job carries the state between the later
 * steps: the well and check settings are put on it before RunAnalysis, and the printing reads it
 * afterwards. One error string takes the reason from whichever step fails.
 */
#include "cli/StudyCommand.h"

#include <memory>
#include <optional>

#include "advice/CheckSettings.h"
#include "app/PrintedOutput.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "app/io/StudyFile.h"
#include "base/Utf8Path.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandInputs.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/EnvelopeCommand.h"
#include "cli/ExitStatus.h"
#include "cli/Interruption.h"
#include "cli/OutputPaths.h"
#include "cli/ProgressLine.h"
#include "cli/SurveyOptions.h"
#include "model/DrillString.h"
#include "wellpath/io/WellFile.h"

namespace {

constexpr std::string_view kPdfOption = "--pdf";
constexpr std::string_view kCheckOption = "--check";

}  // namespace

int RunStudyCommand(const std::vector<std::string>& args, const CommandContext& context,
                    std::ostream& /*out*/, std::ostream& err) {
    const CommandRow& row = CommandNamed("study");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const AnalyseOptions& options = opened.options;
    const SurveyOptions& surveyOptions = opened.survey;
    std::string error;
    const std::string* pdf = opened.parsed.Value(kPdfOption);
    // --json decides the message when both complaints apply. An empty value after --pdf counts as
    // a missing one, since it names no file.
    if (options.json || pdf == nullptr || pdf->empty()) {
        PrintUsageError(
            row, options.json ? "--json is not an option of study" : "--pdf needs an output file",
            err);
        return kExitBadInput;
    }
    const std::string* checkList = opened.parsed.Value(kCheckOption);
    // The settings read here are dropped. The call only tests the list, so that a bad --check is a
    // usage error before the job is loaded; the text itself goes to ApplyCommandWell.
    if (CheckSettings check; checkList != nullptr && !SetCheckSettings(check, *checkList, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    const std::filesystem::path target = Utf8Path(*pdf);
    if (std::string clash; !CheckOutputPaths(CommandInputs(opened, context),
                                             {{std::string(kPdfOption), target}}, clash)) {
        err << prefix << clash << "\n";
        return kExitBadInput;
    }
    PrintedOutput* output = context.output;
    if (output == nullptr) {
        err << prefix << "this program was built without the printers (no Qt)\n";
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    CZalJob& job = command->job;
    // Stays empty when neither a survey nor a well file was given. The emplace among the arguments
    // runs only once IsGiven() holds, because && stops at a false left side.
    std::optional<WellSetup> given;
    if (surveyOptions.IsGiven() &&
        !LoadWellSetup(surveyOptions, job.units, given.emplace(), error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    if (!ApplyCommandWell(job, given, checkList, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    if (!job.GetDrillString().HasAnalysableQuantities()) {
        err << prefix << OneLine(std::string(kTooManyJointsText)) << "\n";
        return kExitBadInput;
    }
    const CInterruption interruption;
    const bool found = job.RunAnalysis();
    const ResultsText results = ComposeResultsText(job, found, job.units);
    bool written = false;
    {
        // The inner block ends the life of the progress line before a failure message is written
        // to err.
        CProgressLine line(err, prefix, {}, context.errorsOnTerminal);
        // The answer turns false once an interruption is requested, which is how PrintStudy hears
        // of it during its steps. Requested() is asked again below to choose the message and the
        // exit status.
        const StepProgress progress = [&line](std::string_view step, std::string_view unit,
                                              std::size_t done, std::size_t total) {
            line.ShowStep(step, unit, done, total);
            return !CInterruption::Requested();
        };
        written = output->PrintStudy(job, found, results.stringListing, target, error, progress);
    }
    if (!written) {
        err << prefix << (CInterruption::Requested() ? "interrupted: " : "") << error << "\n";
        return CInterruption::Requested() ? kExitInterrupted : kExitBadInput;
    }
    return found ? kExitSuccess : kExitNoPlacement;
}
