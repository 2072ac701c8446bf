/*
 * Checks the window that draws the drill string: its caption and flags, its position beside the
 * owner and the mode its repaints use. The fixture fills in the chosen jar, the neutral point and
 * the jar range by hand, so the pictures do not depend on a placement calculation. The mode is
 * read from the picture itself, by looking for the colours of the marks and of the watermark.
 */
#include "ui/AssemblyDiagramDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "analysis/PlacementEngine.h"
#include "app/FakeSettingsStore.h"
#include "app/JobFixture.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "data/JarCatalogue.h"

namespace {

// One matching pixel is enough. The mask drops the alpha byte, and the match is exact, so a
// blended edge pixel does not count.
bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
                return true;
            }
        }
    }
    return false;
}

// The two yellows differ in their green part, 255 against 230, so a comparison with a tolerance
// could confuse them.
const QRgb kJarYellow = qRgb(255, 255, 0);
const QRgb kNeutralGreen = qRgb(64, 255, 64);
const QRgb kWatermarkYellow = qRgb(255, 230, 0);

class AssemblyDiagramDlgTest : public testing::Test {
  protected:
    AssemblyDiagramDlgTest() : job(settings, prompts) {
        job.Initialise();
        CDrillString& string = job.GetDrillString();
        zaltest::AddPipe(string, DrillPipe, 100, "5\"", 5.0, 19.5, 6.5, "Drill Pipe");
        zaltest::AddPipe(string, DrillCollar, 20, "6 1/2\"", 6.5, 91.0, 6.5, "Drill Collar");
        jar.outsideDiameter = 6.25;
        CPlacementEngine& engine = job.GetPlacementEngine();
        // The engine is given a pointer to the fixture's own jar, which has to outlive the
        // drawing.
        engine.Result().chosenJar = &jar;
        // In each of the three marks the first number is 30 times the second: 450 and 15, 60 and
        // 2, 240 and 8. Keep them in step when changing one.
        engine.Result().neutralPoint = {450, 15, DrillCollar, 1};
        job.jarRangeBottom = {60, 2, DrillCollar, 1};
        job.jarRangeTop = {240, 8, DrillCollar, 1};
    }
    QImage Picture(CAssemblyDiagramDlg& diagram) {
        // Pending resize and paint events are handled first, so the grab sees the current layout.
        QApplication::processEvents();
        return diagram.grab().toImage();
    }

    // The order of these members matters: job is constructed from settings and prompts, so both
    // must be declared before it.
    FakeSettingsStore settings;
    RecordingPrompts prompts;
    CZalJob job;
    JarRecord jar;
};

TEST_F(AssemblyDiagramDlgTest, WindowHasItsCaptionAndNoCloseBox) {
    CAssemblyDiagramDlg diagram(job);
    EXPECT_EQ(diagram.windowTitle(), QStringLiteral("Z.A.L.  Drilling Assembly"));
    EXPECT_TRUE(diagram.isWindow());
    EXPECT_FALSE(diagram.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(diagram.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(diagram.isVisible()) << "shown by its owner";
    EXPECT_FALSE(diagram.ShowsPlacement());
    // 128 by 209 dialog units: taller than wide.
    EXPECT_GT(diagram.height(), diagram.width());
}

TEST_F(AssemblyDiagramDlgTest, PlacesItselfLeftOfItsOwner) {
    CAssemblyDiagramDlg diagram(job);
    diagram.PlaceBeside(QRect(400, 100, 600, 450));
    // QRect::right() is left + width - 1, so adding 1 gives the first column past the window,
    // which is the owner's left edge.
    EXPECT_EQ(diagram.frameGeometry().right() + 1, 400);
    EXPECT_EQ(diagram.frameGeometry().top(), 100);
    EXPECT_EQ(diagram.frameGeometry().height(), 450);
}

TEST_F(AssemblyDiagramDlgTest, RepaintsAndResizesRepeatTheLastMode) {
    CAssemblyDiagramDlg diagram(job);
    diagram.resize(200, 600);
    diagram.show();
    diagram.Redraw(true);
    QImage image = Picture(diagram);
    EXPECT_TRUE(HasColour(image, kJarYellow));
    EXPECT_TRUE(HasColour(image, kNeutralGreen));
    EXPECT_FALSE(HasColour(image, kWatermarkYellow));

    // Redraw is not called again here, so marks that survive the resize show that the window
    // remembers its mode.
    diagram.resize(260, 500);
    image = Picture(diagram);
    EXPECT_TRUE(diagram.ShowsPlacement());
    // The sizes agree at a device pixel ratio of 1; grab() scales its picture with that ratio.
    EXPECT_EQ(image.size(), QSize(260, 500));
    EXPECT_TRUE(HasColour(image, kJarYellow)) << "the marks stay after a resize";

    diagram.Redraw(false);
    // A plain repaint after Redraw(false) must keep the new mode and not bring the marks back.
    diagram.update();
    image = Picture(diagram);
    EXPECT_FALSE(HasColour(image, kJarYellow));
    EXPECT_TRUE(HasColour(image, kWatermarkYellow));
}

}  // namespace
