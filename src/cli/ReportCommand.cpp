/*
 * Runs one analysis on a job file, prints the results as PDF files and turns the outcome into an
 * exit status. The options, the output paths and the presence of a printer are checked before the
 * job is loaded, so a refusal costs no analysis. The activity report is printed with or without a
 * placement, but not after the analysis report has failed.
 */
#include "cli/ReportCommand.h"

#include <memory>

#include "analysis/PlacementEngine.h"
#include "app/PrintedOutput.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "base/Utf8Path.h"
#include "cli/CliOptions.h"
#include "cli/CommandContext.h"
#include "cli/CommandInputs.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"

namespace {

constexpr std::string_view kPdfOption = "--pdf";
constexpr std::string_view kActivityPdfOption = "--activity-pdf";

// A PDF that was not written: the old file of that name, if any, is as it was.
std::string CannotWrite(const std::string& pdf, const std::string& reason) {
    return "cannot write \"" + pdf + "\": " + reason +
           "; an existing file of that name was left unchanged";
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, const CommandContext& context,
                     std::ostream& /*out*/, std::ostream& err) {
    const CommandRow& row = CommandNamed("report");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const AnalyseOptions& options = opened.options;
    std::string error;
    const std::string* pdf = opened.parsed.Value(kPdfOption);
    const std::string* activityPdf = opened.parsed.Value(kActivityPdfOption);
    // The options are parsed into the same structure as those of analyse, so --json can arrive
    // here and has to be turned away.
    if (options.json) {
        PrintUsageError(row, "--json is not an option of report", err);
        return kExitBadInput;
    }
    // The analysis PDF is required. The activity PDF may be left out, but when given it must not
    // be empty either, and both cases share one message.
    if (pdf == nullptr || pdf->empty() || (activityPdf != nullptr && activityPdf->empty())) {
        PrintUsageError(row, "--pdf needs an output file", err);
        return kExitBadInput;
    }
    // The order matters below: outputs[0] is the analysis report, and outputs[1] exists only when
    // an activity report was asked for.
    std::vector<OutputPath> outputs = {{std::string(kPdfOption), Utf8Path(*pdf)}};
    if (activityPdf != nullptr) {
        outputs.push_back({std::string(kActivityPdfOption), Utf8Path(*activityPdf)});
    }
    if (std::string clash; !CheckOutputPaths(CommandInputs(opened, context), outputs, clash)) {
        err << prefix << clash << "\n";
        return kExitBadInput;
    }

    PrintedOutput* printer = context.output;
    if (printer == nullptr) {
        err << prefix << "this program was built without the printers (no Qt)\n";
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    CZalJob& job = command->job;
    const bool found = job.RunAnalysis();

    // From here the status changes only when a PDF cannot be written, so that failure also
    // outweighs a missing placement.
    int status = found ? kExitSuccess : kExitNoPlacement;

    if (found) {
        const ResultsText results = ComposeResultsText(job, true, job.units);
        if (!printer->PrintAnalysisReport(job, results.stringListing, outputs[0].path, error)) {
            err << prefix << CannotWrite(*pdf, error) << "\n";
            status = kExitBadInput;
        }
    } else {
        // The status stays at no placement, which still lets the activity report be printed below.
        err << prefix << "No Placement Found! (no analysis report written)\n";
    }

    // At this point bad input can only mean that the analysis report failed, so the command ends
    // with that one message.
    if (activityPdf != nullptr && status != kExitBadInput) {
        const CPlacementEngine& engine = job.GetPlacementEngine();
        // The log is taken in the job's own units, as the results text above is.
        const std::string& log =
            job.units == Metric ? engine.GetLogMetric() : engine.GetLogImperial();
        if (!printer->PrintActivityReport(job, log, outputs[1].path, error)) {
            err << prefix << CannotWrite(*activityPdf, error) << "\n";
            status = kExitBadInput;
        }
    }
    return status;
}
