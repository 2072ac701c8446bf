/*
 * Reads the jar catalogue from comma-separated text and writes it back in the same form.
 * CatalogueFromCsv splits the whole text into rows with ParseCsv, checks the header and the names,
 * and then lets AddRow check each row and add it to the catalogue. CatalogueToCsv goes the other
 * way through DumpFamily, and quotes names so that ParseCsv gives them back unchanged. The Column
 * values tie the two directions together, as they index both the fields of a row and the header
 * names. Errors carry the line number of the text, which is why the parser counts line breaks even
 * inside quoted fields.
 */
#include "cli/CatalogueCsv.h"

#include <map>
#include <optional>

#include <array>
#include <cmath>
#include <ostream>
#include <sstream>

#include "base/DecimalText.h"
#include "data/JarCatalogue.h"
#include "model/PhysicalBounds.h"

namespace {

// Columns of the readable catalogue source, in order.
enum Column : std::size_t {
    // The values are positions in a row, counted from 0, so their order is that of the table and
    // of kColumnNames. kFreeStrokeUp is 10, which makes it also the width of a table without
    // strokes; the full width is 12. A new column has to be placed with both widths in mind.
    kFamily,
    kName,
    kOutsideDiameter,
    kJarLength,
    kUpLoad1,
    kUpLoad2,
    kDownLoad1,
    kDownLoad2,
    kPumpOpenArea,
    kAuxLoad,
    kFreeStrokeUp,
    kFreeStrokeDown,
    kColumnCount
};
// A table of the original form ends with the aux load: it has no free strokes.
constexpr std::size_t kColumnCountWithoutStrokes = kFreeStrokeUp;

// One name for each Column, in the same order. CheckNumber uses them in its messages, so a swapped
// pair would blame the wrong field.
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "family",           "display name",        "outside diameter (in)",
    "jar length (ft)",  "up load 1 (lb)",      "up load 2 (lb)",
    "down load 1 (lb)", "down load 2 (lb)",    "pump open area (in^2)",
    "aux load (lb)",    "free stroke up (in)", "free stroke down (in)"};

// Serves both as the first line of a dump and as the expected header in an error message, so the
// two cannot differ.
std::string HeaderLine() {
    std::string line;
    for (std::size_t i = 0; i < kColumnNames.size(); ++i) {
        line += i == 0 ? "" : ",";
        line += kColumnNames[i];
    }
    return line;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Carriage returns are trimmed along with blanks, which lets tables with CR LF line ends be read
// like those with LF alone.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

struct CsvRow {
    // The line on which the row starts; a quoted line break can make the row end further down.
    int line = 0;
    std::vector<std::string> fields;
};

// Comma-separated rows. A field may be quoted ("...", a quote inside written twice), which
// lets a name hold commas or line breaks; an unquoted field is taken as it stands, trimmed,
// so the inch mark of a name like 6 1/2" needs no quoting. Blank lines and lines starting
// with '#' are skipped.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
    std::size_t pos = 0;
    int line = 1;
    while (pos < text.size()) {
        // This slice only decides whether the line is blank or a comment. The fields are read from
        // text itself, because a quoted field may run on past this line's end.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view whole = Trim(text.substr(pos, end - pos));
        if (whole.empty() || whole.front() == '#') {
            pos = end + 1;
            ++line;
            continue;
        }
        CsvRow row;
        row.line = line;
        bool rowDone = false;
        // Each round reads one field and leaves pos on a comma, a line feed or the end of the
        // text.
        while (!rowDone) {
            // Blanks are skipped first so that a quote after them still opens a quoted field.
            while (pos < text.size() && IsBlank(text[pos])) {
                ++pos;
            }
            std::string field;
            if (pos < text.size() && text[pos] == '"') {
                ++pos;
                bool closed = false;
                while (pos < text.size()) {
                    const char c = text[pos++];
                    if (c == '"') {
                        // A doubled quote stands for one: "6 1/2"" jar" in quotes gives the name 6
                        // 1/2" jar. A single quote closes the field.
                        if (pos < text.size() && text[pos] == '"') {
                            field += '"';
                            ++pos;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\n') {
                        ++line;
                    }
                    field += c;
                }
                if (!closed) {
                    error = "line " + std::to_string(row.line) + ": a quoted field is not closed";
                    return false;
                }
                // The carriage return of a CR LF line end may stand between the closing quote and
                // the line feed, so it is passed over here.
                while (pos < text.size() && (IsBlank(text[pos]) || text[pos] == '\r')) {
                    ++pos;
                }
                if (pos < text.size() && text[pos] != ',' && text[pos] != '\n') {
                    error = "line " + std::to_string(line) + ": text after a closing quote";
                    return false;
                }
            } else {
                // An unquoted field ends at the next comma or line feed, and a quote inside it is
                // an ordinary character. Trim then takes off a carriage return left before the
                // line feed.
                const std::size_t stop = std::min(text.find_first_of(",\n", pos), text.size());
                field = Trim(text.substr(pos, stop - pos));
                pos = stop;
            }
            row.fields.push_back(std::move(field));
            // A comma promises another field, so a line that ends in a comma has an empty last
            // field, which counts towards the number of columns.
            if (pos < text.size() && text[pos] == ',') {
                ++pos;
            } else {
                rowDone = true;
                if (pos < text.size()) {
                    ++pos;  // the line feed
                }
                ++line;
            }
        }
        rows.push_back(std::move(row));
    }
    return true;
}

// The whole field must be one number of the decimal text form: sign, digits with an optional
// point, an optional exponent.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    // Moves i past a run of digits and returns how many there were, so the callers below can tell
    // an empty run from a full one.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // Digits on both sides of the point are counted together: "5." and ".5" pass, while "." alone
    // has none and fails.
    std::size_t count = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
    }
    if (count == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    // Text left over makes the field invalid, so "12 in" is refused and not read as 12. Words such
    // as "inf" and "nan" have already failed for want of digits.
    return i == text.size();
}

std::string RowError(const CsvRow& row, const std::string& message) {
    return "line " + std::to_string(row.line) + ": " + message;
}

// Answers nothing for the pump open area and the two free strokes, and CheckNumber then skips the
// range test for them.
std::optional<Quantity> ColumnQuantity(Column column) {
    switch (column) {
        case kOutsideDiameter:
            return Quantity::Diameter;
        case kJarLength:
            return Quantity::PieceLength;
        case kUpLoad1:
        case kUpLoad2:
        case kDownLoad1:
        case kDownLoad2:
        case kAuxLoad:
            return Quantity::Load;
        default:
            return std::nullopt;
    }
}

// Checks one numeric field; an empty field is allowed only where emptyIsZero.
bool CheckNumber(const CsvRow& row, Column column, bool emptyIsZero, std::string& error) {
    const std::string& text = row.fields[column];
    const std::string name(kColumnNames[column]);
    // An empty field passes without being changed; it is AddRow that treats it as 0 afterwards.
    if (text.empty() && emptyIsZero) {
        return true;
    }
    if (!IsDecimalNumber(text)) {
        error = RowError(row, name + " is not a number: \"" + Printable(text) + "\"");
        return false;
    }
    const double value = zal::ParseDecimal(text);
    // The form check lets a text such as 1e999 through, so the value itself must be tested before
    // the comparisons below.
    if (!std::isfinite(value)) {
        error = RowError(row, name + " is out of range: \"" + Printable(text) + "\"");
        return false;
    }
    // Zero is refused for the diameter and the length only. For the other columns this step lets 0
    // pass and the next one refuses negative values.
    if ((column == kOutsideDiameter || column == kJarLength) && !(value > 0)) {
        error = RowError(row, name + " must be greater than 0");
        return false;
    }
    if (value < 0) {
        error = RowError(row, name + " must not be negative");
        return false;
    }
    // The sane ranges a job's own values keep; the pump open area has none of its own.
    if (const std::optional<Quantity> quantity = ColumnQuantity(column);
        quantity && !IsSane(*quantity, value)) {
        error = RowError(row, name + " is " + ValueText(*quantity, value) + "; it must be from " +
                                  RangeText(*quantity));
        return false;
    }
    return true;
}

bool AddRow(CJarCatalogue& catalogue, const CsvRow& row, std::size_t columns, std::string& error) {
    // Must come first, because the code below indexes the fields by column without checking the
    // size again.
    if (row.fields.size() != columns) {
        error = RowError(row, "expected " + std::to_string(columns) + " fields, found " +
                                  std::to_string(row.fields.size()));
        return false;
    }
    const std::string& family = row.fields[kFamily];
    const bool tk9 = family == "TK9";
    if (!tk9 && family != "TK5") {
        error = RowError(row, "the family must be TK9 or TK5, not \"" + Printable(family) + "\"");
        return false;
    }
    if (row.fields[kName].empty()) {
        error = RowError(row, "the display name is empty");
        return false;
    }
    for (const Column column : {kOutsideDiameter, kJarLength, kUpLoad1, kUpLoad2, kDownLoad1,
                                kDownLoad2, kPumpOpenArea, kAuxLoad}) {
        // Down loads may be left empty in a TK5 row but not in a TK9 row. The other six columns of
        // this loop need a number in both families.
        const bool downLoad = column == kDownLoad1 || column == kDownLoad2;
        if (!CheckNumber(row, column, !tk9 && downLoad, error)) {
            return false;
        }
    }
    // In a table of ten columns the two stroke fields do not exist. This flag keeps both the check
    // below and the stroke lambda from reading past the end of the row.
    const bool strokes = columns == kColumnCount;
    for (const Column column : {kFreeStrokeUp, kFreeStrokeDown}) {
        if (strokes && !CheckNumber(row, column, true, error)) {
            return false;
        }
    }
    const auto& f = row.fields;
    // Gives 0 both for a table without stroke columns and for an empty stroke field, so the
    // catalogue cannot tell these from a stroke written as 0.
    const auto stroke = [&f, strokes](Column column) {
        return strokes && !f[column].empty() ? zal::ParseDecimal(f[column]) : 0.0;
    };
    // The fields are handed on as text in a fixed order. A TK9 record takes nine of them, a TK5
    // record seven, as it has no down loads.
    if (tk9) {
        return catalogue.AddTk9Record(
            {f[kName], f[kOutsideDiameter], f[kJarLength], f[kUpLoad1], f[kUpLoad2], f[kDownLoad1],
             f[kDownLoad2], f[kPumpOpenArea], f[kAuxLoad]},
            stroke(kFreeStrokeUp), stroke(kFreeStrokeDown));
    }
    // A TK5 record has no place for down loads, so a value other than 0 is refused here and not
    // dropped without a word.
    for (const Column column : {kDownLoad1, kDownLoad2}) {
        if (zal::ParseDecimal(f[column]) != 0) {
            error = RowError(row, "a TK5 jar has no down loads; leave " +
                                      std::string(kColumnNames[column]) + " empty or 0");
            return false;
        }
    }
    return catalogue.AddTk5Record({f[kName], f[kOutsideDiameter], f[kJarLength], f[kUpLoad1],
                                   f[kUpLoad2], f[kPumpOpenArea], f[kAuxLoad]},
                                  stroke(kFreeStrokeUp), stroke(kFreeStrokeDown));
}

// A name is quoted only where the reader would otherwise change it.
std::string CsvField(const std::string& text) {
    // These are the cases ParseCsv would split, trim or take for a quoted field. A quote further
    // inside is no reason to quote, so 6 1/2" is written as it stands. A leading '#' needs no care
    // either, since the family comes first on the line.
    const bool quote =
        text.find_first_of(",\r\n") != std::string::npos ||
        (!text.empty() && (text.front() == '"' || IsBlank(text.front()) || IsBlank(text.back())));
    if (!quote) {
        return text;
    }
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        // Quotes inside are doubled, which ParseCsv turns back into one.
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

// Six decimals as the catalogue holds its values, without trailing zeros.
std::string CsvNumber(double value) {
    std::string text = zal::FormatSixDecimalsHalfAway(value);
    // Zeros are dropped only behind a point, so a whole number such as 100 would keep its own.
    // 4.750000 becomes 4.75, and 6.000000 becomes "6." and then 6. The search stops at the point
    // at the latest, so it always finds a character.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

void DumpFamily(const std::vector<std::unique_ptr<JarRecord>>& jars, bool tk9, std::ostream& out) {
    // Starts with '#', so ParseCsv skips it and a dump can be built again without editing.
    out << "# " << (tk9 ? "TK9" : "TK5") << " jars: " << jars.size() << "\n";
    for (const auto& jar : jars) {
        // The values must follow the order of Column. TK5 rows leave both down loads empty, which
        // AddRow accepts for that family.
        out << (tk9 ? "TK9" : "TK5") << ',' << CsvField(jar->displayName) << ','
            << CsvNumber(jar->outsideDiameter) << ',' << CsvNumber(jar->jarLength) << ','
            << CsvNumber(jar->upLoad1) << ',' << CsvNumber(jar->upLoad2) << ','
            << (tk9 ? CsvNumber(jar->downLoad1) : "") << ','
            << (tk9 ? CsvNumber(jar->downLoad2) : "") << ',' << CsvNumber(jar->pumpOpenArea) << ','
            << CsvNumber(jar->auxLoad) << ',' << CsvNumber(jar->freeStrokeUp) << ','
            << CsvNumber(jar->freeStrokeDown) << "\n";
    }
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and count as
        // control characters. The cast keeps them, so UTF-8 text survives while line breaks and
        // escape bytes become '?'.
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return out;
}

// Rows are added one by one and the first bad one ends the work. On false the catalogue may
// already hold the rows before it, so the caller has to discard it.
bool CatalogueFromCsv(std::string_view text, CJarCatalogue& catalogue, std::string& error) {
    std::vector<CsvRow> rows;
    if (!ParseCsv(text, rows, error)) {
        return false;
    }
    if (rows.empty()) {
        error = "no header line";
        return false;
    }
    const CsvRow& header = rows.front();
    const std::size_t columns = header.fields.size();
    // The header is judged by its number of columns, 12 or 10, and by the first name. The other
    // names are not compared, so the columns are read by position.
    if ((columns != kColumnCount && columns != kColumnCountWithoutStrokes) ||
        header.fields[kFamily] != kColumnNames[kFamily]) {
        error = RowError(header, "expected the header line \"" + HeaderLine() +
                                     "\" (the two free strokes may be left out)");
        return false;
    }
    if (rows.size() == 1) {
        error = "the table holds no jar; a catalogue needs at least one";
        return false;
    }
    // A family's jars are chosen by name: two of one name could not be told apart.
    std::map<std::pair<std::string, std::string>, int> lineOfName;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        // The number of fields is checked later, in AddRow, so a row with a single field must not
        // be asked for its name here. AddRow then reports it.
        if (row.fields.size() > kName) {
            // emplace leaves an existing entry alone, so at->second is the line of the first jar
            // with that name. The family is part of the key, so a TK9 and a TK5 jar may share a
            // name.
            const auto [at, added] =
                lineOfName.emplace(std::pair{row.fields[kFamily], row.fields[kName]}, row.line);
            if (!added) {
                error = RowError(row, "a " + Printable(row.fields[kFamily]) + " jar named \"" +
                                          Printable(row.fields[kName]) + "\" is already on line " +
                                          std::to_string(at->second));
                return false;
            }
        }
        if (!AddRow(catalogue, row, columns, error)) {
            return false;
        }
    }
    return true;
}

std::string CatalogueToCsv(const CJarCatalogue& catalogue) {
    std::ostringstream out;
    // The full header is written even if the catalogue was built from a table without strokes; its
    // rows then show 0 in those two columns.
    out << HeaderLine() << "\n";
    // TK9 jars come before TK5 jars, each family in the order the catalogue holds it, so a source
    // that mixes the families comes back regrouped.
    DumpFamily(catalogue.GetTk9Jars(), true, out);
    DumpFamily(catalogue.GetTk5Jars(), false, out);
    return out.str();
}
