/*
 * Builds a trip report for a job in a well and writes it as text or JSON, with a CSV file and a
 * picture on request. RunTripCommand checks the options and paths and does the writing;
 * BuildReport, between the two, joins the analysis, the placement, the well, measured weights and
 * the jar into one study input. The job is loaded before the trip options are read, because they
 * are read in its units. The files are written before the report goes to out.
 */
#include "cli/TripCommand.h"

#include <memory>

#include "advice/CheckSettings.h"
#include "advice/DragRules.h"
#include "advice/PlacementCheck.h"
#include "app/PrintedOutput.h"
#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"
#include "cli/TripOptions.h"
#include "cli/TripReport.h"
#include "model/DrillingParams.h"
#include "wellpath/io/MeasuredWeightsFile.h"

namespace {

// Fails when the measured weights or the study itself are refused. A job without a placement is no
// failure: the study then runs without a jar.
bool BuildReport(CommandJob& command, const WellSetup& setup, const TripOptions& options,
                 TripStudy& report, std::string& error) {
    CZalJob& job = command.job;
    // The analysis first: its pressure choice is the one the model takes.
    job.RunAnalysis();
    CPlacementJob& placement = *command.placement;
    const PlacementOutcome outcome = placement.Run();
    // The well's pipe limits unless the options give their own.
    WellSetup limited = setup;
    // Equality with a default StringLimitsSetup means that no limit was given. Otherwise the
    // options replace the well's limits as a whole, without mixing the two member by member.
    if (options.limits != StringLimitsSetup{}) {
        limited.limits = options.limits;
    }
    TripStudyInput input{job.GetDrillString(), job.GetDrillingParams(), limited,
                         job.PreparedWithPressure(), options.trip};
    if (options.measured) {
        MeasuredWeights measured = ReadMeasuredWeightsFile(*options.measured);
        if (!measured.IsOk()) {
            error = measured.error;
            return false;
        }
        input.measured = std::move(measured.points);
    }
    if (outcome.placementFound) {
        // The candidate positions and firing loads of the placement check, so that trip, tnd
        // and advise agree.
        const CDragRules rules(placement.PreparedString(), placement.Params(), setup, outcome,
                               job.units);
        CheckInput check(placement.PreparedString(), placement.Params(), outcome, job.jarType);
        JarPull jar;
        // The candidates are a member of the temporary result, and binding to that member keeps
        // the result alive for the whole loop.
        for (const CheckCandidate& candidate :
             RunPlacementCheck(check, CheckSettings{}).candidates) {
            jar.jarTopsFeet.push_back(candidate.jarTopFeet);
        }
        jar.loads = rules.FiringLoads();
        // Set only when the jar tops and the firing loads are both filled in, so the study sees a
        // complete jar or none.
        input.jar = std::move(jar);
    }
    report = RunTripStudy(input);
    if (!report.IsOk()) {
        error = report.error;
        return false;
    }
    return true;
}

}  // namespace

int RunTripCommand(const std::vector<std::string>& args, const CommandContext& context,
                   std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("trip");
    const std::string prefix = row.Prefix();
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    std::string error;
    WellSetup setup;
    TripOptions options;
    if (!opened.survey.IsGiven()) {
        PrintUsageError(row, "a survey is needed (--survey FILE or --well FILE)", err);
        return kExitBadInput;
    }
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, opened.options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    CZalJob& job = command->job;
    if (!ReadTripOptions(opened.parsed, job.units, options, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    // The measured weights file is read as well, so it joins the inputs that the outputs are
    // compared with.
    std::vector<std::filesystem::path> inputs = opened.survey.Inputs();
    inputs.push_back(opened.options.file);
    if (options.measured) {
        inputs.push_back(*options.measured);
    }
    std::vector<OutputPath> outputs;
    // The pairs hold pointers to optionals: *path asks whether the option was given, and **path is
    // the file.
    for (auto [name, path] : {std::pair{"--csv", &options.csv}, std::pair{"--png", &options.png}}) {
        if (*path) {
            outputs.push_back({name, **path});
        }
    }
    if (std::string clash; !CheckOutputPaths(inputs, outputs, clash)) {
        err << prefix << clash << "\n";
        return kExitBadInput;
    }
    // Only the picture needs the drawing layer, so the other reports work without it. Testing here
    // spares the user a full study before the refusal, and makes the use of context.output further
    // down valid.
    if (options.png && context.output == nullptr) {
        err << prefix
            << "this program was built without its drawing layer and cannot write --png\n";
        return kExitBadInput;
    }
    TripStudy report;
    // The || keeps the order: the report is built only once the well is loaded, and error holds
    // the reason of whichever failed.
    if (!LoadWellSetup(opened.survey, job.units, setup, error) ||
        !BuildReport(*command, setup, options, report, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    // The CSV is written first, so it remains in place when the picture then fails.
    if (options.csv && !zal::WriteFileSafely(*options.csv, TripReportCsv(report), error)) {
        err << prefix << Quoted(*options.csv) << " cannot be written: " << error << "\n";
        return kExitBadInput;
    }
    if (options.png && !context.output->WriteTripPicture(report, job.units, *options.png, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    // Only the text is given the job's units; the JSON, like the CSV, is made from the report
    // alone.
    out << (opened.options.json ? TripReportJson(report) : TripReportText(report, job.units));
    out.flush();
    return kExitSuccess;
}
