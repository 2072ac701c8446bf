#include "ui/WellPathDlg.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "app/FakeSettingsStore.h"
#include "app/JobFixture.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "persist/AssemblyFile.h"
#include "ui/RecordingHelpViewer.h"
#include "ui/SurveyPreviewDlg.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSurveys = fs::path(ZAL_TEST_DATA_DIR) / "surveys";

// The horizontal example as the results page has it: loaded from a copy of its job file,
// analysed.
class WellPathDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da", folder / "job.da");
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        ASSERT_TRUE(job.LoadAssemblyFile(folder / "job.da").IsOk());
        job.assemblyFileName = (folder / "job.da").string();
        ASSERT_TRUE(job.RunAnalysis());
    }

    std::unique_ptr<CWellPathDlg> Open() {
        auto dlg = std::make_unique<CWellPathDlg>(
            job, help,
            JarRange{static_cast<double>(job.jarRangeBottom.feetFromBit),
                     static_cast<double>(job.jarRangeTop.feetFromBit)},
            nullptr);
        dlg->SetPreviewConfirm([this](CSurveyPreviewDlg& preview) {
            previewStatus = preview.StatusLabel()->text().toStdString();
            return preview.CanAccept();
        });
        return dlg;
    }

    zaltest::TempFolder folder{"well-path-dlg"};
    FakeSettingsStore store;
    RecordingPrompts prompts;
    CZalJob job{store, prompts};
    RecordingHelpViewer help;
    std::string previewStatus;
};

TEST_F(WellPathDlgTest, ImportsASurveyAfterThePreviewAndPlotsTheModel) {
    const std::unique_ptr<CWellPathDlg> dlg = Open();
    EXPECT_FALSE(dlg->findChild<QPushButton*>("saveWellFileButton")->isEnabled());
    prompts.openPaths.push_back(kSurveys / "horizontal-dogleg.xml");
    ASSERT_TRUE(dlg->ImportSurvey());
    EXPECT_NE(previewStatus.find("32 stations from 0.0 to 9959.0 ft"), std::string::npos)
        << previewStatus;
    ASSERT_NE(dlg->Study(), nullptr);
    EXPECT_TRUE(prompts.boxes.empty());

    QTabWidget* tabs = dlg->Tabs();
    ASSERT_EQ(tabs->count(), 4);
    const auto* force = dynamic_cast<QChartView*>(tabs->widget(0));
    ASSERT_NE(force, nullptr);
    // Five operations, the two buckling limits and the two marks of the jar range.
    EXPECT_EQ(force->chart()->series().size(), 9);
    EXPECT_EQ(tabs->tabText(3), "Plan view");
    const std::string summary = dlg->SummaryLabel()->text().toStdString();
    // The operations by the names of the charts' legends, not by their keys in the JSON output.
    EXPECT_EQ(summary.rfind("Picking up: hookload ", 0), 0u) << summary;
    EXPECT_NE(summary.find("Sliding: hookload"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("pickUp"), std::string::npos) << summary;

    // A bad friction factor is refused in a box and keeps the last results.
    dlg->findChild<QLineEdit*>("openFrictionEdit")->setText("high");
    dlg->findChild<QPushButton*>("recalculateButton")->click();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(dlg->Study(), nullptr);
}

TEST_F(WellPathDlgTest, SavesTheWellFileBesideTheJobAndReadsItWhenOpened) {
    {
        const std::unique_ptr<CWellPathDlg> dlg = Open();
        prompts.openPaths.push_back(kSurveys / "horizontal-dogleg.csv");
        ASSERT_TRUE(dlg->ImportSurvey());
        dlg->findChild<QLineEdit*>("shoeEdit")->setText("2500");
        dlg->findChild<QPushButton*>("recalculateButton")->click();
        dlg->findChild<QPushButton*>("saveWellFileButton")->click();
    }
    ASSERT_TRUE(fs::exists(folder / "job.well.json"));
    const std::unique_ptr<CWellPathDlg> again = Open();
    ASSERT_TRUE(again->Setup());
    EXPECT_EQ(again->Setup()->shoeDepth.value_or(0), 2500);
    EXPECT_EQ(again->findChild<QLineEdit*>("shoeEdit")->text(), "2500");
    EXPECT_NE(again->Study(), nullptr);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(WellPathDlgTest, PreviewRefusesUntilTheColumnsAreNamed) {
    zaltest::WriteBytes(folder / "odd.csv", "Depth A,Depth B,Angle,Bearing\n9,0,0,0\n9,100,5,45\n");
    CSurveyPreviewDlg preview("odd.csv", zaltest::ReadBytes(folder / "odd.csv"), false, nullptr);
    EXPECT_FALSE(preview.CanAccept());
    EXPECT_NE(preview.StatusLabel()->text().toStdString().find("the header names no"),
              std::string::npos);
    preview.ColumnBox(0)->setCurrentIndex(preview.ColumnBox(0)->findText("depth b"));
    preview.ColumnBox(1)->setCurrentIndex(preview.ColumnBox(1)->findText("angle"));
    preview.ColumnBox(2)->setCurrentIndex(preview.ColumnBox(2)->findText("bearing"));
    ASSERT_TRUE(preview.CanAccept()) << preview.StatusLabel()->text().toStdString();
    preview.DepthUnitBox()->setCurrentIndex(2);  // metres
    EXPECT_NEAR(preview.Result().stations[1].md, 100 / 0.3048, 1e-9);

    // A refused survey leaves the window as it was.
    const std::unique_ptr<CWellPathDlg> dlg = Open();
    EXPECT_FALSE(dlg->ImportSurveyFrom(folder / "odd.csv"));
    EXPECT_FALSE(dlg->Setup());
}

TEST_F(WellPathDlgTest, HelpOpensTheWindowsTopicAndCloseClosesIt) {
    const std::unique_ptr<CWellPathDlg> dlg = Open();
    dlg->show();
    auto* buttons = dlg->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* helpButton = buttons->button(QDialogButtonBox::Help);
    QPushButton* closeButton = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(helpButton, nullptr);
    ASSERT_NE(closeButton, nullptr);
    helpButton->click();
    ASSERT_EQ(help.topics, std::vector<std::string>{"zalwellpath.htm"});
    EXPECT_EQ(help.paths[0], fs::path(ZAL_SOURCE_DIR) / "install" / "Help" / "zalwellpath.htm");
    EXPECT_TRUE(dlg->isVisible());
    closeButton->click();
    EXPECT_FALSE(dlg->isVisible());
}

}  // namespace
