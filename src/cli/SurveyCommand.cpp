/*
 * Computes a well path from the stations of a survey file and writes it as a table or as JSON. The
 * command parses its options, reads the file, builds a CWellPath and hands it to one of two
 * writers. The JSON writer gives the path's values unconverted, while the table writer scales
 * lengths and dogleg severity for metric units. The table's numbers are formatted by std::to_chars
 * into a fixed buffer, so the stream's locale and precision do not affect them.
 */
#include "cli/SurveyCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/Units.h"
#include "cli/CliOptions.h"
#include "cli/CommandTable.h"
#include "cli/ExitStatus.h"
#include "cli/JsonStream.h"
#include "cli/SurveyOptions.h"
#include "wellpath/MinimumCurvature.h"
#include "wellpath/io/SurveyFile.h"

namespace {

// Each station written as it is reached, so that a long survey is never held twice.
void WriteStationsJson(const CWellPath& path, std::ostream& out) {
    CJsonStream json(out);
    json.BeginObject();
    // The key is written only when true, so a reader of the JSON has to take its absence as false.
    if (path.TiedOnAtSurface()) {
        json.Key("tiedOnAtSurface");
        json.Bool(true);
    }
    json.Key("stations");
    json.BeginArray();
    for (const PathPoint& p : path.Stations()) {
        json.BeginObject();
        const std::pair<const char*, double> members[] = {
            {"md", p.md},       {"inc", p.inc},   {"azi", p.azi}, {"tvd", p.tvd},
            {"north", p.north}, {"east", p.east}, {"dls", p.dls}};
        for (const auto& [name, value] : members) {
            json.Key(name);
            json.Number(value);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

// The longest fixed text of a double: 309 digits before the point, a sign, a point, decimals.
constexpr std::size_t kLongestFixed = 320;

// VALUE with DECIMALS decimals (at most 3), right-aligned in WIDTH columns, as printf's "%*.*f"
// writes it.
char* PutFixed(char* at, double value, int width, int decimals) {
    // With 3 decimals the longest text is a sign, 309 digits, a point and the decimals, 314
    // characters in all. It fits in 320, which is why the error code of to_chars is not read.
    std::array<char, kLongestFixed> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                              std::chars_format::fixed, decimals)
                    .ptr;
    const auto length = static_cast<int>(end - text.data());
    // A text wider than its column gets no padding and is written whole, so the row shifts but no
    // digit is lost. For example 123.456 in 9 columns with 2 decimals becomes three blanks and
    // 123.46.
    at = std::fill_n(at, std::max(0, width - length), ' ');
    return std::copy(text.data(), end, at);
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
    constexpr int kColumns = 7;
    // Widths, decimals and the values below are matched by index, so a new column needs an entry
    // in all three. When the values fit, a row is 73 characters of columns and 6 blanks between
    // them, 79 in all.
    constexpr std::array<int, kColumns> widths = {11, 9, 9, 10, 10, 10, 14};
    constexpr std::array<int, kColumns> decimals = {2, 3, 3, 2, 2, 2, 3};
    // Room for 7 of the longest texts with a separator each, and the line break: 7 * 321 + 1 =
    // 2248 characters. PutFixed does not check for the end, so it relies on this size.
    std::array<char, kColumns*(kLongestFixed + 1) + 1> line{};
    for (const PathPoint& p : path.Stations()) {
        const std::array<double, kColumns> values = {p.md * length,
                                                     p.inc,
                                                     p.azi,
                                                     p.tvd * length,
                                                     p.north * length,
                                                     p.east * length,
                                                     metric ? DlsPer30m(p.dls) : p.dls};
        char* at = line.data();
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0) {
                *at++ = ' ';
            }
            at = PutFixed(at, values[c], widths[c], decimals[c]);
        }
        *at++ = '\n';
        out.write(line.data(), at - line.data());
    }
}

}  // namespace

int RunSurveyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed;
    SurveyOptions options;
    std::string error;
    const CommandRow& row = CommandNamed("survey");
    // Stays empty when the units are not given, and the table then falls back to Imperial. The
    // JSON does not use it, yet a bad value is refused in both cases.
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
    const SurveyFileResult survey =
        ReadSurveyFile(parsed.positionals.front(), options.columns, options.format);
    if (!survey.IsOk()) {
        err << row.Prefix() << survey.error << "\n";
        return kExitBadInput;
    }
    const CWellPath path(survey.stations);
    if (parsed.Has("--json")) {
        WriteStationsJson(path, out);
    } else {
        PrintStations(path, units.value_or(Imperial), out);
    }
    out.flush();
    return kExitSuccess;
}
