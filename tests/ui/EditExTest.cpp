/*
 * Shows a read-only CEditEx with far more lines than fit and checks both the colours it reports
 * and the pixels it draws. Look grabs the viewport and reduces it to a Seen, which the test
 * examines at the top of the text, at its end and after a change of colour.
 */
#include "ui/EditEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

namespace {

// The colours found in the box's text area, as the user would see them.
struct Seen {
    bool allBackground = true;  // outside the text
    int darkPixels = 0;         // text
};

Seen Look(CEditEx& box, const QColor& background) {
    const QImage image = box.viewport()->grab().toImage();
    Seen seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Dark pixels count as text wherever they lie, the margin included; a lighter pixel in
            // the last four columns must match the background exactly.
            if (pixel.lightness() < 100) {
                ++seen.darkPixels;
            } else if (x >= image.width() - 4 && pixel != background) {
                // The right margin holds no text: it shows the background alone.
                seen.allBackground = false;
            }
        }
    }
    return seen;
}

TEST(EditEx, AReadOnlyBoxShowsWindowTextOnTheColourSet) {
    CEditEx box;
    box.setReadOnly(true);
    box.resize(300, 120);
    QString lines;
    for (int i = 1; i <= 60; ++i) {
        lines += QStringLiteral("Section %1 - 30 joints of drill pipe\n").arg(i);
    }
    box.setPlainText(lines);
    box.show();

    // The return value is the colour in force before the call: the palette's Base first, then the
    // white that the first call set.
    const QColor first = box.SetBackColor(QColor(255, 255, 255));
    EXPECT_EQ(first, QApplication::palette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(box.SetBackColor(QColor(255, 255, 255)), QColor(255, 255, 255));
    EXPECT_EQ(box.BackBrush().color(), QColor(255, 255, 255));
    EXPECT_EQ(box.TextColor(), QApplication::palette().color(QPalette::Active, QPalette::Text));

    Seen seen = Look(box, Qt::white);
    EXPECT_TRUE(seen.allBackground);
    EXPECT_GT(seen.darkPixels, 0);
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    seen = Look(box, Qt::white);
    EXPECT_TRUE(seen.allBackground);
    EXPECT_GT(seen.darkPixels, 0);

    box.SetBackColor(QColor(255, 255, 200));
    EXPECT_TRUE(Look(box, QColor(255, 255, 200)).allBackground);
}

}  // namespace
