#include "cli/AnalyseCommand.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "analysis/PlacementEngine.h"
#include "app/InstallationFolder.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "base/Quoted.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CliSettingsStore.h"
#include "cli/ExitStatus.h"
#include "cli/JsonText.h"
#include "data/JarCatalogue.h"
#include "persist/AssemblyFile.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr std::string_view kCommandPrefix = "zal analyse: ";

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
    json["jarRangeBottom"] = placementFound ? PositionJson(job.jarRangeBottom) : OrderedJson();
    json["jarRangeTop"] = placementFound ? PositionJson(job.jarRangeTop) : OrderedJson();
    json["lockUpLoad"] = job.lockUpLoad;
    json["lockDownLoad"] = job.lockDownLoad;
    if (const JarRecord* jar = engine.Result().chosenJar) {
        OrderedJson chosen;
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

bool LoadJobForAnalysis(const AnalyseOptions& options, CZalJob& job, std::string& error) {
    const SettingsReadResult settings = job.ReadSettings();
    if (options.installFolder) {
        job.installFolder = *options.installFolder;
    } else if (settings != SettingsReadResult::Ok) {
        // As the wizard starts, the installation beside the program serves; the command line
        // never writes the setting.
        const std::optional<std::filesystem::path> beside = InstallationBeside(ProgramFolder());
        if (!beside) {
            const auto* store = dynamic_cast<const CCliSettingsStore*>(&job.Settings());
            const std::string where =
                store != nullptr ? " " + Quoted(store->Path()) : std::string();
            error = settings == SettingsReadResult::StoreUnavailable
                        ? "no installation folder: the settings file" + where +
                              " cannot be read; give --install DIR"
                        : "no installation folder: the settings file" + where +
                              " holds no \"Program\" value; give --install DIR";
            return false;
        }
        job.installFolder = *beside;
    }
    if (options.usePressure) {
        job.usePressure = *options.usePressure;
    }
    if (options.defaultHoleType) {
        job.defaultHoleType = *options.defaultHoleType;
    }
    if (options.units) {
        job.units = *options.units;
    }

    job.Initialise();
    // The analysis needs the jar catalogue; the component tables only serve the wizard's pages.
    const CJarCatalogue& catalogue = job.GetJarCatalogue();
    if (catalogue.GetTk9Count() + catalogue.GetTk5Count() == 0 &&
        !job.ReferenceDataProblems().empty()) {
        error = OneLine(job.ReferenceDataProblems().front());
        return false;
    }
    job.SetJarType(options.jarType);
    job.forceTension = options.forceTension;

    const AssemblyReadResult read = job.LoadAssemblyFile(options.file);
    if (!read.IsOk()) {
        error = OneLine(read.message);
        if (read.status == AssemblyReadStatus::OldVersion ||
            read.status == AssemblyReadStatus::UnknownVersion) {
            error = Quoted(options.file) + ": " + error;
        }
        return false;
    }
    job.loadedFromFile = true;
    return true;
}

int RunAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed;
    AnalyseOptions options;
    std::string error;
    if (!ParseArgs(args, AnalyseOptionRules(), parsed, error) ||
        !ReadAnalyseOptions(parsed, options, error)) {
        err << kCommandPrefix << error << " (usage: zal analyse [options] FILE.da)\n";
        return kExitBadInput;
    }

    CCliSettingsStore settings(CCliSettingsStore::DefaultPath());
    CCliPrompts prompts(err);
    CZalJob job(settings, prompts);
    if (!LoadJobForAnalysis(options, job, error)) {
        err << kCommandPrefix << error << "\n";
        return kExitBadInput;
    }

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
