/*
 * Runs one job's analysis and prints it as a JSON object or as the results text. RunAnalyseCommand
 * opens the command line, loads the job and runs the analysis in that order, and leaves with
 * kExitBadInput when one of the first two steps fails. The flag from RunAnalysis then decides the
 * exit status and whether ResultsJson writes a jar range. ResultsJson reads the job and its
 * placement engine as the analysis left them, so it has to come after RunAnalysis.
 */
#include "cli/AnalyseCommand.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "analysis/PlacementEngine.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/CliOptions.h"
#include "cli/CommandJob.h"
#include "cli/CommandOpening.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "data/JarCatalogue.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson PositionJson(const StringPosition& p) {
    OrderedJson json;
    json["feetFromBit"] = p.feetFromBit;
    json["jointsBelow"] = p.jointsBelow;
    json["sectionKind"] = p.sectionKind;
    json["sectionIndex"] = p.sectionIndex;
    return json;
}

std::string ResultsJson(const CZalJob& job, bool placementFound) {
    const CPlacementEngine& engine = job.GetPlacementEngine();
    OrderedJson json;
    json["placementFound"] = placementFound;
    json["tensionPlacement"] = job.tensionPlacement;
    json["neutralPoint"] = PositionJson(engine.Result().neutralPoint);
    json["topOfJewellery"] = PositionJson(engine.Result().topOfJewellery);
    // Without a placement both ends become null, because a default-constructed JSON value is null.
    // The keys stay in the object and the job's range members are not read.
    json["jarRangeBottom"] = placementFound ? PositionJson(job.jarRangeBottom) : OrderedJson();
    json["jarRangeTop"] = placementFound ? PositionJson(job.jarRangeTop) : OrderedJson();
    json["lockUpLoad"] = job.lockUpLoad;
    json["lockDownLoad"] = job.lockDownLoad;
    if (const JarRecord* jar = engine.Result().chosenJar) {
        OrderedJson chosen;
        // The names go through Latin1ToUtf8 because dump() throws on a string that is not valid
        // UTF-8.
        chosen["displayName"] = Latin1ToUtf8(jar->displayName);
        chosen["metricName"] = Latin1ToUtf8(jar->metricName);
        chosen["outsideDiameter"] = jar->outsideDiameter;
        json["chosenJar"] = std::move(chosen);
    } else {
        json["chosenJar"] = nullptr;
    }
    json["summaryImperial"] = Latin1ToUtf8(engine.Result().summaryImperial);
    json["summaryMetric"] = Latin1ToUtf8(engine.Result().summaryMetric);
    json["logImperial"] = Latin1ToUtf8(engine.Result().logImperial);
    json["logMetric"] = Latin1ToUtf8(engine.Result().logMetric);
    return json.dump(2) + "\n";
}

}  // namespace

int RunAnalyseCommand(const std::vector<std::string>& args, const CommandContext& context,
                      std::ostream& out, std::ostream& err) {
    const CommandRow& row = CommandNamed("analyse");
    OpenedCommand opened;
    if (!OpenJobCommand(row, args, opened, err)) {
        return kExitBadInput;
    }
    const AnalyseOptions& options = opened.options;
    const std::unique_ptr<CommandJob> command = LoadCommandJob(row, context, options, err);
    if (command == nullptr) {
        return kExitBadInput;
    }
    // This refers into the object that command owns, so command must stay alive until the output
    // is written.
    CZalJob& job = command->job;

    const bool found = job.RunAnalysis();
    if (options.json) {
        out << ResultsJson(job, found);
    } else {
        const ResultsText results = ComposeResultsText(job, found, job.units);
        out.write(results.text.data(), static_cast<std::streamsize>(results.text.size()));
        // The results text ends without a line break; the terminal's next line should not.
        out << "\n";
    }
    out.flush();
    return found ? kExitSuccess : kExitNoPlacement;
}
