#pragma once

#include <string>
#include <vector>

// A component table's text split into lines. Lines are read whole, whatever their length, so a
// long line never turns into two entries. The line break is "\n" or "\r\n"; the CR of a CRLF
// break is removed with it, so a table edited on another system loads and rewrites like any
// other.
struct TableLines {
    std::string header;
    std::vector<std::string> dataLines;  // the non-empty lines after the header, in file order
};

TableLines SplitTableLines(const std::string& bytes);
