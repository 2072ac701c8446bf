/*
 * Draws through PainterCanvas on a white image and checks the result by counting dark pixels, or
 * by the size that DrawText returns. Surface ties image, painter and canvas together; a test draws
 * on its canvas and then calls Done, which ends the painting before the pixels are read. The tests
 * that only measure text do not need Done.
 */
#include "platform/PainterCanvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kPrinterDpi = 1200;

// Splits grey values in the middle, so the softened edges of lines and letters count as either ink
// or paper.
bool IsDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Members are initialised in the order of their declaration, so image has to stay before painter
// and painter before canvas. The comma expression fills the image with white before the painter
// opens it; otherwise its pixels would be undefined.
struct Surface {
    explicit Surface(int size, int dpi = kPrinterDpi)
        : image(size, size, QImage::Format_RGB32),
          painter((image.fill(Qt::white), &image)),
          canvas(&painter, dpi, dpi, CanvasSize{size, size}, CanvasPoint{}) {}
    QImage Done() {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
    PainterCanvas canvas;
};

TEST(PainterCanvas, HatchStaysVisibleAtPrinterResolution) {
    Surface s(800);
    s.canvas.SetBrush(CanvasBrush{BrushStyle::Hatch45, kBlack});
    s.canvas.SetPen(CanvasPen{5, kBlack});
    s.canvas.Rectangle(CanvasRect{0, 0, 800, 800});
    const QImage image = s.Done();

    // Along one row: separate lines, 1/12 in apart, not a solid grey.
    const int y = 400;
    int runs = 0;
    int darkPixels = 0;
    for (int x = 10; x < 790; ++x) {
        darkPixels += IsDark(image, x, y) ? 1 : 0;
        // A run starts where a dark pixel follows a light one, so this counts lines whatever their
        // width.
        runs += IsDark(image, x, y) && !IsDark(image, x - 1, y) ? 1 : 0;
    }
    EXPECT_EQ(s.canvas.HatchSpacing(), kPrinterDpi / 12);
    EXPECT_NEAR(runs, 780 / (kPrinterDpi / 12), 1);
    // Each line must average more than 1200 / 96 - 2 = 10 dark pixels across, while all together
    // stay under 260 of the 780.
    EXPECT_GT(darkPixels, runs * (kPrinterDpi / 96 - 2));
    EXPECT_LT(darkPixels, 780 / 3);

    // The lines rise from left to right: 40 pixels up, the line is 40 pixels further right.
    int x = 10;
    while (!IsDark(image, x, y) || IsDark(image, x + 1, y)) {
        ++x;  // the right edge of a line
    }
    EXPECT_TRUE(IsDark(image, x + 40, y - 40));
    EXPECT_FALSE(IsDark(image, x - 40, y - 40)) << "a falling hatch";
}

TEST(PainterCanvas, ArialHasArialsMetrics) {
    QFont arial(QStringLiteral("Arial"));
    EXPECT_EQ(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"))
        << "fonts-liberation2 maps Arial to Liberation Sans";
    Surface s(100);
    CanvasFont font;
    font.pixelHeight = 1000;
    s.canvas.SetFont(font);
    // Arial's advance widths of H, A, L, C, Y and N: 8308 of 2048 units per em.
    const CanvasRect size = s.canvas.DrawText("HALCYN", CanvasRect{}, kTextMeasureOnly);
    // 8308 * 1000 / 2048 is about 4056.6 pixels; the 8 pixels leave room for rounding.
    EXPECT_NEAR(size.Width(), 8308.0 * 1000 / 2048, 8.0);
    // Two lines: twice the line height, the widest line.
    const CanvasRect two = s.canvas.DrawText("HALCYN\r\nH", CanvasRect{}, kTextMeasureOnly);
    EXPECT_EQ(two.Height(), 2 * size.Height());
    EXPECT_EQ(two.Width(), size.Width());
}

TEST(PainterCanvas, PathEllipsisShortensTheMiddle) {
    Surface s(2000, 96);
    s.canvas.SetFont(CanvasFont{"Arial", 20, 400, false, false, 0});
    const std::string path = "/home/driller/a/very/long/folder/of/many/well/jobs/north/pad-7.da";
    const CanvasRect whole = s.canvas.DrawText(path, CanvasRect{}, kTextMeasureOnly);
    const CanvasRect box{0, 0, whole.Width() / 2, 30};
    const CanvasRect taken =
        s.canvas.DrawText(path, box, kTextPathEllipsis | kTextVCenter | kTextMeasureOnly);
    EXPECT_LE(taken.Width(), box.Width());
    // The lower bound rules out a result that fits merely because nearly all of the path was
    // dropped.
    EXPECT_GT(taken.Width(), box.Width() / 2);
}

TEST(PainterCanvas, ArcRunsCounterClockwise) {
    Surface s(200, 96);
    s.canvas.SetPen(CanvasPen{3, kBlack});
    // From nine o'clock counter-clockwise to three o'clock: the lower half of the circle.
    s.canvas.Arc(CanvasRect{20, 20, 180, 180}, CanvasPoint{0, 100}, CanvasPoint{200, 100});
    const QImage image = s.Done();
    // The circle has its centre at (100, 100) and a radius of 80, so its lowest point is near y =
    // 180 and its highest near y = 20. Two rows are tried because the pen's edge may fall on
    // either.
    EXPECT_TRUE(IsDark(image, 100, 179) || IsDark(image, 100, 178));
    EXPECT_FALSE(IsDark(image, 100, 20) || IsDark(image, 100, 21));
}

TEST(PainterCanvas, TurnedTextRunsUpwardsFromItsPoint) {
    Surface s(300, 96);
    CanvasFont font{"Arial", 40, 700, false, false, 900};
    s.canvas.SetFont(font);
    s.canvas.SetBackgroundTransparent(true);
    s.canvas.TextOut(100, 250, "HALCYN");
    const QImage image = s.Done();
    int above = 0;
    int below = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            if (IsDark(image, x, y)) {
                (y < 250 && x >= 100 && x < 150 ? above : below) += 1;
            }
        }
    }
    EXPECT_GT(above, 200);
    EXPECT_EQ(below, 0);
}

}  // namespace
