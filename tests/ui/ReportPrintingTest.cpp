/*
 * Runs the report printing flow against a scripted print dialog and recorded message boxes, and
 * checks which questions are asked before anything is printed. The job is built over the fixture's
 * settings and prompts, so the boxes and save requests of a run can be read back from prompts.
 * ScriptedPrinters plays the last step: it counts the requests and hands out a recording canvas
 * or, when told to cancel, none. What is drawn on the page is not checked here.
 */
#include "ui/ReportPrinting.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/FakeSettingsStore.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "drawing/PrinterSource.h"
#include "drawing/RecordingCanvas.h"

namespace {

constexpr int kDpi = 1200;
// At 1200 dots per inch this is 13200 / 1200 = 11 in by 10200 / 1200 = 8.5 in.
constexpr CanvasSize kLandscape{13200, 10200};

// The print dialog: a canvas to record the page, or none when cancelled.
class ScriptedPrinters : public PrinterSource {
  public:
    std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) override {
        ++asked;
        lastOrientation = orientation;
        // The request is counted and its orientation kept before this test, so a cancelled dialog
        // still shows up in asked.
        if (cancel) {
            return nullptr;
        }
        auto canvas = std::make_unique<RecordingCanvas>(kDpi, kLandscape);
        printed = canvas.get();
        return canvas;
    }
    bool cancel = false;
    int asked = 0;
    PageOrientation lastOrientation = PageOrientation::Portrait;
    RecordingCanvas* printed = nullptr;  // valid only while the report prints
};

class PrintAnalysisReportFlow : public testing::Test {
  protected:
    PrintAnalysisReportFlow() : job(settings, prompts) { job.Initialise(); }
    FakeSettingsStore settings;
    RecordingPrompts prompts;
    // Must stay declared after settings and prompts: members are constructed in order of
    // declaration, and the job is built from both.
    CZalJob job;
    ScriptedPrinters printers;
};

TEST_F(PrintAnalysisReportFlow, NoPlacementGivesTheNoticeOnly) {
    job.SetModified(true);
    // The job is modified, yet exactly one box is expected: a missing placement ends the flow
    // before the save question and the print dialog.
    PrintAnalysisReport(job, printers, Imperial, false, "");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Notice");
    EXPECT_EQ(prompts.boxes[0].text, "No Placement Found!");
    EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(printers.asked, 0);
}

TEST_F(PrintAnalysisReportFlow, SaveQuestionComesFirstAndPrintingGoesOn) {
    struct Case {
        MessageAnswer answer;
        int saveDialogs;
    };
    for (const Case c : {Case{MessageAnswer::No, 0}, Case{MessageAnswer::Yes, 1}}) {
        // The recorder keeps adding to its lists, so each round starts them empty. The print
        // requests are compared with the count before the call instead: 0 to 1, then 1 to 2.
        prompts.boxes.clear();
        prompts.saveRequests.clear();
        prompts.answers = {c.answer};
        job.SetModified(true);
        const int asked = printers.asked;
        PrintAnalysisReport(job, printers, Imperial, true, "listing\r\n");
        ASSERT_FALSE(prompts.boxes.empty());
        EXPECT_EQ(prompts.boxes[0].title, "ZAL Question");
        EXPECT_EQ(prompts.boxes[0].text,
                  "This Assembly has not been saved.\r\nWould you like to save it now?");
        EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Question);
        // The save dialog was cancelled (no scripted path): still modified, still printed.
        EXPECT_EQ(static_cast<int>(prompts.saveRequests.size()), c.saveDialogs);
        EXPECT_TRUE(job.IsModified());
        EXPECT_EQ(printers.asked, asked + 1);
        EXPECT_EQ(printers.lastOrientation, PageOrientation::Landscape);
    }
}

TEST_F(PrintAnalysisReportFlow, UnmodifiedJobGoesStraightToThePrintDialog) {
    printers.cancel = true;
    PrintAnalysisReport(job, printers, Imperial, true, "listing\r\n");
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(printers.asked, 1);
}

}  // namespace
