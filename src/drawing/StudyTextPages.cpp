/*
 * Prints a title and text lines over as many pages as they take. DrawStudyTextPages wraps every
 * line to the page width first and then places whole groups of pieces, so page breaks follow from
 * the wrapped count, not from the number of lines given. The canvas carries state throughout:
 * widths are measured in the font selected at that moment, and each page start switches to the
 * title font and back.
 */
#include "drawing/StudyTextPages.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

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
    // A line that fits is returned untouched, inner runs of blanks included; wrapping reduces
    // those runs to single blanks. An all-blank line has to leave here, because substr below
    // throws for npos.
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
        std::string longer = current;
        if (hasWord) {
            longer += ' ';
        }
        longer += word;
        // The first word is never broken off, so a word wider than the box gets a piece of its own
        // and no piece is bare indentation. A line indented by 2 blanks continues at 2 + 4 = 6.
        if (hasWord && Width(canvas, longer, box) > width) {
            pieces.push_back(current);
            current = indent;
            current += "    ";
            current += word;
        } else {
            current = std::move(longer);
        }
        hasWord = true;
    }
    pieces.push_back(current);
    return pieces;
}

// The lines wrapped, in groups kept on one page: a line and the lines indented deeper than
// three blanks after it (a position and its findings).
using Group = std::vector<std::string>;
std::vector<Group> WrappedGroups(Canvas& canvas, const std::vector<std::string>& lines,
                                 const CanvasRect& content) {
    std::vector<Group> groups;
    for (const std::string& line : lines) {
        // The test looks at the unwrapped line, so continuation pieces stay in their line's group
        // whatever their own indentation. An indented line with no group before it opens one.
        const bool follows = line.rfind("    ", 0) == 0 && !groups.empty();
        if (!follows) {
            groups.emplace_back();
        }
        for (std::string& piece : Wrap(canvas, line, content)) {
            groups.back().push_back(std::move(piece));
        }
    }
    return groups;
}

}  // namespace

bool DrawStudyTextPages(Canvas& canvas, const std::string& title,
                        const std::vector<std::string>& lines) {
    const int dpi = canvas.DotsPerInchY();
    const CanvasSize paper = canvas.PrintableSize();
    const auto margin = static_cast<int>(kMarginInches * dpi);
    const CanvasRect content{margin, margin, paper.width - margin, paper.height - margin};
    CanvasFont titleFont;
    // At 600 dpi the title is 14 * 600 / 72 = 116 pixels high, the text 75, and a text line takes
    // 75 * 1.35, cut to 101.
    titleFont.pixelHeight = kTitlePoints * dpi / kPointsPerInch;
    titleFont.weight = kBold;
    CanvasFont textFont;
    textFont.pixelHeight = kTextPoints * dpi / kPointsPerInch;
    const auto lineHeight = static_cast<int>(textFont.pixelHeight * kLineSpacing);

    if (!canvas.StartDocument(title)) {
        return false;
    }
    canvas.SetBackgroundTransparent(true);
    // Wrapping measures in the selected font, so the text font must be set before WrappedGroups
    // runs.
    canvas.SetFont(textFont);
    const std::vector<Group> groups = WrappedGroups(canvas, lines, content);
    const int top = content.top + titleFont.pixelHeight * 2;
    // At least 1, since the drawing loop takes remainders by this number.
    const auto pageLines =
        static_cast<std::size_t>(std::max(1, (content.bottom - top) / lineHeight));
    std::size_t next = 0;
    bool ok = true;
    bool first = true;
    // The test of first gives a page with just the title when there are no lines.
    while (ok && (next < groups.size() || first)) {
        if (!canvas.StartPage()) {
            ok = false;
            break;
        }
        canvas.SetFont(titleFont);
        canvas.DrawText(first ? title : title + " (continued)", content,
                        kTextSingleLine | kTextNoClip);
        canvas.SetFont(textFont);
        std::size_t used = 0;
        // A group that fits on a page is never split; a longer one fills pages of its own.
        for (; next < groups.size(); ++next) {
            const std::size_t size = groups[next].size();
            // On an empty page a group is taken whatever its size. After one longer than a page,
            // used already exceeds pageLines, so the next group starts a new page.
            if (used > 0 && used + size > pageLines) {
                break;
            }
            for (const std::string& piece : groups[next]) {
                const int y = top + static_cast<int>(used % pageLines) * lineHeight;
                // With 50 lines to a page, a group of 120 pieces turns the page at used 50 and
                // 100, where the remainder puts y back at top.
                if (used > 0 && used % pageLines == 0) {
                    canvas.EndPage();
                    ok = canvas.StartPage();
                    canvas.SetFont(titleFont);
                    canvas.DrawText(title + " (continued)", content, kTextSingleLine | kTextNoClip);
                    canvas.SetFont(textFont);
                }
                canvas.DrawText(piece, CanvasRect{content.left, y, content.right, y + lineHeight},
                                kTextSingleLine);
                ++used;
            }
        }
        canvas.EndPage();
        first = false;
    }
    // EndDocument stands first so that it also runs when ok is false.
    return canvas.EndDocument() && ok;
}
