/*
 * Drives the Trip tab inside a real well path window and checks where its choices end up: in the
 * window's setup, the job's well and the series on the broomstick chart. The fixture leaves an
 * analysed job with a survey and a shoe, which the tab needs before it has a study. Files to
 * import are queued in prompts.openPaths before the call that asks for one, callbacks answer the
 * previews, and refusals are read back from prompts.boxes. The last test needs no window and
 * checks the averaging of two fitted factors.
 */
#include "ui/TripTab.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "app/FakeSettingsStore.h"
#include "app/JobFixture.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "ui/RecordingHelpViewer.h"
#include "ui/SurveyPreviewDlg.h"
#include "ui/WellPathDlg.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(ZAL_TEST_DATA_DIR);

// The horizontal example in the well path window with its survey and shoe; the Trip tab's
// measured data comes through the recorded prompts.
class TripTabTest : public ::testing::Test {
  protected:
    // The order matters: the window is built on an analysed job, the survey's preview callback is
    // set before the import that calls it, and the shoe counts only once Recalculate is clicked.
    // The tab's own callback accepts what it is shown and keeps the text for the tests to read.
    void SetUp() override {
        fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da", folder / "job.da");
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        ASSERT_TRUE(job.LoadAssemblyFile(folder / "job.da").IsOk());
        ASSERT_TRUE(job.RunAnalysis());
        dlg = std::make_unique<CWellPathDlg>(job, help, std::nullopt, nullptr);
        dlg->SetPreviewConfirm([](CSurveyPreviewDlg& preview) { return preview.CanAccept(); });
        prompts.openPaths.push_back(kData / "surveys" / "horizontal-dogleg.csv");
        ASSERT_TRUE(dlg->ImportSurvey());
        dlg->findChild<QLineEdit*>("shoeEdit")->setText("2000");
        dlg->findChild<QPushButton*>("recalculateButton")->click();
        trip = dlg->TripTab();
        trip->SetPreviewConfirm([this](const std::string& preview) {
            previews.push_back(preview);
            return true;
        });
    }

    zaltest::TempFolder folder{"trip-tab"};
    FakeSettingsStore store;
    RecordingPrompts prompts;
    // Built from store and prompts, so both must stay declared above it; dlg comes after job and
    // help so that it is destroyed before them.
    CZalJob job{store, prompts};
    RecordingHelpViewer help;
    std::unique_ptr<CWellPathDlg> dlg;
    // Belongs to dlg and is valid only as long as the window lives.
    CTripTab* trip = nullptr;
    std::vector<std::string> previews;
};

TEST_F(TripTabTest, DrawsTheTripAndFitsTheImportedWeightsIntoTheSetup) {
    ASSERT_TRUE(trip->Study().has_value());
    ASSERT_EQ(trip->Charts()->count(), 3);
    EXPECT_EQ(trip->Charts()->tabText(0), "Hookload");
    EXPECT_FALSE(trip->UseButton()->isEnabled());

    // The rig's hookloads include its 35 klb block.
    trip->BlockWeightEdit()->setText("35000");
    prompts.openPaths.push_back(kData / "measured" / "horizontal-dogleg-rig.csv");
    ASSERT_TRUE(trip->ImportMeasured());
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_NE(previews[0].find("Pick-up: column \"pick-up (klb)\" in klb"), std::string::npos)
        << previews[0];
    EXPECT_NE(previews[0].find("19 rows read."), std::string::npos) << previews[0];
    // A copy, so the values compared after the click are those fitted before it.
    const FrictionFit fit = trip->Study()->calibration->fit;
    // Both factors are dereferenced for the mean below, so the test stops here if either is
    // missing.
    ASSERT_TRUE(fit.ffOpenPickUp && fit.ffOpenSlackOff);
    // Only the start of the number is matched; further digits may follow 0.36.
    EXPECT_NE(trip->FitLabel()->text().toStdString().find("Fitted open hole: pick-up 0.36"),
              std::string::npos)
        << trip->FitLabel()->text().toStdString();
    // The measured points join the broomstick.
    const auto* view = dynamic_cast<QChartView*>(trip->Charts()->widget(0));
    ASSERT_NE(view, nullptr);
    // A lower bound of 14 series, so lines added to the chart later do not fail the test.
    EXPECT_GE(view->chart()->series().size(), 5 * 2 + 1 + 3);

    ASSERT_TRUE(trip->UseButton()->isEnabled());
    trip->UseButton()->click();
    const double mean = (*fit.ffOpenPickUp + *fit.ffOpenSlackOff) / 2;
    ASSERT_TRUE(dlg->Setup().has_value());
    EXPECT_NEAR(dlg->Setup()->ffOpen, mean, 1e-5);
    EXPECT_DOUBLE_EQ(dlg->Setup()->ffCased, 0.25);  // no point inside the casing: kept
    EXPECT_TRUE(prompts.boxes.empty());
}

// The limits' names and force (thousands of the job's unit) on the broomstick shown.
std::vector<std::pair<QString, double>> LimitLines(CTripTab& trip) {
    std::vector<std::pair<QString, double>> limits;
    const auto* view = dynamic_cast<QChartView*>(trip.Charts()->widget(0));
    for (QAbstractSeries* series : view->chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(series);
        // The yield line is matched by prefix because its name goes on with the grade and class,
        // as in "Design yield of G-105 premium". Series that are not lines give a null cast and
        // are passed over.
        if (line != nullptr && (series->name().startsWith(QStringLiteral("Design yield")) ||
                                series->name() == QStringLiteral("Hook capacity"))) {
            // A limit is read from the x of its first point, since force runs across the chart: a
            // hook capacity of 500000 comes back as 500.
            limits.emplace_back(series->name(), line->at(0).x());
        }
    }
    return limits;
}

// The drill pipe's grade and class and the hook capacity chosen on the tab go into the well
// setup (and so the job's well) and stand on the broomstick as lines; a hook capacity that is
// no number is refused in one box and changes nothing.
TEST_F(TripTabTest, TheLimitsChosenGoIntoTheSetupAndOntoTheBroomstick) {
    EXPECT_TRUE(LimitLines(*trip).empty());
    trip->GradeBox()->setCurrentIndex(3);
    // Setting the index or the text from code does not send the signals a user's action would, so
    // activated and editingFinished are emitted by hand.
    emit trip->GradeBox()->activated(3);
    trip->HookCapacityEdit()->setText(QStringLiteral("500000"));
    emit trip->HookCapacityEdit()->editingFinished();
    ASSERT_TRUE(dlg->Setup().has_value());
    // Premium is expected although the class box was never touched: it is the tab's starting
    // choice.
    const StringLimitsSetup expected{
        {{-1, PipeGrade::G105, PipeClass::Premium, {}}}, kDefaultDesignFactor, 500000, {}};
    EXPECT_EQ(dlg->Setup()->limits, expected);
    ASSERT_TRUE(job.Well().setup.has_value());
    EXPECT_EQ(job.Well().setup->limits, expected);
    const std::vector<std::pair<QString, double>> limits = LimitLines(*trip);
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[0].first, QStringLiteral("Design yield of G-105 premium"));
    // 0.9 * 436.150 = 392.535, in thousands like the chart's axis.
    EXPECT_NEAR(limits[0].second, 0.9 * 436.150, 0.01);
    EXPECT_EQ(limits[1].first, QStringLiteral("Hook capacity"));
    EXPECT_DOUBLE_EQ(limits[1].second, 500);
    EXPECT_TRUE(prompts.boxes.empty());

    trip->HookCapacityEdit()->setText(QStringLiteral("lots"));
    // Called directly to see the refusal as a return value; setText alone applies nothing.
    EXPECT_FALSE(trip->ApplyLimits());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "The hook capacity must be a number above 0, or left empty.");
    EXPECT_EQ(dlg->Setup()->limits, expected);

    // New pipe without a hook capacity: one line, the new pipe's larger yield.
    trip->ClassBox()->setCurrentIndex(0);
    // Cleared before the signal, because choosing a class applies the hook capacity too and "lots"
    // is still in the field.
    trip->HookCapacityEdit()->clear();
    emit trip->ClassBox()->activated(0);
    ASSERT_EQ(LimitLines(*trip).size(), 1u);
    EXPECT_NEAR(LimitLines(*trip)[0].second, 0.9 * 553.833, 0.01);
    EXPECT_EQ(trip->HookCapacityEdit()->text(), QString());

    // A well whose grades are per section with a wall given keeps them when only the hook
    // capacity is typed.
    WellSetup perSection = *dlg->Setup();
    // The two boxes can show only one grade and class. Rebuilding the list from them would lose
    // the X-95 entry and the 0.4 wall.
    perSection.limits.pipes = {{1, PipeGrade::S135, PipeClass::New, 0.4},
                               {3, PipeGrade::X95, PipeClass::Premium, {}}};
    ASSERT_TRUE(trip->Show(perSection));
    // The box shows the grade of the first entry.
    EXPECT_EQ(trip->GradeBox()->currentText(), QStringLiteral("S-135"));
    trip->HookCapacityEdit()->setText(QStringLiteral("450000"));
    emit trip->HookCapacityEdit()->editingFinished();
    EXPECT_EQ(dlg->Setup()->limits.pipes, perSection.limits.pipes);
    EXPECT_EQ(dlg->Setup()->limits.hookCapacity, 450000);
}

TEST_F(TripTabTest, ARefusedFileShowsOneBoxAndKeepsTheWeightsItHad) {
    prompts.openPaths.push_back(kData / "measured" / "horizontal-dogleg-rig.csv");
    ASSERT_TRUE(trip->ImportMeasured());
    const std::size_t points = trip->Study()->measured.size();
    zaltest::WriteBytes(folder / "bad.csv", "MD,PU\n6000,12x\n");
    EXPECT_FALSE(trip->ImportMeasuredFrom(folder / "bad.csv"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("line 2: \"12x\" in column \"pu\" is not a number"),
              std::string::npos)
        << prompts.boxes[0].text;
    EXPECT_EQ(trip->Study()->measured.size(), points);
    // A preview declined imports nothing.
    trip->SetPreviewConfirm([](const std::string&) { return false; });
    // This file is well formed, so only the declined preview can make the import fail.
    zaltest::WriteBytes(folder / "one.csv", "MD,PU\n6000,120000\n");
    EXPECT_FALSE(trip->ImportMeasuredFrom(folder / "one.csv"));
    EXPECT_EQ(trip->Study()->measured.size(), points);
}

// Two factors give their mean, a single one passes through unchanged, and none gives no value
// rather than 0.
TEST(TripTab, MeanFitTakesWhatWasFitted) {
    EXPECT_EQ(MeanFit(0.2, 0.3), 0.25);
    EXPECT_EQ(MeanFit(std::nullopt, 0.3), 0.3);
    EXPECT_EQ(MeanFit(std::nullopt, std::nullopt), std::nullopt);
}

}  // namespace
