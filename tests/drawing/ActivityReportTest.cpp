/*
 * Prints activity reports on a canvas that records its calls, then checks positions, fonts, texts
 * and page breaks in the recording. Input wraps a log, often one of numbered lines from Log, Print
 * draws the report, and Pages sorts the recorded calls into pages and columns. Reassembled joins
 * the columns again, so that a lost, repeated or misplaced line shows up as a difference in text.
 * The expected coordinates rest on one page size at 1200 dpi and on the fixed character width of
 * the recording canvas, which lets each break be worked out by hand.
 */
#include "drawing/ActivityReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/TextLines.h"

namespace {

using Kind = RecordingCanvas::Kind;

// At 1200 dots per inch the page of 10200 x 13200 is 8.5 x 11 in, and a margin of 900 is 0.75 in.
constexpr int kDpi = 1200;
constexpr CanvasSize kPortrait{10200, 13200};
// The content rectangle of that page and its body box: 9000 high, 8100 wide.
constexpr int L = 900;
constexpr int T = 900;
constexpr int R = 9300;
constexpr int B = 12300;
// The body runs from 2700 to 11700: 1800 units below the top margin for the header, 600 above the
// bottom margin for the page number.
constexpr int kBodyTop = T + 1800;
constexpr int kBodyBottom = B - 600;
constexpr int kBodyHeight = kBodyBottom - kBodyTop;
// The body font is 0.125 in: the recording canvas makes its lines 180 high, 75 per character.
constexpr int kLineHeight = 150 + 30;
// The middle of the content, 4650 + 450 = 5100, where the line between two columns stands.
constexpr int kMid = R / 2 + L / 2;

// Pages recognises the log's columns by comparing with this font, so it has to equal the report's
// body font in each field.
const CanvasFont kBodyFont{"Arial", 150, 400, false, false, 0};

// A log of numbered lines, each line width characters wide.
std::string Log(int lines, int width) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
        std::string line = zal::Format("Line %i", i);
        // Fills up with dots to the exact width. The width must not be smaller than the label, or
        // the number would be cut off and lines could no longer be told apart.
        line.resize(static_cast<std::size_t>(width), '.');
        // The last line ends in a line break too, so the log can be compared with the joined
        // columns without special treatment.
        text += line + "\r\n";
    }
    return text;
}

ActivityReportInput Input(std::string log) {
    ActivityReportInput in;
    in.logText = std::move(log);
    in.dateText = "Friday, December 18, 2026";
    return in;
}

struct Page {
    // One entry for each column, as a column is drawn with a single call that holds many lines.
    std::vector<RecordingCanvas::Call> body;  // the log's texts, left to right
    std::vector<RecordingCanvas::Call> lines;
    std::vector<std::string> texts;  // every text drawn on the page
};

// The pages of a printed report, split at StartPage.
std::vector<Page> Pages(const RecordingCanvas& canvas) {
    std::vector<Page> pages;
    for (const auto& call : canvas.calls) {
        // Calls made before the first page starts belong to no page; the empty checks below skip
        // them instead of reaching into an empty vector.
        if (call.kind == Kind::StartPage) {
            pages.emplace_back();
        } else if (!pages.empty() && call.kind == Kind::Line) {
            pages.back().lines.push_back(call);
        } else if (!pages.empty() && call.kind == Kind::DrawText) {
            pages.back().texts.push_back(call.text);
            if (call.font == kBodyFont) {
                pages.back().body.push_back(call);
            }
        }
    }
    return pages;
}

RecordingCanvas Print(const ActivityReportInput& in) {
    RecordingCanvas canvas(kDpi, kPortrait);
    // The result is checked here, so a test that only looks at the recording still fails if
    // printing reports failure.
    EXPECT_TRUE(DrawActivityReport(canvas, in));
    return canvas;
}

bool HasSeparator(const Page& page) {
    for (const auto& line : page.lines) {
        // Both ends must match, from the top of the body down to its bottom, so a rule of the
        // header grid cannot be mistaken for the separator.
        if (line.from == CanvasPoint{kMid, kBodyTop} && line.to == CanvasPoint{kMid, kBodyBottom}) {
            return true;
        }
    }
    return false;
}

// Every log line exactly once, in order, over all pages and columns.
std::string Reassembled(const std::vector<Page>& pages) {
    std::string text;
    for (const Page& page : pages) {
        for (const auto& column : page.body) {
            // Adds nothing between columns: the line breaks are expected to be part of the drawn
            // text.
            text += column.text;
        }
    }
    return text;
}

TEST(ActivityReport, ContentRectangleHasThreeQuarterInchMargins) {
    // 10200 - 900 = 9300 and 13200 - 900 = 12300 give the right and bottom edges. In the second
    // case the origin lies 300 units into the paper, so each edge moves by 300, for example from
    // 900 to 600.
    EXPECT_EQ(ActivityReportContent(kDpi, kDpi, kPortrait, {0, 0}), (CanvasRect{L, T, R, B}));
    // Hardware margins of 0.25 in: the same paper positions, not clipped.
    EXPECT_EQ(ActivityReportContent(kDpi, kDpi, {9600, 12600}, {300, 300}),
              (CanvasRect{600, 600, 9000, 12000}));
}

TEST(ActivityReport, EveryPageHasHeaderDateAndFooter) {
    ActivityReportInput in = Input(Log(3, 20));
    in.rigInfoEntered = true;
    in.companyName = "Prairie Energy";
    in.companyRep = "J. Smith";
    const RecordingCanvas canvas = Print(in);
    EXPECT_EQ(canvas.Of(Kind::StartDocument).at(0).text, "Zal Activity Report");

    struct Expected {
        const char* text;
        CanvasRect box;
        unsigned modes;
        int fontHeight;
    };
    // The thirds of the content width of 8400: 3100 + 600 = 3700 and 6200 + 300 = 6500, thus 2800
    // for each cell.
    const int x1 = R / 3 + 2 * L / 3;
    const int x2 = 2 * R / 3 + L / 3;
    const unsigned bottomLine = kTextSingleLine | kTextBottom;
    // The date shares the row with the representative but is set to the right, in a box that
    // reaches across the last two cells. The footer's box is the whole body, so its bottom
    // alignment puts the credit into the last part of the body.
    const Expected texts[] = {
        {"Halcyn Tool Inc.", {L + 150, T, R, T + 525}, bottomLine, 450},
        {"Z.A.L. Activity Report", {L + 150, T, R - 150, T + 525}, bottomLine | kTextRight, 240},
        {"Prairie Energy", {L + 150, T + 750, x1 - 150, T + 1012}, bottomLine, 240},
        {"J. Smith", {x1 + 150, T + 750, x2 - 150, T + 1012}, bottomLine, 240},
        {"Friday, December 18, 2026",
         {x1 + 150, T + 750, R - 150, T + 993},
         bottomLine | kTextRight,
         162},
        {kActivityReportFooter.data(),
         {L + 150, kBodyTop, R - 150, kBodyBottom},
         bottomLine | kTextRight,
         108},
    };
    for (const Expected& e : texts) {
        std::vector<RecordingCanvas::Call> found;
        for (const auto& call : canvas.Of(Kind::DrawText)) {
            if (call.text == e.text) {
                found.push_back(call);
            }
        }
        // The log is short enough for one page, so each text must appear exactly once.
        ASSERT_EQ(found.size(), 1u) << e.text;
        EXPECT_EQ(found[0].rect, e.box) << e.text;
        EXPECT_EQ(found[0].modes, e.modes) << e.text;
        EXPECT_EQ(found[0].font.pixelHeight, e.fontHeight) << e.text;
    }

    const auto lines = canvas.Of(Kind::Line);
    // Fatal, because the checks below index up to the seventh line. They also fix the drawing
    // order: rules, bottom of the grid, thirds, sides.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0].from, (CanvasPoint{L, T + 600}));  // the heavy rule
    EXPECT_EQ(lines[0].to, (CanvasPoint{R, T + 600}));
    EXPECT_EQ(lines[0].pen.width, 10);
    EXPECT_EQ(lines[1].from, (CanvasPoint{L, T + 675}));  // the light rule
    EXPECT_EQ(lines[1].pen.width, 5);
    EXPECT_EQ(lines[2].from, (CanvasPoint{L, T + 1050}));  // the bottom of the grid
    EXPECT_EQ(lines[3].from, (CanvasPoint{x1, T + 675}));  // the thirds
    EXPECT_EQ(lines[4].from, (CanvasPoint{x2, T + 675}));
    EXPECT_EQ(lines[5].from, (CanvasPoint{L, T + 600}));  // the sides
    EXPECT_EQ(lines[6].to, (CanvasPoint{R, T + 1050}));
}

TEST(ActivityReport, CompanyCellsShowEveryPresentText) {
    const std::string tooWide(50, 'W');  // 50 x 120 units: wider than a third of the page
    struct Case {
        const char* name;
        bool rigInfoEntered;
        std::string companyName;
        std::string companyRep;
        std::vector<std::string> drawn;
    };
    // In the wide case 2500 - 2 x 37.5 leaves 2425 units. 25 letters and three dots take 28 x 84 =
    // 2352, while one letter more would take 2436.
    const Case cases[] = {
        {"no rig info", false, "Prairie Energy", "J. Smith", {}},
        {"both", true, "Prairie Energy", "J. Smith", {"Prairie Energy", "J. Smith"}},
        {"N/A counts as absent", true, "N/A", "J. Smith", {"J. Smith"}},
        {"n/a rep", true, "Prairie Energy", "n/a", {"Prairie Energy"}},
        // Too wide a name still shows in its own cell (2500 units less 1/32 in each side),
        // shortened at 70 % (84 units a character).
        {"too wide", true, tooWide, "J. Smith", {std::string(25, 'W') + "...", "J. Smith"}},
    };
    for (const Case& c : cases) {
        ActivityReportInput in = Input("log\r\n");
        in.rigInfoEntered = c.rigInfoEntered;
        in.companyName = c.companyName;
        in.companyRep = c.companyRep;
        const RecordingCanvas canvas = Print(in);
        std::vector<std::string> cells;
        for (const auto& call : canvas.Of(Kind::DrawText)) {
            // The cells are found by the top of their row. The date stands in the same row and is
            // left out by its text.
            if (call.rect.top == T + 750 && call.text != in.dateText) {
                cells.push_back(call.text);
            }
        }
        EXPECT_EQ(cells, c.drawn) << c.name;
        // A single company text gets the full width of the row instead of one third.
        if (c.drawn.size() == 1) {
            EXPECT_EQ(canvas.TextsContaining(c.drawn[0]).at(0).rect,
                      (CanvasRect{L + 150, T + 750, R - 150, T + 1012}))
                << c.name;
        }
    }
}

TEST(ActivityReport, LogThatFitsPrintsInOneColumnOnOnePage) {
    const int lines = kBodyHeight / kLineHeight;  // 50 lines fill the body exactly
    // 40 characters (3000 units) end left of the footer's credit line.
    const std::string log = Log(lines, 40);
    const auto pages = Pages(Print(Input(log)));
    ASSERT_EQ(pages.size(), 1u);
    // The whole log goes out in one call, with its line breaks inside, so the mode must not
    // contain the single-line flag.
    ASSERT_EQ(pages[0].body.size(), 1u);
    EXPECT_EQ(pages[0].body[0].text, log);
    EXPECT_EQ(pages[0].body[0].rect, (CanvasRect{L + 150, kBodyTop, R - 150, kBodyBottom}));
    EXPECT_EQ(pages[0].body[0].modes, kTextLeft);
    EXPECT_FALSE(HasSeparator(pages[0]));
}

TEST(ActivityReport, BodyEndsAboveTheFooterAndPageNumbersStandBelowIt) {
    // 50 lines fill the body, but the last of 80 characters (6000 units) would run under the
    // credit line at the foot of the body: it goes on on a second page.
    const std::string log = Log(kBodyHeight / kLineHeight, 80);
    const RecordingCanvas canvas = Print(Input(log));
    const auto pages = Pages(canvas);
    ASSERT_EQ(pages.size(), 2u);
    // Only the last line moves on. 49 lines end at 2700 + 49 x 180 = 11520, which must be no lower
    // than the top of the credit.
    EXPECT_EQ(SplitTextLines(pages[0].body.at(0).text).size(), 49u);
    EXPECT_EQ(Reassembled(pages), log);
    const auto credit = canvas.TextsContaining(kActivityReportFooter).at(0);
    const int creditWidth = RecordingCanvas::TextWidth(credit.font, kActivityReportFooter);
    const int creditTop = kBodyBottom - RecordingCanvas::LineHeight(credit.font);
    EXPECT_LE(kBodyTop + 49 * kLineHeight, creditTop);
    // The 50th line would have ended at 1050 + 6000 = 7050, beyond the point where the credit
    // begins.
    EXPECT_GT(L + 150 + 80 * 75, R - 150 - creditWidth);  // the 50th line would have met it
    // Finds the page numbers only as long as no other text in the report contains " of 2".
    const auto numbers = canvas.TextsContaining(" of 2");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, "Page 1 of 2");
    EXPECT_EQ(numbers[1].text, "Page 2 of 2");
    EXPECT_EQ(numbers[0].rect.top, kBodyBottom);  // below the body, never over it
    EXPECT_EQ(numbers[0].modes, kTextSingleLine | kTextRight);
}

// A section line wider than the body goes on in indented lines instead of being clipped; the
// lines that fit stay as they are.
TEST(ActivityReport, ALineWiderThanTheBodyWrapsIndented) {
    // 30 words make 289 characters. At 75 units each that is 21675, against a body width of 8100,
    // so at least three lines are needed.
    std::string words;
    for (int i = 0; i < 30; ++i) {
        words.append(i == 0 ? "" : " ").append("Section").append(std::to_string(i));
    }
    const std::string log = "Search for Neutral Point\r\n" + words + "\r\nDone\r\n";
    const auto pages = Pages(Print(Input(log)));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].body.size(), 1u);
    const std::vector<std::string_view> lines = SplitTextLines(pages[0].body[0].text);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Search for Neutral Point");
    EXPECT_EQ(lines.back(), "Done");
    std::string joined;
    // Leaves out the first and last line, which were short enough to stay as they were.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_LE(RecordingCanvas::TextWidth(kBodyFont, lines[i]), (R - 150) - (L + 150))
            << lines[i];
        // The first piece keeps its place at the margin, and only its continuations start with
        // four spaces.
        EXPECT_EQ(lines[i].rfind("    ", 0) == 0, i > 1) << lines[i];
        std::string_view piece = lines[i];
        piece.remove_prefix(i > 1 ? 4 : 0);
        // Puts back the one space that each break replaced, after the indent has been removed, so
        // the pieces can be compared with the original words.
        joined += (i > 1 ? " " : "") + std::string(piece);
    }
    EXPECT_EQ(joined, words);  // every word, in order
}

TEST(ActivityReport, TallLogOfShortLinesPrintsInTwoColumns) {
    // 75 lines are 1.5 times the body: k = n x h / th = 75 x 9000 / 13500 = 50 lines.
    const std::string log = Log(75, 20);
    const auto pages = Pages(Print(Input(log)));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].body.size(), 2u);
    const std::vector<std::string_view> all = SplitTextLines(log);
    EXPECT_EQ(SplitTextLines(pages[0].body[0].text).size(), 50u);
    // The break falls right after the 50th line: the left column ends with it and the right one
    // takes the remaining 25.
    EXPECT_EQ(SplitTextLines(pages[0].body[0].text).back(), all[49]);
    EXPECT_EQ(SplitTextLines(pages[0].body[1].text).front(), all[50]);
    EXPECT_EQ(Reassembled(pages), log);
    EXPECT_EQ(pages[0].body[0].rect, (CanvasRect{L + 150, kBodyTop, kMid - 150, kBodyBottom}));
    EXPECT_EQ(pages[0].body[1].rect, (CanvasRect{kMid + 150, kBodyTop, R - 150, kBodyBottom}));
    EXPECT_TRUE(HasSeparator(pages[0]));
}

TEST(ActivityReport, LogTooTallForOnePageContinuesOnMorePages) {
    struct Case {
        const char* name;
        int lines;
        int width;  // characters; two columns take at most 51 (3900 units)
        std::size_t pages;
        std::size_t columns;
    };
    // 52 characters are exactly 3900 units, the column width, and already count as too wide; 51
    // make 3825. With about 50 lines to a column, 225 lines in two columns need three pages and 75
    // lines in one column need two.
    const Case cases[] = {
        {"one column, 2.5 bodies", 125, 60, 3, 1},
        {"two columns, 2.1 bodies", 105, 20, 2, 2},
        {"two columns, 4.5 bodies", 225, 51, 3, 2},
        {"just too wide for two columns", 75, 52, 2, 1},
    };
    for (const Case& c : cases) {
        const std::string log = Log(c.lines, c.width);
        const RecordingCanvas canvas = Print(Input(log));
        const auto pages = Pages(canvas);
        ASSERT_EQ(pages.size(), c.pages) << c.name;
        // Each started page must also be ended, the last one included.
        EXPECT_EQ(canvas.Count(Kind::EndPage), static_cast<int>(c.pages));
        EXPECT_EQ(Reassembled(pages), log) << c.name << ": every line once, in order";
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const Page& page = pages[p];
            // An upper bound, since the last page may need fewer columns than the others.
            EXPECT_LE(page.body.size(), c.columns) << c.name;
            for (const auto& column : page.body) {
                EXPECT_LE(static_cast<int>(SplitTextLines(column.text).size()) * kLineHeight,
                          kBodyHeight)
                    << c.name << ", page " << p << ": a column fits the body";
            }
            // Compares whole texts, so a page number with the wrong total does not pass.
            const auto has = [&](std::string_view text) {
                return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
            };
            EXPECT_TRUE(has("Z.A.L. Activity Report")) << c.name << ", page " << p;
            EXPECT_TRUE(has("Friday, December 18, 2026")) << c.name << ", page " << p;
            EXPECT_TRUE(has(kActivityReportFooter)) << c.name << ", page " << p;
            EXPECT_TRUE(has(zal::Format("Page %i of %i", static_cast<int>(p + 1),
                                        static_cast<int>(pages.size()))))
                << c.name << ", page " << p;
        }
    }
}

TEST(ActivityReport, DocumentThatCannotStartPrintsNothing) {
    RecordingCanvas canvas(kDpi, kPortrait);
    // Makes the canvas refuse the document. The log would fill several pages, so any drawing that
    // went on regardless would be recorded.
    canvas.startDocumentResult = false;
    EXPECT_FALSE(DrawActivityReport(canvas, Input(Log(200, 20))));
    EXPECT_EQ(canvas.Count(Kind::StartPage), 0);
    EXPECT_EQ(canvas.Count(Kind::DrawText), 0);
}

}  // namespace
