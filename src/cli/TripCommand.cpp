#include "cli/TripCommand.h"

#include <memory>

#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPaths.h"
#include "cli/TripOptions.h"
#include "cli/TripReport.h"
#include "model/DrillingParams.h"
#include "wellpath/DragAtBitDepth.h"
#include "wellpath/io/MeasuredWeightsFile.h"

namespace {

std::vector<TensionPoint> AlongString(const DragStudy& study,
                                      const std::vector<SectionYield>& yields) {
    std::vector<TensionPoint> points;
    const CDragElements& geometry = study.model->Geometry();
    const OperationResult& pickUp = study.Of(Motion::PickUp);
    for (std::size_t i = 0; i < geometry.Size() && i < pickUp.forces.size(); ++i) {
        TensionPoint p{geometry[i].piece.mdTop, pickUp.forces[i].axialForce, std::nullopt};
        for (const SectionYield& y : yields) {
            if (y.section == geometry[i].piece.section) {
                p.designYield = y.designYield;
            }
        }
        points.push_back(p);
    }
    return points;
}

// The limits at the deepest bit depth of the trip with the well's own friction factors, and
// the jar's fire-up against them when the analysis placed a jar.
bool AddLimits(CZalJob& job, bool found, const WellSetup& setup, TripReport& report,
               std::string& error) {
    const CDrillString& string = job.GetDrillString();
    report.yields = DrillPipeYields(string, report.limitsSetup);
    if (!report.yields.IsOk()) {
        error = report.yields.error;
        return false;
    }
    report.deepest = report.trip.bitDepths.back();
    const DragStudy deepest =
        RunDragAtBitDepth(string, job.GetDrillingParams(), setup, job.PreparedWithPressure(),
                          report.deepest, setup.ffCased, setup.ffOpen);
    if (!deepest.IsOk()) {
        error = deepest.error;
        return false;
    }
    const OperationResult& pickUp = deepest.Of(Motion::PickUp);
    report.margins = OverpullMargins(*deepest.model, pickUp, report.yields.sections);
    report.alongString = AlongString(deepest, report.yields.sections);
    if (found) {
        const FireUpCheck up =
            CheckFireUp(*deepest.model, job.jarRangeBottom.feetFromBit,
                        {job.lockUpLoad, 0, 0, job.GetDrillingParams().GetMaxOverpull()});
        report.fireUp = CheckFireUpLimits(*deepest.model, pickUp, report.yields.sections, up,
                                          report.limitsSetup.hookCapacity);
    }
    return true;
}

bool AddMeasured(CZalJob& job, const WellSetup& setup, const TripOptions& options,
                 TripReport& report, std::string& error) {
    if (!options.measured) {
        return true;
    }
    MeasuredWeights measured = ReadMeasuredWeightsFile(*options.measured);
    if (!measured.IsOk()) {
        error = measured.error;
        return false;
    }
    report.measured = std::move(measured.points);
    const CalibrationInput input{
        job.GetDrillString(),       job.GetDrillingParams(),  setup,
        job.PreparedWithPressure(), options.trip.blockWeight, options.trip.threads};
    report.calibration = CalibrateFriction(input, report.measured);
    if (!report.calibration->IsOk()) {
        error = Quoted(*options.measured) + ": " + report.calibration->error;
        return false;
    }
    return true;
}

bool BuildReport(CZalJob& job, const WellSetup& setup, const TripOptions& options,
                 TripReport& report, std::string& error) {
    const bool found = job.RunAnalysis();
    report.limitsSetup = options.limits;
    report.yields = DrillPipeYields(job.GetDrillString(), options.limits);
    if (!report.yields.IsOk()) {
        error = report.yields.error;
        return false;
    }
    TripSettings settings = options.trip;
    settings.yields = report.yields.sections;
    report.trip = RunTrip(job.GetDrillString(), job.GetDrillingParams(), setup,
                          job.PreparedWithPressure(), settings);
    if (!report.trip.IsOk()) {
        error = report.trip.error;
        return false;
    }
    return AddLimits(job, found, setup, report, error) &&
           AddMeasured(job, setup, options, report, error);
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
    std::vector<std::filesystem::path> inputs = opened.survey.Inputs();
    inputs.push_back(opened.options.file);
    if (options.measured) {
        inputs.push_back(*options.measured);
    }
    if (options.csv) {
        if (const std::string clash = CheckOutputPaths(inputs, {{"--csv", *options.csv}});
            !clash.empty()) {
            err << prefix << clash << "\n";
            return kExitBadInput;
        }
    }
    TripReport report;
    if (!LoadWellSetup(opened.survey, setup, error) ||
        !BuildReport(job, setup, options, report, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    if (options.csv && !zal::WriteFileSafely(*options.csv, TripReportCsv(report), error)) {
        err << prefix << Quoted(*options.csv) << " cannot be written: " << error << "\n";
        return kExitBadInput;
    }
    out << (opened.options.json ? TripReportJson(report) : TripReportText(report, job.units));
    out.flush();
    return kExitSuccess;
}
