/*
 * Prints a landscape result sheet: a border with a title block, the drawing of the string and two
 * columns of text. The Compose functions build each column as one string, LayOutColumn breaks it
 * into pages for its box, and DrawAnalysisReport prints until the longer column is used up. The
 * sheet is repeated on every page, while the drawing appears on the first only. Pens, fonts and
 * the current point are canvas state handed from one helper to the next, so the order of the calls
 * matters.
 */
#include "drawing/AnalysisReport.h"

#include <algorithm>
#include <filesystem>

#include "analysis/PlacementEngine.h"
#include "base/TextFormat.h"
#include "data/JarCatalogue.h"
#include "drawing/ColumnPages.h"
#include "drawing/FittedLine.h"
#include "drawing/PrinterSource.h"
#include "drawing/ReportDate.h"
#include "model/DrillString.h"

namespace {

constexpr std::string_view kDocumentName = "Zal Analysis Report";

constexpr double kPaperWidth = 11.0;  // in, landscape
constexpr double kPaperHeight = 8.5;
constexpr double kSideMargin = 0.5;  // in: left, right and bottom
constexpr double kTopMargin = 1.0;

// A box's outline as four lines, so that the texts already in it stay.
void DrawBox(Canvas& canvas, const CanvasRect& box) {
    canvas.MoveTo(box.left, box.top);
    canvas.LineTo(box.right, box.top);
    canvas.LineTo(box.right, box.bottom);
    canvas.LineTo(box.left, box.bottom);
    canvas.LineTo(box.left, box.top);
}

void DrawLine(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

std::int32_t FeetToWholeMetres(std::int32_t feet) {
    return static_cast<std::int32_t>(feet * FT_TO_IN * IN_TO_M + 0.5);
}

std::string HoleTypeText(std::int32_t holeType) {
    switch (holeType) {
        case Vertical:
            return "Hole Type specified: Vertical";
        case Directional:
            return "Hole Type specified: Directional";
        case Horizontal:
            return "Hole Type specified: Horizontal";
        // An unknown type gives an empty text; the right column then shows a blank line in its
        // place.
        default:
            return "";
    }
}

// Made once for the document, so each page and both columns start from the same sizes.
struct ReportFonts {
    CanvasFont title;
    CanvasFont address;
    CanvasFont date;
    CanvasFont text;
};

ReportFonts MakeReportFonts(const ReportPage& page) {
    return ReportFonts{
        page.Font(0.2, ReportPage::kBold, true), page.Font(0.09, ReportPage::kBold, true),
        page.Font(0.15, ReportPage::kRegular, false), page.Font(0.12, ReportPage::kRegular, false)};
}

// The address lines centred in their box: as one block in the address font when every line
// fits, else in the size at which the widest fits (at least 70 %), longer lines shortened.
void DrawAddressBlock(Canvas& canvas, const CanvasFont& font, const std::vector<std::string>& lines,
                      const CanvasRect& box) {
    std::string block;
    // The block is drawn in a single font, so a first pass looks for the smallest size that any
    // line needs. If three lines come out at 27, 22 and 27 pixels, all three are drawn at 22.
    CanvasFont smallest = font;
    for (const std::string& line : lines) {
        const FittedLine fitted = FitLine(canvas, font, line, box.Width());
        if (fitted.font.pixelHeight < smallest.pixelHeight) {
            smallest = fitted.font;
        }
    }
    // Has to come before the second pass, which measures and shortens the lines in whichever font
    // is selected.
    canvas.SetFont(smallest);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool fits =
            canvas.DrawText(lines[i], CanvasRect{}, kTextMeasureOnly).Width() <= box.Width();
        block += fits ? lines[i] : ElideEnd(canvas, lines[i], box.Width());
        // The break goes between lines only, so the block ends with its last text.
        block += i + 1 < lines.size() ? "\r\n" : "";
    }
    canvas.DrawText(block, box, kTextCenter);
}

void DrawTitleCells(Canvas& canvas, const ReportPage& page, const ReportFonts& fonts,
                    const AnalysisReportInput& in) {
    const int R = page.content.right;
    const int B = page.content.bottom;
    // The boxes are measured back from the bottom right corner, and their edges at 1.0, 0.5 and
    // 0.25 in match the rules that DrawTitleBlockLines adds later. Moving a cell means changing
    // both functions.
    const int titleLeft = page.Across(R, -2.75);
    const unsigned oneLine = kTextSingleLine | kTextCenter | kTextVCenter;
    canvas.SetFont(fonts.title);
    DrawFittedLine(canvas, fonts.title, "HALCYN TOOL INC.",
                   CanvasRect{titleLeft, page.Down(B, -1.0), R, page.Down(B, -0.75)}, kTextCenter);
    canvas.SetFont(fonts.address);
    DrawAddressBlock(canvas, fonts.address, in.addressLines,
                     CanvasRect{titleLeft, page.Down(B, -0.82), R, page.Down(B, -0.51)});
    canvas.SetFont(fonts.title);
    DrawFittedLine(canvas, fonts.title, "Z.A.L. Report",
                   CanvasRect{titleLeft, page.Down(B, -0.5), R, page.Down(B, -0.25)}, oneLine);
    canvas.SetFont(fonts.date);
    DrawFittedLine(canvas, fonts.date, in.dateText,
                   CanvasRect{titleLeft, page.Down(B, -0.25), R, B}, oneLine);
}

void DrawCompanyRows(Canvas& canvas, const ReportPage& page, const ReportFonts& fonts,
                     const RigInfo& rig) {
    const int R = page.content.right;
    const int B = page.content.bottom;
    const int companyLeft = page.Across(R, -5.25);
    const int companyMid = page.Across(R, -4.0);
    const int titleLeft = page.Across(R, -2.75);
    canvas.SetFont(fonts.text);
    // Pointers into the caller's record, so no text is copied. The first entry of a row goes to
    // the left cell and the second to the right one.
    const std::string* rows[5][2] = {{&rig.companyName, &rig.companyRep},
                                     {&rig.companyFax, &rig.repPhone},
                                     {&rig.rigName, &rig.rigContact},
                                     {&rig.legalLocation, &rig.contactPhone},
                                     {&rig.wellName, &rig.contactFax}};
    // Five rows need six edges: row 0 lies between -1.0 and -0.8, row 4 between -0.2 and 0. A
    // further row would need another edge here and another rule in DrawTitleBlockLines.
    const double rowEdges[] = {-1.0, -0.8, -0.6, -0.4, -0.2, 0.0};  // in above B
    const unsigned mode = kTextSingleLine | kTextCenter | kTextVCenter;
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        const int top = page.Down(B, rowEdges[row]);
        const int bottom = page.Down(B, rowEdges[row + 1]);
        DrawFittedLine(canvas, fonts.text, *rows[row][0],
                       CanvasRect{companyLeft, top, companyMid, bottom}, mode);
        DrawFittedLine(canvas, fonts.text, *rows[row][1],
                       CanvasRect{companyMid, top, titleLeft, bottom}, mode);
    }
}

// The path and the hole size, in the font selected last.
void DrawPathAndHoleSize(Canvas& canvas, const ReportPage& page, const CanvasFont& font,
                         const AnalysisReportInput& in) {
    const int L = page.content.left;
    const int R = page.content.right;
    const int B = page.content.bottom;
    // Without a path the cell stays empty; its frame is still drawn by DrawTitleBlockLines.
    if (!in.path.empty()) {
        canvas.DrawText(
            in.path,
            CanvasRect{page.Across(R, -7.48), page.Down(B, -0.2), page.Across(R, -5.27), B},
            kTextPathEllipsis | kTextVCenter);
    }
    // The job's units decide here, not those of the results, so the hole size may be in inches on
    // a sheet whose columns are metric. A metric job with 215.9 prints "215.9 mm Hole Size"; a
    // string without a bit keeps the fixed text.
    std::string holeSize = "No Hole Size Specified";
    if (in.hasBit) {
        holeSize = in.jobUnits == Imperial
                       ? zal::Format("%.2f%c Hole Size", in.largestOD, INCH_MARK)
                       : zal::Format("%.1f mm Hole Size", in.largestODmm);
    }
    DrawFittedLine(canvas, font, holeSize,
                   CanvasRect{page.Across(L, 1.125), page.Down(B, -0.5), page.Across(L, 4.125), B},
                   kTextSingleLine | kTextVCenter);
}

void DrawTitleBlockLines(Canvas& canvas, const ReportPage& page) {
    const int R = page.content.right;
    const int B = page.content.bottom;
    const int companyLeft = page.Across(R, -5.25);
    const int companyMid = page.Across(R, -4.0);
    const int titleLeft = page.Across(R, -2.75);
    DrawLine(canvas, R, page.Down(B, -1.0), titleLeft, page.Down(B, -1.0));
    // Carries on from the point where DrawLine stopped, the top left corner of the title cells, to
    // draw their left side.
    canvas.LineTo(titleLeft, B);
    DrawLine(canvas, R, page.Down(B, -0.5), titleLeft, page.Down(B, -0.5));
    DrawLine(canvas, R, page.Down(B, -0.25), titleLeft, page.Down(B, -0.25));
    DrawBox(canvas, CanvasRect{companyMid, page.Down(B, -1.0), titleLeft, B});
    DrawBox(canvas, CanvasRect{companyLeft, page.Down(B, -1.0), companyMid, B});
    DrawLine(canvas, titleLeft, page.Down(B, -0.8), companyLeft, page.Down(B, -0.8));
    // Only the rule between the second and third company rows is heavy. The light pen comes back
    // at once, because the lines after it and the callers of DrawSheet count on it.
    canvas.SetPen(ReportPage::kHeavyPen);
    DrawLine(canvas, titleLeft, page.Down(B, -0.6), companyLeft, page.Down(B, -0.6));
    canvas.SetPen(ReportPage::kLightPen);
    DrawLine(canvas, titleLeft, page.Down(B, -0.4), companyLeft, page.Down(B, -0.4));
    DrawLine(canvas, titleLeft, page.Down(B, -0.2), companyLeft, page.Down(B, -0.2));
    DrawBox(canvas, CanvasRect{page.Across(R, -7.5), page.Down(B, -0.2), companyLeft, B});
}

// The border and the title block of a report page; leaves the light pen selected.
void DrawSheet(Canvas& canvas, const ReportPage& page, const ReportFonts& fonts,
               const AnalysisReportInput& in) {
    const CanvasRect& c = page.content;
    // Colours, brush and pen are set afresh for every sheet, so a page does not depend on what the
    // columns of the page before left behind.
    canvas.SetTextColor(kBlack);
    canvas.SetBackgroundTransparent(false);
    canvas.SetBrush(CanvasBrush{});
    canvas.SetPen(ReportPage::kHeavyPen);
    canvas.MoveTo(c.left, c.top);
    canvas.LineTo(c.left, c.bottom);
    canvas.LineTo(c.right, c.bottom);
    canvas.LineTo(c.right, c.top);
    canvas.LineTo(c.left, c.top);
    canvas.SetPen(ReportPage::kLightPen);
    DrawTitleCells(canvas, page, fonts, in);
    if (in.rigInfoEntered) {
        DrawCompanyRows(canvas, page, fonts, in.rig);
    }
    // The path is drawn in the font already on the canvas, while the hole size needs it as an
    // argument. The choice therefore names the font set last: DrawCompanyRows selects the text
    // font, and without it the date font of DrawTitleCells is still in force.
    DrawPathAndHoleSize(canvas, page, in.rigInfoEntered ? fonts.text : fonts.date, in);
    DrawTitleBlockLines(canvas, page);
}

}  // namespace

// Each margin is reduced by the strip the printer cannot reach on that side, and never below zero.
// At 300 dots per inch, with 3200 printable dots and an offset of 50, the half inch is 150: left
// is 150 - 50 = 100 and right is 3200 - (150 - 50) = 3100. An offset of 200 would put left at 0
// instead of -50.
CanvasRect AnalysisReportContent(int dx, int dy, CanvasSize printable, CanvasPoint offset) {
    const int hres = printable.width;
    const int vres = printable.height;
    const int halfX = static_cast<int>(kSideMargin * dx);
    const int halfY = static_cast<int>(kSideMargin * dy);
    CanvasRect r;
    r.left = std::max(0, halfX - offset.x);
    r.top = std::max(0, static_cast<int>(kTopMargin * dy) - offset.y);
    r.right = hres - std::max(0, halfX - (static_cast<int>(kPaperWidth * dx) - hres - offset.x));
    r.bottom = vres - std::max(0, halfY - static_cast<int>(kPaperHeight * dy - offset.y - vres));
    return r;
}

// The quantities arrive in the report's unit system, so the system picks only the wording and the
// number of decimals; nothing is converted in this column.
std::string ComposeReportLeftColumn(const AnalysisReportInput& in) {
    const bool imperial = in.unitSystem == Imperial;
    const double bf = in.buoyancyFactor;
    std::string text = in.stringListing;
    text += "\r\n";
    text += zal::Format(imperial ? "Weight on Bit %.0f lb." : "Weight on Bit %.0f daN.",
                        in.weightOnBit);
    text += "\r\n";
    text += zal::Format(imperial ? "Hole Drag %.0f lb." : "Hole Drag %.0f daN.", in.holeDrag);
    text += "\r\n";
    text += zal::Format(imperial ? "Mud Weight %.2f lb / U.S. gal." : "Mud Weight %.0f kg / cu. m.",
                        in.mudWeight);
    text += "\r\n";
    text += zal::Format(imperial ? "Max Pull %.0f lb." : "Max Pull %.0f daN.", in.maxOverpull);
    text += "\r\n";
    text += "\r\n";
    text +=
        zal::Format(imperial ? "Total Weight %.2f lb." : "Total Weight %.2f daN.", in.dryWeight);
    text += "\r\n";
    text += zal::Format(imperial ? "Buoyed Weight %.2f lb." : "Buoyed Weight %.2f daN.",
                        in.dryWeight * bf);
    text += "\r\n\r\n";

    const char* below = imperial ? "Weight Below Jar: %.2f lb." : "Weight Below Jar: %.2f daN.";
    const char* above = imperial ? "Weight Above Jar: %.2f lb." : "Weight Above Jar: %.2f daN.";
    text += zal::Format("%s Below Jar:\r\n", in.bottomCountLabel);
    // The buoyancy factor is applied to both parts, so they add up to the buoyed weight above.
    // With a dry weight of 100000, a factor of 0.85 and 40000 below the jar, the lines read 34000
    // below and 51000 above, together 85000.
    text += zal::Format(below, in.dryWeightBelowBottom * bf);
    text += "\r\n";
    text += zal::Format(above, (in.dryWeight - in.dryWeightBelowBottom) * bf);
    text += "\r\n";
    text += zal::Format("\r\n%s Below Jar:\r\n", in.topCountLabel);
    text += zal::Format(below, in.dryWeightBelowTop * bf);
    text += "\r\n";
    text += zal::Format(above, (in.dryWeight - in.dryWeightBelowTop) * bf);
    text += "\r\n\r\n";
    return text;
}

std::string ComposeReportRightColumn(const AnalysisReportInput& in) {
    const bool imperial = in.unitSystem == Imperial;
    std::string text;
    if (in.rigInfoEntered) {
        text += zal::Format("Tool S/N: %s", in.rig.toolSerialNumber);
        text += "\r\n\r\n";
    }
    text += zal::Format("Jar Selected: %s", in.jarName);
    text += "\r\n\r\n";
    // The neutral point is held in whole feet in both systems and is converted only for a metric
    // report.
    text += imperial ? zal::Format("Neutral Point is %i feet\r\nmeasured up from the bit",
                                   in.neutralFeetFromBit)
                     : zal::Format("Neutral Point is %i meters\r\nmeasured up from the bit",
                                   FeetToWholeMetres(in.neutralFeetFromBit));
    text += "\r\n";
    // Unlike the weights in the left column, the lock loads come in pounds whatever the report's
    // system is. A metric report converts them here, so 50000 lb prints as roughly 22240 daN.
    text += imperial ? zal::Format("Lock Load Up: %.0f lb.", in.lockUpLoad)
                     : zal::Format("Lock Load Up: %.0f daN.", in.lockUpLoad * LB_TO_DAN);
    text += "\r\n";
    if (in.jarType == JarType::Tk9) {
        text += imperial ? zal::Format("Lock Load Down: %.0f lb.", in.lockDownLoad)
                         : zal::Format("Lock Load Down: %.0f daN.", in.lockDownLoad * LB_TO_DAN);
    } else {
        text += "No Lock Down";
    }
    text += "\r\n\r\n";
    text += HoleTypeText(in.holeType);
    text += "\r\n\r\n";
    // The line about the user's choice depends on this block: forceTension without a tension
    // placement prints nothing.
    if (in.tensionPlacement) {
        text += "Warning: This is a\r\nTension Placement\r\n";
        if (in.forceTension) {
            text += "Forced by the User";
            text += "\r\n";
        }
        text += "This will work fine, however, Halcyn\r\nrecommends compression placements\r\n\r\n";
    }
    return text;
}

bool DrawAnalysisReport(Canvas& canvas, const AnalysisReportInput& in) {
    const ReportPage page = ReportPage::Of(canvas, AnalysisReportContent);
    const ReportFonts fonts = MakeReportFonts(page);
    if (!canvas.StartDocument(kDocumentName)) {
        return false;
    }
    // The document is already open at this point, so it has to be closed before giving up.
    if (!canvas.StartPage()) {
        canvas.EndDocument();
        return false;
    }
    DrawSheet(canvas, page, fonts, in);
    DrawReportString(canvas, page, fonts.text, ReportPage::kLightPen, in.drawing);

    const int R = page.content.right;
    // The columns start half an inch below the content's top and stop 1.25 in above its bottom,
    // which keeps them clear of the title block, 1 in high.
    const int columnTop = page.Down(page.content.top, 0.5);
    const int columnBottom = page.Down(page.content.bottom, -1.25);
    const CanvasRect leftBox{page.Across(R, -6.0), columnTop, page.Across(R, -3.5), columnBottom};
    const CanvasRect rightBox{page.Across(R, -3.0), columnTop, page.Across(R, -0.5), columnBottom};
    // Each column is laid out on its own and brings back the font to draw it with, so the two may
    // differ in size and in number of pages.
    const ColumnPages left = LayOutColumn(canvas, fonts.text, ComposeReportLeftColumn(in),
                                          CanvasSize{leftBox.Width(), leftBox.Height()});
    const ColumnPages right = LayOutColumn(canvas, fonts.text, ComposeReportRightColumn(in),
                                           CanvasSize{rightBox.Width(), rightBox.Height()});
    const std::size_t pageCount = std::max(left.pages.size(), right.pages.size());
    for (std::size_t p = 0; p < pageCount; ++p) {
        // Page 0 was opened above, together with the drawing. Later pages first close the one
        // before and then need a sheet of their own.
        if (p > 0) {
            canvas.EndPage();
            if (!canvas.StartPage()) {
                break;
            }
            DrawSheet(canvas, page, fonts, in);
        }
        // Holds the addresses of the columns, so their pages are not copied. With one page on the
        // left and two on the right, the second sheet has an empty left box.
        for (const auto& [column, box] : {std::pair{&left, leftBox}, std::pair{&right, rightBox}}) {
            if (p < column->pages.size()) {
                canvas.SetFont(column->font);
                canvas.DrawText(column->pages[p], box, kTextLeft);
            }
        }
    }
    canvas.EndPage();
    return canvas.EndDocument();
}
