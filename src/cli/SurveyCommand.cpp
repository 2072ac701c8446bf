#include "cli/SurveyCommand.h"

#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "base/Units.h"
#include "cli/CliOptions.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/SurveyOptions.h"
#include "wellpath/MinimumCurvature.h"
#include "wellpath/io/SurveyFile.h"

namespace {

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
    if (path.TiedOnAtSurface()) {
        json["tiedOnAtSurface"] = true;
    }
    json["stations"] = std::move(stations);
    return json.dump(2) + "\n";
}

// The table in feet and degrees per 100 ft, or in metres and degrees per 30 m.
void PrintStations(const CWellPath& path, UnitSystem units, std::ostream& out) {
    const bool metric = units == Metric;
    if (path.TiedOnAtSurface()) {
        out << "tied on at surface: the survey starts below it, so a vertical station at MD 0 "
               "is put above its first\n";
    }
    out << (metric
                ? "       MD m   Inc deg   Azi deg      TVD m    North m     East m   DLS deg/30m\n"
                : "      MD ft   Inc deg   Azi deg     TVD ft   North ft    East ft  DLS "
                  "deg/100ft\n");
    const double length = metric ? FT_TO_M : 1.0;
    for (const PathPoint& p : path.Stations()) {
        const double dls = metric ? DlsPer30m(p.dls) : p.dls;
        char line[128];
        std::snprintf(line, sizeof line, "%11.2f %9.3f %9.3f %10.2f %10.2f %10.2f %14.3f\n",
                      p.md * length, p.inc, p.azi, p.tvd * length, p.north * length,
                      p.east * length, dls);
        out << line;
    }
}

}  // namespace

int RunSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed;
    SurveyOptions options;
    std::string error;
    const CommandRow& row = CommandNamed("survey");
    std::optional<UnitSystem> units;
    if (!ParseArgs(args, row.Rules(), parsed, error) ||
        !ReadSurveyOptions(parsed, options, error) || !ReadUnitsOption(parsed, units, error)) {
        PrintUsageError(row, error, err);
        return kExitBadInput;
    }
    if (parsed.positionals.size() != 1) {
        PrintUsageError(row, "one survey file expected", err);
        return kExitBadInput;
    }
    const SurveyCsvResult survey = ReadSurveyFile(parsed.positionals.front(), options.columns);
    if (!survey.IsOk()) {
        err << row.Prefix() << survey.error << "\n";
        return kExitBadInput;
    }
    const CWellPath path(survey.stations);
    if (parsed.Has("--json")) {
        out << StationsJson(path);
    } else {
        PrintStations(path, units.value_or(Imperial), out);
    }
    out.flush();
    return kExitSuccess;
}
