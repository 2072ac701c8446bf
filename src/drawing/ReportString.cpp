#include "drawing/ReportString.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/PlacementEngine.h"
#include "base/TextFormat.h"
#include "data/JarCatalogue.h"
#include "drawing/StringLabels.h"
#include "model/DrillString.h"

namespace {

constexpr double kWidestWidth = 0.5;        // in, at the largest diameter
constexpr double kRefWidth = 0.25;          // in, at the bit's connection diameter
constexpr double kNarrowestWidth = 0.1875;  // in, at the smallest diameter
constexpr double kStringAxis = 0.75;        // in right of L
constexpr double kPipeHeight = 4.0;         // in: the pipe part is always this high
constexpr double kBandHeight = 1.5;         // in: the jewellery band
constexpr double kBitTop = 1.0;             // in above B
constexpr double kBitBottom = 0.5;          // in above B
constexpr double kBaseWithBand = 2.5;       // in: the bit symbol and the band
constexpr double kBaseWithoutBand = 1.0;
constexpr double kLabelLeft = 1.125;  // in right of L
constexpr double kLabelRight = 4.125;
constexpr double kNoteRise = 0.12;    // in above the jar section's middle
constexpr double kDimensionX = 0.25;  // in right of L
constexpr double kDimensionTick = 0.5;
constexpr double kDimensionGapHalf = 0.5;
constexpr double kDimensionTextHeight = 0.48;
constexpr double kDimensionMargin = 0.04;   // in between a short dimension's text and its line
constexpr double kSmallestJarRange = 0.04;  // in: a range of one joint still shows
constexpr double kLabelMargin = 0.05;       // in below the border's top
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

struct InchPoint {
    double x;  // right of L
    double y;  // above B
};

class BitSymbol {
  public:
    BitSymbol(Canvas& canvas, const ReportPage& page) : canvas_(canvas), page_(page) {}

    CanvasPoint At(InchPoint p) const {
        return CanvasPoint{page_.Across(page_.content.left, p.x),
                           page_.Down(page_.content.bottom, -p.y)};
    }
    void Lines(std::initializer_list<InchPoint> points) {
        const InchPoint* first = points.begin();
        canvas_.MoveTo(At(*first).x, At(*first).y);
        for (const InchPoint* p = first + 1; p != points.end(); ++p) {
            canvas_.LineTo(At(*p).x, At(*p).y);
        }
    }
    void Arc(InchPoint centre, double radius, InchPoint from, InchPoint to) {
        const CanvasPoint topLeft = At({centre.x - radius, centre.y + radius});
        const CanvasPoint bottomRight = At({centre.x + radius, centre.y - radius});
        canvas_.Arc(CanvasRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, At(from),
                    At(to));
    }

  private:
    Canvas& canvas_;
    const ReportPage& page_;
};

InchPoint OnCircle(InchPoint centre, double radius, double degrees) {
    const double a = degrees / kDegreesPerRadian;
    return InchPoint{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

void DrawBitSymbol(Canvas& canvas, const ReportPage& page) {
    BitSymbol bit(canvas, page);
    bit.Lines({{0.625, 1.0}, {0.625, 0.8116}, {0.51, 0.6125}});
    bit.Arc({0.575, 0.575}, 0.075, {0.51, 0.6125}, {0.6399, 0.5375});
    bit.Lines({{0.6399, 0.5375}, {0.7175, 0.6719}});
    bit.Arc({0.75, 0.6531}, 0.0375, {0.7825, 0.6719}, {0.7175, 0.6719});
    bit.Lines({{0.7825, 0.6719}, {0.8601, 0.5375}});
    bit.Arc({0.925, 0.575}, 0.075, {0.8601, 0.5375}, {0.99, 0.6125});
    bit.Lines({{0.99, 0.6125}, {0.875, 0.8116}, {0.875, 1.0}, {0.625, 1.0}});
    const InchPoint bottom{0.75, 0.65};
    bit.Arc(bottom, 0.15, OnCircle(bottom, 0.15, 225.0), OnCircle(bottom, 0.15, 315.0));
}

std::string SectionLabel(const ReportStringSection& section) {
    return zal::Format("%i - %s", section.quantity, section.name);
}

}  // namespace

double ReportSectionWidth(double d, double dMax, double dRef, double dMin) {
    if (d >= dRef) {
        if (dMax == dRef) {
            return kWidestWidth;
        }
        return kWidestWidth - (kWidestWidth - kRefWidth) * (dMax - d) / (dMax - dRef);
    }
    if (dRef == dMin) {
        return kNarrowestWidth;
    }
    return kRefWidth - (kRefWidth - kNarrowestWidth) * (dRef - d) / (dRef - dMin);
}

std::string CountLabel(std::int32_t jointsBelow, const std::string& sectionLabel) {
    return zal::Format(jointsBelow == 1 ? "%i %s" : "%i %ss", jointsBelow, sectionLabel);
}

namespace {

// The geometry of the string on the page, shared by its pieces.
struct StringFrame {
    StringFrame(const ReportStringInput& in, const ReportPage& p) : input(in), page(p) {}
    const ReportStringInput& input;
    const ReportPage& page;
    int n = 0;  // sections
    int m = 0;  // sections drawn (the bit left out)
    int t = 0;  // top of the jewellery
    int k = 0;  // sections in the band
    int xA = 0;
    double pipeScale = 0;
    int labelLeft = 0;
    int labelRight = 0;
    // The section rectangles as drawn, by section index (the bit's is empty).
    std::vector<CanvasRect> rects;

    double LengthFromBit(int i) const {
        return i < n && i >= 0 ? input.sections[i].lengthFromBit : 0.0;
    }
};

StringFrame MakeFrame(const ReportStringInput& input, const ReportPage& page) {
    StringFrame f(input, page);
    const CanvasRect& c = page.content;
    f.n = static_cast<int>(input.sections.size());
    f.m = input.hasBit && f.n > 0 ? f.n - 1 : f.n;
    f.t = input.topOfJewellery < f.m ? input.topOfJewellery : f.m - 1;
    f.k = f.m - f.t - 1;
    f.xA = page.Across(c.left, kStringAxis);
    const double pipeLength = f.LengthFromBit(0) - f.LengthFromBit(f.t + 1);
    // A string without pipe part above the jewellery has no length to scale.
    f.pipeScale = pipeLength > 0.0 ? kPipeHeight / pipeLength : 0.0;
    f.labelLeft = page.Across(c.left, kLabelLeft);
    f.labelRight = page.Across(c.left, kLabelRight);
    f.rects.resize(static_cast<std::size_t>(std::max(f.n, 0)));
    return f;
}

CanvasRect SectionRect(const StringFrame& f, int i, int top, int bottom) {
    const ReportStringInput& in = f.input;
    const double w =
        ReportSectionWidth(in.sections[i].bodyOD, in.largestOD, in.lastConnectionOD, in.smallestOD);
    return CanvasRect{static_cast<int>(f.xA - w * f.page.dx * 0.5), top,
                      static_cast<int>(f.xA + w * f.page.dx * 0.5), bottom};
}

// The hatched jar range in the jar section's rectangle: at least kSmallestJarRange high, so
// that a range of one joint shows, and inside the section where the section is high enough.
CanvasRect JarRangeRect(const StringFrame& f, const CanvasRect& section, int y) {
    const ReportStringSection& s = f.input.sections[f.input.jarRangeBottom.sectionIndex];
    const double q = s.quantity;
    const double scale = s.length * f.page.dy * f.pipeScale / q;
    int yLow = y - static_cast<int>(scale * f.input.jarRangeBottom.jointsBelow);
    int yHigh = y - static_cast<int>(scale * f.input.jarRangeTop.jointsBelow);
    const int least = f.page.Height(kSmallestJarRange);
    if (yLow - yHigh < least) {
        const int middle = yHigh + (yLow - yHigh) / 2;
        yHigh = middle - least / 2;
        if (section.Height() >= least) {
            yHigh = std::clamp(yHigh, section.top, section.bottom - least);
        }
        yLow = yHigh + least;
    }
    return CanvasRect{section.left, yHigh, section.right, yLow};
}

// The rectangles of the band and the pipe part, the hatched jar range, and the label of every
// section (the jar section's is the jar note), top to bottom.
std::vector<StringLabel> DrawSections(Canvas& canvas, StringFrame& f) {
    const ReportStringInput& in = f.input;
    const ReportPage& page = f.page;
    std::vector<StringLabel> labels;
    int y = page.Down(page.content.bottom, -kBitTop);
    const unsigned labelModes = kTextSingleLine | kTextVCenter;

    for (int i = f.m - 1; i > f.t; --i) {
        const double h = kBandHeight / f.k;
        const int top = static_cast<int>(y - h * page.dy);
        f.rects[i] = SectionRect(f, i, top, y);
        canvas.Rectangle(f.rects[i]);
        labels.push_back(StringLabel{SectionLabel(in.sections[i]),
                                     CanvasRect{f.labelLeft, top, f.labelRight, y}, labelModes,
                                     f.rects[i], false});
        y = top;
    }
    for (int i = f.t; i >= 0; --i) {
        const ReportStringSection& section = in.sections[i];
        const int top = static_cast<int>(y - section.length * page.dy * f.pipeScale);
        f.rects[i] = SectionRect(f, i, top, y);
        canvas.Rectangle(f.rects[i]);
        if (i == in.jarRangeBottom.sectionIndex && section.quantity > 0) {
            const CanvasRect range = JarRangeRect(f, f.rects[i], y);
            canvas.SetBrush(CanvasBrush{BrushStyle::Hatch45, kBlack});
            canvas.Rectangle(range);
            canvas.SetBrush(CanvasBrush{});
            const std::string note = zal::Format(
                "%s to %s\r\ncan be placed below the\r\n%s Jar",
                CountLabel(in.jarRangeBottom.jointsBelow, section.label),
                CountLabel(in.jarRangeTop.jointsBelow, section.label), in.jarDisplayName);
            const int mid = top + (y - top) / 2;
            labels.push_back(StringLabel{
                note, CanvasRect{f.labelLeft, page.Down(mid, -kNoteRise), f.labelRight, y},
                kTextLeft | kTextNoClip, range, true});
        } else {
            labels.push_back(StringLabel{SectionLabel(section),
                                         CanvasRect{f.labelLeft, top, f.labelRight, y}, labelModes,
                                         f.rects[i], false});
        }
        y = top;
    }
    std::reverse(labels.begin(), labels.end());
    return labels;
}

// The height of the neutral point on the page: to the pipe scale above the band, and within
// the band (or the bit) at its own depth in the section that holds it.
int NeutralPointY(const StringFrame& f) {
    const ReportStringInput& in = f.input;
    const CanvasRect& c = f.page.content;
    const double np = in.neutralFeetFromBit;
    const double above = np - f.LengthFromBit(f.t + 1);
    if (above >= 0.0 || f.k < 1) {
        const double base = f.k >= 1 ? kBaseWithBand : kBaseWithoutBand;
        return static_cast<int>(c.bottom - (f.pipeScale * above + base) * f.page.dy);
    }
    for (int i = f.t + 1; i < f.m; ++i) {
        const double below = f.LengthFromBit(i + 1);
        const double length = f.LengthFromBit(i) - below;
        if (np >= below && length > 0.0) {
            const CanvasRect& r = f.rects[i];
            return r.bottom - static_cast<int>((np - below) / length * r.Height());
        }
    }
    // In the bit: between the top of the bit symbol and its lowest point.
    const double bit = f.LengthFromBit(f.m);
    const double share = bit > 0.0 ? std::clamp(np / bit, 0.0, 1.0) : 1.0;
    return f.page.Down(c.bottom, -(kBitBottom + share * (kBitTop - kBitBottom)));
}

void DrawNeutralPointDimension(Canvas& canvas, const StringFrame& f) {
    const ReportStringInput& in = f.input;
    const ReportPage& page = f.page;
    const CanvasRect& c = page.content;
    const int yNP = NeutralPointY(f);
    const int yBit = page.Down(c.bottom, -kBitBottom);
    const int xLine = page.Across(c.left, kDimensionX);
    const int xTick = page.Across(c.left, kDimensionTick);
    const std::string dimension =
        in.unitSystem == Imperial
            ? zal::Format("Neutral\nPoint =\n%i ft\nFrom Bit", in.neutralFeetFromBit)
            : zal::Format(
                  "Neutral\nPoint =\n%i m\nFrom Bit",
                  static_cast<std::int32_t>(in.neutralFeetFromBit * FT_TO_IN * IN_TO_M + 0.5));
    const int textHeight = canvas.DrawText(dimension, CanvasRect{}, kTextMeasureOnly).Height();
    const double mid = (yNP + yBit) / 2.0;
    const int margin = page.Height(kDimensionMargin);
    // The gap of 1 in would turn the dimension inside out on a short one: the gap then just
    // holds the text, or, shorter still, the text stands above the line.
    const bool asDrawn = yBit - yNP >= 2 * kDimensionGapHalf * page.dy;
    const bool besideTheTop = !asDrawn && yBit - yNP < textHeight + 2 * margin;
    double gapHalf = kDimensionGapHalf * page.dy;
    if (!asDrawn) {
        gapHalf = besideTheTop ? 0.0 : (textHeight + margin) / 2.0;
    }
    const int y1 = static_cast<int>(mid - gapHalf);
    const int y2 = static_cast<int>(mid + gapHalf);
    canvas.MoveTo(xTick, yNP);
    canvas.LineTo(xLine, yNP);
    canvas.LineTo(xLine, y1);
    canvas.MoveTo(xLine, y2);
    canvas.LineTo(xLine, yBit);
    canvas.LineTo(xTick, yBit);
    if (besideTheTop) {
        const int bottom = yNP - margin;
        canvas.DrawText(dimension, CanvasRect{c.left, bottom - textHeight, xTick, bottom},
                        kTextCenter);
        return;
    }
    const int textTop = asDrawn ? y1 + (y2 - y1 - page.Height(kDimensionTextHeight)) / 2
                                : y1 + (y2 - y1 - textHeight) / 2;
    canvas.DrawText(dimension, CanvasRect{c.left, textTop, xTick, y2}, kTextCenter);
}

}  // namespace

void DrawReportString(Canvas& canvas, const ReportPage& page, const CanvasFont& textFont,
                      const CanvasPen& lightPen, const ReportStringInput& input) {
    StringFrame frame = MakeFrame(input, page);
    canvas.SetPen(lightPen);
    canvas.SetBrush(CanvasBrush{});
    DrawBitSymbol(canvas, page);
    canvas.SetFont(textFont);
    const std::vector<StringLabel> labels = DrawSections(canvas, frame);
    const CanvasRect& c = page.content;
    const LabelArea area{page.Down(c.top, kLabelMargin), page.Down(c.bottom, -kBitBottom),
                         frame.labelLeft, std::min(frame.labelRight, page.Across(c.right, -6.0))};
    DrawStringLabels(canvas, textFont, lightPen, labels, area);
    canvas.SetFont(textFont);
    canvas.SetPen(lightPen);
    DrawNeutralPointDimension(canvas, frame);
}

ReportStringInput MakeReportStringInput(const CDrillString& string, const CPlacementEngine& engine,
                                        const StringPosition& jarRangeTop,
                                        const StringPosition& jarRangeBottom,
                                        UnitSystem unitSystem) {
    ReportStringInput in;
    const int n = string.GetSectionCount();
    for (int i = 0; i < n; ++i) {
        ReportStringSection section;
        section.quantity = string.GetSectionQuantity(i);
        section.bodyOD = string.GetSectionOD(i, DiameterChoice::Body);
        section.length = string.GetSectionLength(i);
        section.lengthFromBit = string.GetLengthFromBit(i);
        section.label = string.GetSectionLabel(i);
        section.name = string.GetSectionName(i, unitSystem == Imperial ? Imperial : Metric);
        in.sections.push_back(std::move(section));
    }
    in.hasBit = string.HasBit();
    in.largestOD = string.GetLargestOD(DiameterChoice::Body);
    in.smallestOD = string.GetSmallestOD(DiameterChoice::Body);
    in.lastConnectionOD = n > 0 ? string.GetSectionOD(n - 1, DiameterChoice::Connection) : 0.0;
    in.topOfJewellery = engine.GetTopOfJewellery().sectionIndex;
    in.neutralFeetFromBit = engine.GetNeutralPoint().feetFromBit;
    in.jarRangeTop = jarRangeTop;
    in.jarRangeBottom = jarRangeBottom;
    if (const JarRecord* jar = engine.GetChosenJar()) {
        in.jarDisplayName = jar->displayName;
    }
    in.unitSystem = unitSystem;
    return in;
}
