#include "wellpath/SurveyCsvReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "base/Quoted.h"
#include "wellpath/MessageSnippet.h"
#include "wellpath/SurveyStationCheck.h"

namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr double kDegreesPerRadian = 57.29577951308232;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

char FindSeparator(std::string_view header) {
    for (char c : {',', ';', '\t'}) {
        if (header.find(c) != std::string_view::npos) {
            return c;
        }
    }
    return ' ';
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    if (separator != ' ') {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = line.find(separator, start);
            fields.push_back(Trim(line.substr(start, end - start)));
            if (end == std::string_view::npos) {
                return fields;
            }
            start = end + 1;
        }
    }
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        }
        if (i > start) {
            fields.push_back(line.substr(start, i - start));
        }
    }
    return fields;
}

// A header cell split into its name and its unit: "MD (ft)" -> "md", "ft".
struct HeaderCell {
    std::string name;
    std::string unit;
};

HeaderCell SplitHeaderCell(std::string_view cell) {
    HeaderCell result;
    const std::size_t open = cell.find_first_of("([");
    if (open == std::string_view::npos) {
        result.name = Lower(Trim(cell));
        return result;
    }
    const std::size_t close = cell.find_first_of(")]", open);
    result.name = Lower(Trim(cell.substr(0, open)));
    result.unit = Lower(Trim(cell.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1)));
    return result;
}

// In a blank-separated header a unit stands as a cell of its own: "MD (ft) Inc (deg)".
std::vector<HeaderCell> ReadHeader(const std::vector<std::string_view>& fields, char separator) {
    std::vector<HeaderCell> cells;
    for (std::string_view field : fields) {
        const bool unitOnly = !field.empty() && (field.front() == '(' || field.front() == '[');
        if (separator == ' ' && unitOnly && !cells.empty() && cells.back().unit.empty()) {
            cells.back().unit = SplitHeaderCell("x" + std::string(field)).unit;
            continue;
        }
        cells.push_back(SplitHeaderCell(field));
    }
    return cells;
}

int FindColumn(const std::vector<HeaderCell>& cells, const std::string& wanted,
               std::initializer_list<std::string_view> names) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!wanted.empty()) {
            if (cells[i].name == Lower(Trim(wanted))) {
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

bool ReadAngleUnit(const std::string& unit, bool& radians) {
    radians = unit == "rad" || unit == "radians";
    return radians || unit.empty() || unit == "deg" || unit == "degrees" || unit == "dega" ||
           unit == "\xc2\xb0" || unit == "\xb0";
}

bool ReadNumber(std::string_view field, double& value) {
    field = Trim(field);
    if (field.empty()) {
        return false;
    }
    const char* first = field.data();
    const char* last = field.data() + field.size();
    if (*first == '+') {
        ++first;
    }
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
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
    for (const auto& [column, what] : needed) {
        if (column < 0) {
            search.error = LineName(lineNumber) + ": the header names no " + what +
                           " column (looked for MD, Inc and Azi)";
            return search;
        }
    }
    const std::string& mdUnit = cells[c.md].unit;
    if (!ReadDepthUnit(mdUnit, c.depthUnit) ||
        (c.tvd >= 0 && !cells[c.tvd].unit.empty() && cells[c.tvd].unit != mdUnit)) {
        search.error = LineName(lineNumber) + ": depth unit \"" + Snippet(mdUnit) +
                       "\" is not ft or m, or differs from the vertical depth's";
        return search;
    }
    if (options.depthUnit) {
        c.depthUnit = *options.depthUnit;
    }
    bool incRadians = false;
    bool aziRadians = false;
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
        const std::string_view field =
            column < static_cast<int>(fields.size()) ? fields[column] : std::string_view();
        if (!ReadNumber(field, *value)) {
            return Quoted(Snippet(field)) + " in column " + Snippet(c.header[column]) +
                   " is not a number";
        }
    }
    const double depthFactor = c.depthUnit == DepthUnit::Metres ? kFeetPerMetre : 1.0;
    const double angleFactor = c.anglesInRadians ? kDegreesPerRadian : 1.0;
    station.md *= depthFactor;
    station.inc *= angleFactor;
    station.azi *= angleFactor;
    double tvd = 0;
    if (c.tvd >= 0 && c.tvd < static_cast<int>(fields.size()) && ReadNumber(fields[c.tvd], tvd)) {
        station.tvd = tvd * depthFactor;
    }
    return {};
}

}  // namespace

SurveyCsvResult ReadSurveyCsv(std::string_view text, const SurveyCsvOptions& options) {
    SurveyCsvResult result;
    if (text.substr(0, 3) == "\xef\xbb\xbf") {
        text.remove_prefix(3);
    }
    std::vector<std::size_t> lineOfStation;
    bool haveHeader = false;
    char separator = ',';
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        if (!haveHeader) {
            separator = FindSeparator(line);
            const std::vector<HeaderCell> cells =
                ReadHeader(SplitFields(line, separator), separator);
            ColumnSearch search = FindColumns(cells, options, lineNumber);
            search.columns.header.clear();
            for (const HeaderCell& cell : cells) {
                search.columns.header.push_back(
                    cell.unit.empty() ? cell.name : cell.name + " (" + cell.unit + ")");
            }
            result.columns = search.columns;
            if (!search.error.empty()) {
                result.error = search.error;
                return result;
            }
            haveHeader = true;
            continue;
        }
        SurveyStation station;
        result.error = ReadStationLine(line, separator, result.columns, station);
        if (!result.IsOk()) {
            result.error = LineName(lineNumber) + ": " + result.error;
            result.stations.clear();
            return result;
        }
        result.stations.push_back(station);
        lineOfStation.push_back(lineNumber);
    }
    if (!haveHeader) {
        result.error = "the survey has no header line naming its columns";
        return result;
    }
    result.error = CheckSurveyStations(result.stations,
                                       [&](std::size_t i) { return LineName(lineOfStation[i]); });
    if (!result.IsOk()) {
        result.stations.clear();
    }
    return result;
}
