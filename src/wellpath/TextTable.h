#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of a text table with a header, shared by the survey and the measured-data
// readers: fields split by comma, semicolon, tab or blanks, header cells with their units.

// The text without blanks around it and without one pair of double quotes around that.
std::string_view TrimField(std::string_view text);
std::string LowerText(std::string_view text);

// The separator a header line uses: ',', ';', '\t', else ' ' (any run of blanks).
char FindSeparator(std::string_view header);
std::vector<std::string_view> SplitFields(std::string_view line, char separator);
// How many fields SplitFields would give, counted without making them.
std::size_t CountFields(std::string_view line, char separator);

// A header cell split into its name and its unit, both in lower case: "MD (ft)" -> "md", "ft".
struct HeaderCell {
    std::string name;
    std::string unit;
};
// The header's cells; in a blank-separated header a unit stands as a cell of its own
// ("MD (ft) Inc (deg)") and joins the cell before it.
std::vector<HeaderCell> ReadHeader(const std::vector<std::string_view>& fields, char separator);
// "md (ft)": a cell as the import preview shows it.
std::string HeaderCellText(const HeaderCell& cell);

// A whole field read as a finite or infinite decimal number, an optional '+' allowed; false for
// an empty field or trailing text.
bool ReadNumber(std::string_view field, double& value);

// Calls onLine(lineNumber, line) for every line of the text that is not empty and does not
// start with '#', the line's carriage return and a leading byte order mark removed. A text with
// carriage returns and no line feed (old Mac line endings) has its lines end at the returns.
// Stops when onLine returns false.
template <typename OnLine>
void ForEachTableLine(std::string_view text, OnLine onLine) {
    if (text.substr(0, 3) == "\xef\xbb\xbf") {
        text.remove_prefix(3);
    }
    const char lineEnd = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(lineEnd, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view trimmed = TrimField(line);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        if (!onLine(lineNumber, line)) {
            return;
        }
    }
}
