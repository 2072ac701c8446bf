#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/ReportPage.h"

// A text beside the report's string drawing: a section's label or the jar note.
struct StringLabel {
    std::string text;
    CanvasRect box;  // where it is drawn when it fits there, and how
    unsigned modes = 0;
    CanvasRect anchor;  // what it labels: its section, or the hatched jar range
    bool note = false;  // the jar note, which keeps nearest to its place
};

// Where the labels may stand: from top to bottom, and from left to the right limit (the left
// text column), in device units.
struct LabelArea {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

// Draws the labels, given top to bottom. Every label that fits its box there (and leaves room
// for the others) is drawn as given. The others are laid out top to bottom at least one line
// apart, never over one another, in the nearest free place, with a thin leader line to what
// they label when they no longer stand beside it. A text reaching past the right limit ends
// with "...". When the labels are too many for the area, the font shrinks step by step to
// 70 %, and below that as far as they need.
void DrawStringLabels(Canvas& canvas, const CanvasFont& font, const CanvasPen& pen,
                      const std::vector<StringLabel>& labels, const LabelArea& area);
