/*
 * Reads a well survey from delimited text into stations in feet and degrees. The first table line
 * is the header: it fixes the separator, the columns and the units, and the lines after it are
 * read by that layout. When they are all read, the stations are checked as a whole. The first
 * error stops the work and is reported with its line number where there is one, and then no
 * stations are returned.
 */
#include "wellpath/SurveyCsvReader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/Quoted.h"
#include "wellpath/MessageSnippet.h"
#include "wellpath/SurveyStationCheck.h"
#include "wellpath/TextTable.h"

namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
// Checked by counting the fields, before a cell is built for any of them.
constexpr std::size_t kMaxHeaderCells = 1000;
constexpr double kDegreesPerRadian = 57.29577951308232;

// Returns the leftmost column that fits, or -1. A name given by the user is the only one looked
// for, with no falling back on the usual names. Among the usual names the order in the file
// decides, not the order in the list: with "depth" ahead of "md" in the header, "depth" is taken.
int FindColumn(const std::vector<HeaderCell>& cells, const std::string& wanted,
               std::initializer_list<std::string_view> names) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!wanted.empty()) {
            if (cells[i].name == LowerText(TrimField(wanted))) {
                return static_cast<int>(i);
            }
            continue;
        }
        if (std::find(names.begin(), names.end(), cells[i].name) != names.end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns whether the unit is known; radians tells which. A header without a unit counts as
// degrees. The last two spellings are the degree sign in UTF-8 and in Latin-1.
bool ReadAngleUnit(const std::string& unit, bool& radians) {
    radians = unit == "rad" || unit == "radians";
    return radians || unit.empty() || unit == "deg" || unit == "degrees" || unit == "dega" ||
           unit == "\xc2\xb0" || unit == "\xb0";
}

std::string LineName(std::size_t line) {
    return "line " + std::to_string(line);
}

}  // namespace

namespace {

struct ColumnSearch {
    SurveyColumns columns;
    std::string error;
};

ColumnSearch FindColumns(const std::vector<HeaderCell>& cells, const SurveyCsvOptions& options,
                         std::size_t lineNumber) {
    ColumnSearch search;
    SurveyColumns& c = search.columns;
    c.md = FindColumn(cells, options.mdColumn, {"md", "measured depth", "depth", "mdepth"});
    c.inc = FindColumn(cells, options.incColumn, {"inc", "incl", "inclination", "incl."});
    c.azi = FindColumn(cells, options.aziColumn, {"azi", "az", "azimuth", "azm", "azi."});
    c.tvd = FindColumn(cells, options.tvdColumn, {"tvd", "true vertical depth"});
    const std::array<std::pair<int, const char*>, 3> needed{
        {{c.md, "measured depth"}, {c.inc, "inclination"}, {c.azi, "azimuth"}}};
    // Has to come before the units are read: a missing column has index -1, which can't be used on
    // cells. The vertical depth is left out because a survey may lack it.
    for (const auto& [column, what] : needed) {
        if (column < 0) {
            search.error = LineName(lineNumber) + ": the header names no " + what +
                           " column (looked for MD, Inc and Azi)";
            return search;
        }
    }
    const std::string& mdUnit = cells[c.md].unit;
    // The vertical depth shares the measured depth's unit, as one factor converts both. It may
    // leave its unit out; if given, it has to be the same text, so "ft" beside "feet" is refused.
    if (!ReadDepthUnit(mdUnit, c.depthUnit) ||
        (c.tvd >= 0 && !cells[c.tvd].unit.empty() && cells[c.tvd].unit != mdUnit)) {
        search.error = LineName(lineNumber) + ": depth unit \"" + Snippet(mdUnit) +
                       "\" is not ft or m, or differs from the vertical depth's";
        return search;
    }
    // The caller's unit overrides the header's only once the header's own has been accepted, so an
    // unknown unit in the file is still an error.
    if (options.depthUnit) {
        c.depthUnit = *options.depthUnit;
    }
    bool incRadians = false;
    bool aziRadians = false;
    // One flag serves both angles, so a file that mixes degrees and radians can't be represented
    // and is refused.
    if (!ReadAngleUnit(cells[c.inc].unit, incRadians) ||
        !ReadAngleUnit(cells[c.azi].unit, aziRadians) || incRadians != aziRadians) {
        search.error = LineName(lineNumber) + ": angle units \"" + Snippet(cells[c.inc].unit) +
                       "\" and \"" + Snippet(cells[c.azi].unit) + "\" are not both deg or both rad";
        return search;
    }
    c.anglesInRadians = incRadians;
    return search;
}

// One station from a data line, in ft and degrees; "" or what is wrong with the line.
std::string ReadStationLine(std::string_view line, char separator, const SurveyColumns& c,
                            SurveyStation& station) {
    const std::vector<std::string_view> fields = SplitFields(line, separator);
    const std::array<std::pair<int, double*>, 3> wanted{
        {{c.md, &station.md}, {c.inc, &station.inc}, {c.azi, &station.azi}}};
    for (const auto& [column, value] : wanted) {
        // A line with too few fields yields an empty field here instead of a read past the end.
        const std::string_view field =
            column < static_cast<int>(fields.size()) ? fields[column] : std::string_view();
        if (!ReadNumber(field, *value)) {
            // Names the column by its header text, so the header texts have to be stored before
            // the first data line is read.
            return Quoted(Snippet(field)) + " in column " + Snippet(c.header[column]) +
                   " is not a number";
        }
    }
    // Converted after all three numbers are read: 1000 m becomes 3280.84 ft. On an error the
    // station may be left half filled, and the caller drops it.
    const double depthFactor = c.depthUnit == DepthUnit::Metres ? kFeetPerMetre : 1.0;
    const double angleFactor = c.anglesInRadians ? kDegreesPerRadian : 1.0;
    station.md *= depthFactor;
    station.inc *= angleFactor;
    station.azi *= angleFactor;
    double tvd = 0;
    // The vertical depth is optional on each line: if it is absent or not a number, station.tvd is
    // left unset by this function and the line still counts.
    if (c.tvd >= 0 && c.tvd < static_cast<int>(fields.size()) && ReadNumber(fields[c.tvd], tvd)) {
        station.tvd = tvd * depthFactor;
    }
    return {};
}

}  // namespace

// An empty unit means feet. On an unknown unit depthUnit is left as it was. Letter case matters
// here, so the text should already be in lower case.
bool ReadDepthUnit(const std::string& unit, DepthUnit& depthUnit) {
    if (unit.empty() || unit == "ft" || unit == "feet" || unit == "usft" || unit == "f") {
        depthUnit = DepthUnit::Feet;
        return true;
    }
    if (unit == "m" || unit == "metres" || unit == "meters" || unit == "metre" || unit == "meter") {
        depthUnit = DepthUnit::Metres;
        return true;
    }
    return false;
}

// Handles the table in one pass, with a callback that treats the first line as the header and the
// others as stations, then runs the check across stations.
SurveyCsvResult ReadSurveyCsv(std::string_view text, const SurveyCsvOptions& options) {
    SurveyCsvResult result;
    std::vector<std::size_t> lineOfStation;
    bool haveHeader = false;
    char separator = ',';
    ForEachTableLine(text, [&](std::size_t lineNumber, std::string_view line) {
        if (!haveHeader) {
            // Found once from the header and kept for every data line, so the separator can't
            // change within a file.
            separator = FindSeparator(line);
            // A header is a handful of names; one of millions would cost memory many times
            // the file's size before the search for the columns refused it.
            if (CountFields(line, separator) > kMaxHeaderCells) {
                result.error = LineName(lineNumber) + ": the header has more than " +
                               std::to_string(kMaxHeaderCells) + " columns";
                haveHeader = true;
                return false;
            }
            const std::vector<HeaderCell> cells =
                ReadHeader(SplitFields(line, separator), separator);
            ColumnSearch search = FindColumns(cells, options, lineNumber);
            search.columns.header.clear();
            for (const HeaderCell& cell : cells) {
                search.columns.header.push_back(HeaderCellText(cell));
            }
            // Stored even when the search failed, so the caller can still see which header texts
            // were found.
            result.columns = search.columns;
            result.error = search.error;
            haveHeader = true;
            return result.IsOk();
        }
        SurveyStation station;
        // An empty text means success, so this also keeps the result's error clear from line to
        // line.
        result.error = ReadStationLine(line, separator, result.columns, station);
        if (!result.IsOk()) {
            result.error = LineName(lineNumber) + ": " + result.error;
            result.stations.clear();
            return false;
        }
        result.stations.push_back(station);
        // Kept in step with the stations, one entry for each, so that a fault found later can be
        // traced to its line in the text.
        lineOfStation.push_back(lineNumber);
        return true;
    });
    if (!result.IsOk()) {
        return result;
    }
    // Reached when the text held no table line at all, for instance when it is empty.
    if (!haveHeader) {
        result.error = "the survey has no header line naming its columns";
        return result;
    }
    // Runs only when every line could be read. The check knows stations by index, and the lambda
    // turns that into the line the user sees in the file.
    if (!CheckSurveyStations(
            result.stations, [&](std::size_t i) { return LineName(lineOfStation[i]); },
            result.error)) {
        result.stations.clear();
    }
    return result;
}
