#include "cli/SurveyCommand.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/ExitStatus.h"
#include "cli/SurveyOptions.h"
#include "wellpath/MinimumCurvature.h"
#include "wellpath/io/SurveyFile.h"

namespace {

constexpr std::string_view kPrefix = "zal survey: ";
constexpr std::string_view kUsage = " (usage: zal survey SURVEY.csv|SURVEY.xml [--json])";
constexpr std::array<OptionRule, 1> kJsonRule{{{"--json", false}}};

std::string StationsJson(const CWellPath& path) {
    nlohmann::ordered_json stations = nlohmann::ordered_json::array();
    for (const PathPoint& p : path.Stations()) {
        stations.push_back({{"md", p.md},
                            {"inc", p.inc},
                            {"azi", p.azi},
                            {"tvd", p.tvd},
                            {"north", p.north},
                            {"east", p.east},
                            {"dls", p.dls}});
    }
    nlohmann::ordered_json json;
    json["stations"] = std::move(stations);
    return json.dump(2) + "\n";
}

void PrintStations(const CWellPath& path, std::ostream& out) {
    out << "      MD ft   Inc deg   Azi deg     TVD ft   North ft    East ft  DLS deg/100ft\n";
    for (const PathPoint& p : path.Stations()) {
        char line[128];
        std::snprintf(line, sizeof line, "%11.2f %9.3f %9.3f %10.2f %10.2f %10.2f %14.3f\n", p.md,
                      p.inc, p.azi, p.tvd, p.north, p.east, p.dls);
        out << line;
    }
}

}  // namespace

int RunSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed;
    SurveyOptions options;
    std::string error;
    const std::vector<OptionRule> rules = JoinRules({SurveyFileOptionRules(), kJsonRule});
    if (!ParseArgs(args, rules, parsed, error) || !ReadSurveyOptions(parsed, options, error)) {
        err << kPrefix << error << kUsage << "\n";
        return kExitBadInput;
    }
    if (parsed.positionals.size() != 1) {
        err << kPrefix << "one survey file expected" << kUsage << "\n";
        return kExitBadInput;
    }
    const SurveyCsvResult survey = ReadSurveyFile(parsed.positionals.front(), options.columns);
    if (!survey.IsOk()) {
        err << kPrefix << survey.error << "\n";
        return kExitBadInput;
    }
    const CWellPath path(survey.stations);
    if (parsed.Has("--json")) {
        out << StationsJson(path);
    } else {
        PrintStations(path, out);
    }
    out.flush();
    return kExitSuccess;
}
