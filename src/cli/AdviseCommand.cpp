#include "cli/AdviseCommand.h"

#include <memory>

#include "advice/CheckText.h"
#include "advice/DragRules.h"
#include "advice/PlacementCheck.h"
#include "app/ZalJob.h"
#include "cli/AdviceJson.h"
#include "cli/CliOptions.h"
#include "cli/CommandJob.h"
#include "cli/ExitStatus.h"
#include "cli/SurveyOptions.h"

namespace {

constexpr std::string_view kCommandPrefix = "zal advise: ";
constexpr std::string_view kUsage =
    " (usage: zal advise [analyse options] FILE.da [survey options] [--check NAME=VALUE,...] "
    "[--json])";
constexpr std::string_view kCheckOption = "--check";

std::vector<OptionRule> AdviseOptionRules() {
    std::vector<OptionRule> rules(AnalyseOptionRules().begin(), AnalyseOptionRules().end());
    rules.push_back(OptionRule{kCheckOption, true});
    rules.insert(rules.end(), SurveyOptionRules().begin(), SurveyOptionRules().end());
    return rules;
}

}  // namespace

int RunAdviseCommand(const std::vector<std::string>& args, const CommandContext& context,
                     std::ostream& out, std::ostream& err) {
    const std::vector<OptionRule> rules = AdviseOptionRules();
    ParsedArgs parsed;
    AnalyseOptions options;
    CheckSettings settings;
    SurveyOptions surveyOptions;
    std::string error;
    if (!ParseArgs(args, rules, parsed, error) || !ReadAnalyseOptions(parsed, options, error) ||
        !ReadSurveyOptions(parsed, surveyOptions, error)) {
        err << kCommandPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }
    if (const std::string* list = parsed.Value(kCheckOption);
        list != nullptr && !SetCheckSettings(settings, *list, error)) {
        err << kCommandPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }

    WellSetup setup;
    if (surveyOptions.IsGiven() && !LoadWellSetup(surveyOptions, setup, error)) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }

    const std::unique_ptr<CommandJob> command =
        LoadPlacementCommandJob(context, options, kCommandPrefix, err);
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
            err << kCommandPrefix << survey->Error() << "\n";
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
