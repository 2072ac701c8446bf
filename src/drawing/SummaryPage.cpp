/*
 * Prints a summary as headed blocks of label and value rows. MakeLayout turns inches and points
 * into device units once, and the other functions share the result. Each block is wrapped by
 * WrapBlock before anything of it is drawn, because its height decides whether it starts a new
 * page; DrawBlock then draws those same lines and returns where the next block begins.
 */
#include "drawing/SummaryPage.h"

#include <sstream>
#include <string_view>

namespace {

constexpr double kMarginInches = 0.75;
constexpr double kLabelInches = 1.6;
constexpr int kTitlePoints = 14;
constexpr int kHeadingPoints = 10;
constexpr int kTextPoints = 9;
constexpr int kPointsPerInch = 72;
constexpr int kBold = 700;
constexpr double kLineSpacing = 1.3;

// The box is only a placeholder for measuring; the width depends on the font selected on the
// canvas.
int Width(Canvas& canvas, std::string_view text) {
    const CanvasRect measured = canvas.DrawText(text, CanvasRect{0, 0, 1, 1},
                                                kTextMeasureOnly | kTextSingleLine | kTextNoClip);
    return measured.right - measured.left;
}

// The text broken at blanks into lines no wider than width.
std::vector<std::string> Wrap(Canvas& canvas, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string current;
    // Extraction splits at any white space, so line breaks and runs of blanks in a value become
    // single blanks. A word wider than the column is kept whole on its own line.
    while (words >> word) {
        const std::string longer = current.empty() ? word : current + " " + word;
        if (!current.empty() && Width(canvas, longer) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    // Runs for an empty text too, giving one empty line, so a row without a value still shows its
    // label.
    lines.push_back(current);
    return lines;
}

struct Layout {
    CanvasRect content;
    CanvasFont title;
    CanvasFont heading;
    CanvasFont text;
    int lineHeight = 0;
    int labelWidth = 0;
};

Layout MakeLayout(Canvas& canvas) {
    const int dpi = canvas.DotsPerInchY();
    const CanvasSize paper = canvas.PrintableSize();
    const auto margin = static_cast<int>(kMarginInches * dpi);
    Layout l;
    l.content = CanvasRect{margin, margin, paper.width - margin, paper.height - margin};
    l.title.pixelHeight = kTitlePoints * dpi / kPointsPerInch;
    l.title.weight = kBold;
    l.heading.pixelHeight = kHeadingPoints * dpi / kPointsPerInch;
    l.heading.weight = kBold;
    l.text.pixelHeight = kTextPoints * dpi / kPointsPerInch;
    l.lineHeight = static_cast<int>(l.text.pixelHeight * kLineSpacing);
    l.labelWidth = static_cast<int>(kLabelInches * dpi);
    return l;
}

// A block's lines: each row's value wrapped in the value column.
struct BlockLines {
    std::vector<std::pair<std::string, std::string>> lines;  // label (first line only), value
};

BlockLines WrapBlock(Canvas& canvas, const Layout& l, const SummaryBlock& block) {
    // Wrap measures in the selected font, which after an earlier block or the title would
    // otherwise be whatever was drawn last.
    canvas.SetFont(l.text);
    BlockLines out;
    const int valueWidth = l.content.right - l.content.left - l.labelWidth;
    for (const SummaryRow& row : block.rows) {
        bool first = true;
        for (std::string& piece : Wrap(canvas, row.value, valueWidth)) {
            // Later pieces carry an empty label, so the label appears once, beside the first line
            // of its value.
            out.lines.emplace_back(first ? row.label : std::string(), std::move(piece));
            first = false;
        }
    }
    return out;
}

int DrawBlock(Canvas& canvas, const Layout& l, const SummaryBlock& block, const BlockLines& lines,
              int y) {
    canvas.SetFont(l.heading);
    const int headingHeight = static_cast<int>(l.heading.pixelHeight * kLineSpacing);
    canvas.DrawText(block.heading,
                    CanvasRect{l.content.left, y, l.content.right, y + headingHeight},
                    kTextSingleLine);
    y += headingHeight;
    canvas.SetFont(l.text);
    for (const auto& [label, value] : lines.lines) {
        const int left = l.content.left;
        canvas.DrawText(label, CanvasRect{left, y, left + l.labelWidth, y + l.lineHeight},
                        kTextSingleLine);
        canvas.DrawText(value,
                        CanvasRect{left + l.labelWidth, y, l.content.right, y + l.lineHeight},
                        kTextSingleLine);
        y += l.lineHeight;
    }
    // The half line is the gap before the next block. The caller's height leaves it out, so a
    // block may end exactly at the bottom margin.
    return y + l.lineHeight / 2;
}

}  // namespace

bool DrawSummaryPage(Canvas& canvas, const SummaryPage& page) {
    if (!canvas.StartDocument(page.title)) {
        return false;
    }
    canvas.SetBackgroundTransparent(true);
    const Layout l = MakeLayout(canvas);
    // Must stay the same formula as in DrawBlock, or the fit test below would judge a different
    // height from the one drawn.
    const int headingHeight = static_cast<int>(l.heading.pixelHeight * kLineSpacing);
    bool ok = canvas.StartPage();
    int y = l.content.top;
    if (ok) {
        canvas.SetFont(l.title);
        canvas.DrawText(page.title, l.content, kTextSingleLine | kTextNoClip);
        y += l.title.pixelHeight * 2;
    }
    for (std::size_t b = 0; ok && b < page.blocks.size(); ++b) {
        const BlockLines lines = WrapBlock(canvas, l, page.blocks[b]);
        // With a heading of 107 and lines of 97, a block of 4 lines needs 107 + 388 = 495;
        // DrawBlock then moves y on by 495 + 48 = 543.
        const int height = headingHeight + static_cast<int>(lines.lines.size()) * l.lineHeight;
        if (y + height > l.content.bottom && y > l.content.top) {
            canvas.EndPage();
            ok = canvas.StartPage();
            // The title is not repeated, so later pages begin with a heading at the top margin.
            y = l.content.top;
        }
        if (ok) {
            y = DrawBlock(canvas, l, page.blocks[b], lines, y);
        }
    }
    if (ok) {
        canvas.EndPage();
    }
    // The document is ended even after a page failed to start, hence the call before ok.
    return canvas.EndDocument() && ok;
}
