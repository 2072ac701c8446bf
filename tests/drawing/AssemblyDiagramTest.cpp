#include "drawing/AssemblyDiagram.h"

#include <gtest/gtest.h>

#include "drawing/RecordingCanvas.h"

namespace {

using Kind = RecordingCanvas::Kind;

constexpr int kScreenDpi = 96;
constexpr CanvasColor kRed{255, 64, 64};
constexpr CanvasColor kYellow{255, 255, 0};
constexpr CanvasColor kGreen{64, 255, 64};

// Rectangles drawn after the column (the frame's filled rectangle comes first).
std::vector<RecordingCanvas::Call> SectionRects(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> rects = canvas.Of(Kind::Rectangle);
    rects.erase(rects.begin());
    return rects;
}

// Drill pipe over drill collars, no bit: 1050 ft drawn 1050 units long.
DiagramInput PipeAndCollars() {
    DiagramInput input;
    input.sections = {{5.0, 900.0, 1050.0}, {6.5, 150.0, 150.0}};
    input.largestOD = 6.5;
    input.drawingLength = 1050.0;
    input.placement.jarRangeBottom = {60, 2, 3, 1};
    input.placement.jarRangeTop = {120, 4, 3, 1};
    input.placement.neutralPoint = {300, 5, 1, 0};
    input.placement.jarOutsideDiameter = 6.25;
    return input;
}

TEST(AssemblyDiagram, ColumnKeepsOneToSixAndIsCentred) {
    struct Case {
        CanvasSize client;
        CanvasRect column;
    };
    const Case cases[] = {
        {{200, 600}, {53, 3, 150, 598}},   // wide: h / 6 wide, full height
        {{100, 600}, {3, 3, 100, 598}},    // exactly 1 to 6
        {{100, 900}, {3, 153, 100, 748}},  // tall: full width, 6 w high, centred vertically
        {{201, 605}, {53, 3, 150, 603}},   // odd sizes: halves truncate
        {{300, 100}, {145, 3, 158, 98}},   // very wide
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiagramColumn(c.client), c.column)
            << "client " << c.client.width << " x " << c.client.height;
    }
}

TEST(AssemblyDiagram, FrameIsSunkenColumnOnGrey) {
    RecordingCanvas canvas(kScreenDpi, {200, 600});
    DrawAssemblyDiagram(canvas, DiagramInput{}, false);

    const auto fills = canvas.Of(Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (CanvasRect{0, 0, 200, 600}));
    EXPECT_EQ(fills[0].color, (CanvasColor{192, 192, 192}));
    const auto rects = canvas.Of(Kind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);  // an empty string: no section
    EXPECT_EQ(rects[0].rect, (CanvasRect{53, 3, 150, 598}));
    EXPECT_EQ(rects[0].brush.color, (CanvasColor{208, 208, 208}));

    const auto lines = canvas.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, (CanvasPoint{150, 3}));  // top edge, black
    EXPECT_EQ(lines[0].to, (CanvasPoint{53, 3}));
    EXPECT_EQ(lines[1].to, (CanvasPoint{53, 598}));   // left edge, black
    EXPECT_EQ(lines[2].to, (CanvasPoint{150, 598}));  // bottom edge, white
    EXPECT_EQ(lines[3].to, (CanvasPoint{150, 3}));    // right edge, white
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].pen.width, 3);
        EXPECT_EQ(lines[i].pen.color, i < 2 ? kBlack : kWhite);
    }
}

TEST(AssemblyDiagram, WatermarkReadsUpwardsWithItsShadow) {
    RecordingCanvas canvas(kScreenDpi, {200, 600});
    DrawAssemblyDiagram(canvas, DiagramInput{}, false);
    const auto texts = canvas.Of(Kind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    const int tw = RecordingCanvas::TextWidth(texts[0].font, "HALCYN");
    EXPECT_EQ(texts[0].text, "HALCYN");
    EXPECT_EQ(texts[0].to, (CanvasPoint{5, tw + 5}));
    EXPECT_EQ(texts[0].textColor, kBlack);
    EXPECT_EQ(texts[1].to, (CanvasPoint{0, tw + 10}));
    EXPECT_EQ(texts[1].textColor, (CanvasColor{255, 230, 0}));
    EXPECT_EQ(texts[1].font.escapement, 900);
    EXPECT_EQ(texts[1].font.weight, 700);
    EXPECT_TRUE(texts[1].font.italic);
    EXPECT_TRUE(texts[1].transparent);
}

TEST(AssemblyDiagram, SectionsStackToScaleWithAlternatingColours) {
    // Drill pipe, drill collars 60 ft, a stabilizer 5 ft (drawn 60) and drill collars again.
    DiagramInput input;
    input.sections = {{5.0, 600.0, 725.0},
                      {8.0, 60.0, 125.0},
                      {8.0, 60.0, 65.0},
                      {6.0, 60.0, 60.0},
                      {8.5, 50.0, 1.0}};
    input.largestOD = 8.5;
    input.drawingLength = 830.0;
    RecordingCanvas canvas(kScreenDpi, {200, 600});
    DrawAssemblyDiagram(canvas, input, false);

    const auto rects = SectionRects(canvas);
    ASSERT_EQ(rects.size(), 5u);
    // Column 53..150: half width 48, centre 101; sections from y 8 to 593.
    EXPECT_EQ(rects[0].rect.top, 8);
    EXPECT_EQ(rects[4].rect.bottom, 593);
    // The widest section spans three quarters of the column.
    EXPECT_EQ(rects[4].rect, (CanvasRect{101 - 36, rects[4].rect.top, 101 + 36, 593}));
    EXPECT_EQ(rects[0].rect.left, 101 - 21);  // trunc(5 x 48 / 8.5 x 0.75) = 21
    // Equal diameters, equal widths; the 5 ft stabilizer as high as 60 ft of collars.
    EXPECT_EQ(rects[1].rect.Width(), rects[2].rect.Width());
    EXPECT_NEAR(rects[1].rect.Height(), rects[2].rect.Height(), 1);
    EXPECT_NEAR(rects[0].rect.Height(), 600.0 * 585.0 / 830.0, 1.0);
    for (std::size_t i = 1; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].rect.top, rects[i - 1].rect.bottom) << "section " << i;
    }
    // Black first, then alternating: with an odd count the top and bottom are both black.
    const CanvasColor expected[] = {kBlack, kRed, kBlack, kRed, kBlack};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_EQ(rects[i].brush.color, expected[i]) << "section " << i;
        EXPECT_EQ(rects[i].pen, (CanvasPen{1, kBlack}));
    }
}

TEST(AssemblyDiagram, PlacementMarksTheJarRangeAndTheNeutralPoint) {
    RecordingCanvas canvas(kScreenDpi, {200, 600});
    DrawAssemblyDiagram(canvas, PipeAndCollars(), true);
    EXPECT_TRUE(canvas.Of(Kind::TextOut).empty()) << "no watermark with the placement";

    // sy = 585 / 1050; the collars end at 593; 2 and 4 joints up: 559.57 and 526.14.
    const auto rects = SectionRects(canvas);
    ASSERT_EQ(rects.size(), 3u);
    const auto& jar = rects[2];
    EXPECT_EQ(jar.rect, (CanvasRect{101 - 34, 526, 101 + 34, 559}));  // trunc(48/6.5*6.25*.75)
    EXPECT_EQ(jar.brush.color, kYellow);
    EXPECT_EQ(jar.pen, (CanvasPen{1, kYellow}));

    const auto lines = canvas.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 4u + 2u);
    // The bracket right of the column and its tick at the middle (542.86).
    EXPECT_EQ(lines[4].from, (CanvasPoint{155, 526}));
    EXPECT_EQ(lines[4].to, (CanvasPoint{160, 526}));
    EXPECT_EQ(lines[5].to, (CanvasPoint{160, 559}));
    EXPECT_EQ(lines[6].to, (CanvasPoint{155, 559}));
    EXPECT_EQ(lines[7].from, (CanvasPoint{160, 542}));
    EXPECT_EQ(lines[7].to, (CanvasPoint{165, 542}));
    // The neutral point 150 ft above the collars: 593 - 300 x sy = 425.86.
    EXPECT_EQ(lines[8].from, (CanvasPoint{58, 425}));
    EXPECT_EQ(lines[8].to, (CanvasPoint{145, 425}));
    EXPECT_EQ(lines[8].pen, (CanvasPen{3, kGreen}));
    EXPECT_EQ(lines[9].from, (CanvasPoint{48, 425}));
    EXPECT_EQ(lines[9].to, (CanvasPoint{43, 425}));

    // Labels in boxes as large as their text: 11-pixel font, 5 wide, 13 high per line.
    const auto labels = canvas.Of(Kind::DrawText);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Jar\nRange");
    EXPECT_EQ(labels[0].rect, (CanvasRect{170, 529, 195, 555}));
    EXPECT_EQ(labels[1].text, "Neutral\nPoint");
    EXPECT_EQ(labels[1].rect, (CanvasRect{3, 412, 38, 438}));
    for (const auto& label : labels) {
        EXPECT_EQ(label.modes, kTextCenter);
        EXPECT_TRUE(label.transparent);
    }
}

TEST(AssemblyDiagram, JarRangeOfOneJointIsAtLeastThreePixelsHigh) {
    DiagramInput in = PipeAndCollars();
    in.placement.jarRangeTop.jointsBelow = in.placement.jarRangeBottom.jointsBelow;  // 2 and 2
    RecordingCanvas canvas(kScreenDpi, {200, 600});
    DrawAssemblyDiagram(canvas, in, true);
    const auto rects = SectionRects(canvas);
    ASSERT_EQ(rects.size(), 3u);
    // Around 559.57, where the range of no height stood.
    EXPECT_EQ(rects[2].rect.top, 558);
    EXPECT_EQ(rects[2].rect.bottom, 561);
}

TEST(AssemblyDiagram, NothingToScaleDrawsOnlyFrameAndWatermark) {
    DiagramInput noDiameter = PipeAndCollars();
    noDiameter.largestOD = 0.0;
    DiagramInput noLength = PipeAndCollars();
    noLength.drawingLength = 0.0;
    for (const DiagramInput& input : {noDiameter, noLength}) {
        for (const bool show : {false, true}) {
            RecordingCanvas canvas(kScreenDpi, {200, 600});
            DrawAssemblyDiagram(canvas, input, show);
            EXPECT_EQ(canvas.Count(Kind::Rectangle), 1) << "show " << show;
            EXPECT_EQ(canvas.Count(Kind::Line), 4);
            EXPECT_EQ(canvas.Count(Kind::TextOut), 2);
            EXPECT_EQ(canvas.Count(Kind::DrawText), 0);
        }
    }
}

}  // namespace

namespace {

// In the check window's diagram, at its default size and maximised, and in a narrow area, the
// labels beside the column lie wholly inside the area.
TEST(AssemblyDiagram, LabelsStayWholeInTheAreaGivenByDiagramAreaFor) {
    for (const CanvasSize area : {CanvasSize{240, 660}, CanvasSize{240, 1040},
                                  CanvasSize{300, 2000}, CanvasSize{120, 600}}) {
        const CanvasSize drawn = DiagramAreaFor(area);
        EXPECT_LE(drawn.height, area.height);
        RecordingCanvas canvas(kScreenDpi, drawn);
        DrawAssemblyDiagram(canvas, PipeAndCollars(), true);
        const auto labels = canvas.Of(Kind::DrawText);
        if (area.width > 2 * kDiagramLabelRoom) {
            ASSERT_EQ(labels.size(), 2u) << area.width << "x" << area.height;
        }
        for (const auto& label : labels) {
            EXPECT_GE(label.rect.left, 0)
                << label.text << " in " << area.width << "x" << area.height;
            EXPECT_LE(label.rect.right, area.width) << label.text << " in " << area.width;
            EXPECT_LE(label.rect.bottom, area.height) << label.text;
        }
    }
}

}  // namespace
