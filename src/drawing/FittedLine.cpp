/*
 * Makes one line of text fit a width by shrinking its font and, at the smallest size, cutting its
 * end. DrawFittedLine draws directly when the text fits its box and otherwise goes through
 * FitLine, which calls ElideEnd last. Measuring leaves its font selected on the canvas, and
 * ElideEnd relies on that.
 */
#include "drawing/FittedLine.h"

#include <algorithm>
#include <cmath>

#include "drawing/TextLines.h"

namespace {

constexpr int kFittedInsetPerInch = 32;  // 1/32 in

}  // namespace

CanvasFont ScaledFont(const CanvasFont& font, double share) {
    CanvasFont scaled = font;
    scaled.pixelHeight = std::max(1, static_cast<int>(font.pixelHeight * share));
    return scaled;
}

int ShrinkStepCount() {
    // The quotient is about 6 in floating point, so it is rounded, not truncated; step 0 makes it
    // 7 steps.
    return static_cast<int>(std::lround((1.0 - kSmallestTextShare) / kTextShrinkStep)) + 1;
}

double ShrinkShare(int step) {
    return 1.0 - kTextShrinkStep * step;
}

int MeasureWidth(Canvas& canvas, const CanvasFont& font, std::string_view text) {
    canvas.SetFont(font);
    return canvas.DrawText(text, CanvasRect{}, kTextMeasureOnly).Width();
}

std::string ElideEnd(Canvas& canvas, std::string_view text, int width) {
    auto fits = [&](std::size_t count) {
        std::string candidate(text.substr(0, count));
        candidate += kEllipsis;
        return canvas.DrawText(candidate, CanvasRect{}, kTextMeasureOnly).Width() <= width;
    };
    // Assumed, not measured: the ellipsis alone is returned even if it is wider than the width.
    std::size_t low = 0;  // fits
    std::size_t high = text.size();
    while (low < high) {
        // Rounded up so that low = 3, high = 4 tests 4; rounding down would repeat 3 forever once
        // it fits.
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    std::string kept(text.substr(0, low));
    while (!kept.empty() && kept.back() == ' ') {
        kept.pop_back();
    }
    return kept + std::string(kEllipsis);
}

FittedLine FitLine(Canvas& canvas, const CanvasFont& font, std::string_view text, int width) {
    const std::string line = JoinToSingleLine(text);
    FittedLine fitted{font, std::string(text), true};
    for (int step = 0; step < ShrinkStepCount(); ++step) {
        fitted.font = ScaledFont(font, ShrinkShare(step));
        if (MeasureWidth(canvas, fitted.font, line) <= width) {
            fitted.fitted = step == 0;
            if (step == 0) {
                canvas.SetFont(font);
                fitted.font = font;
            }
            return fitted;
        }
    }
    fitted.fitted = false;
    fitted.text = ElideEnd(canvas, line, width);
    return fitted;
}

void DrawFittedLine(Canvas& canvas, const CanvasFont& font, std::string_view text,
                    const CanvasRect& box, unsigned modes) {
    if (MeasureWidth(canvas, font, JoinToSingleLine(text)) <= box.Width()) {
        canvas.DrawText(text, box, modes);
        return;
    }
    // A text that has to give way keeps clear of the box's edges as well.
    const int inset = canvas.DotsPerInchX() / kFittedInsetPerInch;
    // At 96 dots per inch the inset is 3, so a box 100 wide leaves 94; the minimum of 1 covers
    // boxes narrower than both insets.
    const FittedLine line = FitLine(canvas, font, text, std::max(1, box.Width() - 2 * inset));
    canvas.SetFont(line.font);
    canvas.DrawText(line.text, box, modes);
    canvas.SetFont(font);
}
