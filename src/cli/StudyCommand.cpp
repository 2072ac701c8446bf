/*
 * Prints a job, and a well if one is given, as a single PDF. Control runs through a row of checks
 * that go from cheap to costly: options, output path, printer, survey, job file, joint quantities,
 * and then the analysis. The first failure ends the command with kExitBadInput. After the analysis
 * the PDF is printed with or without a placement, and only the exit status tells the two apart.
 */
#include "cli/StudyCommand.h"

#include <memory>

#include "app/PrintedOutput.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "base/Utf8Path.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/EnvelopeCommand.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"
#include "cli/SurveyOptions.h"
#include "model/DrillString.h"

namespace {

constexpr std::string_view kCommandPrefix = "zal study: ";
constexpr std::string_view kUsage =
    " (usage: zal study [analyse options] FILE.da [survey options] --pdf OUT.pdf)";
constexpr std::string_view kPdfOption = "--pdf";

}  // namespace

int RunStudyCommand(const std::vector<std::string>& args, const CommandContext& context,
                    std::ostream& /*out*/, std::ostream& err) {
    // The parser takes one list, so the analyse rules, the PDF option and the survey rules are
    // joined; each reader below then picks its own options out of the same parsed result.
    std::vector<OptionRule> rules(AnalyseOptionRules().begin(), AnalyseOptionRules().end());
    rules.push_back(OptionRule{kPdfOption, true});
    rules.insert(rules.end(), SurveyOptionRules().begin(), SurveyOptionRules().end());
    ParsedArgs parsed;
    AnalyseOptions options;
    SurveyOptions surveyOptions;
    std::string error;
    if (!ParseArgs(args, rules, parsed, error) || !ReadAnalyseOptions(parsed, options, error) ||
        !ReadSurveyOptions(parsed, surveyOptions, error)) {
        err << kCommandPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }
    const std::string* pdf = parsed.Value(kPdfOption);
    // One test covers both refusals, and the message looks at json first: with --json given and
    // --pdf missing, the user reads about --json.
    if (options.json || pdf == nullptr || pdf->empty()) {
        err << kCommandPrefix
            << (options.json ? "--json is not an option of study" : "--pdf needs an output file")
            << kUsage << "\n";
        return kExitBadInput;
    }
    const std::filesystem::path target = Utf8Path(*pdf);
    // The survey or well file is read as well as the job file, so the PDF must not land on any of
    // them.
    std::vector<std::filesystem::path> inputs = surveyOptions.Inputs();
    inputs.push_back(options.file);
    if (const std::string clash = CheckOutputPaths(inputs, {{std::string(kPdfOption), target}});
        !clash.empty()) {
        err << kCommandPrefix << clash << "\n";
        return kExitBadInput;
    }
    PrintedOutput* output = context.output;
    if (output == nullptr) {
        err << kCommandPrefix << "this program was built without the printers (no Qt)\n";
        return kExitBadInput;
    }

    // A survey is optional here. Without one the setup stays as constructed and is not handed on,
    // since PrintStudy gets a null pointer below.
    WellSetup setup;
    if (surveyOptions.IsGiven() && !LoadWellSetup(surveyOptions, setup, error)) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command =
        LoadCommandJob(context, options, kCommandPrefix, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    CZalJob& job = command->job;
    // Must come before RunAnalysis, so that a string with too many joints is refused with a reason
    // instead of being analysed.
    if (!job.GetDrillString().HasAnalysableQuantities()) {
        err << kCommandPrefix << OneLine(std::string(kTooManyJointsText)) << "\n";
        return kExitBadInput;
    }
    const bool found = job.RunAnalysis();
    // Composed even when nothing was found, with found passed along, because page 1 is printed in
    // both cases.
    const ResultsText results = ComposeResultsText(job, found, job.units);

    // The pointer to setup is lent for this call only, as setup is a local. Null tells the printer
    // that no well was given, which differs from a well with default values.
    const bool written = output->PrintStudy(job, found, results.stringListing, target,
                                            surveyOptions.IsGiven() ? &setup : nullptr, error);
    if (!written) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }
    return found ? kExitSuccess : kExitNoPlacement;
}
