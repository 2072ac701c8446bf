/*
 * Fits a block of text into a column box, shrinking it first and splitting it over pages as a last
 * resort. LayOutColumn returns one page at the first font size that holds the whole text; failing
 * that, it wraps the lines at the smallest size and cuts them into pages. Measuring uses the font
 * selected on the canvas, so WrapLine and its helpers need it set beforehand.
 */
#include "drawing/ColumnPages.h"

#include <algorithm>

#include "drawing/FittedLine.h"
#include "drawing/TextLines.h"

namespace {

bool Fits(Canvas& canvas, const CanvasFont& font, std::string_view text, CanvasSize box) {
    canvas.SetFont(font);
    const CanvasRect taken = canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly);
    return taken.Width() <= box.width && taken.Height() <= box.height;
}

int Width(Canvas& canvas, std::string_view text) {
    return canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly).Width();
}

// The longest start of the text, at least one character, that is at most width wide.
std::size_t CharactersThatFit(Canvas& canvas, std::string_view text, int width) {
    // Taking one character unmeasured keeps WrapLine's loop advancing even when the width is less
    // than a single character.
    std::size_t count = 1;
    while (count < text.size() && Width(canvas, text.substr(0, count + 1)) <= width) {
        ++count;
    }
    return count;
}

std::string JoinPage(const std::vector<std::string>& lines, std::size_t first, std::size_t count,
                     bool continued) {
    std::string text;
    for (std::size_t i = first; i < first + count && i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    if (continued) {
        text += kContinuedLine;
        text += "\r\n";
    }
    return text;
}

}  // namespace

std::vector<std::string> WrapLine(Canvas& canvas, std::string_view line, int width) {
    std::vector<std::string> pieces;
    std::string_view rest = line;
    while (!rest.empty() && Width(canvas, rest) > width) {
        // The last blank at which the start still fits; else break inside the word.
        std::size_t cut = std::string_view::npos;
        for (std::size_t blank = rest.find(' '); blank != std::string_view::npos;
             blank = rest.find(' ', blank + 1)) {
            if (blank > 0 && Width(canvas, rest.substr(0, blank)) > width) {
                break;
            }
            // With characters 1 wide and width 7, "aaa bbb ccc" has both blanks fit, so the cut
            // ends at 7 and leaves "ccc".
            cut = blank;
        }
        std::size_t next = 0;
        if (cut == std::string_view::npos || cut == 0) {
            cut = CharactersThatFit(canvas, rest, width);
            next = cut;
        } else {
            next = cut + 1;
        }
        pieces.emplace_back(rest.substr(0, cut));
        rest = rest.substr(next);
    }
    // An empty line still yields one empty piece, which preserves blank lines; a rest used up by a
    // cut at a trailing blank adds none.
    if (!rest.empty() || pieces.empty()) {
        pieces.emplace_back(rest);
    }
    return pieces;
}

ColumnPages LayOutColumn(Canvas& canvas, const CanvasFont& font, std::string_view text,
                         CanvasSize box) {
    for (int step = 0; step < ShrinkStepCount(); ++step) {
        const CanvasFont scaled = step == 0 ? font : ScaledFont(font, ShrinkShare(step));
        if (Fits(canvas, scaled, text, box)) {
            return ColumnPages{scaled, {std::string(text)}};
        }
    }
    ColumnPages result{ScaledFont(font, kSmallestTextShare), {}};
    canvas.SetFont(result.font);
    std::vector<std::string> lines;
    for (const std::string_view line : SplitTextLines(text)) {
        for (std::string& piece : WrapLine(canvas, line, box.width)) {
            lines.push_back(std::move(piece));
        }
    }
    const int lineHeight = canvas.DrawText("X", CanvasRect{}, kTextMeasureOnly).Height();
    // At least 2, since a continued page gives one line to the notice; with 1 the loop below would
    // not advance.
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(2, lineHeight > 0 ? box.height / lineHeight : 2));
    std::size_t first = 0;
    // With 10 lines per page, 25 lines become pages of 9, 9 and 7; the last page has no notice and
    // may use all 10.
    while (lines.size() - first > perPage) {
        result.pages.push_back(JoinPage(lines, first, perPage - 1, true));
        first += perPage - 1;
    }
    result.pages.push_back(JoinPage(lines, first, lines.size() - first, false));
    return result;
}
