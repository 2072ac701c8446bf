/*
 * Lays out a log text on portrait pages, in one or two columns, under a ruled heading and above a
 * footer. The input is gathered from the job first, and the drawing then needs only that input and
 * a canvas. The log is measured before the document starts; from its height follow the lines per
 * column and the number of pages, and each page then takes its slice of the lines by index. All
 * positions are device units, which ReportPage derives from inches by truncation.
 */
#include "output/ActivityReport.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "app/ZalJob.h"
#include "model/DrillingParams.h"
#include "output/PrinterSource.h"
#include "output/ReportDate.h"
#include "output/ReportPage.h"
#include "output/TextLines.h"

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

// Ignores case, so "N/A" counts as absent too. The lengths must also match: "n/a " with a trailing
// blank is not absent.
bool IsAbsent(std::string_view text) {
    return std::equal(text.begin(), text.end(), kAbsent.begin(), kAbsent.end(), [](char a, char b) {
        // The cast keeps tolower defined for characters whose char value is negative.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The range is clipped to the lines there are, so a start beyond the last line gives an empty
// text. DrawActivityReport relies on that to tell whether a page has a second column.
std::string JoinLines(const std::vector<std::string_view>& lines, std::size_t first,
                      std::size_t count) {
    std::string text;
    for (std::size_t i = first; i < std::min(lines.size(), first + count); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

struct Fonts {
    CanvasFont name;
    CanvasFont title;
    CanvasFont date;
    CanvasFont body;
    CanvasFont footer;
};

// Leaves the light pen and the date font selected. The caller must therefore set its own font
// afterwards, while the line between the columns is drawn with that pen.
void DrawPageFrame(Canvas& canvas, const ReportPage& page, const Fonts& fonts,
                   const ActivityReportInput& in) {
    const int L = page.content.left;
    const int T = page.content.top;
    const int R = page.content.right;
    canvas.SetPen(ReportPage::kHeavyPen);
    canvas.MoveTo(L, page.Down(T, 0.5));
    canvas.LineTo(R, page.Down(T, 0.5));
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

    // Splits the width into three cells. Each term is divided separately in integers, so a line
    // can fall a unit short: with L = 100 and R = 1000, x1 is 333 + 66 = 399 and x2 is 666 + 33 =
    // 699.
    const int x1 = R / 3 + 2 * L / 3;
    const int x2 = 2 * R / 3 + L / 3;
    const int gridBottom = page.Down(T, 0.875);
    canvas.MoveTo(L, gridBottom);
    canvas.LineTo(R, gridBottom);
    for (const int x : {x1, x2}) {
        canvas.MoveTo(x, page.Down(T, 0.5625));
        canvas.LineTo(x, gridBottom);
    }
    for (const int x : {L, R}) {
        canvas.MoveTo(x, page.Down(T, 0.5));
        canvas.LineTo(x, gridBottom);
    }

    const int cellTop = page.Down(T, 0.625);
    if (in.rigInfoEntered) {
        canvas.SetFont(fonts.title);
        // A name counts when it is not "n/a" and is narrower than a third of the content width.
        // The width is measured in the current font, so the title font has to be selected before
        // this is called.
        auto counts = [&](const std::string& text) {
            return !IsAbsent(text) &&
                   canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly).Width() < (R - L) / 3;
        };
        const bool name = counts(in.companyName);
        const bool rep = counts(in.companyRep);
        const int cellBottom = page.Down(T, 0.84375);
        if (name && rep) {
            canvas.DrawText(in.companyName,
                            CanvasRect{page.AcrossSum(L, kInset), cellTop,
                                       page.AcrossSum(x1, -kInset), cellBottom},
                            bottomLine);
            canvas.DrawText(in.companyRep,
                            CanvasRect{page.AcrossSum(x1, kInset), cellTop,
                                       page.AcrossSum(x2, -kInset), cellBottom},
                            bottomLine);
        } else if (name || rep) {
            // A single name starts in the first cell and may run on to the right edge, as no
            // second name needs the room.
            canvas.DrawText(name ? in.companyName : in.companyRep,
                            CanvasRect{page.AcrossSum(L, kInset), cellTop,
                                       page.AcrossSum(R, -kInset), cellBottom},
                            bottomLine);
        }
    }
    canvas.SetFont(fonts.date);
    canvas.DrawText(in.dateText,
                    CanvasRect{page.AcrossSum(x1, kInset), cellTop, page.AcrossSum(R, -kInset),
                               page.Down(T, 0.828125)},
                    bottomLine | kTextRight);
}

}  // namespace

// Moves the paper's margins into the coordinates of the printable area, which begins at offset on
// the sheet. With dx = 100, a printable width of 800 and an offset of 25, left is 75 - 25 = 50.
// The strip beyond the printable area is 850 - 25 - 800 = 25, so right is 800 - (75 - 25) = 750,
// which is 775 on paper: 75 from the edge.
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
    // Height and width are truncated once, from the untruncated edges, so they can differ by a
    // unit from those of the body rectangle.
    const int h = static_cast<int>((B - kBodyBottom * page.dy) - (T + kBodyTop * page.dy));
    const int w = static_cast<int>((R - kInset * page.dx) - (L + kInset * page.dx));
    const CanvasRect body{bodyLeft, bodyTop, bodyRight, bodyBottom};

    // Must come before the measuring, which uses the selected font.
    canvas.SetFont(fonts.body);
    const CanvasRect measured = canvas.DrawText(in.logText, CanvasRect{}, kTextMeasureOnly);
    const int tw = measured.Width();
    const int th = measured.Height();

    // Whole lines per column and columns per page; a log that fits is drawn as it is.
    const std::vector<std::string_view> lines = SplitTextLines(in.logText);
    const bool fits = th <= h;
    int columns = 1;
    std::size_t perColumn = lines.size();
    if (!fits) {
        // Two columns need a text narrower than half the body less one inset, which is the room
        // one column has. With R - L = 700 and an inset of 10, w is 680 and the limit is 330, the
        // same as 350 less an inset on either side.
        columns = tw < w / 2 - page.Width(kInset) ? 2 : 1;
        const auto n =
            static_cast<std::int64_t>(std::count(in.logText.begin(), in.logText.end(), '\r'));
        // Scales the number of carriage returns by the share of the height that fits: 200 of them
        // measuring 3000 high in a body of 1000 give 66, a partial line being dropped. The 64-bit
        // product does not overflow an int, and the minimum of 1 keeps perPage from becoming a
        // zero divisor.
        perColumn = static_cast<std::size_t>(std::max<std::int64_t>(1, n * h / th));
    }
    const std::size_t perPage = perColumn * static_cast<std::size_t>(columns);
    // Rounds up: 150 lines at 132 a page give 281 / 132 = 2 pages. A log that fits skips the
    // division, where perPage would be zero if there were no lines.
    const std::size_t pageCount =
        fits ? 1 : std::max<std::size_t>(1, (lines.size() + perPage - 1) / perPage);
    const int mid = R / 2 + L / 2;

    // False here tells the report command that the file could not be written.
    if (!canvas.StartDocument(kDocumentName)) {
        return false;
    }
    canvas.SetTextColor(kBlack);
    canvas.SetBackgroundTransparent(false);
    for (std::size_t p = 0; p < pageCount; ++p) {
        if (!canvas.StartPage()) {
            break;
        }
        DrawPageFrame(canvas, page, fonts, in);
        // Selected again on each page, because the frame and the footer both change the font.
        canvas.SetFont(fonts.body);
        if (fits) {
            canvas.DrawText(in.logText, body, kTextLeft);
        } else if (columns == 1) {
            canvas.DrawText(JoinLines(lines, p * perPage, perColumn), body, kTextLeft);
        } else {
            canvas.DrawText(JoinLines(lines, p * perPage, perColumn),
                            CanvasRect{bodyLeft, bodyTop, page.AcrossSum(mid, -kInset), bodyBottom},
                            kTextLeft);
            const std::string second = JoinLines(lines, p * perPage + perColumn, perColumn);
            if (!second.empty()) {
                canvas.DrawText(
                    second, CanvasRect{page.AcrossSum(mid, kInset), bodyTop, bodyRight, bodyBottom},
                    kTextLeft);
                canvas.MoveTo(mid, bodyTop);
                canvas.LineTo(mid, bodyBottom);
            }
        }
        canvas.SetFont(fonts.footer);
        canvas.DrawText(kActivityReportFooter, body, kTextSingleLine | kTextRight | kTextBottom);
        canvas.EndPage();
    }
    canvas.EndDocument();
    return true;
}

ActivityReportInput MakeActivityReportInput(const CZalJob& job, std::string logText) {
    const CDrillingParams& params = job.GetDrillingParams();
    ActivityReportInput in;
    in.logText = std::move(logText);
    in.rigInfoEntered = params.IsRigInfoEntered();
    in.companyName = params.GetRigInfo().companyName;
    in.companyRep = params.GetRigInfo().companyRep;
    in.dateText = CurrentReportDate();
    return in;
}

// Without a canvas from AskPrinter nothing is printed, and the caller is not told.
void PrintActivityReport(PrinterSource& printers, const ActivityReportInput& input) {
    const std::unique_ptr<Canvas> canvas = printers.AskPrinter(PageOrientation::Portrait);
    if (canvas) {
        DrawActivityReport(*canvas, input);
    }
}
