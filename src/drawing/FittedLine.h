#pragma once

#include <string>
#include <string_view>

#include "drawing/Canvas.h"

// The smallest share of its own size that a report text is shrunk to, and the steps on the way.
inline constexpr double kSmallestTextShare = 0.70;
inline constexpr double kTextShrinkStep = 0.05;

// The end of a text that had to be shortened.
inline constexpr std::string_view kEllipsis = "...";

// The font of the given size share: the pixel height scaled and truncated, at least 1.
CanvasFont ScaledFont(const CanvasFont& font, double share);

// The shares tried in turn when a text does not fit: 1, 0.95, ... down to kSmallestTextShare.
int ShrinkStepCount();
double ShrinkShare(int step);

// The widest line of the text in the font, as the canvas measures it.
int MeasureWidth(Canvas& canvas, const CanvasFont& font, std::string_view text);

// One line for a box of the given width: the text in its font when it fits; otherwise the
// font shrunk step by step down to kSmallestTextShare until the text fits; at that size a text
// still too wide keeps its start and ends with "...". Leaves the chosen font selected.
struct FittedLine {
    CanvasFont font;
    std::string text;
    bool fitted = true;  // the text fits as it is, in its own font
};
FittedLine FitLine(Canvas& canvas, const CanvasFont& font, std::string_view text, int width);

// The longest start of the text that, followed by "...", is at most width wide in the font
// selected; "..." alone when nothing of the text fits.
std::string ElideEnd(Canvas& canvas, std::string_view text, int width);

// One line drawn in its box: where it fits exactly as given, otherwise shrunk or shortened at
// its end (FitLine). The given font is selected afterwards.
void DrawFittedLine(Canvas& canvas, const CanvasFont& font, std::string_view text,
                    const CanvasRect& box, unsigned modes);
