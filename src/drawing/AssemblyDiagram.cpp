/*
 * Draws the drill string as a scaled column of stacked sections, with the jar range and neutral
 * point marked on it when placement is shown. MakeDiagramInput copies what is needed out of the
 * string and its analysis, so that the drawing works on plain values. DrawAssemblyDiagram then
 * paints from back to front: frame, watermark, sections, placement marks. One Scales value, built
 * from the column and the input, serves both sections and marks, which keeps them in line. Heights
 * stay fractional until a canvas call, where they are cut to whole pixels.
 */
#include "drawing/AssemblyDiagram.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "data/JarCatalogue.h"
#include "drawing/DrawingLength.h"
#include "drawing/LabelLayout.h"
#include "model/DrillString.h"

namespace {

constexpr int kSmallestJarRange = 3;  // pixels: a range of one joint still shows
constexpr int kColumnRatio = 6;       // the column is six times as high as it is wide
constexpr int kColumnInset = 3;
constexpr int kColumnBottomInset = 2;
constexpr int kSectionMargin = 5;  // between the column's edges and the stacked sections
constexpr double kWidestShare = 0.75;
constexpr double kFeetPerJoint = 30.0;
constexpr int kFramePenWidth = 3;
constexpr int kNeutralPenWidth = 3;
constexpr int kMarkGap = 5;
constexpr int kLabelGap = 20;
constexpr int kNeutralLabelGap = 15;

constexpr CanvasColor kBackgroundColor{192, 192, 192};
constexpr CanvasColor kColumnColor{208, 208, 208};
constexpr CanvasColor kOddSectionColor{255, 64, 64};
constexpr CanvasColor kWatermarkColor{255, 230, 0};
constexpr CanvasColor kJarColor{255, 255, 0};
constexpr CanvasColor kNeutralColor{64, 255, 64};
constexpr CanvasColor kRecommendedColor{0, 150, 60};

constexpr std::string_view kWatermarkText = "HALCYN";
constexpr std::string_view kJarLabel = "Jar\nRange";
constexpr std::string_view kNeutralLabel = "Neutral\nPoint";
// As narrow as the neutral point's label: the column leaves no more room beside it.
constexpr std::string_view kRecommendedLabel = "Check\nRange";
constexpr double kRecommendedShare = 0.6;  // of the jar's width

// The watermark font: Arial, 60 units high as a cell (with internal leading), bold italic,
// running upwards. The canvas takes character heights: Arial's em is 2048 of its 2288 units
// of cell height.
constexpr int kWatermarkCellHeight = 60;
constexpr double kArialEmPerCell = 2048.0 / 2288.0;
// Tenths of a degree, so a quarter turn counter-clockwise.
constexpr int kWatermarkEscapement = 900;
constexpr int kBold = 700;
constexpr int kWatermarkShadowOffset = 5;
constexpr int kWatermarkMargin = 10;

// The labels use the window's font, Arial 8 pt.
constexpr int kLabelPointSize = 8;
constexpr int kPointsPerInch = 72;

const CanvasPen kThinBlackPen{1, kBlack};

CanvasFont WatermarkFont() {
    CanvasFont font;
    font.face = "Arial";
    // 60 * 2048 / 2288 is 53.7, which the added half rounds to 54 pixels.
    font.pixelHeight = static_cast<int>(kWatermarkCellHeight * kArialEmPerCell + 0.5);
    font.weight = kBold;
    font.italic = true;
    font.escapement = kWatermarkEscapement;
    return font;
}

CanvasFont LabelFont(const Canvas& canvas) {
    CanvasFont font;
    font.face = "Arial";
    // Points to pixels, with half the divisor added to round to nearest: at 96 dots per inch (8 *
    // 96 + 36) / 72 gives 11.
    font.pixelHeight =
        (kLabelPointSize * canvas.DotsPerInchY() + kPointsPerInch / 2) / kPointsPerInch;
    return font;
}

// The fill covers the whole client area, so this must run before anything else is drawn. Black top
// and left edges with white bottom and right edges make the column look sunken.
void DrawFrame(Canvas& canvas, CanvasSize client, const CanvasRect& column) {
    canvas.FillRect(CanvasRect{0, 0, client.width, client.height}, kBackgroundColor);
    canvas.SetPen(kThinBlackPen);
    canvas.SetBrush(CanvasBrush{BrushStyle::Solid, kColumnColor});
    canvas.Rectangle(column);
    canvas.SetPen(CanvasPen{kFramePenWidth, kBlack});
    canvas.MoveTo(column.right, column.top);
    canvas.LineTo(column.left, column.top);
    canvas.LineTo(column.left, column.bottom);
    // Changing the pen leaves the current position alone, so the white edges go on from the bottom
    // left corner where the black ones ended.
    canvas.SetPen(CanvasPen{kFramePenWidth, kWhite});
    canvas.LineTo(column.right, column.bottom);
    canvas.LineTo(column.right, column.top);
    canvas.SetPen(kThinBlackPen);
}

void DrawWatermark(Canvas& canvas) {
    canvas.SetFont(WatermarkFont());
    canvas.SetBackgroundTransparent(true);
    // The measured width is that of the unturned text. Once turned, the text rises by this width
    // from its starting point, so starting at tw plus a margin keeps its far end below the top of
    // the client area.
    const int tw = canvas.DrawText(kWatermarkText, CanvasRect{}, kTextMeasureOnly).Width();
    canvas.SetTextColor(kBlack);
    // The black copy goes first so that the coloured one, shifted by a few pixels, lies over it
    // and leaves a shadow.
    canvas.TextOut(kWatermarkShadowOffset, tw + kWatermarkShadowOffset, kWatermarkText);
    canvas.SetTextColor(kWatermarkColor);
    canvas.TextOut(0, tw + kWatermarkMargin, kWatermarkText);
    // The labels drawn later set no text colour of their own and rely on black being selected
    // again.
    canvas.SetTextColor(kBlack);
}

// The scales shared by the sections and the placement marks.
struct Scales {
    // halfW and cx are pixels: half the column's width and its centre line. sx is pixels per inch
    // of diameter, measured from the centre line to one side; sy is pixels per unit of drawing
    // length.
    int halfW = 0;
    int cx = 0;
    double sx = 0;
    double sy = 0;
};

// Divides by the largest diameter and the drawing length, so both must be above zero;
// DrawAssemblyDiagram checks this first. A column from 103 to 200 has a halfW of 48, and with a
// largest diameter of 8 in sx is 6.
Scales MakeScales(const CanvasRect& column, const DiagramInput& input) {
    Scales s;
    s.halfW = (column.right - column.left) / 2;
    s.cx = (column.left + column.right) / 2;
    const int available = column.bottom - column.top - 2 * kSectionMargin;
    s.sx = s.halfW / input.largestOD;
    s.sy = available / input.drawingLength;
    return s;
}

void DrawSections(Canvas& canvas, const CanvasRect& column, const DiagramInput& input,
                  const Scales& s) {
    canvas.SetPen(kThinBlackPen);
    // y is kept as a fraction and cut only for drawing. Rounding errors therefore don't add up
    // over many sections, and the bottom edge of one section is exactly the top edge of the next.
    double y = column.top + kSectionMargin;
    for (std::size_t i = 0; i < input.sections.size(); ++i) {
        const DiagramSection& section = input.sections[i];
        const double height = section.drawingLength * s.sy;
        // The widest body fills three quarters of the column: with sx at 6, an 8 in body reaches
        // 36 pixels to each side and a 4 in body 18.
        const int hw = static_cast<int>(section.bodyOD * s.sx * kWidestShare);
        canvas.SetBrush(CanvasBrush{BrushStyle::Solid, i % 2 == 0 ? kBlack : kOddSectionColor});
        canvas.Rectangle(
            CanvasRect{s.cx - hw, static_cast<int>(y), s.cx + hw, static_cast<int>(y + height)});
        y += height;
    }
}

// The bottom of section k on the drawing, counted up from the bottom of the column.
double SectionBottom(const CanvasRect& column, const DiagramInput& input, const Scales& s, int k) {
    double bottom = column.bottom - kSectionMargin;
    // Index 0 is the top of the string, so the sections below k are those with higher indices. For
    // the last section the loop doesn't run and the column's inner bottom is the answer.
    for (int i = static_cast<int>(input.sections.size()) - 1; i > k; --i) {
        bottom -= input.sections[i].drawingLength * s.sy;
    }
    return bottom;
}

// A two-line label centred line by line in a box as wide and high as the text.
void DrawLabel(Canvas& canvas, std::string_view text, int left, double middle, bool rightEdge) {
    const CanvasRect size = canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly);
    const int tw = size.Width();
    const int th = size.Height();
    const int x = rightEdge ? left - tw : left;
    // Half the text height in whole pixels, as the labels have always been placed.
    const int top = static_cast<int>(middle - th / 2);  // NOLINT(bugprone-integer-division)
    canvas.DrawText(text, CanvasRect{x, top, x + tw, top + th}, kTextCenter);
}

bool IsSection(const DiagramInput& input, int index) {
    return index >= 0 && index < static_cast<int>(input.sections.size());
}

// Where a range of joints of one section lies on the drawing, at least kSmallestJarRange high.
struct RangeSpan {
    double top = 0;
    double bottom = 0;
};

RangeSpan SpanOf(const CanvasRect& column, const DiagramInput& input, const Scales& s,
                 const StringPosition& top, const StringPosition& bottom) {
    // Both ends are measured from the bottom of the top position's section, and the section index
    // of the bottom position is not read, so the two must lie in the same section. Joints count as
    // 30 ft each and are scaled by sy directly, which fits sections drawn at a length factor of 1.
    const double sectionBottom = SectionBottom(column, input, s, top.sectionIndex);
    RangeSpan span{sectionBottom - kFeetPerJoint * top.jointsBelow * s.sy,
                   sectionBottom - kFeetPerJoint * bottom.jointsBelow * s.sy};
    // A range of one joint in a long string would be thinner than a pixel.
    if (static_cast<int>(span.bottom) - static_cast<int>(span.top) < kSmallestJarRange) {
        const double middle = (span.top + span.bottom) / 2;
        // Rounding down to a whole number makes the later cut to pixels keep the full height:
        // 200.4 to 201.9 has its middle at 201.15 and becomes 199 to 202.
        span.top = std::floor(middle - kSmallestJarRange / 2.0);
        span.bottom = span.top + kSmallestJarRange;
    }
    return span;
}

void FillSpan(Canvas& canvas, const Scales& s, const RangeSpan& span, int halfWidth,
              CanvasColor color) {
    canvas.SetBrush(CanvasBrush{BrushStyle::Solid, color});
    // An outline in the fill colour keeps a span of few pixels from being covered by a black
    // border.
    canvas.SetPen(CanvasPen{1, color});
    canvas.Rectangle(CanvasRect{s.cx - halfWidth, static_cast<int>(span.top), s.cx + halfWidth,
                                static_cast<int>(span.bottom)});
}

// The bracket beside a span, on the column's right (x at its edge, going outwards) or left.
void DrawBracket(Canvas& canvas, int x, int outwards, const RangeSpan& span) {
    canvas.SetPen(kThinBlackPen);
    canvas.MoveTo(x + outwards * kMarkGap, static_cast<int>(span.top));
    canvas.LineTo(x + outwards * 2 * kMarkGap, static_cast<int>(span.top));
    canvas.LineTo(x + outwards * 2 * kMarkGap, static_cast<int>(span.bottom));
    canvas.LineTo(x + outwards * kMarkGap, static_cast<int>(span.bottom));
    const int middle = static_cast<int>((span.top + span.bottom) / 2);
    canvas.MoveTo(x + outwards * 2 * kMarkGap, middle);
    canvas.LineTo(x + outwards * 3 * kMarkGap, middle);
}

int LabelHeight(Canvas& canvas, std::string_view text) {
    return canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly).Height();
}

struct LeftLabel {
    std::string_view text;
    double middle;  // the height it marks
};

// The labels left of the column, each beside the height it marks, moved apart where they
// would overlap (in their order from the top).
void DrawLeftLabels(Canvas& canvas, int right, std::vector<LeftLabel> labels) {
    std::sort(labels.begin(), labels.end(),
              [](const LeftLabel& a, const LeftLabel& b) { return a.middle < b.middle; });
    std::vector<LabelSlot> slots;
    for (const LeftLabel& label : labels) {
        const int height = LabelHeight(canvas, label.text);
        const int half = height / 2;  // whole pixels, as the slots are laid out
        slots.push_back({static_cast<int>(label.middle - half), height});
    }
    const std::vector<int> tops = LayOutLabels(slots, 0, canvas.PrintableSize().height);
    canvas.SetBackgroundTransparent(true);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A label that was not moved keeps its exact middle. For a moved one the middle is worked
        // back from its new top, so that DrawLabel lands on that top: top 100 and height 25 give
        // 112.5, less 12 is 100.5, cut to 100.
        const double middle =
            slots[i].top == tops[i] ? labels[i].middle : tops[i] + slots[i].height / 2.0;
        DrawLabel(canvas, labels[i].text, right, middle, true);
    }
}

void DrawPlacement(Canvas& canvas, const CanvasRect& column, const DiagramInput& input,
                   const Scales& s) {
    const DiagramPlacement& p = input.placement;
    const int x0 = column.left;
    const int x1 = column.right;
    canvas.SetFont(LabelFont(canvas));

    // The left labels are collected and drawn together at the end, since the check range and the
    // neutral point can be close enough for their labels to collide. The jar label stands alone on
    // the right and is drawn at once.
    std::vector<LeftLabel> left;
    if (IsSection(input, p.jarRangeTop.sectionIndex)) {
        const RangeSpan range = SpanOf(column, input, s, p.jarRangeTop, p.jarRangeBottom);
        // Same scale as the sections, so the jar's width compares with theirs: 6 in beside a
        // largest 8 in with a halfW of 48 gives 27 pixels to each side.
        const int jw =
            static_cast<int>(s.halfW / input.largestOD * p.jarOutsideDiameter * kWidestShare);
        FillSpan(canvas, s, range, jw, kJarColor);
        // Looked at only when there is a jar range. It is painted after that range and narrower
        // (16 pixels where the jar has 27), which leaves the jar colour visible on both sides.
        if (IsSection(input, p.recommendedTop.sectionIndex)) {
            const RangeSpan best = SpanOf(column, input, s, p.recommendedTop, p.recommendedBottom);
            FillSpan(canvas, s, best, static_cast<int>(jw * kRecommendedShare), kRecommendedColor);
            DrawBracket(canvas, x0, -1, best);
            left.push_back({kRecommendedLabel, (best.top + best.bottom) / 2});
        }
        DrawBracket(canvas, x1, 1, range);
        canvas.SetBackgroundTransparent(true);
        DrawLabel(canvas, kJarLabel, x1 + kLabelGap, (range.top + range.bottom) / 2, false);
    }

    const int k = p.neutralPoint.sectionIndex;
    if (IsSection(input, k)) {
        // The length up to the top of the section below is the distance from the bit to the bottom
        // of section k; the lowest section starts at 0. With 600 ft below and the neutral point at
        // 900 ft, the mark lies 300 ft above the bottom of section k.
        const double below = IsSection(input, k + 1) ? input.sections[k + 1].lengthFromBit : 0.0;
        const double yNP =
            SectionBottom(column, input, s, k) - (p.neutralPoint.feetFromBit - below) * s.sy;
        // Drawn after the ranges, so the line stays visible where it crosses them.
        canvas.SetPen(CanvasPen{kNeutralPenWidth, kNeutralColor});
        canvas.MoveTo(x0 + kMarkGap, static_cast<int>(yNP));
        canvas.LineTo(x1 - kMarkGap, static_cast<int>(yNP));
        canvas.SetPen(kThinBlackPen);
        canvas.MoveTo(x0 - kMarkGap, static_cast<int>(yNP));
        canvas.LineTo(x0 - 2 * kMarkGap, static_cast<int>(yNP));
        left.push_back({kNeutralLabel, yNP});
    }
    DrawLeftLabels(canvas, x0 - kNeutralLabelGap, std::move(left));
    canvas.SetBrush(CanvasBrush{});
    canvas.SetPen(kThinBlackPen);
}

}  // namespace

CanvasRect DiagramColumn(CanvasSize client) {
    const int w = client.width;
    const int h = client.height;
    int columnW = w;
    int columnH = kColumnRatio * w;
    // The tighter dimension decides. A client area of 300 by 600 gives a column 100 wide and 600
    // high, which after the insets is the rectangle 103, 3, 200, 598. An area higher than six
    // times its width uses the full width and is centred vertically.
    if (h <= kColumnRatio * w) {
        columnW = h / kColumnRatio;
        columnH = h;
    }
    return CanvasRect{(w - columnW) / 2 + kColumnInset, (h - columnH) / 2 + kColumnInset,
                      (w - columnW) / 2 + columnW,
                      (h - columnH) / 2 + columnH - kColumnBottomInset};
}

CanvasSize DiagramAreaFor(CanvasSize area) {
    // A width of 140 leaves 40 for the column and so a height of at most 240. Widths of 100 or
    // less give a height of 0, not a negative one.
    const int highest = kColumnRatio * std::max(0, area.width - 2 * kDiagramLabelRoom);
    return CanvasSize{area.width, std::min(area.height, highest)};
}

void DrawAssemblyDiagram(Canvas& canvas, const DiagramInput& input, bool showPlacement) {
    const CanvasSize client = canvas.PrintableSize();
    const CanvasRect column = DiagramColumn(client);
    const bool scalable = input.largestOD > 0.0 && input.drawingLength > 0.0;
    DrawFrame(canvas, client, column);
    // Without usable scales no marks can be drawn, so the watermark appears even when placement
    // was asked for.
    if (!showPlacement || !scalable) {
        DrawWatermark(canvas);
    }
    if (input.sections.empty() || !scalable) {
        return;
    }
    const Scales scales = MakeScales(column, input);
    DrawSections(canvas, column, input, scales);
    if (showPlacement) {
        DrawPlacement(canvas, column, input, scales);
    }
}

// The jar range comes from the caller, not from the engine. The recommended range is not filled in
// here; a caller that has one sets it on the result.
DiagramInput MakeDiagramInput(const CDrillString& string, const CPlacementEngine& engine,
                              const StringPosition& jarRangeTop,
                              const StringPosition& jarRangeBottom) {
    DiagramInput input;
    for (int i = 0; i < string.GetSectionCount(); ++i) {
        input.sections.push_back(DiagramSection{string.GetSectionOD(i, DiameterChoice::Body),
                                                SectionDrawingLength(string, i),
                                                string.GetLengthFromBit(i)});
    }
    // Must be the same kind of diameter as the sections' bodyOD, or the widest section would not
    // come out at its intended share of the column.
    input.largestOD = string.GetLargestOD(DiameterChoice::Body);
    input.drawingLength = DrawingLength(string);
    input.placement.neutralPoint = engine.GetNeutralPoint();
    input.placement.jarRangeTop = jarRangeTop;
    input.placement.jarRangeBottom = jarRangeBottom;
    // With no jar chosen the diameter stays 0, and the range's half width with it.
    if (const JarRecord* jar = engine.GetChosenJar()) {
        input.placement.jarOutsideDiameter = jar->outsideDiameter;
    }
    return input;
}
