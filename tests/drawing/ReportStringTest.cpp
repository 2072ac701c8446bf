#include "drawing/ReportString.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/TextFormat.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/TextLines.h"

namespace {

using Kind = RecordingCanvas::Kind;

constexpr int kDpi = 1200;
// A landscape page of 11 x 8.5 in at 1200 dpi without hardware margins.
const ReportPage kPage{kDpi, kDpi, CanvasRect{600, 1200, 12600, 9600}};
const CanvasFont kTextFont{"Arial", 144, 400, false, false, 0};
const CanvasPen kLightPen{5, kBlack};
constexpr int kAxis = 600 + 900;      // L + 0.75 in
constexpr int kBitTop = 9600 - 1200;  // B - 1 in

ReportStringSection Section(std::int32_t quantity, double od, double length, double fromBit,
                            const char* label, const char* name) {
    return ReportStringSection{quantity, od, length, fromBit, label, name};
}

// Drill pipe (the smallest diameter), 10 drill collars of 300 ft (the bit's connection
// diameter), a stabilizer (the largest) and the bit. The pipe part is 1000 ft: 4 / 1000 in/ft.
ReportStringInput CollarString() {
    ReportStringInput in;
    in.sections = {Section(23, 4.5, 700.0, 1006.0, "Drill Pipe", "4 1/2\" Drill Pipe"),
                   Section(10, 6.5, 300.0, 306.0, "Drill Collar", "6 1/2\" Drill Collar"),
                   Section(1, 8.5, 5.0, 6.0, "Stabilizer", "8 1/2\" Stabilizer"),
                   Section(1, 8.5, 1.0, 1.0, "Drilling Bit", "8 1/2\" Drilling Bit")};
    in.hasBit = true;
    in.largestOD = 8.5;
    in.smallestOD = 4.5;
    in.lastConnectionOD = 6.5;
    in.topOfJewellery = 1;
    in.neutralFeetFromBit = 256;  // 250 ft above the band
    in.jarRangeBottom = {66, 2, 3, 1};
    in.jarRangeTop = {156, 5, 3, 1};
    in.jarDisplayName = "TK9 6 1/4\"";
    return in;
}

// The section rectangles: every rectangle with the white brush.
std::vector<RecordingCanvas::Call> WhiteRects(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> rects;
    for (const auto& r : canvas.Of(Kind::Rectangle)) {
        if (r.brush.style == BrushStyle::Solid) {
            rects.push_back(r);
        }
    }
    return rects;
}

RecordingCanvas Draw(const ReportStringInput& in) {
    RecordingCanvas canvas(kDpi, {13200, 10200});
    DrawReportString(canvas, kPage, kTextFont, kLightPen, in);
    return canvas;
}

TEST(ReportString, WidthMapsDiametersOntoThreeFixedWidths) {
    struct Case {
        double d, dMax, dRef, dMin, width;
    };
    const Case cases[] = {
        {8.5, 8.5, 6.5, 4.5, 0.5},
        {6.5, 8.5, 6.5, 4.5, 0.25},
        {4.5, 8.5, 6.5, 4.5, 0.1875},
        {7.5, 8.5, 6.5, 4.5, 0.375},
        {5.5, 8.5, 6.5, 4.5, 0.21875},
        // Dmax equal to Dref: every section from Dref up is the widest.
        {6.5, 6.5, 6.5, 4.5, 0.5},
        {5.5, 6.5, 6.5, 4.5, 0.21875},
        // Dref equal to Dmin: a narrower section is the narrowest.
        {4.0, 8.5, 4.5, 4.5, 0.1875},
        {4.5, 8.5, 4.5, 4.5, 0.25},
        // One diameter throughout.
        {6.0, 6.0, 6.0, 6.0, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ReportSectionWidth(c.d, c.dMax, c.dRef, c.dMin), c.width, 1e-12)
            << c.d << " in " << c.dMax << "/" << c.dRef << "/" << c.dMin;
    }
}

TEST(ReportString, SectionsAreHalfQuarterAndThreeSixteenthsInchWide) {
    const RecordingCanvas canvas = Draw(CollarString());
    const auto rects = WhiteRects(canvas);
    ASSERT_EQ(rects.size(), 3u);  // the stabilizer, the collars, the pipe; the bit is a symbol
    EXPECT_EQ(rects[0].rect.left, kAxis - 300);  // Dmax: 0.5 in
    EXPECT_EQ(rects[0].rect.Width(), 600);
    EXPECT_EQ(rects[1].rect.left, kAxis - 150);  // Dref: 0.25 in
    EXPECT_EQ(rects[1].rect.Width(), 300);
    EXPECT_EQ(rects[2].rect.left, 1387);  // Dmin: 0.1875 in, trunc(1500 - 112.5)
    EXPECT_EQ(rects[2].rect.Width(), 225);
    for (const auto& r : rects) {
        EXPECT_EQ(r.pen, kLightPen);
    }
}

TEST(ReportString, StringStandsOnTheBitWithPipeToScale) {
    const RecordingCanvas canvas = Draw(CollarString());
    const auto rects = WhiteRects(canvas);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].rect.bottom, kBitTop);             // the band starts on the bit symbol
    EXPECT_EQ(rects[0].rect.top, kBitTop - 1800);         // the band is 1.5 in
    EXPECT_EQ(rects[1].rect.Height(), 1440);              // 300 ft of 1000: 1.2 in
    EXPECT_EQ(rects[2].rect.Height(), 3360);              // 700 ft: 2.8 in
    EXPECT_EQ(rects[2].rect.top, kBitTop - 1800 - 4800);  // the pipe part is 4 in

    // The bit symbol: its shank meets the string, its lowest point is 0.5 in above B.
    const auto lines = canvas.Of(Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].from, (CanvasPoint{600 + 750, kBitTop}));
    const auto arcs = canvas.Of(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_EQ(arcs[3].rect, (CanvasRect{600 + 720, 9600 - 960, 600 + 1080, 9600 - 600}));
    EXPECT_EQ(arcs[0].from, (CanvasPoint{600 + 612, 9600 - 735}));  // (0.51, 0.6125) in
    EXPECT_EQ(arcs[0].to, (CanvasPoint{600 + 767, 9600 - 645}));    // (0.6399, 0.5375) in
}

TEST(ReportString, BandSharedEquallyWhateverTheLengths) {
    ReportStringInput in;
    in.sections.push_back(Section(30, 5.0, 900.0, 1000.0, "Drill Pipe", "5\" Drill Pipe"));
    const double lengths[] = {5.0, 30.0, 2.0, 12.0, 51.0};
    double fromBit = 100.0;
    for (const double length : lengths) {
        in.sections.push_back(Section(1, 6.5, length, fromBit, "Tool", "6 1/2\" Tool"));
        fromBit -= length;
    }
    in.sections.push_back(Section(1, 8.5, 1.0, 1.0, "Drilling Bit", "8 1/2\" Drilling Bit"));
    in.hasBit = true;
    in.largestOD = 8.5;
    in.smallestOD = 5.0;
    in.lastConnectionOD = 6.5;
    in.topOfJewellery = 0;
    in.jarRangeBottom = {60, 2, 1, 0};
    in.jarRangeTop = {90, 3, 1, 0};
    const RecordingCanvas canvas = Draw(in);
    const auto rects = WhiteRects(canvas);
    ASSERT_EQ(rects.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rects[i].rect.Height(), 360) << "band section " << i;  // 0.3 in each
    }
    EXPECT_EQ(rects[4].rect.top, kBitTop - 1800);
    // Labelled from the lowest up: the band is drawn from the section above the bit upwards.
    const auto labels = canvas.TextsContaining(" - ");
    ASSERT_EQ(labels.size(), 5u);  // the jar section carries the note instead
    EXPECT_EQ(labels[0].text, "1 - 6 1/2\" Tool");
    EXPECT_EQ(labels[0].rect, (CanvasRect{600 + 1350, rects[0].rect.top, 600 + 4950, kBitTop}));
    EXPECT_EQ(labels[0].modes, kTextSingleLine | kTextVCenter);
}

TEST(ReportString, JarRangeHatchedWithItsNote) {
    const RecordingCanvas canvas = Draw(CollarString());
    std::vector<RecordingCanvas::Call> hatched;
    for (const auto& r : canvas.Of(Kind::Rectangle)) {
        if (r.brush.style == BrushStyle::Hatch45) {
            hatched.push_back(r);
        }
    }
    ASSERT_EQ(hatched.size(), 1u);
    // Joints 2 to 5 of 10 joints of 300 ft at 4 / 1000 in/ft: 0.24 in to 0.6 in above the
    // collars' bottom, the edges of the collar section.
    const int collarBottom = kBitTop - 1800;
    EXPECT_EQ(hatched[0].rect,
              (CanvasRect{kAxis - 150, collarBottom - 720, kAxis + 150, collarBottom - 288}));
    EXPECT_EQ(hatched[0].brush.color, kBlack);

    const auto notes = canvas.TextsContaining("can be placed below the");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text,
              "2 Drill Collars to 5 Drill Collars\r\ncan be placed below the\r\nTK9 6 1/4\" Jar");
    // From 0.12 in above the section's middle down to its bottom.
    const int mid = collarBottom - 1440 + 720;
    EXPECT_EQ(notes[0].rect, (CanvasRect{600 + 1350, mid - 144, 600 + 4950, collarBottom}));
    EXPECT_EQ(notes[0].modes, kTextLeft | kTextNoClip);
    EXPECT_TRUE(canvas.TextsContaining("Drill Collar\"").empty());
    EXPECT_TRUE(canvas.TextsContaining("10 - ").empty()) << "the jar section has no label";
    EXPECT_EQ(canvas.TextsContaining("23 - 4 1/2\" Drill Pipe").size(), 1u);
}

TEST(ReportString, CountLabelIsSingularOnlyForOne) {
    EXPECT_EQ(CountLabel(1, "Drill Collar"), "1 Drill Collar");
    EXPECT_EQ(CountLabel(2, "Drill Collar"), "2 Drill Collars");
    EXPECT_EQ(CountLabel(0, "Heavy Weight"), "0 Heavy Weights");
}

TEST(ReportString, NeutralPointDimensionStandsOnThePipePart) {
    struct Case {
        const char* name;
        bool withBand;
        bool withBit;
        int yNP;  // B - (pipeScale x 250 ft + base) in
    };
    const Case cases[] = {
        {"jewellery band", true, true, 9600 - 4200},
        {"only the bit below the pipe", false, true, 9600 - 2400},
        {"neither bit nor jewellery", false, false, 9600 - 2400},
    };
    for (const Case& c : cases) {
        ReportStringInput in = CollarString();
        if (!c.withBand) {
            in.sections.erase(in.sections.begin() + 2);
            in.sections[1].lengthFromBit = 301.0;
            in.sections[0].lengthFromBit = 1001.0;
            in.neutralFeetFromBit = 251;
        }
        if (!c.withBit) {
            in.sections.pop_back();
            in.hasBit = false;
            in.sections[1].lengthFromBit = 300.0;
            in.sections[0].lengthFromBit = 1000.0;
            in.neutralFeetFromBit = 250;
        }
        const RecordingCanvas canvas = Draw(in);
        const auto lines = canvas.Of(Kind::Line);
        // After the bit symbol's seven lines: the dimension line with its two ticks.
        ASSERT_EQ(lines.size(), 7u + 4u) << c.name;
        const auto& tick = lines[7];
        EXPECT_EQ(tick.from, (CanvasPoint{600 + 600, c.yNP})) << c.name;
        EXPECT_EQ(tick.to, (CanvasPoint{600 + 300, c.yNP})) << c.name;
        const int yBit = 9600 - 600;
        const double mid = (c.yNP + yBit) / 2.0;
        EXPECT_EQ(lines[8].to, (CanvasPoint{900, static_cast<int>(mid - 600)})) << c.name;
        EXPECT_EQ(lines[9].from, (CanvasPoint{900, static_cast<int>(mid + 600)})) << c.name;
        EXPECT_EQ(lines[10].to, (CanvasPoint{1200, yBit})) << c.name;
        if (!c.withBand) {
            const auto rects = WhiteRects(canvas);
            ASSERT_FALSE(rects.empty()) << c.name;
            EXPECT_EQ(rects.front().rect.bottom, kBitTop) << c.name;
        }
        const auto text = canvas.TextsContaining("Neutral\nPoint =\n");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].rect.left, 600);
        EXPECT_EQ(text[0].rect.right, 1200);
        EXPECT_EQ(text[0].rect.top, static_cast<int>(mid - 600) + (1200 - 576) / 2);
        EXPECT_EQ(text[0].modes, kTextCenter);
    }
}

TEST(ReportString, DimensionTextInFeetOrWholeMetres) {
    struct Case {
        UnitSystem units;
        std::int32_t feet;
        const char* text;
    };
    const Case cases[] = {
        {Imperial, 256, "Neutral\nPoint =\n256 ft\nFrom Bit"},
        {Metric, 1000, "Neutral\nPoint =\n305 m\nFrom Bit"},
        {Metric, 1002, "Neutral\nPoint =\n305 m\nFrom Bit"},
        {Metric, 1004, "Neutral\nPoint =\n306 m\nFrom Bit"},
    };
    for (const Case& c : cases) {
        ReportStringInput in = CollarString();
        in.unitSystem = c.units;
        in.neutralFeetFromBit = c.feet;
        EXPECT_EQ(Draw(in).TextsContaining(c.text).size(), 1u) << c.text;
    }
}

TEST(ReportString, NoPipeAboveTheJewelleryDrawsWithoutScale) {
    ReportStringInput in = CollarString();
    in.topOfJewellery = -1;  // the top section is already a tool
    const RecordingCanvas canvas = Draw(in);
    const auto rects = WhiteRects(canvas);
    ASSERT_EQ(rects.size(), 3u);  // every section but the bit in the band
    EXPECT_EQ(rects.back().rect.top, kBitTop - 1800);
    const auto lines = canvas.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 11u);
    // The neutral point, 256 ft above the bit, stands at its own depth in the band: 250 ft up
    // the collar section (6 to 306 ft), the middle one of three 0.5 in high.
    EXPECT_EQ(lines[7].from.y, kBitTop - 600 - 500);
}

}  // namespace

namespace {

// The drawn text boxes beside the string (labels and the note), as the lines stand in them:
// a single line centred in its box, a block from its top.
struct TextBand {
    std::string text;
    int top;
    int bottom;
};
std::vector<TextBand> LabelBands(const RecordingCanvas& canvas) {
    std::vector<TextBand> bands;
    for (const auto& call : canvas.Of(Kind::DrawText)) {
        if (call.rect.left != 600 + 1350) {
            continue;
        }
        const int line = RecordingCanvas::LineHeight(call.font);
        const bool single = (call.modes & kTextSingleLine) != 0;
        const int lines = single ? 1 : static_cast<int>(SplitTextLines(call.text).size());
        const int top = single ? call.rect.top + (call.rect.Height() - line) / 2 : call.rect.top;
        bands.push_back(TextBand{call.text, top, top + lines * line});
    }
    std::sort(bands.begin(), bands.end(),
              [](const TextBand& a, const TextBand& b) { return a.top < b.top; });
    return bands;
}

}  // namespace

TEST(ReportString, ShortSectionsGetTheirLabelsLaidOutWithLeaders) {
    // 10000 ft of pipe above 30 single joints of alternating collars and heavy weight (30 ft
    // each, 0.012 in on paper), with the jar in one of them.
    ReportStringInput in = CollarString();
    in.sections.erase(in.sections.begin() + 1);  // drill pipe, stabilizer, bit
    double fromBit = 6.0;
    std::vector<ReportStringSection> shorts;
    for (int i = 0; i < 30; ++i) {
        fromBit += 30.0;
        shorts.insert(shorts.begin(), i % 2 == 0
                                          ? Section(1, 6.5, 30.0, fromBit, "Drill Collar",
                                                    zal::Format("6 1/2\" Collar %i", i).c_str())
                                          : Section(1, 5.0, 30.0, fromBit, "Heavy Weight",
                                                    zal::Format("5\" Heavy %i", i).c_str()));
    }
    in.sections.insert(in.sections.begin() + 1, shorts.begin(), shorts.end());
    in.sections[0] = Section(310, 4.5, 9100.0, 9100.0 + fromBit, "Drill Pipe", "4 1/2\" Pipe");
    in.topOfJewellery = 30;
    in.jarRangeBottom = {36, 0, 3, 15};
    in.jarRangeTop = {66, 1, 3, 15};
    in.neutralFeetFromBit = 500;

    const RecordingCanvas canvas = Draw(in);
    const std::vector<TextBand> bands = LabelBands(canvas);
    ASSERT_EQ(bands.size(), 32u);  // 30 labels, the note in place of the jar's, the band's
    for (std::size_t i = 1; i < bands.size(); ++i) {
        EXPECT_LE(bands[i - 1].bottom, bands[i].top) << bands[i - 1].text << " / " << bands[i].text;
    }
    // Top to bottom in the string's order, every label whole.
    EXPECT_EQ(bands.front().text, "310 - 4 1/2\" Pipe");
    EXPECT_EQ(bands[1].text, "1 - 5\" Heavy 29");
    EXPECT_EQ(bands[15].text,
              "0 Heavy Weights to 1 Heavy Weight\r\ncan be placed below the\r\n"
              "TK9 6 1/4\" Jar");
    EXPECT_EQ(bands.back().text, "1 - 8 1/2\" Stabilizer");
    EXPECT_GE(bands.front().top, 1200 + 60);  // below the border's top
    // Thin leaders join the labels that had to move to their sections.
    int leaders = 0;
    for (const auto& line : canvas.Of(Kind::Line)) {
        leaders += line.pen.width == kLightPen.width / 2 ? 1 : 0;
    }
    EXPECT_GE(leaders, 25);
}

TEST(ReportString, OneJointJarRangeIsStillHatched) {
    ReportStringInput in = CollarString();
    in.jarRangeTop.jointsBelow = in.jarRangeBottom.jointsBelow;  // 2 to 2
    const RecordingCanvas canvas = Draw(in);
    for (const auto& r : canvas.Of(Kind::Rectangle)) {
        if (r.brush.style == BrushStyle::Hatch45) {
            EXPECT_EQ(r.rect.Height(), 48);  // 0.04 in around where the range stood
            EXPECT_EQ(r.rect.top + 24, kBitTop - 1800 - 288);
        }
    }
}

TEST(ReportString, NeutralPointDimensionIsAlwaysTheRightWayOut) {
    // The neutral point in the stabilizer (1 to 6 ft above the bit, the band from 6600 to
    // 8400) at its own depth; the nearer the bit, the shorter the dimension (yBit 9000).
    struct Case {
        std::int32_t feet;
        int yNP;
        bool textAbove;  // too short for the text: it stands above the neutral point's tick
    };
    const Case cases[] = {{3, 8400 - 720, false}, {2, 8400 - 360, false}, {1, 8400, true}};
    for (const Case& c : cases) {
        ReportStringInput in = CollarString();
        in.neutralFeetFromBit = c.feet;
        const RecordingCanvas canvas = Draw(in);
        const auto lines = canvas.Of(Kind::Line);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[7].from.y, c.yNP) << c.feet;
        const int y1 = lines[8].to.y;
        const int y2 = lines[9].from.y;
        EXPECT_LE(c.yNP, y1) << c.feet;
        EXPECT_LE(y1, y2) << c.feet;
        EXPECT_LE(y2, 9000) << c.feet;
        const auto text = canvas.TextsContaining("Neutral\nPoint =\n").at(0);
        const int textBottom = text.rect.top + 4 * RecordingCanvas::LineHeight(kTextFont);
        if (c.textAbove) {
            EXPECT_LE(textBottom, c.yNP) << c.feet;
        } else {
            EXPECT_GE(text.rect.top, y1) << c.feet;
            EXPECT_LE(textBottom, y2) << c.feet;
        }
    }
}

TEST(ReportString, LabelStopsShortOfTheTextColumn) {
    // The labels may reach from L + 1.125 in to the left text column at R - 6 in: 3450 units,
    // 47 characters of the recording canvas's 72.
    ReportStringInput in = CollarString();
    in.sections[0].name = std::string(60, 'P');
    const RecordingCanvas canvas = Draw(in);
    const auto label = canvas.TextsContaining("23 - PPP").at(0);
    EXPECT_EQ(label.text, "23 - " + std::string(39, 'P') + "...");
    EXPECT_LE(label.rect.left + RecordingCanvas::TextWidth(kTextFont, label.text), 12600 - 7200);
}
