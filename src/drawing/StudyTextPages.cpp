/*
 * Prints a titled list of text lines over as many pages as they take. All lines are wrapped to the
 * content width first, then the pieces are dealt out page by page under a repeated title.
 * Measuring and drawing share the canvas's selected font, so the text font has to be selected
 * before wrapping.
 */
#include "drawing/StudyTextPages.h"

#include <sstream>
#include <string_view>

namespace {

constexpr double kMarginInches = 0.75;
constexpr int kTitlePoints = 14;
constexpr int kTextPoints = 9;
constexpr int kPointsPerInch = 72;
constexpr int kBold = 700;
constexpr double kLineSpacing = 1.35;

int Width(Canvas& canvas, std::string_view text, const CanvasRect& box) {
    const CanvasRect measured =
        canvas.DrawText(text, box, kTextMeasureOnly | kTextSingleLine | kTextNoClip);
    return measured.right - measured.left;
}

// The line broken at blanks into pieces no wider than the box; the pieces after the first keep
// the line's indentation and four blanks more.
std::vector<std::string> Wrap(Canvas& canvas, const std::string& line, const CanvasRect& box) {
    const int width = box.right - box.left;
    const std::size_t textStart = line.find_first_not_of(' ');
    // A blank or fitting line is returned untouched, inner spacing included; a line that gets
    // wrapped has its runs of blanks reduced to one.
    if (textStart == std::string::npos || Width(canvas, line, box) <= width) {
        return {line};
    }
    const std::string indent = line.substr(0, textStart);
    std::vector<std::string> pieces;
    std::string current = indent;
    bool hasWord = false;
    std::istringstream words(line.substr(textStart));
    std::string word;
    while (words >> word) {
        const std::string longer = hasWord ? current + " " + word : current + word;
        // Without hasWord, a first word too wide for the box would push a piece holding only the
        // indentation. Such a word stays whole and overruns the width.
        if (hasWord && Width(canvas, longer, box) > width) {
            pieces.push_back(current);
            current = indent + "    " + word;
        } else {
            current = longer;
        }
        hasWord = true;
    }
    pieces.push_back(current);
    return pieces;
}

}  // namespace

bool DrawStudyTextPages(Canvas& canvas, const std::string& title,
                        const std::vector<std::string>& lines) {
    const int dpi = canvas.DotsPerInchY();
    const CanvasSize paper = canvas.PrintableSize();
    const auto margin = static_cast<int>(kMarginInches * dpi);
    const CanvasRect content{margin, margin, paper.width - margin, paper.height - margin};
    CanvasFont titleFont;
    // Multiplying first keeps the integer division from giving 0: at 600 dpi, 14 * 600 / 72 is 116
    // pixels.
    titleFont.pixelHeight = kTitlePoints * dpi / kPointsPerInch;
    titleFont.weight = kBold;
    CanvasFont textFont;
    textFont.pixelHeight = kTextPoints * dpi / kPointsPerInch;
    const auto lineHeight = static_cast<int>(textFont.pixelHeight * kLineSpacing);

    if (!canvas.StartDocument(title)) {
        return false;
    }
    canvas.SetBackgroundTransparent(true);
    canvas.SetFont(textFont);
    std::vector<std::string> wrapped;
    for (const std::string& line : lines) {
        for (std::string& piece : Wrap(canvas, line, content)) {
            wrapped.push_back(std::move(piece));
        }
    }
    std::size_t next = 0;
    bool ok = true;
    // The next == 0 case lets an empty list through, so it still gets one page with the title.
    while (ok && (next < wrapped.size() || next == 0)) {
        if (!canvas.StartPage()) {
            ok = false;
            break;
        }
        canvas.SetFont(titleFont);
        canvas.DrawText(title, content, kTextSingleLine | kTextNoClip);
        canvas.SetFont(textFont);
        int y = content.top + titleFont.pixelHeight * 2;
        for (; next < wrapped.size() && y + lineHeight <= content.bottom; ++next) {
            canvas.DrawText(wrapped[next],
                            CanvasRect{content.left, y, content.right, y + lineHeight},
                            kTextSingleLine);
            y += lineHeight;
        }
        canvas.EndPage();
        if (wrapped.empty()) {
            break;
        }
    }
    // EndDocument stands first so that it runs even after a page failed to start.
    return canvas.EndDocument() && ok;
}
