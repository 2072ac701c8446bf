#include "cli/AdviseCommand.h"

#include <memory>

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
    CheckSettings settings;
    std::string error;
    if (const std::string* list = opened.parsed.Value(kCheckOption);
        list != nullptr && !SetCheckSettings(settings, *list, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }

    WellSetup setup;
    if (surveyOptions.IsGiven() && !LoadWellSetup(surveyOptions, setup, error)) {
        err << prefix << error << "\n";
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    const CZalJob& job = command->job;
    CPlacementJob* placement = command->placement.get();
    const PlacementOutcome outcome = placement->Run();
    CheckInput input(placement->PreparedString(), placement->Params(), outcome, job.jarType);
    input.units = job.units;
    std::unique_ptr<CDragRules> survey;
    if (surveyOptions.IsGiven()) {
        survey = std::make_unique<CDragRules>(placement->PreparedString(), placement->Params(),
                                              setup, outcome);
        if (!survey->Error().empty()) {
            err << prefix << survey->Error() << "\n";
            return kExitBadInput;
        }
        survey->Apply(input);
    }
    const CheckResult result = RunPlacementCheck(input, settings);
    if (options.json) {
        out << CheckResultJson(result);
    } else {
        for (const std::string& line : CheckTextLines(result, job.GetDrillString(), job.units)) {
            out << line << "\n";
        }
    }
    out.flush();
    return result.recommendedRange ? kExitSuccess : kExitNoPlacement;
}
