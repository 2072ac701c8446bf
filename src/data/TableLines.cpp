/*
 * Cuts a table's bytes into a header and data lines in one forward pass. The first line becomes
 * the header even when it is empty; later empty lines are dropped.
 */
#include "data/TableLines.h"

#include <cstddef>
#include <utility>

TableLines SplitTableLines(const std::string& bytes) {
    TableLines table;
    bool first = true;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // Fixed before the CR is trimmed, so the scan steps past the break.
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos) {
            end = bytes.size();
        }
        if (end > start && bytes[end - 1] == '\r') {
            --end;
        }
        std::string line = bytes.substr(start, end - start);
        if (first) {
            table.header = std::move(line);
            first = false;
        } else if (!line.empty()) {
            table.dataLines.push_back(std::move(line));
        }
        start = next;
    }
    return table;
}
