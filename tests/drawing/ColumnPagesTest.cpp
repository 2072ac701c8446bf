#include "drawing/ColumnPages.h"

#include <gtest/gtest.h>

#include "drawing/FittedLine.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/TextLines.h"

namespace {

// The recording canvas measures a character as half the pixel height wide and a line as 1.2
// times the pixel height high: a 100-unit font gives 50 units a character and 120 a line.
CanvasFont Font100() {
    CanvasFont font;
    font.pixelHeight = 100;
    return font;
}

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line + "\r\n";
    }
    return text;
}

TEST(FitLine, KeepsShrinksThenElidesAtTheEnd) {
    RecordingCanvas canvas(1200, CanvasSize{10000, 10000});
    const std::string text = "Summit Ridge Petroleum";  // 22 characters, 1100 units at 100
    struct Case {
        int width;
        int pixelHeight;
        bool fitted;
        std::string text;
    };
    const Case cases[] = {
        {1100, 100, true, text},                    // fits exactly
        {1000, 90, false, text},                    // 90 % gives 45 a character: 990
        {770, 70, false, text},                     // 70 %: 35 a character, 770
        {769, 70, false, "Summit Ridge Petro..."},  // 21 characters with the ellipsis: 735
        {105, 70, false, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const FittedLine line = FitLine(canvas, Font100(), text, c.width);
        EXPECT_EQ(line.font.pixelHeight, c.pixelHeight);
        EXPECT_EQ(line.fitted, c.fitted);
        EXPECT_EQ(line.text, c.text);
        EXPECT_LE(RecordingCanvas::TextWidth(line.font, line.text), c.width);
    }
}

TEST(LayOutColumn, TextThatFitsStaysWholeInItsFont) {
    RecordingCanvas canvas(1200, CanvasSize{10000, 10000});
    const std::string text = Repeat("0123456789", 10);  // 500 wide, 1200 high
    const ColumnPages pages = LayOutColumn(canvas, Font100(), text, CanvasSize{500, 1200});
    EXPECT_EQ(pages.font, Font100());
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(pages.pages[0], text);
}

TEST(LayOutColumn, TooTallOrTooWideShrinksStepByStep) {
    RecordingCanvas canvas(1200, CanvasSize{10000, 10000});
    const std::string text = Repeat("0123456789", 10);
    // 10 lines of 102 units (85 %) fit 1020; 10 characters of 42 (85 %) fit 420.
    EXPECT_EQ(LayOutColumn(canvas, Font100(), text, CanvasSize{500, 1020}).font.pixelHeight, 85);
    EXPECT_EQ(LayOutColumn(canvas, Font100(), text, CanvasSize{420, 1200}).font.pixelHeight, 85);
}

TEST(LayOutColumn, TooTallAtSeventyPercentGoesOnOnMorePagesLosingNothing) {
    RecordingCanvas canvas(1200, CanvasSize{10000, 10000});
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
    }
    // At 70 % a line is 84 high: 10 lines to a page of 840.
    const ColumnPages pages = LayOutColumn(canvas, Font100(), text, CanvasSize{1000, 840});
    EXPECT_EQ(pages.font.pixelHeight, 70);
    ASSERT_EQ(pages.pages.size(), 6u);  // 9 + 9 + 9 + 9 + 9 + 5
    std::string joined;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        const std::vector<std::string_view> lines = SplitTextLines(pages.pages[p]);
        EXPECT_LE(lines.size(), 10u);
        const bool last = p + 1 == pages.pages.size();
        EXPECT_EQ(lines.back() == kContinuedLine, !last) << p;
        for (std::size_t i = 0; i < lines.size() - (last ? 0 : 1); ++i) {
            joined += std::string(lines[i]) + "\r\n";
        }
    }
    EXPECT_EQ(joined, text);
}

TEST(LayOutColumn, LineTooWideAtSeventyPercentIsBrokenAtBlanksThenInsideWords) {
    RecordingCanvas canvas(1200, CanvasSize{10000, 10000});
    // At 70 % a character is 35 wide: 10 characters to a line of 350.
    const std::string text = "Weight Below Jar: 1234567890123 lb.\r\nend\r\n";
    const ColumnPages pages = LayOutColumn(canvas, Font100(), text, CanvasSize{350, 10000});
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_EQ(pages.pages[0], "Weight\r\nBelow Jar:\r\n1234567890\r\n123 lb.\r\nend\r\n");
}

}  // namespace
