#pragma once

#include "output/Canvas.h"

// The printer's resolution and the content rectangle of a printed page, with the two ways the
// reports turn inches into device units.
struct ReportPage {
    int dx = 0;  // dots per inch
    int dy = 0;
    CanvasRect content;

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
