#include "cli/BlowCommand.h"

#include <memory>
#include <ostream>

#include "advice/BlowStudy.h"
#include "advice/DragRules.h"
#include "advice/PlacementCheck.h"
#include "advice/StringLayout.h"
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
#include "data/JarCatalogue.h"
#include "model/DrillString.h"

namespace {

// The positions to simulate: the one asked for, or every candidate of the check, with the
// recommended range as the ones to choose the best from.
bool ChoosePositions(const CheckResult& check, const CDrillString& string,
                     const BlowOptions& options, BlowStudyInput& input, std::string& error) {
    if (options.positionSection) {
        const CStringLayout layout(string);
        const int section = *options.positionSection;
        if (section >= layout.SectionCount() ||
            options.positionJoints > layout.At(section).quantity) {
            error = "--position " + std::to_string(section) + ":" +
                    std::to_string(options.positionJoints) + " is not a joint of the string";
            return false;
        }
        const double bottom = layout.HeightOf(section, options.positionJoints);
        input.positions.push_back(
            {section, options.positionJoints, bottom, bottom + check.jarLengthFeet});
        return true;
    }
    for (const CheckCandidate& c : check.candidates) {
        if (check.recommendedRange && c.sectionIndex == check.recommendedRange->sectionIndex &&
            c.jointsBelow >= check.recommendedRange->firstJointsBelow &&
            c.jointsBelow <= check.recommendedRange->lastJointsBelow) {
            input.firstBest = input.firstBest.value_or(input.positions.size());
            input.lastBest = input.positions.size();
        }
        input.positions.push_back({c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet});
    }
    if (input.positions.empty()) {
        error = "no placement was found, so there is no candidate position; give --position";
        return false;
    }
    return true;
}

// The trip load and the stroke: given, or the job's lock load and the catalogue jar's stroke.
bool ChooseLoads(const PlacementOutcome& outcome, const BlowOptions& options, BlowStudyInput& input,
                 std::string& error) {
    const bool up = options.direction == BlowDirection::Up;
    input.tripLoad = options.tripLoad.value_or(up ? outcome.lockUpLoad : outcome.lockDownLoad);
    if (!options.tripLoad && !(input.tripLoad > 0)) {
        error = std::string("the job has no lock ") + (up ? "up" : "down") +
                " load to take as the trip load; give --trip-load";
        return false;
    }
    const JarRecord* jar = outcome.chosenJar;
    const double catalogue = jar == nullptr ? 0.0 : (up ? jar->freeStrokeUp : jar->freeStrokeDown);
    input.strokeInches = options.strokeInches.value_or(catalogue);
    if (!options.strokeInches && !(input.strokeInches > 0)) {
        error = "the jar catalogue gives no free stroke for this jar; give --stroke";
        return false;
    }
    input.residual = options.residual;
    input.accelerator = options.accelerator;
    input.keepHistory = options.history;
    return true;
}

bool ChooseStuckPoint(const BlowOptions& options, const CDrillString& string, const WellSetup* well,
                      BlowStudyInput& input) {
    input.stuck.atJar = options.stuckAtJar;
    if (options.stuckDepth) {
        // Without a survey the string hangs from the surface, its bit at its own length.
        const double length = string.GetTotalLength();
        const double bitDepth = well != nullptr ? well->BitDepth(length) : length;
        input.stuck.heightFeet = bitDepth - *options.stuckDepth;
        if (input.stuck.heightFeet < 0) {
            return false;
        }
    }
    return true;
}

bool WriteCsv(const std::string& path, const std::string& text, std::string& error) {
    std::string reason;
    if (!zal::WriteFileSafely(Utf8Path(path), text, reason)) {
        error = Quoted(Utf8Path(path)) + " cannot be written: " + reason;
        return false;
    }
    return true;
}

struct BlowRun {
    BlowStudyResult result;
    BlowReportInputs report;
};

bool RunStudy(CommandJob& command, const BlowOptions& options, const WellSetup* well, BlowRun& run,
              std::string& error) {
    const CZalJob& job = command.job;
    CPlacementJob* placement = command.placement.get();
    const PlacementOutcome outcome = placement->Run();
    CheckInput check(placement->PreparedString(), placement->Params(), outcome, job.jarType);
    std::unique_ptr<CDragRules> drag;
    if (well != nullptr) {
        drag = std::make_unique<CDragRules>(placement->PreparedString(), placement->Params(), *well,
                                            outcome);
        if (!drag->Error().empty()) {
            error = drag->Error();
            return false;
        }
        drag->Apply(check);
    }
    const CheckResult checked = RunPlacementCheck(check, CheckSettings{});
    BlowStudyInput input(placement->PreparedString().String(), {});
    input.direction = options.direction;
    input.buoyancyFactor = placement->Params().BuoyancyFactor();
    input.drag = drag ? &drag->Study() : nullptr;
    if (!ChoosePositions(checked, input.string, options, input, error) ||
        !ChooseLoads(outcome, options, input, error)) {
        return false;
    }
    if (!ChooseStuckPoint(options, input.string, well, input)) {
        error = "--stuck-depth lies below the bit";
        return false;
    }
    run.result = RunBlowStudy(input);
    run.report = {options.direction, input.tripLoad, input.strokeInches, options.history};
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
    if (options.csv) {
        std::vector<std::filesystem::path> inputs = opened.survey.Inputs();
        inputs.push_back(opened.options.file);
        if (const std::string clash = CheckOutputPaths(inputs, {{"--csv", Utf8Path(*options.csv)}});
            !clash.empty()) {
            err << prefix << clash << "\n";
            return kExitBadInput;
        }
    }
    WellSetup well;
    const bool survey = opened.survey.IsGiven();
    if (survey && !LoadWellSetup(opened.survey, well, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, opened.options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    BlowRun run;
    if (!RunStudy(*command, options, survey ? &well : nullptr, run, error) ||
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
    for (const BlowCandidate& c : run.result.candidates) {
        if (c.result.blow) {
            return kExitSuccess;
        }
    }
    return kExitNoPlacement;
}
