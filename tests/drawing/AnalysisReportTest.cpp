/*
 * Tests the printed analysis report by replaying it onto a canvas that records drawing calls, then
 * comparing texts, boxes, fonts and pens with exact numbers. The tests start from one sample
 * input, change the fields they are about, and either compose a column's text directly or print
 * the whole report and search the recorded calls. Column texts are first pinned as strings; the
 * page tests then compose the same strings again to find them among the drawn ones. The later
 * tests use texts too long for their cell or column, which shrink, end in an ellipsis or go on on
 * further pages.
 */
#include "drawing/AnalysisReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "drawing/ColumnPages.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/TextLines.h"

namespace {

using Kind = RecordingCanvas::Kind;

constexpr int kDpi = 1200;
// 11 by 8.5 in at 1200 dots per inch. The expected numbers in these tests are in these units: half
// an inch is 600, and a 0.12 in font is 144 high.
constexpr CanvasSize kLandscape{13200, 10200};
// The content rectangle of that page: L, T, R, B.
constexpr int L = 600;
constexpr int T = 1200;
constexpr int R = 12600;
constexpr int B = 9600;

// Leaves rigInfoEntered, unitSystem, holeType and jarType at their defaults. Tests rely on that:
// the expected texts are in pounds with a vertical hole and a lock-down load, and one test prints
// without rig info just by not setting the flag. A changed default shows up here as failing texts.
AnalysisReportInput SampleInput() {
    AnalysisReportInput in;
    in.stringListing = "Halcyn Tool Inc. \r\n\r\nZal Results... \r\n\r\nString Analyzed: \r\n";
    in.dateText = "Friday, December 18, 2026";
    in.addressLines = {"1 Example Street", "Calgary, Alberta, Canada", "T2P 0A0  Tel. 555-0100"};
    in.rig.companyName = "Prairie Energy";
    in.rig.companyRep = "J. Smith";
    in.rig.wellName = "Well 12-34";
    in.rig.toolSerialNumber = "TK9-0042";
    in.path = "/home/driller/jobs/well12.da";
    in.hasBit = true;
    in.largestOD = 8.5;
    // The same diameter as largestOD, 8.5 x 25.4 = 215.9. The two must agree, since the hole size
    // line shows one or the other depending on the job's units.
    in.largestODmm = 215.9;
    in.weightOnBit = 25000;
    in.holeDrag = 5000;
    in.mudWeight = 10.5;
    in.maxOverpull = 400000;
    // The half pound makes the two printed decimals visible: 120000.5 x 0.5 gives a buoyed weight
    // of 60000.25.
    in.dryWeight = 120000.5;
    in.buoyancyFactor = 0.5;
    // Dry weights below the jar at the two ends of its range. The report multiplies them by the
    // buoyancy factor and subtracts from the buoyed total: 30000 x 0.5 = 15000 below, 60000.25 -
    // 15000 = 45000.25 above.
    in.dryWeightBelowBottom = 30000;
    in.dryWeightBelowTop = 33000;
    in.bottomCountLabel = "1 Drill Collar";
    in.topCountLabel = "2 Drill Collars";
    in.jarName = "TK9 6 1/4\"";
    in.neutralFeetFromBit = 1000;
    in.lockUpLoad = 100000;
    in.lockDownLoad = 50000;
    in.drawing.sections = {{10, 6.5, 300.0, 301.0, "Drill Collar", "6 1/2\" Drill Collar"},
                           {1, 8.5, 1.0, 1.0, "Drilling Bit", "8 1/2\" Drilling Bit"}};
    in.drawing.hasBit = true;
    in.drawing.largestOD = 8.5;
    in.drawing.smallestOD = 6.5;
    in.drawing.lastConnectionOD = 6.5;
    in.drawing.topOfJewellery = 0;
    in.drawing.neutralFeetFromBit = 200;
    in.drawing.jarRangeBottom = {31, 1, 3, 0};
    in.drawing.jarRangeTop = {61, 2, 3, 0};
    return in;
}

RecordingCanvas Print(const AnalysisReportInput& in) {
    RecordingCanvas canvas(kDpi, kLandscape);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns a canvas. After a failure the caller still gets whatever
    // was recorded.
    EXPECT_TRUE(DrawAnalysisReport(canvas, in));
    return canvas;
}

// Matches the whole text of a DrawText call, not a part of it, and returns the first match or
// null. The pointer leads into canvas.calls, so the canvas must outlive it and record nothing more
// while it is in use.
const RecordingCanvas::Call* FindText(const RecordingCanvas& canvas, std::string_view text) {
    for (const auto& c : canvas.calls) {
        if (c.kind == Kind::DrawText && c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

TEST(AnalysisReport, ContentRectangleKeepsMarginsFromThePaperEdges) {
    struct Case {
        CanvasSize printable;
        CanvasPoint offset;
        // Measured from the corner of the printable area, not of the paper, so the offset is taken
        // off each margin. With an offset of 300 the left edge is 600 - 300 = 300 and the top 1200
        // - 300 = 900.
        CanvasRect content;
    };
    // The paper is the printable size plus the offset on both sides: 12600 + 2 x 300 = 13200, so
    // the right edge is 13200 - 600 - 300 = 12300. In the last case the left edge would be 600 -
    // 900 = -300 and becomes 0, and the right edge would be 11700 and becomes 11400.
    const Case cases[] = {
        // No hardware margin: 0.5 in at the sides and bottom, 1 in at the top.
        {{13200, 10200}, {0, 0}, {600, 1200, 12600, 9600}},
        // A quarter inch the printer cannot reach on every side.
        {{12600, 9600}, {300, 300}, {300, 900, 12300, 9300}},
        // Hardware margins wider than the half inch: clipped to the printable area.
        {{11400, 8400}, {900, 900}, {0, 300, 11400, 8400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalysisReportContent(kDpi, kDpi, c.printable, c.offset), c.content)
            << "offset " << c.offset.x;
    }
}

TEST(AnalysisReport, LeftColumnListsStringParametersAndWeights) {
    const AnalysisReportInput in = SampleInput();
    EXPECT_EQ(ComposeReportLeftColumn(in), in.stringListing +
                                               "\r\nWeight on Bit 25000 lb.\r\n"
                                               "Hole Drag 5000 lb.\r\n"
                                               "Mud Weight 10.50 lb / U.S. gal.\r\n"
                                               "Max Pull 400000 lb.\r\n"
                                               "\r\nTotal Weight 120000.50 lb.\r\n"
                                               "Buoyed Weight 60000.25 lb.\r\n\r\n"
                                               "1 Drill Collar Below Jar:\r\n"
                                               "Weight Below Jar: 15000.00 lb.\r\n"
                                               "Weight Above Jar: 45000.25 lb.\r\n"
                                               "\r\n2 Drill Collars Below Jar:\r\n"
                                               "Weight Below Jar: 16500.00 lb.\r\n"
                                               "Weight Above Jar: 43500.25 lb.\r\n\r\n");

    // The metric page changes the unit names but not the weights, which are printed as given:
    // 25000 lb. becomes 25000 daN. The mud weight is therefore replaced by a metric figure, and it
    // loses its decimals: 1258.53 prints as 1259.
    AnalysisReportInput metric = in;
    metric.unitSystem = Metric;
    metric.mudWeight = 1258.53;
    const std::string text = ComposeReportLeftColumn(metric);
    for (const char* line :
         {"\r\nWeight on Bit 25000 daN.\r\n", "Hole Drag 5000 daN.\r\n",
          "Mud Weight 1259 kg / cu. m.\r\n", "Max Pull 400000 daN.\r\n",
          "Buoyed Weight 60000.25 daN.\r\n", "Weight Above Jar: 43500.25 daN.\r\n\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // Composing must leave nothing behind that would alter a second run on the same input.
    EXPECT_EQ(ComposeReportLeftColumn(in), ComposeReportLeftColumn(in)) << "printing twice";
}

TEST(AnalysisReport, RightColumnNamesJarNeutralPointLoadsAndHoleType) {
    AnalysisReportInput in = SampleInput();
    in.rigInfoEntered = true;
    EXPECT_EQ(ComposeReportRightColumn(in),
              "Tool S/N: TK9-0042\r\n\r\n"
              "Jar Selected: TK9 6 1/4\"\r\n\r\n"
              "Neutral Point is 1000 feet\r\nmeasured up from the bit\r\n"
              "Lock Load Up: 100000 lb.\r\n"
              "Lock Load Down: 50000 lb.\r\n\r\n"
              "Hole Type specified: Vertical\r\n\r\n");

    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing.
        void (*change)(AnalysisReportInput&);
        const char* piece;
    };
    // Unlike the weights in the left column, these values are converted. Feet are rounded to the
    // nearest metre: 1000 ft is 304.8 and prints 305, 1002 ft is 305.4 and also prints 305, 1004
    // ft is 306.02 and prints 306. The 1002 ft case would catch rounding up, the 1000 ft case
    // cutting off.
    const Case cases[] = {
        {"metric 1000 ft", [](AnalysisReportInput& i) { i.unitSystem = Metric; },
         "Neutral Point is 305 meters\r\nmeasured up from the bit\r\n"},
        {"metric 1002 ft",
         [](AnalysisReportInput& i) {
             i.unitSystem = Metric;
             i.neutralFeetFromBit = 1002;
         },
         "Neutral Point is 305 meters"},
        {"metric 1004 ft",
         [](AnalysisReportInput& i) {
             i.unitSystem = Metric;
             i.neutralFeetFromBit = 1004;
         },
         "Neutral Point is 306 meters"},
        {"metric jar and loads", [](AnalysisReportInput& i) { i.unitSystem = Metric; },
         "Lock Load Up: 44510 daN.\r\nLock Load Down: 22255 daN.\r\n\r\n"},
        {"TK5", [](AnalysisReportInput& i) { i.jarType = JarType::Tk5; },
         "Lock Load Up: 100000 lb.\r\nNo Lock Down\r\n\r\n"},
        {"directional", [](AnalysisReportInput& i) { i.holeType = Directional; },
         "Hole Type specified: Directional\r\n\r\n"},
        {"horizontal", [](AnalysisReportInput& i) { i.holeType = Horizontal; },
         "Hole Type specified: Horizontal\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one change does not carry over into the next.
        AnalysisReportInput changed = in;
        c.change(changed);
        const std::string text = ComposeReportRightColumn(changed);
        EXPECT_NE(text.find(c.piece), std::string::npos) << c.name << ": " << text;
    }
    // Without rig info the tool serial number paragraph is left out, and the column must begin
    // with the jar. Searching backwards from position 0 can match only at the very start.
    in.rigInfoEntered = false;
    EXPECT_EQ(ComposeReportRightColumn(in).rfind("Jar Selected: TK9", 0), 0u);
}

TEST(AnalysisReport, TensionPlacementWarnsAndSaysWhenForced) {
    AnalysisReportInput in = SampleInput();
    in.tensionPlacement = true;
    const std::string warning =
        "Hole Type specified: Vertical\r\n\r\n"
        "Warning: This is a\r\nTension Placement\r\n"
        "This will work fine, however, Halcyn\r\nrecommends compression placements\r\n\r\n";
    const std::string text = ComposeReportRightColumn(in);
    // Comparing the tail pins the warning as the last thing in the column, right after the hole
    // type.
    EXPECT_EQ(text.substr(text.size() - warning.size()), warning);
    in.forceTension = true;
    // The forced note goes between the heading and the advice, so the search spans both
    // neighbours.
    EXPECT_NE(ComposeReportRightColumn(in).find(
                  "Tension Placement\r\nForced by the User\r\nThis will work fine"),
              std::string::npos);
}

TEST(AnalysisReport, PageHasBorderTitleBlockAndColumns) {
    AnalysisReportInput in = SampleInput();
    in.rigInfoEntered = true;
    const RecordingCanvas canvas = Print(in);
    ASSERT_EQ(canvas.Count(Kind::StartPage), 1);
    EXPECT_EQ(canvas.Of(Kind::StartDocument).at(0).text, "Zal Analysis Report");
    EXPECT_EQ(canvas.calls.back().kind, Kind::EndDocument);

    const auto lines = canvas.Of(Kind::Line);
    ASSERT_GE(lines.size(), 4u);
    // The border is one closed path from the top left corner: down, right, up and back. The order
    // matters because the ends are compared by index.
    const CanvasPoint border[] = {{L, B}, {R, B}, {R, T}, {L, T}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].to, border[i]);
        EXPECT_EQ(lines[i].pen.width, 10);
    }
    EXPECT_EQ(lines[0].from, (CanvasPoint{L, T}));

    struct Expected {
        const char* text;
        CanvasRect box;
        unsigned modes;
        int fontHeight;
    };
    // The company title and the address are centred without the single-line flag; the one-line
    // cells carry it or, for the path, the path ellipsis flag.
    const unsigned centredLine = kTextSingleLine | kTextCenter | kTextVCenter;
    const Expected texts[] = {
        {"HALCYN TOOL INC.", {R - 3300, B - 1200, R, B - 900}, kTextCenter, 240},
        {"Z.A.L. Report", {R - 3300, B - 600, R, B - 300}, centredLine, 240},
        {"Friday, December 18, 2026", {R - 3300, B - 300, R, B}, centredLine, 180},
        {"Prairie Energy", {R - 6300, B - 1200, R - 4800, B - 960}, centredLine, 144},
        {"J. Smith", {R - 4800, B - 1200, R - 3300, B - 960}, centredLine, 144},
        {"Well 12-34", {R - 6300, B - 240, R - 4800, B}, centredLine, 144},
        {"/home/driller/jobs/well12.da",
         {R - 8976, B - 240, R - 6323, B},
         kTextPathEllipsis | kTextVCenter,
         144},
        {"8.50\" Hole Size", {L + 1350, B - 600, L + 4950, B}, kTextSingleLine | kTextVCenter, 144},
    };
    for (const Expected& e : texts) {
        const RecordingCanvas::Call* call = FindText(canvas, e.text);
        ASSERT_NE(call, nullptr) << e.text;
        EXPECT_EQ(call->rect, e.box) << e.text;
        EXPECT_EQ(call->modes, e.modes) << e.text;
        EXPECT_EQ(call->font.pixelHeight, e.fontHeight) << e.text;
        EXPECT_EQ(call->font.face, "Arial");
    }
    // The address lines are joined by line breaks and drawn in one call, so they are found only as
    // one text.
    const RecordingCanvas::Call* address =
        FindText(canvas, "1 Example Street\r\nCalgary, Alberta, Canada\r\nT2P 0A0  Tel. 555-0100");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->rect, (CanvasRect{R - 3300, B - 984, R, B - 612}));
    EXPECT_EQ(address->modes, kTextCenter);
    EXPECT_EQ(address->font.pixelHeight, 108);
    EXPECT_TRUE(address->font.italic);

    // Finding the composed text whole also shows that the sample column fits on one page without a
    // continuation line.
    const RecordingCanvas::Call* left = FindText(canvas, ComposeReportLeftColumn(in));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->rect, (CanvasRect{R - 7200, T + 600, R - 4200, B - 1500}));
    const RecordingCanvas::Call* right = FindText(canvas, ComposeReportRightColumn(in));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->rect, (CanvasRect{R - 3600, T + 600, R - 600, B - 1500}));
    EXPECT_EQ(right->font.pixelHeight, 144);

    // The heavy line between the company and the rig rows.
    bool heavySeparator = false;
    for (const auto& line : lines) {
        // The direction counts too: the line is recorded from right to left, and the same line
        // drawn the other way would not match.
        heavySeparator |= line.from == CanvasPoint{R - 3300, B - 720} &&
                          line.to == CanvasPoint{R - 6300, B - 720} && line.pen.width == 10;
    }
    EXPECT_TRUE(heavySeparator);
}

TEST(AnalysisReport, WithoutRigInfoTheRowsStayEmptyAndTheFontIsTheDateFont) {
    const AnalysisReportInput in = SampleInput();
    const RecordingCanvas canvas = Print(in);
    EXPECT_EQ(FindText(canvas, "Prairie Energy"), nullptr);
    EXPECT_EQ(FindText(canvas, "Well 12-34"), nullptr);
    const RecordingCanvas::Call* path = FindText(canvas, in.path);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->font.pixelHeight, 180);
    const RecordingCanvas::Call* holeSize = FindText(canvas, "8.50\" Hole Size");
    ASSERT_NE(holeSize, nullptr);
    EXPECT_EQ(holeSize->font.pixelHeight, 180);
    // The grid is drawn all the same: the heavy separator is there.
    int separators = 0;
    for (const auto& line : canvas.Of(Kind::Line)) {
        separators += line.from.y == B - 720 && line.to.y == B - 720 ? 1 : 0;
    }
    EXPECT_EQ(separators, 1);
}

TEST(AnalysisReport, PathAndHoleSizeLines) {
    struct Case {
        const char* name;
        std::string path;
        bool hasBit;
        UnitSystem jobUnits;
        UnitSystem pageUnits;
        const char* holeSize;
    };
    const Case cases[] = {
        {"never saved", "", true, Imperial, Imperial, "8.50\" Hole Size"},
        {"no bit", "a/b.da", false, Imperial, Imperial, "No Hole Size Specified"},
        // The job's units, not the page's: the activity report may have switched them.
        {"job metric", "a/b.da", true, Metric, Imperial, "215.9 mm Hole Size"},
        {"page metric", "a/b.da", true, Imperial, Metric, "8.50\" Hole Size"},
    };
    for (const Case& c : cases) {
        AnalysisReportInput in = SampleInput();
        in.path = c.path;
        in.hasBit = c.hasBit;
        in.jobUnits = c.jobUnits;
        in.unitSystem = c.pageUnits;
        const RecordingCanvas canvas = Print(in);
        EXPECT_NE(FindText(canvas, c.holeSize), nullptr) << c.name;
        // Counted by the path ellipsis flag rather than by text, so a job that was never saved
        // must cause no path call at all, not even one with an empty string.
        int pathTexts = 0;
        for (const auto& call : canvas.Of(Kind::DrawText)) {
            pathTexts += (call.modes & kTextPathEllipsis) != 0 ? 1 : 0;
        }
        EXPECT_EQ(pathTexts, c.path.empty() ? 0 : 1) << c.name;
    }
}

TEST(AnalysisReport, DocumentThatCannotStartPrintsNothing) {
    RecordingCanvas canvas(kDpi, kLandscape);
    canvas.startDocumentResult = false;
    EXPECT_FALSE(DrawAnalysisReport(canvas, SampleInput()));
    // The canvas records the attempt even when it refuses it. No page is started, and no
    // EndDocument follows a document that never began.
    EXPECT_EQ(canvas.calls.size(), 1u);  // the refused StartDocument only
}

}  // namespace

namespace {

TEST(AnalysisReport, CellTextsShrinkThenEndWithAnEllipsis) {
    AnalysisReportInput in = SampleInput();
    in.rigInfoEntered = true;
    // A cell is 1.25 in (1500 units) wide; the recording canvas gives the 0.12 in font (144)
    // 72 units a character: 20 characters fit. A text that does not keeps 1/32 in from the
    // cell's edges (1426 left): 23 characters fit at 85 %, 28 at 70 %.
    in.rig.rigName = std::string(20, 'R');
    in.rig.legalLocation = "LSD 06-12-045-07 W5M+++";  // 23 characters
    in.rig.wellName = std::string(40, 'W');
    const RecordingCanvas canvas = Print(in);
    struct Case {
        std::string text;
        int pixelHeight;
    };
    // At 85 % the font is 122 high, 61 units a character, and 23 characters take 1403 of the 1426
    // units. At 70 % it is 100 high, 50 a character: 28 characters take 1400 and 29 would take
    // 1450, so 25 letters remain before the three dots.
    const Case cases[] = {{std::string(20, 'R'), 144},
                          {"LSD 06-12-045-07 W5M+++", 122},
                          {std::string(25, 'W') + "...", 100}};
    for (const Case& c : cases) {
        const auto drawn = canvas.TextsContaining(c.text);
        ASSERT_EQ(drawn.size(), 1u) << c.text;
        EXPECT_EQ(drawn[0].font.pixelHeight, c.pixelHeight) << c.text;
        EXPECT_EQ(drawn[0].rect.Width(), 1500) << "in its own cell";
        EXPECT_LE(RecordingCanvas::TextWidth(drawn[0].font, c.text), 1500);
    }
}

}  // namespace

namespace {

TEST(AnalysisReport, ColumnTooLongGoesOnOnAPageWithTheSameBorderAndTitleBlock) {
    AnalysisReportInput in = SampleInput();
    in.rigInfoEntered = true;
    // With the sample's own lines the column comes to 142. A page that is continued gives one of
    // its 52 lines to the continuation note, so the pages hold 51, 51 and 40 lines of text.
    for (int i = 0; i < 120; ++i) {
        in.stringListing += "1 - 6 1/2\" Drill Collar - NC46\r\n";
    }
    // At 70 % a line is 120 high: 52 lines to the column's 6300, so three pages.
    const RecordingCanvas canvas = Print(in);
    ASSERT_EQ(canvas.Count(Kind::StartPage), 3);
    std::vector<std::vector<RecordingCanvas::Call>> pages;
    // Sorts the calls by page. Those before the first StartPage belong to no page and are dropped;
    // those after the last one, EndDocument included, stay with the last page.
    for (const auto& call : canvas.calls) {
        if (call.kind == Kind::StartPage) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            pages.back().push_back(call);
        }
    }
    const CanvasRect leftColumn{R - 7200, T + 600, R - 4200, B - 1500};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        int border = 0;
        std::vector<std::string> texts;
        const RecordingCanvas::Call* column = nullptr;
        for (const auto& call : pages[p]) {
            // A heavy line counts as border when it starts at a corner of the content rectangle.
            // Each side starts at a different corner, so a full border gives four.
            border += call.kind == Kind::Line && call.pen == ReportPage::kHeavyPen &&
                              (call.from.x == L || call.from.x == R) &&
                              (call.from.y == T || call.from.y == B)
                          ? 1
                          : 0;
            if (call.kind == Kind::DrawText) {
                texts.push_back(call.text);
                // The column is recognised by its box, since its text differs from page to page.
                // The pointer stays valid because the pages are no longer changed here.
                column = call.rect == leftColumn ? &call : column;
            }
        }
        EXPECT_EQ(border, 4) << "page " << p;
        for (const char* text :
             {"Z.A.L. Report", "Prairie Energy", "Well 12-34", "Friday, December 18, 2026"}) {
            EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
        }
        ASSERT_NE(column, nullptr) << "page " << p;
        EXPECT_EQ(column->font.pixelHeight, 100) << "70 % of the text font";
        const std::vector<std::string_view> lines = SplitTextLines(column->text);
        // Compares two truth values: the continuation note must end each page but the last, and
        // must not end the last.
        EXPECT_EQ(lines.back() == kContinuedLine, p + 1 < pages.size()) << "page " << p;
    }
}

}  // namespace
