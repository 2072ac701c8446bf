/*
 * Tests the activity report dialog on a real job with fake settings, prompts and printers. The
 * dialog first shows the log its opener passes in SetLogText; a click on a unit button changes the
 * job's units, stores them and puts the engine's log for these units in its place. The fixture
 * writes both logs into the engine's result, so no analysis has to run. Printing is seen through
 * CountingPrinters, which also shows that Escape and the close box print instead of closing.
 */
#include "ui/ActivityReportDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/PlacementEngine.h"
#include "app/FakeSettingsStore.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "drawing/PrinterSource.h"
#include "drawing/RecordingCanvas.h"

namespace {

// The print dialog, cancelled or giving a recording canvas; counts how often it was asked.
class CountingPrinters : public PrinterSource {
  public:
    std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) override {
        ++asked;
        lastOrientation = orientation;
        // Each request gets a canvas of its own, handed over to the dialog, so the test keeps just
        // the count and the orientation.
        auto canvas = std::make_unique<RecordingCanvas>(1200, CanvasSize{10200, 13200});
        return canvas;
    }
    int asked = 0;
    // Starts as Landscape so that the Portrait seen later can only come from the dialog.
    PageOrientation lastOrientation = PageOrientation::Landscape;
};

class ActivityReportDlgTest : public testing::Test {
  protected:
    ActivityReportDlgTest() : job(settings, prompts) {
        job.Initialise();
        settings.Open();
        // The two logs differ in their numbers (6.50 in times 25.4 is 165.1 mm), so a test can
        // tell which one is shown.
        job.GetPlacementEngine().Result().logImperial = "Searching for 6.50\" Jar.\r\n";
        job.GetPlacementEngine().Result().logMetric = "Searching for 165.1mm Jar.\r\n";
    }
    // Settings and prompts stand before the job, which is constructed with them and must be
    // destroyed first.
    FakeSettingsStore settings;
    RecordingPrompts prompts;
    CZalJob job;
    CountingPrinters printers;
};

TEST_F(ActivityReportDlgTest, ShowsTheLogOnWhiteWithTheJobsUnits) {
    // Set before the dialog is made, which takes its checked button from the job.
    job.units = Metric;
    CActivityReportDlg dialog(job, printers);
    dialog.SetLogText("the opener's log\r\nsecond line\r\n");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ZAL Activity Report"));
    // The edit shows plain line feeds where the log has CR LF.
    EXPECT_EQ(dialog.LogEdit()->toPlainText(), QStringLiteral("the opener's log\nsecond line\n"));
    EXPECT_TRUE(dialog.LogEdit()->isReadOnly());
    EXPECT_EQ(dialog.LogEdit()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(dialog.MetricButton()->isChecked());
    EXPECT_FALSE(dialog.ImperialButton()->isChecked());
    EXPECT_EQ(dialog.GetUnitSystem(), Metric);
    EXPECT_EQ(dialog.MetricButton()->text(), QStringLiteral("&Metric"));
    EXPECT_EQ(dialog.ImperialButton()->text(), QStringLiteral("Im&perial"));
}

TEST_F(ActivityReportDlgTest, TakesTheOpenersLogBox) {
    // Made without a parent; the dialog becomes its parent and so deletes it, and the test must
    // not.
    auto* box = new QPlainTextEdit;
    CActivityReportDlg dialog(job, printers, nullptr, box);
    dialog.SetLogText("log\r\n");
    dialog.show();
    EXPECT_EQ(dialog.LogEdit(), box);
    EXPECT_EQ(box->parent(), &dialog);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->toPlainText(), QStringLiteral("log\n"));
}

TEST_F(ActivityReportDlgTest, SwitchingUnitsChangesTheJobAndTheLog) {
    CActivityReportDlg dialog(job, printers);
    dialog.SetLogText("old\r\n");
    dialog.show();
    dialog.MetricButton()->click();
    EXPECT_EQ(job.units, Metric);
    // Metric is stored as 0.
    EXPECT_EQ(settings.Int("Units"), 0) << "stored in the settings";
    // The opener's text is gone, and LogText keeps the CR LF that the edit drops.
    EXPECT_EQ(dialog.LogText(), "Searching for 165.1mm Jar.\r\n");
    EXPECT_EQ(dialog.LogEdit()->toPlainText(), QStringLiteral("Searching for 165.1mm Jar.\n"));
    dialog.ImperialButton()->click();
    EXPECT_EQ(job.units, Imperial);
    EXPECT_EQ(dialog.LogText(), "Searching for 6.50\" Jar.\r\n");
    EXPECT_TRUE(dialog.ImperialButton()->isChecked());
}

TEST_F(ActivityReportDlgTest, PrintEscapeAndCloseBoxPrintAndOnlyOkCloses) {
    CActivityReportDlg dialog(job, printers);
    dialog.SetLogText("log\r\n");
    dialog.show();

    dialog.PrintButton()->click();
    EXPECT_EQ(printers.asked, 1);
    EXPECT_EQ(printers.lastOrientation, PageOrientation::Portrait);

    // Escape would normally reject a dialog; here it asks for the printer a second time and the
    // dialog stays.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(printers.asked, 2);
    EXPECT_TRUE(dialog.isVisible());

    // The close is refused and prints as well, so OK is the one way out, and it leaves the count
    // at 3.
    dialog.close();
    EXPECT_EQ(printers.asked, 3);
    EXPECT_TRUE(dialog.isVisible());

    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(printers.asked, 3);
}

}  // namespace
