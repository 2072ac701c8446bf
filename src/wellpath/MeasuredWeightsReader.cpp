/*
 * Turns text of measured rig weights into points in ft, lb and ft lb, or into a single error line.
 * The first table line is the header: it fixes the separator, the column indices and the units,
 * and later lines are read through them. The reading helpers hand back their complaint as text,
 * empty on success, and the line number is put in front further up. The first complaint leaves no
 * points, while the columns understood so far stay in the result.
 */
#include "wellpath/MeasuredWeightsReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Quoted.h"
#include "base/Units.h"
#include "model/PhysicalBounds.h"
#include "wellpath/MessageSnippet.h"
#include "wellpath/SurveyCsvReader.h"
#include "wellpath/TextTable.h"

namespace {

// The newton by definition of the pound-force (0.45359237 kg × 9.80665 m/s²); the seed's own
// daN factor is kept for its printed texts only.
constexpr double kPoundsPerNewton = 1 / 4.4482216152605;
// No rig turns a string harder than this; a bigger number is a mistyped or damaged file.
constexpr double kMaxTorqueFootPounds = 1'000'000;

// A header name with blanks, '-', '_' and '.' left out: "Pick-Up Weight" -> "pickupweight".
std::string Squeezed(std::string_view name) {
    std::string squeezed;
    for (char c : LowerText(name)) {
        if (c != ' ' && c != '-' && c != '_' && c != '.' && c != '\t') {
            squeezed += c;
        }
    }
    return squeezed;
}

// Accepted names in the order of MeasuredColumn. They are compared with the output of Squeezed, so
// a new entry must be lower case without blanks, '-', '_' or '.', or it can never match.
const std::array<std::vector<std::string_view>, kMeasuredColumnCount> kNames{{
    {"bitdepth", "bitmd", "md", "measureddepth", "depth", "mdepth"},
    {"pickup", "pu", "puw", "pickupweight", "pickuphookload", "pickupload", "hookloadpickup"},
    {"slackoff", "so", "sow", "slackoffweight", "slackoffhookload", "slackoffload",
     "hookloadslackoff"},
    {"rotating", "rot", "row", "rotw", "rotatingweight", "rotatinghookload", "rotatingoffbottom",
     "freerotating", "rotatingload"},
    {"torque", "tq", "trq", "surfacetorque", "rotatingtorque", "offbottomtorque"},
}};

constexpr std::array<const char*, kMeasuredColumnCount> kWhat{"bit depth", "pick-up", "slack-off",
                                                              "rotating", "torque"};

// Returns the first matching cell in header order, or -1. With both "MD" and "Depth" present the
// leftmost wins, whatever their order in kNames. A wanted name replaces the list of known names
// instead of adding to it.
int FindMeasuredColumn(const std::vector<HeaderCell>& cells, std::size_t column,
                       const std::string& wanted) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string name = Squeezed(cells[i].name);
        const bool found = wanted.empty() ? std::find(kNames[column].begin(), kNames[column].end(),
                                                      name) != kNames[column].end()
                                          : name == Squeezed(TrimField(wanted));
        if (found) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A blank unit counts as pounds; nullopt means a unit that is not known, which ReadUnits turns
// into an error.
std::optional<ForceUnit> ReadForceUnit(std::string_view unit) {
    const std::string u = Squeezed(unit);
    if (u.empty() || u == "lb" || u == "lbf" || u == "lbs") {
        return ForceUnit::Pounds;
    }
    if (u == "klb" || u == "klbf" || u == "klbs" || u == "kips" || u == "kip" || u == "1000lb") {
        return ForceUnit::KiloPounds;
    }
    if (u == "dan") {
        return ForceUnit::DecaNewtons;
    }
    if (u == "kn") {
        return ForceUnit::KiloNewtons;
    }
    return std::nullopt;
}

std::optional<TorqueUnit> ReadTorqueUnit(std::string_view unit) {
    std::string u = Squeezed(unit);
    // "ft·lb" in UTF-8 or Latin-1, "ft*lb", "ft/lb" as rigs write it.
    for (std::string_view dot : {"\xc2\xb7", "\xb7", "*", "/"}) {
        // The two-byte UTF-8 dot has to be tried before the single byte: removing "\xb7" first
        // would leave a stray "\xc2" and the unit would match nothing.
        for (std::size_t at = u.find(dot); at != std::string::npos; at = u.find(dot)) {
            u.erase(at, dot.size());
        }
    }
    if (u.empty() || u == "ftlb" || u == "ftlbf" || u == "lbft" || u == "lbfft" || u == "ftlbs") {
        return TorqueUnit::FootPounds;
    }
    if (u == "kftlb" || u == "kftlbf" || u == "klbft" || u == "kftlbs" || u == "kiplbft") {
        return TorqueUnit::KiloFootPounds;
    }
    if (u == "nm") {
        return TorqueUnit::NewtonMetres;
    }
    return std::nullopt;
}

// The factor that turns a number in the given unit into pounds by multiplication: 100 daN becomes
// 100 * 10 / 4.44822 = 224.8 lb.
double PoundsPer(ForceUnit unit) {
    switch (unit) {
        case ForceUnit::Pounds:
            return 1;
        case ForceUnit::KiloPounds:
            return 1000;
        case ForceUnit::DecaNewtons:
            return 10 * kPoundsPerNewton;
        case ForceUnit::KiloNewtons:
            return 1000 * kPoundsPerNewton;
    }
    return 1;
}

double FootPoundsPer(TorqueUnit unit) {
    switch (unit) {
        case TorqueUnit::FootPounds:
            return 1;
        case TorqueUnit::KiloFootPounds:
            return 1000;
        case TorqueUnit::NewtonMetres:
            // The constant leads from ft lb to N m, so the way back is its inverse.
            return 1 / FTLB_TO_NM;
    }
    return 1;
}

std::string LineName(std::size_t line) {
    return "line " + std::to_string(line);
}

// When error is set, columns may be filled only in part.
struct ColumnSearch {
    MeasuredColumns columns;
    std::string error;
};

// The unit of every column found: the option when given, else the header's.
std::string ReadUnits(const std::vector<HeaderCell>& cells, const MeasuredWeightsOptions& options,
                      MeasuredColumns& c) {
    // Needs a depth column: FindColumns refuses a header without one before it calls here.
    const HeaderCell& depth = cells[c.index[0]];
    DepthUnit depthUnit = DepthUnit::Feet;
    // An unreadable header unit is an error only when no option replaces it. The option wins in
    // both directions: false makes a column marked "m" count as feet.
    if (!ReadDepthUnit(depth.unit, depthUnit) && !options.depthInMetres) {
        return "the unit \"" + Snippet(depth.unit) + "\" of column " + Quoted(Snippet(depth.name)) +
               " is not ft or m";
    }
    c.depthInMetres = options.depthInMetres.value_or(depthUnit == DepthUnit::Metres);
    // Columns 1 to 3 are the hookloads, and forceUnits has no entry for depth, hence k - 1:
    // pick-up, k = 1, goes to forceUnits[0].
    for (std::size_t k = 1; k <= 3; ++k) {
        if (c.index[k] < 0) {
            continue;
        }
        const HeaderCell& cell = cells[c.index[k]];
        // A given option holds for all three hookloads and the header's unit is then not looked
        // at. Without it each column may have its own unit.
        const std::optional<ForceUnit> unit =
            options.forceUnit ? options.forceUnit : ReadForceUnit(cell.unit);
        if (!unit) {
            return "the unit \"" + Snippet(cell.unit) + "\" of column " +
                   Quoted(Snippet(cell.name)) + " is not lb, klb, daN or kN";
        }
        c.forceUnits[k - 1] = *unit;
    }
    if (c.index[4] >= 0) {
        const HeaderCell& cell = cells[c.index[4]];
        const std::optional<TorqueUnit> unit =
            options.torqueUnit ? options.torqueUnit : ReadTorqueUnit(cell.unit);
        if (!unit) {
            return "the unit \"" + Snippet(cell.unit) + "\" of column " +
                   Quoted(Snippet(cell.name)) + " is not ft lb, kft lb or N m";
        }
        c.torqueUnit = *unit;
    }
    return {};
}

ColumnSearch FindColumns(const std::vector<HeaderCell>& cells,
                         const MeasuredWeightsOptions& options, std::size_t lineNumber) {
    ColumnSearch search;
    MeasuredColumns& c = search.columns;
    for (std::size_t k = 0; k < kMeasuredColumnCount; ++k) {
        c.index[k] = FindMeasuredColumn(cells, k, options.columnNames[k]);
        // A column asked for by name must exist; one that was only looked for by its usual names
        // may stay at -1.
        if (c.index[k] < 0 && !options.columnNames[k].empty()) {
            search.error = LineName(lineNumber) + ": the header has no column " +
                           Quoted(Snippet(options.columnNames[k])) + " for the " + kWhat[k];
            return search;
        }
    }
    if (c.index[0] < 0) {
        search.error = LineName(lineNumber) +
                       ": the header names no bit depth column (looked for Bit Depth, MD, Depth)";
        return search;
    }
    // The search starts after the depth, since a row with nothing but a depth measures no weight
    // or torque.
    if (std::all_of(c.index.begin() + 1, c.index.end(), [](int i) { return i < 0; })) {
        search.error = LineName(lineNumber) +
                       ": the header names no pick-up, slack-off, rotating or torque column";
        return search;
    }
    if (std::string error = ReadUnits(cells, options, c); !error.empty()) {
        search.error = LineName(lineNumber) + ": " + error;
    }
    return search;
}

// The value of one column in ft, lb or ft lb; "" or what is wrong with it.
std::string ReadValue(std::string_view field, std::size_t k, const MeasuredColumns& c,
                      std::optional<double>& value) {
    // The message quotes the header cell, so c.header must be filled before any row is read.
    const std::string column = "column " + Quoted(Snippet(c.header[c.index[k]]));
    // A blank field leaves the value unset, which is not the same as a measured zero. Only the
    // depth may not be blank.
    if (TrimField(field).empty()) {
        if (k == 0) {
            return "the bit depth in " + column + " is missing";
        }
        return {};
    }
    double number = 0;
    if (!ReadNumber(field, number)) {
        return Quoted(Snippet(TrimField(field))) + " in " + column + " is not a number";
    }
    const double factor = k == 0   ? (c.depthInMetres ? M_TO_FT : 1.0)
                          : k == 4 ? FootPoundsPer(c.torqueUnit)
                                   : PoundsPer(c.forceUnits[k - 1]);
    const double converted = number * factor;
    // The limits apply after conversion, so they are the same in any unit: 2000 in a kft lb column
    // is 2000000 ft lb and is refused.
    const bool sane = k == 0   ? IsSane(Quantity::Depth, converted)
                      : k == 4 ? (converted >= 0 && converted <= kMaxTorqueFootPounds)
                               : IsSane(Quantity::Load, converted);
    if (!sane) {
        // The torque text repeats kMaxTorqueFootPounds by hand; change the two together.
        const std::string range = k == 0   ? RangeText(Quantity::Depth)
                                  : k == 4 ? "0 to 1000000 ft lb"
                                           : RangeText(Quantity::Load);
        return Quoted(Snippet(TrimField(field))) + " in " + column + " is outside " + range;
    }
    value = converted;
    return {};
}

std::string ReadPointLine(std::string_view line, char separator, const MeasuredColumns& c,
                          MeasuredPoint& point) {
    const std::vector<std::string_view> fields = SplitFields(line, separator);
    std::array<std::optional<double>, kMeasuredColumnCount> values;
    for (std::size_t k = 0; k < kMeasuredColumnCount; ++k) {
        const int column = c.index[k];
        if (column < 0) {
            continue;
        }
        // A row shorter than the header reads as if its last fields were blank: with torque in the
        // fifth column, a row of four fields has no torque. Fields beyond the known columns are
        // ignored.
        const std::string_view field =
            column < static_cast<int>(fields.size()) ? fields[column] : std::string_view();
        if (std::string error = ReadValue(field, k, c, values[k]); !error.empty()) {
            return error;
        }
    }
    // The depth is set here: its column exists and ReadValue reports a blank one as an error. The
    // other values may be unset.
    point.md = *values[0];
    point.pickUp = values[1];
    point.slackOff = values[2];
    point.rotating = values[3];
    point.torque = values[4];
    return {};
}

}  // namespace

MeasuredWeights ReadMeasuredWeights(std::string_view text, const MeasuredWeightsOptions& options) {
    MeasuredWeights result;
    bool haveHeader = false;
    char separator = ',';
    ForEachTableLine(text, [&](std::size_t lineNumber, std::string_view line) {
        if (!haveHeader) {
            // The separator is chosen once, from the header, and splits every row after it.
            separator = FindSeparator(line);
            const std::vector<HeaderCell> cells =
                ReadHeader(SplitFields(line, separator), separator);
            ColumnSearch search = FindColumns(cells, options, lineNumber);
            // Copied before the header cells are added, because the assignment would overwrite
            // them, and also when the search failed, so that a refused header can still be shown.
            result.columns = search.columns;
            for (const HeaderCell& cell : cells) {
                result.columns.header.push_back(HeaderCellText(cell));
            }
            result.error = search.error;
            haveHeader = true;
            return result.IsOk();
        }
        MeasuredPoint point;
        if (std::string error = ReadPointLine(line, separator, result.columns, point);
            !error.empty()) {
            result.error = LineName(lineNumber) + ": " + error;
            // One bad row discards the good ones before it, so a caller never gets half a file.
            result.points.clear();
            return false;
        }
        result.points.push_back(point);
        return true;
    });
    // Both messages are set only when there is no error yet, so that one naming a line is not
    // replaced. Text without any table line never reaches the lambda and leaves haveHeader false.
    if (result.IsOk() && !haveHeader) {
        result.error = "the measured data has no header line naming its columns";
    } else if (result.IsOk() && result.points.empty()) {
        result.error = "the measured data has a header but no values";
    }
    return result;
}
