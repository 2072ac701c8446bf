#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

// One line of a summary: a label and its value; the value wraps within its column.
struct SummaryRow {
    std::string label;
    std::string value;
};

// A heading and its lines.
struct SummaryBlock {
    std::string heading;
    std::vector<SummaryRow> rows;
};

struct SummaryPage {
    std::string title;
    std::vector<SummaryBlock> blocks;
};

// The summary on portrait pages with margins of 0.75 in: the title, then each block's heading
// in bold and its rows in two columns. A block that does not fit the rest of a page starts the
// next one. Answers false when a page could not be started.
bool DrawSummaryPage(Canvas& canvas, const SummaryPage& page);
