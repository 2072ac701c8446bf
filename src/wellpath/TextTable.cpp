/*
 * Takes a text table apart: finds the separator from the header line, splits lines into fields,
 * and reads header cells and numbers. The separator found by FindSeparator is meant to be passed
 * on to SplitFields, CountFields and ReadHeader, where a blank stands for any run of white space
 * and takes a path of its own. The split fields are views into the caller's line, so that text
 * must outlive them; header cells own their strings.
 */
#include "wellpath/TextTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::string_view TrimField(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // Needs two characters, so that a lone quote is not taken for both ends of a pair. Blanks
    // inside the quotes stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::string LowerText(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

char FindSeparator(std::string_view header) {
    // The order decides when several occur: a comma wins over a semicolon, and both win over a
    // tab.
    for (char c : {',', ';', '\t'}) {
        if (header.find(c) != std::string_view::npos) {
            return c;
        }
    }
    return ' ';
}

std::size_t CountFields(std::string_view line, char separator) {
    if (separator != ' ') {
        return static_cast<std::size_t>(std::count(line.begin(), line.end(), separator)) + 1;
    }
    std::size_t count = 0;
    bool inField = false;
    for (const char c : line) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Counts the first character of each run of non-blanks, so "  10  20 " gives 2.
        count += !blank && !inField ? 1 : 0;
        inField = !blank;
    }
    return count;
}

std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    if (separator != ' ') {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = line.find(separator, start);
            // For the last field end is npos, and substr cuts the oversized length at the line's
            // end. After a trailing separator start equals the line's size, which still yields an
            // empty field.
            fields.push_back(TrimField(line.substr(start, end - start)));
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

namespace {

HeaderCell SplitHeaderCell(std::string_view cell) {
    HeaderCell result;
    const std::size_t open = cell.find_first_of("([");
    if (open == std::string_view::npos) {
        result.name = LowerText(TrimField(cell));
        return result;
    }
    // Either closing bracket ends the unit; with none, as in "MD (ft", the unit runs to the end of
    // the cell.
    const std::size_t close = cell.find_first_of(")]", open);
    result.name = LowerText(TrimField(cell.substr(0, open)));
    result.unit = LowerText(TrimField(cell.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1)));
    return result;
}

}  // namespace

std::vector<HeaderCell> ReadHeader(const std::vector<std::string_view>& fields, char separator) {
    std::vector<HeaderCell> cells;
    for (std::string_view field : fields) {
        const bool unitOnly = !field.empty() && (field.front() == '(' || field.front() == '[');
        // Joining keeps the cells in step with the data columns: "MD (ft) Inc (deg)" splits into
        // four fields but heads two columns. With other separators a bracketed field remains a
        // column of its own.
        if (separator == ' ' && unitOnly && !cells.empty() && cells.back().unit.empty()) {
            std::string cell = "x";
            cells.back().unit = SplitHeaderCell(cell.append(field)).unit;
            continue;
        }
        cells.push_back(SplitHeaderCell(field));
    }
    return cells;
}

std::string HeaderCellText(const HeaderCell& cell) {
    return cell.unit.empty() ? cell.name : cell.name + " (" + cell.unit + ")";
}

bool ReadNumber(std::string_view field, double& value) {
    field = TrimField(field);
    if (field.empty()) {
        return false;
    }
    const char* first = field.data();
    const char* last = field.data() + field.size();
    // from_chars accepts a minus but no leading plus.
    if (*first == '+') {
        ++first;
    }
    const std::from_chars_result result = std::from_chars(first, last, value);
    // A number too large for a double, such as 1e999, is refused through ec, and "12ft" through
    // ptr; in the latter case value already holds 12, so use it only on true.
    return result.ec == std::errc() && result.ptr == last;
}
