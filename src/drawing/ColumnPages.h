#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/Canvas.h"

// The last line of a column that goes on on the next page.
inline constexpr std::string_view kContinuedLine = "continued on the next page";

// A column of text spread over as many pages as it needs, in one font.
struct ColumnPages {
    CanvasFont font;
    std::vector<std::string> pages;  // the text of the column on each page, at least one
};

// Lays a block text (lines broken only at line breaks) out in a column box. A text that fits
// the box in its font is kept whole. Otherwise the font is shrunk step by step down to 70 % of
// its size until the text fits. If it still does not, at 70 % a line wider than the box is
// broken at its blanks (or, a word wider than the box, between characters), and the lines
// are spread over pages: each page but the last holds what fits and ends with
// kContinuedLine. Nothing of the text is left out.
ColumnPages LayOutColumn(Canvas& canvas, const CanvasFont& font, std::string_view text,
                         CanvasSize box);

// The line broken into pieces no wider than width in the font selected, at blanks where it can.
std::vector<std::string> WrapLine(Canvas& canvas, std::string_view line, int width);
