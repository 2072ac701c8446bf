/*
 * Prints a text log on portrait pages with a ruled header, a footer credit and page numbers.
 * PrintActivityReport gets a canvas and passes it to DrawActivityReport, which measures, wraps and
 * spreads the whole log before it starts the document, because each page prints the total number
 * of pages. The helpers measure with whatever font the canvas has selected, so the order of the
 * SetFont calls is part of the layout. Header, columns and footer are all placed from the one
 * content rectangle that ActivityReportContent computes.
 */
#include "drawing/ActivityReport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "base/TextFormat.h"
#include "drawing/ColumnPages.h"
#include "drawing/FittedLine.h"
#include "drawing/PrinterSource.h"
#include "drawing/ReportDate.h"
#include "drawing/ReportPage.h"
#include "drawing/TextLines.h"
#include "model/DrillingParams.h"

namespace {

constexpr std::string_view kDocumentName = "Zal Activity Report";
constexpr std::string_view kMakerName = "Halcyn Tool Inc.";
constexpr std::string_view kTitle = "Z.A.L. Activity Report";
constexpr std::string_view kAbsent = "n/a";

constexpr double kPaperWidth = 8.5;  // in, portrait
constexpr double kPaperHeight = 11.0;
constexpr double kMargin = 0.75;
constexpr double kInset = 0.125;     // between the body's columns and their edges
constexpr double kBodyTop = 1.5;     // in below T
constexpr double kBodyBottom = 0.5;  // in above B

// Compares the whole text without regard to case: "N/A" is absent, while an empty text or "n/a"
// with a trailing blank is not. The casts are needed because tolower is undefined for negative
// char values.
bool IsAbsent(std::string_view text) {
    return std::equal(text.begin(), text.end(), kAbsent.begin(), kAbsent.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// Built once per report and handed to the helpers, so that a text is measured and drawn in the
// same font.
struct Fonts {
    CanvasFont name;
    CanvasFont title;
    CanvasFont date;
    CanvasFont body;
    CanvasFont footer;
};

// The company name and the representative in the header. A text that is not "n/a" is always
// printed in its own cell: as given where it fits, else shrunk or shortened at its end; it
// stops short of the date.
void DrawCompanyCells(Canvas& canvas, const ReportPage& page, const Fonts& fonts,
                      const ActivityReportInput& in, int dateWidth) {
    const int L = page.content.left;
    const int T = page.content.top;
    const int R = page.content.right;
    // The third points of the header, by the same expressions as in DrawPageFrame, so the texts
    // stay aligned with the vertical lines drawn there. With L = 300 and R = 4500 they are 1700
    // and 3100.
    const int x1 = R / 3 + 2 * L / 3;
    const int x2 = 2 * R / 3 + L / 3;
    const int cellTop = page.Down(T, 0.625);
    const int cellBottom = page.Down(T, 0.84375);
    const int left = page.AcrossSum(L, kInset);
    // The date is right-aligned one inset inside R, and one more inset is kept free before it. At
    // 600 dots per inch, with R = 4500 and a date 700 dots wide, this gives 4500 - 75 - 700 - 75 =
    // 3650. It limits a text only when a wide date reaches back into the middle cell.
    const int dateLeft = page.AcrossSum(R, -kInset) - dateWidth - page.Width(kInset);
    const unsigned bottomLine = kTextSingleLine | kTextBottom;
    const bool name = !IsAbsent(in.companyName);
    const bool rep = !IsAbsent(in.companyRep);
    canvas.SetFont(fonts.title);
    auto narrowerThanAThird = [&](const std::string& text) {
        return MeasureWidth(canvas, fonts.title, text) < (R - L) / 3;
    };
    if (name && rep) {
        DrawFittedLine(canvas, fonts.title, in.companyName,
                       CanvasRect{left, cellTop, page.AcrossSum(x1, -kInset), cellBottom},
                       bottomLine);
        DrawFittedLine(canvas, fonts.title, in.companyRep,
                       CanvasRect{page.AcrossSum(x1, kInset), cellTop,
                                  std::min(page.AcrossSum(x2, -kInset), dateLeft), cellBottom},
                       bottomLine);
    } else if (name || rep) {
        // With only one of the two texts present, it may use the space of both cells. Narrower
        // than a third, it is drawn as it is; otherwise it is fitted into the first two thirds,
        // short of the date.
        const std::string& text = name ? in.companyName : in.companyRep;
        const CanvasRect wide{left, cellTop, page.AcrossSum(R, -kInset), cellBottom};
        if (narrowerThanAThird(text)) {
            canvas.DrawText(text, wide, bottomLine);
        } else {
            DrawFittedLine(canvas, fonts.title, text,
                           CanvasRect{left, cellTop,
                                      std::min(page.AcrossSum(x2, -kInset), dateLeft), cellBottom},
                           bottomLine);
        }
    }
}

// The log's lines spread over the columns of as many pages as they need, each column taking
// the lines that fit its box in the font selected, in order; a line that would run under the
// footer goes on in the next column.
std::vector<std::vector<std::string>> SpreadLog(Canvas& canvas, std::string_view log,
                                                const std::vector<CanvasRect>& columns,
                                                const CanvasRect& footer) {
    const std::vector<std::string_view> lines = SplitTextLines(log);
    // Measured in the font the caller has selected, which must be the one the log is later drawn
    // in.
    const int lineHeight = canvas.DrawText("X", CanvasRect{}, kTextMeasureOnly).Height();
    std::vector<std::vector<std::string>> pages;
    std::size_t next = 0;
    // An empty log still gets one page, so the header and footer are printed.
    while (pages.empty() || next < lines.size()) {
        std::vector<std::string>& page = pages.emplace_back();
        for (const CanvasRect& column : columns) {
            // Columns left over when the log ends are not added, so a page's size tells how many
            // columns to draw. The first column is added even when it is empty.
            if (next >= lines.size() && !page.empty()) {
                break;
            }
            std::string text;
            std::size_t count = 0;
            for (int y = column.top; next < lines.size(); y += lineHeight, ++next, ++count) {
                const int right =
                    column.left +
                    canvas.DrawText(lines[next], CanvasRect{}, kTextMeasureOnly).Width();
                // The footer blocks a line only where both overlap. With the footer starting at x
                // = 700, a line that ends at 650 may stand beside it, down to the bottom of the
                // column, while one that ends at 720 moves on.
                const bool underFooter = y + lineHeight > footer.top && right > footer.left &&
                                         column.left < footer.right;
                // A column takes at least one line, so that the log always goes on.
                if (count > 0 && (y + lineHeight > column.bottom || underFooter)) {
                    break;
                }
                // Splitting removed the line breaks; they are put back because the column is drawn
                // as one text.
                text += lines[next];
                text += "\r\n";
            }
            page.push_back(std::move(text));
        }
    }
    return pages;
}

// The log with each line wider than the column broken at its blanks, the pieces after the
// first indented by four blanks; the log itself when every line fits.
std::string WrapLog(Canvas& canvas, const std::string& log, int width) {
    const std::vector<std::string_view> lines = SplitTextLines(log);
    const bool fits = std::all_of(lines.begin(), lines.end(), [&](std::string_view line) {
        return canvas.DrawText(line, CanvasRect{}, kTextMeasureOnly).Width() <= width;
    });
    // Returning the log untouched lets DrawActivityReport draw a short log exactly as it was
    // given.
    if (fits) {
        return log;
    }
    constexpr std::string_view kIndent = "    ";
    const int indent = canvas.DrawText(kIndent, CanvasRect{}, kTextMeasureOnly).Width();
    std::string wrapped;
    for (std::string_view line : lines) {
        if (canvas.DrawText(line, CanvasRect{}, kTextMeasureOnly).Width() <= width) {
            wrapped.append(line).append("\r\n");
            continue;
        }
        bool first = true;
        // All pieces are broken to the width less the indent, even the first, which is printed
        // without it: for a width of 2000 and an indent of 100 the limit is 1900. The lower bound
        // of 1 keeps the limit positive in a very narrow column.
        for (const std::string& piece : WrapLine(canvas, line, std::max(1, width - indent))) {
            wrapped.append(first ? "" : kIndent).append(piece).append("\r\n");
            first = false;
        }
    }
    return wrapped;
}

void DrawPageFrame(Canvas& canvas, const ReportPage& page, const Fonts& fonts,
                   const ActivityReportInput& in) {
    const int L = page.content.left;
    const int T = page.content.top;
    const int R = page.content.right;
    canvas.SetPen(ReportPage::kHeavyPen);
    canvas.MoveTo(L, page.Down(T, 0.5));
    canvas.LineTo(R, page.Down(T, 0.5));
    // The light pen stays selected for the grid below, and DrawActivityReport relies on it for the
    // line between the columns.
    canvas.SetPen(ReportPage::kLightPen);
    canvas.MoveTo(L, page.Down(T, 0.5625));
    canvas.LineTo(R, page.Down(T, 0.5625));

    const unsigned bottomLine = kTextSingleLine | kTextBottom;
    canvas.SetFont(fonts.name);
    canvas.DrawText(kMakerName, CanvasRect{page.AcrossSum(L, kInset), T, R, page.Down(T, 0.4375)},
                    bottomLine);
    canvas.SetFont(fonts.title);
    canvas.DrawText(
        kTitle,
        CanvasRect{page.AcrossSum(L, kInset), T, page.AcrossSum(R, -kInset), page.Down(T, 0.4375)},
        bottomLine | kTextRight);

    const int x1 = R / 3 + 2 * L / 3;
    const int x2 = 2 * R / 3 + L / 3;
    const int gridBottom = page.Down(T, 0.875);
    canvas.MoveTo(L, gridBottom);
    canvas.LineTo(R, gridBottom);
    // The inner lines start at the light rule, the outer ones below start at the heavy rule and so
    // close the frame.
    for (const int x : {x1, x2}) {
        canvas.MoveTo(x, page.Down(T, 0.5625));
        canvas.LineTo(x, gridBottom);
    }
    for (const int x : {L, R}) {
        canvas.MoveTo(x, page.Down(T, 0.5));
        canvas.LineTo(x, gridBottom);
    }

    const int cellTop = page.Down(T, 0.625);
    // The date may spread over the two right-hand cells, which is why DrawCompanyCells needs its
    // width. The box ends 1/64 in above the bottom of the company cells.
    const CanvasRect dateBox{page.AcrossSum(x1, kInset), cellTop, page.AcrossSum(R, -kInset),
                             page.Down(T, 0.828125)};
    if (in.rigInfoEntered) {
        DrawCompanyCells(canvas, page, fonts, in, MeasureWidth(canvas, fonts.date, in.dateText));
    }
    // DrawCompanyCells selects the title font, so the date font is chosen after it. The date is
    // printed even when no rig information was entered.
    canvas.SetFont(fonts.date);
    DrawFittedLine(canvas, fonts.date, in.dateText, dateBox, bottomLine | kTextRight);
}

}  // namespace

// Coordinates count from the corner of the printable area, so the offset is taken off the left and
// top margins. On the far sides the strip the printer cannot reach already counts as margin. At
// 600 dots per inch, 4800 printable dots and an offset of 150, the strip is 5100 - 150 - 4800 =
// 150; left is 450 - 150 = 300 and right is 4800 - (450 - 150) = 4500, which leaves 7 in of
// content.
CanvasRect ActivityReportContent(int dx, int dy, CanvasSize printable, CanvasPoint offset) {
    const int hres = printable.width;
    const int vres = printable.height;
    const int marginX = static_cast<int>(kMargin * dx);
    const int marginY = static_cast<int>(kMargin * dy);
    CanvasRect r;
    r.left = marginX - offset.x;
    r.top = marginY - offset.y;
    r.right = hres - (marginX - static_cast<int>(kPaperWidth * dx - offset.x - hres));
    r.bottom = vres - (marginY - static_cast<int>(kPaperHeight * dy - offset.y - vres));
    return r;
}

bool DrawActivityReport(Canvas& canvas, const ActivityReportInput& in) {
    const ReportPage page = ReportPage::Of(canvas, ActivityReportContent);
    const int L = page.content.left;
    const int T = page.content.top;
    const int R = page.content.right;
    const int B = page.content.bottom;

    Fonts fonts;
    fonts.name = page.Font(0.375, ReportPage::kBold, true);
    fonts.title = page.Font(0.2, ReportPage::kBold, true);
    fonts.date = page.Font(0.135, ReportPage::kRegular, false);
    fonts.body = page.Font(0.125, ReportPage::kRegular, false);
    fonts.footer = page.Font(0.09, ReportPage::kRegular, false);

    const int bodyLeft = page.AcrossSum(L, kInset);
    const int bodyRight = page.AcrossSum(R, -kInset);
    const int bodyTop = page.Down(T, kBodyTop);
    const int bodyBottom = page.Down(B, -kBodyBottom);
    // For a content box from 300 to 6000 down and 300 to 4500 across, at 600 dots per inch, h is
    // 5700 - 1200 = 4500 and w is 4425 - 375 = 4050.
    const int h = static_cast<int>((B - kBodyBottom * page.dy) - (T + kBodyTop * page.dy));
    const int w = static_cast<int>((R - kInset * page.dx) - (L + kInset * page.dx));
    const CanvasRect body{bodyLeft, bodyTop, bodyRight, bodyBottom};

    canvas.SetFont(fonts.footer);
    const CanvasRect credit =
        canvas.DrawText(kActivityReportFooter, CanvasRect{}, kTextMeasureOnly);
    // The box the credit will fill when it is drawn at the bottom right of the body; SpreadLog
    // keeps the log out of it. Changing the font or alignment of that later call means changing
    // this box too.
    const CanvasRect footer{bodyRight - credit.Width(), bodyBottom - credit.Height(), bodyRight,
                            bodyBottom};
    // Stays selected through WrapLog and SpreadLog, which measure with it.
    canvas.SetFont(fonts.body);
    const CanvasRect measured = canvas.DrawText(in.logText, CanvasRect{}, kTextMeasureOnly);
    const int mid = R / 2 + L / 2;
    // Two columns are used only when the log is too tall for one and narrow enough for half the
    // body. With w = 4050 the limit is 2025 - 75 = 1950, which is also the width of each column
    // below, so such a log needs no wrapping.
    const bool twoColumns = measured.Height() > h && measured.Width() < w / 2 - page.Width(kInset);
    std::vector<CanvasRect> columns{body};
    if (twoColumns) {
        columns = {CanvasRect{bodyLeft, bodyTop, page.AcrossSum(mid, -kInset), bodyBottom},
                   CanvasRect{page.AcrossSum(mid, kInset), bodyTop, bodyRight, bodyBottom}};
    }
    // Both columns are equally wide, so wrapping to the first suits the second.
    const std::string log = WrapLog(canvas, in.logText, columns.front().Width());
    const std::vector<std::vector<std::string>> pages = SpreadLog(canvas, log, columns, footer);

    if (!canvas.StartDocument(kDocumentName)) {
        return false;
    }
    canvas.SetTextColor(kBlack);
    canvas.SetBackgroundTransparent(false);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // When a page cannot be started the loop ends, but the document is still closed and its
        // answer returned.
        if (!canvas.StartPage()) {
            break;
        }
        DrawPageFrame(canvas, page, fonts, in);
        // Needed on every page, since the frame and the footer select other fonts.
        canvas.SetFont(fonts.body);
        // A log on one page and in one column is drawn from the text WrapLog returned, not from
        // the lines SpreadLog joined again. The height compared is that of the log before
        // wrapping.
        const bool asOneText = pages.size() == 1 && pages[0].size() == 1 &&
                               measured.Height() <= h;  // the whole log as it is
        for (std::size_t c = 0; c < pages[p].size(); ++c) {
            canvas.DrawText(asOneText ? std::string_view(log) : pages[p][c], columns[c], kTextLeft);
        }
        // A last page whose text ends in the first column gets no dividing line.
        if (twoColumns && pages[p].size() > 1) {
            canvas.MoveTo(mid, bodyTop);
            canvas.LineTo(mid, bodyBottom);
        }
        canvas.SetFont(fonts.footer);
        canvas.DrawText(kActivityReportFooter, body, kTextSingleLine | kTextRight | kTextBottom);
        // The page number stands just below the body, in a strip as high as the credit line.
        canvas.DrawText(
            zal::Format("Page %i of %i", static_cast<int>(p + 1), static_cast<int>(pages.size())),
            CanvasRect{bodyLeft, bodyBottom, bodyRight, bodyBottom + credit.Height()},
            kTextSingleLine | kTextRight);
        canvas.EndPage();
    }
    return canvas.EndDocument();
}

// The date is taken here, once, so all pages carry the same one. The company texts are copied even
// when no rig information was entered; the flag decides whether they are drawn.
ActivityReportInput MakeActivityReportInput(const CDrillingParams& params, std::string logText) {
    ActivityReportInput in;
    in.logText = std::move(logText);
    in.rigInfoEntered = params.IsRigInfoEntered();
    in.companyName = params.GetRigInfo().companyName;
    in.companyRep = params.GetRigInfo().companyRep;
    in.dateText = CurrentReportDate();
    return in;
}

bool PrintActivityReport(PrinterSource& printers, const ActivityReportInput& input) {
    const std::unique_ptr<Canvas> canvas = printers.AskPrinter(PageOrientation::Portrait);
    // Without a canvas nothing is printed and the answer is still true; false means that drawing
    // the report failed.
    return !canvas || DrawActivityReport(*canvas, input);
}
