#pragma once

#include "drawing/Canvas.h"

// The printer's resolution and the content rectangle of a printed page, with the two ways the
// reports turn inches into device units.
struct ReportPage {
    static constexpr int kBold = 700;
    static constexpr int kRegular = 400;
    // The frame of a report and the rules inside it.
    static constexpr CanvasPen kHeavyPen{10, kBlack};
    static constexpr CanvasPen kLightPen{5, kBlack};

    int dx = 0;  // dots per inch
    int dy = 0;
    CanvasRect content;

    // The canvas's page with the content rectangle that a report's layout gives it.
    using ContentLayout = CanvasRect (*)(int dx, int dy, CanvasSize printable, CanvasPoint offset);
    static ReportPage Of(const Canvas& canvas, ContentLayout layout) {
        ReportPage page;
        page.dx = canvas.DotsPerInchX();
        page.dy = canvas.DotsPerInchY();
        page.content = layout(page.dx, page.dy, canvas.PrintableSize(), canvas.PrintableOffset());
        return page;
    }

    // The reports' face, Arial, of a height in inches.
    CanvasFont Font(double inches, int weight, bool italic) const {
        CanvasFont font;
        font.face = "Arial";
        font.pixelHeight = Height(inches);
        font.weight = weight;
        font.italic = italic;
        return font;
    }

    // x + d in: the distance truncated, then added.
    int Across(int x, double inches) const { return x + static_cast<int>(inches * dx); }
    // x + d in: the sum truncated.
    int AcrossSum(int x, double inches) const { return static_cast<int>(x + inches * dx); }
    // y + d in: the sum truncated.
    int Down(int y, double inches) const { return static_cast<int>(y + inches * dy); }
    // A distance in device units, truncated.
    int Width(double inches) const { return static_cast<int>(inches * dx); }
    int Height(double inches) const { return static_cast<int>(inches * dy); }
};
