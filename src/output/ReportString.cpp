/*
 * Draws the report's picture of the drill string, with labels and the neutral-point dimension, and
 * gathers its numbers from the job. MakeReportStringInput flattens the job into a plain record,
 * section 0 at the top and the last one at the bit, and DrawReportString draws from that. It works
 * upward: the bit symbol, a band of fixed height for the sections near the bit, then the others to
 * scale. The running y hands each section's upper edge to the next as its lower edge, so the order
 * of the loops matters.
 */
#include "output/ReportString.h"

#include <cmath>
#include <numbers>

#include "analysis/PlacementEngine.h"
#include "app/TextFormat.h"
#include "app/ZalJob.h"
#include "data/JarCatalogue.h"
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
// The sum of kBitTop and kBandHeight, 1.0 + 1.5, where the scaled part starts. Without a band it
// starts at kBitTop itself, so these constants change together.
constexpr double kBaseWithBand = 2.5;       // in: the bit symbol and the band
constexpr double kBaseWithoutBand = 1.0;
constexpr double kLabelLeft = 1.125;  // in right of L
constexpr double kLabelRight = 4.125;
constexpr double kNoteRise = 0.12;    // in above the jar section's middle
constexpr double kDimensionX = 0.25;  // in right of L
constexpr double kDimensionTick = 0.5;
constexpr double kDimensionGapHalf = 0.5;
constexpr double kDimensionTextHeight = 0.48;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

struct InchPoint {
    double x;  // right of L
    double y;  // above B
};

class BitSymbol {
  public:
    BitSymbol(Canvas& canvas, const ReportPage& page) : canvas_(canvas), page_(page) {}

    // Inches count upward from the bottom margin while canvas y counts downward, hence the minus
    // sign.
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

// The shape is mirrored about x = 0.75, which is kStringAxis. Its top edge at 1.0 carries the
// first section (kBitTop) and its lowest arcs reach 0.5 (kBitBottom), so moving the symbol means
// moving those constants too.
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

// Two straight lines that meet at dRef with 0.25 in. With dMax 8, dRef 6 and dMin 4, a diameter of
// 7 gives 0.5 - 0.25 * 1 / 2 = 0.375 and one of 5 gives 0.25 - 0.0625 * 1 / 2 = 0.21875. The
// result is not clamped.
double ReportSectionWidth(double d, double dMax, double dRef, double dMin) {
    if (d >= dRef) {
        // With no range above dRef the slope would divide by zero; such a section gets the widest
        // width.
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

void DrawReportString(Canvas& canvas, const ReportPage& page, const CanvasFont& textFont,
                      const CanvasPen& lightPen, const ReportStringInput& input) {
    const CanvasRect& c = page.content;
    const int n = static_cast<int>(input.sections.size());
    // The bit's own section is the last one and appears as the symbol, so m counts the sections
    // above it. Sections 0 to t form the scaled part and the k sections after t the band. Six
    // sections with a bit and topOfJewellery 2 give m = 5, t = 2 and k = 2, which puts sections 3
    // and 4 in the band. A topOfJewellery of m or more leaves the band empty.
    const int m = input.hasBit && n > 0 ? n - 1 : n;
    const int t = input.topOfJewellery < m ? input.topOfJewellery : m - 1;
    const int k = m - t - 1;
    const double dMax = input.largestOD;
    const double dMin = input.smallestOD;
    const double dRef = input.lastConnectionOD;
    const int xA = page.Across(c.left, kStringAxis);
    auto lengthFromBit = [&](int i) {
        return i < n && i >= 0 ? input.sections[i].lengthFromBit : 0.0;
    };
    // The length of sections 0 to t, with lengthFromBit taken as the distance to a section's upper
    // end. With 9000 ft at the top and 600 ft at the band, 8400 ft share 4 in, so 2100 ft take 1
    // in.
    const double pipeLength = lengthFromBit(0) - lengthFromBit(t + 1);
    // A string without pipe part above the jewellery has no length to scale.
    const double pipeScale = pipeLength > 0.0 ? kPipeHeight / pipeLength : 0.0;

    auto sectionRect = [&](int i, int top, int bottom) {
        const double w = ReportSectionWidth(input.sections[i].bodyOD, dMax, dRef, dMin);
        return CanvasRect{static_cast<int>(xA - w * page.dx * 0.5), top,
                          static_cast<int>(xA + w * page.dx * 0.5), bottom};
    };
    const int labelLeft = page.Across(c.left, kLabelLeft);
    const int labelRight = page.Across(c.left, kLabelRight);

    canvas.SetPen(lightPen);
    canvas.SetBrush(CanvasBrush{});
    DrawBitSymbol(canvas, page);

    canvas.SetFont(textFont);
    int y = page.Down(c.bottom, -kBitTop);

    for (int i = m - 1; i > t; --i) {
        // Band sections share the 1.5 in evenly whatever their length: three get 0.5 in each. k is
        // at least 1 whenever the loop runs.
        const double h = kBandHeight / k;
        const int top = static_cast<int>(y - h * page.dy);
        canvas.Rectangle(sectionRect(i, top, y));
        canvas.DrawText(SectionLabel(input.sections[i]), CanvasRect{labelLeft, top, labelRight, y},
                        kTextSingleLine | kTextVCenter);
        y = top;
    }

    for (int i = t; i >= 0; --i) {
        const ReportStringSection& section = input.sections[i];
        // The edge is cut to a whole number and carried on as the next y, so neighbouring boxes
        // meet without a gap.
        const int top = static_cast<int>(y - section.length * page.dy * pipeScale);
        const CanvasRect rect = sectionRect(i, top, y);
        canvas.Rectangle(rect);
        // The jar range is hatched over the section that holds its lower end. Both limits are
        // joint counts from that section's lower edge: with 30 joints in 900 ft, counts of 10 and
        // 20 hatch from 300 to 600 ft above it. A quantity of zero would divide by zero and gets
        // the plain label instead.
        if (i == input.jarRangeBottom.sectionIndex && section.quantity > 0) {
            const double q = section.quantity;
            const double len = section.length;
            const int yLow = y - static_cast<int>(len * input.jarRangeBottom.jointsBelow * page.dy *
                                                  pipeScale / q);
            const int yHigh =
                y - static_cast<int>(len * input.jarRangeTop.jointsBelow * page.dy * pipeScale / q);
            canvas.SetBrush(CanvasBrush{BrushStyle::Hatch45, kBlack});
            canvas.Rectangle(CanvasRect{rect.left, yHigh, rect.right, yLow});
            // Back to the default brush, or the sections above would be hatched too.
            canvas.SetBrush(CanvasBrush{});
            const std::string note = zal::Format(
                "%s to %s\r\ncan be placed below the\r\n%s Jar",
                CountLabel(input.jarRangeBottom.jointsBelow, section.label),
                CountLabel(input.jarRangeTop.jointsBelow, section.label), input.jarDisplayName);
            // Not clipped: a short jar section would cut off the line with the jar's name.
            const int mid = top + (y - top) / 2;
            canvas.DrawText(note, CanvasRect{labelLeft, page.Down(mid, -kNoteRise), labelRight, y},
                            kTextLeft | kTextNoClip);
        } else {
            canvas.DrawText(SectionLabel(section), CanvasRect{labelLeft, top, labelRight, y},
                            kTextSingleLine | kTextVCenter);
        }
        y = top;
    }

    // The neutral point's distance above the band is scaled like the pipe and added to the fixed
    // part. At 2700 ft, with the band's top at 600 ft and 4 in for 8400 ft, that makes 1 in + 2.5
    // in above the bottom margin.
    const double above = input.neutralFeetFromBit - lengthFromBit(t + 1);
    const double base = k >= 1 ? kBaseWithBand : kBaseWithoutBand;
    const int yNP = static_cast<int>(c.bottom - (pipeScale * above + base) * page.dy);
    const int yBit = page.Down(c.bottom, -kBitBottom);
    const double mid = (yNP + yBit) / 2.0;
    const int y1 = static_cast<int>(mid - kDimensionGapHalf * page.dy);
    const int y2 = static_cast<int>(mid + kDimensionGapHalf * page.dy);
    const int xLine = page.Across(c.left, kDimensionX);
    const int xTick = page.Across(c.left, kDimensionTick);
    canvas.MoveTo(xTick, yNP);
    canvas.LineTo(xLine, yNP);
    canvas.LineTo(xLine, y1);
    canvas.MoveTo(xLine, y2);
    canvas.LineTo(xLine, yBit);
    canvas.LineTo(xTick, yBit);

    const std::string dimension =
        input.unitSystem == Imperial
            ? zal::Format("Neutral\nPoint =\n%i ft\nFrom Bit", input.neutralFeetFromBit)
            : zal::Format(
                  "Neutral\nPoint =\n%i m\nFrom Bit",
                  static_cast<std::int32_t>(input.neutralFeetFromBit * FT_TO_IN * IN_TO_M + 0.5));
    const int textTop = y1 + (y2 - y1 - page.Height(kDimensionTextHeight)) / 2;
    canvas.DrawText(dimension, CanvasRect{c.left, textTop, xTick, y2}, kTextCenter);
}

ReportStringInput MakeReportStringInput(const CZalJob& job, std::int32_t unitSystem) {
    const CDrillString& string = job.GetDrillString();
    const CPlacementEngine& engine = job.GetPlacementEngine();
    ReportStringInput in;
    const int n = string.GetSectionCount();
    for (int i = 0; i < n; ++i) {
        ReportStringSection section;
        section.quantity = string.GetSectionQuantity(i);
        section.bodyOD = string.GetSectionOD(i, false);
        section.length = string.GetSectionLength(i);
        section.lengthFromBit = string.GetLengthFromBit(i);
        section.label = string.GetSectionLabel(i);
        section.name = string.GetSectionName(i, unitSystem == Imperial ? Imperial : Metric);
        in.sections.push_back(std::move(section));
    }
    in.hasBit = string.HasBit();
    in.largestOD = string.GetLargestOD(false);
    in.smallestOD = string.GetSmallestOD(false);
    // The guard keeps an empty string from asking for section -1.
    in.lastConnectionOD = n > 0 ? string.GetSectionOD(n - 1, true) : 0.0;
    in.topOfJewellery = engine.GetTopOfJewellery().sectionIndex;
    in.neutralFeetFromBit = engine.GetNeutralPoint().feetFromBit;
    in.jarRangeTop = job.jarRangeTop;
    in.jarRangeBottom = job.jarRangeBottom;
    if (const JarRecord* jar = engine.GetChosenJar()) {
        in.jarDisplayName = jar->displayName;
    }
    in.unitSystem = unitSystem;
    return in;
}
