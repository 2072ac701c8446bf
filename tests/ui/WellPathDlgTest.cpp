#include "ui/WellPathDlg.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QValueAxis>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/FakeSettingsStore.h"
#include "app/JobFixture.h"
#include "app/RecordingPrompts.h"
#include "app/ZalJob.h"
#include "cli/ProgramRun.h"
#include "cli/SurveyOptions.h"
#include "model/DrillString.h"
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
        // A copy in the temporary folder keeps the well files, which are written beside the job,
        // out of the examples.
        fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da", folder / "job.da");
        // The help test expects its topic's path under this folder.
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        ASSERT_TRUE(job.LoadAssemblyFile(folder / "job.da").IsOk());
        // The well file is expected next to this name: job.da goes with job.well.json in the same
        // folder.
        job.assemblyFileName = (folder / "job.da").string();
        ASSERT_TRUE(job.RunAnalysis());
    }

    std::unique_ptr<CWellPathDlg> Open() {
        // The jar range is taken from the job at this moment, so the analysis must have run
        // before. Its ends go in as feet from the bit, the bottom first.
        auto dlg = std::make_unique<CWellPathDlg>(
            job, help,
            JarRange{static_cast<double>(job.jarRangeBottom.feetFromBit),
                     static_cast<double>(job.jarRangeTop.feetFromBit)},
            nullptr);
        // Answers for the user when a preview comes up: the status line is kept for the test, and
        // the survey is accepted exactly when the preview allows it.
        dlg->SetPreviewConfirm([this](CSurveyPreviewDlg& preview) {
            previewStatus = preview.StatusLabel()->text().toStdString();
            return preview.CanAccept();
        });
        return dlg;
    }

    // A window with the CSV survey, the shoe and the casing typed in its units, recalculated.
    std::unique_ptr<CWellPathDlg> OpenWithSurvey(const QString& shoe, const QString& casing) {
        std::unique_ptr<CWellPathDlg> dlg = Open();
        // Queued before the import, which takes this path as the answer to its file question.
        prompts.openPaths.push_back(kSurveys / "horizontal-dogleg.csv");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot stand in a function that returns one.
        EXPECT_TRUE(dlg->ImportSurvey());
        dlg->findChild<QLineEdit*>("shoeEdit")->setText(shoe);
        dlg->findChild<QLineEdit*>("casingEdit")->setText(casing);
        dlg->findChild<QPushButton*>("recalculateButton")->click();
        return dlg;
    }

    zaltest::TempFolder folder{"well-path-dlg"};
    FakeSettingsStore store;
    RecordingPrompts prompts;
    // Built from store and prompts, so it has to stay declared after them.
    CZalJob job{store, prompts};
    RecordingHelpViewer help;
    // Empty until a preview has been shown.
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
    ASSERT_EQ(tabs->count(), 5);
    EXPECT_EQ(tabs->tabText(4), "Trip");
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

TEST_F(WellPathDlgTest, EditsTheJobsWellAndSavesItBesideTheJob) {
    {
        const std::unique_ptr<CWellPathDlg> dlg = Open();
        prompts.openPaths.push_back(kSurveys / "horizontal-dogleg.csv");
        ASSERT_TRUE(dlg->ImportSurvey());
        dlg->findChild<QLineEdit*>("shoeEdit")->setText("2500");
        dlg->findChild<QPushButton*>("recalculateButton")->click();
    }
    // Closed without saving: the job holds the survey, and the window shows it again.
    ASSERT_TRUE(job.Well().setup);
    EXPECT_TRUE(job.IsModified());
    EXPECT_FALSE(fs::exists(folder / "job.study.json"));
    const std::unique_ptr<CWellPathDlg> again = Open();
    ASSERT_TRUE(again->Setup());
    EXPECT_EQ(again->Setup()->shoeDepth.value_or(0), 2500);
    EXPECT_EQ(again->findChild<QLineEdit*>("shoeEdit")->text(), "2500");
    EXPECT_NE(again->Study(), nullptr);
    EXPECT_TRUE(prompts.boxes.empty());

    again->findChild<QPushButton*>("saveWellFileButton")->click();
    ASSERT_TRUE(fs::exists(folder / "job.study.json"));
    const QString status = again->findChild<QLabel*>("statusLine")->text();
    EXPECT_TRUE(status.contains(QString::fromStdString((folder / "job.study.json").string())))
        << status.toStdString();
    EXPECT_EQ(again->windowTitle(), "Z.A.L. Well Path and Drag");
}

// The hookload and the torque of picking up as the summary line shows them.
std::pair<double, double> PickUpNumbers(const CWellPathDlg& dlg, const QString& force,
                                        const QString& torque) {
    // The summary must start with this sentence and give both numbers as whole digits. A line
    // beginning "Picking up: hookload 120000 lb, torque 8000 ft lb," would return 120000 and 8000.
    // The units are escaped so that their characters are matched literally, and the comma or full
    // stop after the second one makes sure that the unit ends there.
    const QString summary = dlg.SummaryLabel()->text();
    const QRegularExpressionMatch match =
        QRegularExpression(
            QStringLiteral("^Picking up: hookload (\\d+) %1, torque (\\d+) %2[,.]")
                .arg(QRegularExpression::escape(force), QRegularExpression::escape(torque)))
            .match(summary);
    EXPECT_TRUE(match.hasMatch()) << summary.toStdString();
    // Without a match both captures are empty and convert to 0, so the caller gets zeros beside
    // the recorded failure.
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QString AxisTitle(const QChartView* view, Qt::Orientation orientation) {
    // The chart needs at least one axis in this direction, since front() may not be called on an
    // empty list.
    return view->chart()->axes(orientation).front()->titleText();
}

// The points of the force chart's first operation.
QList<QPointF> FirstSeries(const CWellPathDlg& dlg) {
    const auto* view = dynamic_cast<QChartView*>(dlg.Tabs()->widget(0));
    const auto* series =
        view ? dynamic_cast<QLineSeries*>(view->chart()->series().front()) : nullptr;
    // Empty when the first tab is no chart or its first series is no line; the caller has to check
    // for that before comparing points.
    return series ? series->points() : QList<QPointF>{};
}

// A metric job sees the window in m, mm, daN and N m; what it types is stored, and written to
// the well file, in ft and in. The survey ends at 9959 ft = 3035.5032 m; a 762 m shoe is
// 762 / 0.3048 = 2500 ft and a 244.475 mm casing 244.475 / 25.4 = 9.625 in. The summary's
// numbers are the imperial window's times 0.4450998 (lb to daN) and 1.3558179 (ft lb to N m),
// within the rounding of both to whole units.
TEST_F(WellPathDlgTest, MetricJobSeesMetresAndDecanewtonsAndWritesTheSameWellFile) {
    const std::unique_ptr<CWellPathDlg> imperial = OpenWithSurvey("2500", "9.625");
    ASSERT_NE(imperial->Study(), nullptr);
    const auto [pounds, footPounds] = PickUpNumbers(*imperial, "lb", "ft lb");
    const auto* imperialForce = dynamic_cast<QChartView*>(imperial->Tabs()->widget(0));
    const auto* imperialTorque = dynamic_cast<QChartView*>(imperial->Tabs()->widget(1));
    ASSERT_TRUE(imperialForce && imperialTorque);
    EXPECT_EQ(AxisTitle(imperialForce, Qt::Horizontal), "Axial force (1000 lb)");
    EXPECT_EQ(AxisTitle(imperialTorque, Qt::Vertical), "Measured depth (ft)");
    EXPECT_EQ(AxisTitle(imperialTorque, Qt::Horizontal), "Torque (ft lb)");
    ASSERT_TRUE(imperial->SaveWellFile());
    const std::string imperialBytes = zaltest::ReadBytes(folder / "job.study.json");
    ASSERT_TRUE(fs::remove(folder / "job.study.json"));

    job.units = Metric;
    const QString newtonMetres = QString::fromUtf8("N\xC2\xB7m");
    {
        const std::unique_ptr<CWellPathDlg> metric = OpenWithSurvey("762", "244.475");
        ASSERT_NE(metric->Study(), nullptr);
        EXPECT_EQ(previewStatus.rfind("32 stations from 0.0 to 3035.5 m; depths read in feet", 0),
                  0u)
            << previewStatus;
        EXPECT_TRUE(prompts.boxes.empty());
        EXPECT_EQ(metric->Setup()->shoeDepth.value_or(0), 2500);
        EXPECT_EQ(metric->Setup()->casingInsideDiameter.value_or(0), 9.625);
        QStringList captions;
        for (const QLabel* label : metric->findChildren<QLabel*>()) {
            captions << label->text();
        }
        EXPECT_TRUE(captions.contains("Casing shoe (m MD, empty: none):"))
            << captions.join('|').toStdString();
        EXPECT_TRUE(captions.contains("Casing inside diameter (mm):"));
        const QString survey = metric->findChild<QLabel*>("surveyLabel")->text();
        EXPECT_TRUE(survey.endsWith("stations to 3035.5 m; bit at 3035.5 m"))
            << survey.toStdString();

        const auto [decanewtons, torque] = PickUpNumbers(*metric, "daN", newtonMetres);
        EXPECT_NEAR(decanewtons, pounds * 0.4450998, 1.0);
        EXPECT_NEAR(torque, footPounds * 1.3558179, 1.5);
        EXPECT_NE(metric->SummaryLabel()->text().indexOf(" m above the bit"), -1);

        const auto* force = dynamic_cast<QChartView*>(metric->Tabs()->widget(0));
        const auto* torqueChart = dynamic_cast<QChartView*>(metric->Tabs()->widget(1));
        const auto* plan = dynamic_cast<QChartView*>(metric->Tabs()->widget(3));
        ASSERT_TRUE(force && torqueChart && plan);
        EXPECT_EQ(AxisTitle(force, Qt::Horizontal), "Axial force (1000 daN)");
        EXPECT_EQ(AxisTitle(force, Qt::Vertical), "Measured depth (m)");
        EXPECT_EQ(AxisTitle(torqueChart, Qt::Horizontal), "Torque (" + newtonMetres + ")");
        EXPECT_EQ(AxisTitle(plan, Qt::Horizontal), "East (m)");
        // Every point of the force chart is the imperial one in metres and 1000 daN.
        const QList<QPointF> feet = FirstSeries(*imperial);
        const QList<QPointF> metres = FirstSeries(*metric);
        ASSERT_EQ(metres.size(), feet.size());
        ASSERT_FALSE(metres.empty());
        for (qsizetype i = 0; i < metres.size(); ++i) {
            EXPECT_NEAR(metres[i].y(), feet[i].y() * 0.3048, 1e-9) << i;
            EXPECT_NEAR(metres[i].x(), feet[i].x() * 0.4450998, std::abs(feet[i].x()) * 1e-6) << i;
        }

        ASSERT_TRUE(metric->SaveWellFile());
        EXPECT_EQ(zaltest::ReadBytes(folder / "job.study.json"), imperialBytes);
    }
    // Opened again, the well file's feet and inches show as metres and millimetres, and saving
    // them unchanged writes the same bytes.
    const std::unique_ptr<CWellPathDlg> again = Open();
    EXPECT_EQ(again->findChild<QLineEdit*>("shoeEdit")->text(), "762");
    EXPECT_EQ(again->findChild<QLineEdit*>("casingEdit")->text(), "244.475");
    ASSERT_TRUE(again->SaveWellFile());
    EXPECT_EQ(zaltest::ReadBytes(folder / "job.study.json"), imperialBytes);
}

TEST_F(WellPathDlgTest, PreviewRefusesUntilTheColumnsAreNamed) {
    zaltest::WriteBytes(folder / "odd.csv", "Depth A,Depth B,Angle,Bearing\n9,0,0,0\n9,100,5,45\n");
    CSurveyPreviewDlg preview("odd.csv", zaltest::ReadBytes(folder / "odd.csv"), SurveyFormat::Text,
                              Imperial, nullptr);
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
    // The window has to be shown first, or the visibility checks below would mean nothing.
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
    // Asking for help must leave the window open.
    EXPECT_TRUE(dlg->isVisible());
    closeButton->click();
    // Closing only hides the window; the unique_ptr still owns it, so it can be asked afterwards.
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(WellPathDlgTest, SurveyLabelKeepsPercentSignsOfTheFileName) {
    // %2 and %5 are place markers to QString::arg. If the label were filled in by one arg call
    // after another, a later value could replace the %2 that came in with the file name.
    const fs::path odd = folder / "odd %2 %5.csv";
    fs::copy_file(kSurveys / "horizontal-dogleg.csv", odd);
    const std::unique_ptr<CWellPathDlg> dlg = Open();
    ASSERT_TRUE(dlg->ImportSurveyFrom(odd));
    const QString label = dlg->findChild<QLabel*>("surveyLabel")->text();
    // The text goes on past the file name to the station count, which shows that the values after
    // it also landed in their own places.
    EXPECT_TRUE(label.startsWith(QStringLiteral("Survey: odd %2 %5.csv, 32 stations to ")))
        << label.toStdString();
}

}  // namespace

namespace {

const QValueAxis* ValueAxis(const QChart* chart, Qt::Orientation orientation) {
    return qobject_cast<const QValueAxis*>(chart->axes(orientation).front());
}

// The vertical section and the plan view draw a foot across as long as a foot down, at the
// default size and at another, and their ticks fall on round values.
TEST_F(WellPathDlgTest, SectionAndPlanDrawAtOneScaleOnBothAxesWithRoundTicks) {
    const std::unique_ptr<CWellPathDlg> dlg = OpenWithSurvey("2500", "");
    dlg->show();
    for (const QSize size : {QSize(900, 700), QSize(1400, 760)}) {
        dlg->resize(size);
        for (int tab : {2, 3}) {
            dlg->Tabs()->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            const auto* view = dynamic_cast<QChartView*>(dlg->Tabs()->widget(tab));
            ASSERT_NE(view, nullptr);
            const QRectF area = view->chart()->plotArea();
            ASSERT_GT(area.width(), 50);
            const QValueAxis* x = ValueAxis(view->chart(), Qt::Horizontal);
            const QValueAxis* y = ValueAxis(view->chart(), Qt::Vertical);
            const double across = (x->max() - x->min()) / area.width();
            const double down = (y->max() - y->min()) / area.height();
            EXPECT_NEAR(across, down, down * 1e-6) << "tab " << tab << " at " << size.width();
            for (const QValueAxis* axis : {x, y}) {
                const double step = axis->tickInterval();
                const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
                EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 2.5 || mantissa == 5)
                    << step;
                EXPECT_NEAR(std::remainder(axis->tickAnchor(), step), 0, step * 1e-9);
            }
        }
    }
}

}  // namespace

namespace {

// The buckling limit lines lie inside the force chart's range, and the buckled intervals are
// listed under the charts.
TEST_F(WellPathDlgTest, BucklingLimitsStayInsideTheForceChartAndTheBuckledIntervalsAreListed) {
    const std::unique_ptr<CWellPathDlg> dlg = OpenWithSurvey("2500", "");
    const auto* force = dynamic_cast<QChartView*>(dlg->Tabs()->widget(0));
    ASSERT_NE(force, nullptr);
    const QValueAxis* x = ValueAxis(force->chart(), Qt::Horizontal);
    int limitPoints = 0;
    for (QAbstractSeries* series : force->chart()->series()) {
        if (!series->name().contains(QStringLiteral("buckling"))) {
            continue;
        }
        for (const QPointF& p : qobject_cast<QLineSeries*>(series)->points()) {
            EXPECT_GE(p.x(), x->min()) << series->name().toStdString();
            EXPECT_LE(p.x(), x->max()) << series->name().toStdString();
            ++limitPoints;
        }
    }
    EXPECT_GT(limitPoints, 0);
    const QString buckled = dlg->findChild<QLabel*>("buckledIntervals")->text();
    EXPECT_TRUE(buckled.startsWith(QStringLiteral("Buckled (measured depth): ")))
        << buckled.toStdString();
    EXPECT_TRUE(buckled.contains(QStringLiteral(" ft sliding, "))) << buckled.toStdString();
}

}  // namespace

namespace {

using Json = nlohmann::ordered_json;

// The horizontal example with its survey, a torque on bit and a bit depth typed in the window,
// above the string's length and below the survey's end: the window's setup is the one
// `zal tnd` makes of the same file and options, and its results and notes are tnd's to the
// last bit.
TEST_F(WellPathDlgTest, BitDepthAndTorqueOnBitGiveTheNumbersOfTnd) {
    const double length = job.GetDrillString().GetTotalLength();
    struct Case {
        double bitDepth;
        const char* notesStart;
    };
    const Case cases[] = {
        {std::floor(length) - 500, "Top section shortened by "},
        {std::ceil(length) + 600,
         "Survey extended from its last station at 9959 ft to the bit along the last station's "
         "direction; top section lengthened by "},
    };
    QString bitText;
    for (const Case& c : cases) {
        bitText = QString::number(c.bitDepth, 'f', 0);
        const std::unique_ptr<CWellPathDlg> dlg = Open();
        dlg->findChild<QLineEdit*>("bitDepthEdit")->setText(bitText);
        dlg->findChild<QLineEdit*>("torqueOnBitEdit")->setText("2500");
        prompts.openPaths.push_back(kSurveys / "horizontal-dogleg.csv");
        ASSERT_TRUE(dlg->ImportSurvey());
        ASSERT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text;
        ASSERT_NE(dlg->Study(), nullptr);
        EXPECT_EQ(dlg->Setup()->bitDepth.value_or(0), c.bitDepth);
        EXPECT_EQ(dlg->Setup()->torqueOnBit.value_or(0), 2500);

        SurveyOptions options;
        options.survey = kSurveys / "horizontal-dogleg.csv";
        options.bitDepth = c.bitDepth;
        options.bitTorque = 2500;
        WellSetup command;
        std::string error;
        ASSERT_TRUE(LoadWellSetup(options, Imperial, command, error)) << error;
        EXPECT_TRUE(command == *dlg->Setup()) << bitText.toStdString();

        const zaltest::RunResult run = zaltest::RunProgram(
            {"tnd", "--install", job.installFolder.string(), (folder / "job.da").string(),
             "--survey", options.survey->string(), "--bit-depth", bitText.toStdString(),
             "--bit-torque", "2500", "--json"},
            folder.Path(), folder / "none.ini");
        ASSERT_EQ(run.status, 0) << run.err;
        const Json tnd = Json::parse(run.out);
        for (Motion operation : kMotions) {
            const OperationResult& shown = dlg->Study()->Of(operation);
            const Json& printed = tnd["operations"][MotionKey(operation)];
            EXPECT_EQ(printed["hookload"].get<double>(), shown.hookload)
                << MotionKey(operation) << " at " << bitText.toStdString();
            EXPECT_EQ(printed["surfaceTorque"].get<double>(), shown.surfaceTorque)
                << MotionKey(operation) << " at " << bitText.toStdString();
        }
        // The notes as tnd prints them, in one sentence above the results.
        const QString notes = dlg->findChild<QLabel*>("studyNotes")->text();
        ASSERT_TRUE(tnd["notes"].is_array());
        for (const Json& line : tnd["notes"]) {
            EXPECT_TRUE(notes.contains(QString::fromStdString(line.get<std::string>().substr(1))))
                << notes.toStdString() << " lacks " << line;
        }
        EXPECT_TRUE(notes.startsWith(QString::fromLatin1(c.notesStart))) << notes.toStdString();
        EXPECT_TRUE(notes.endsWith(QStringLiteral("torque on bit 2500 ft lb.")));
    }
    // The job keeps both, and the window opened again shows the last.
    const std::unique_ptr<CWellPathDlg> again = Open();
    EXPECT_EQ(again->findChild<QLineEdit*>("bitDepthEdit")->text(), bitText);
    EXPECT_EQ(again->findChild<QLineEdit*>("torqueOnBitEdit")->text(), "2500");

    // Emptied, the bit goes back to the string's length and the top section keeps its length.
    again->findChild<QLineEdit*>("bitDepthEdit")->clear();
    again->findChild<QPushButton*>("recalculateButton")->click();
    EXPECT_FALSE(again->Setup()->bitDepth);
    EXPECT_NEAR(again->Study()->model->BitDepth(), length, 1e-6);
    EXPECT_FALSE(again->findChild<QLabel*>("studyNotes")->text().contains("top section"));
}

// A bad bit depth or torque on bit is refused with one box naming the field in the job's units,
// and the results stay those of the last setup.
TEST_F(WellPathDlgTest, RefusesABadBitDepthOrTorqueOnBitWithOneMessage) {
    job.units = Metric;
    const std::unique_ptr<CWellPathDlg> dlg = OpenWithSurvey("", "");
    ASSERT_NE(dlg->Study(), nullptr);
    const WellSetup before = *dlg->Setup();
    QStringList captions;
    for (const QLabel* label : dlg->findChildren<QLabel*>()) {
        captions << label->text();
    }
    EXPECT_TRUE(captions.contains("Bit depth (m MD, empty: the string's length):"))
        << captions.join('|').toStdString();
    EXPECT_TRUE(
        captions.contains(QString::fromUtf8("Torque on bit, drilling (N\xC2\xB7m, empty: "
                                            "none):")));
    struct Case {
        const char* bitDepth;
        const char* torque;
        const char* says;
    };
    const Case cases[] = {
        {"deep", "", "The bit depth must be a number (empty: the string's length)."},
        {"0", "", "The bit depth must be above 0 and at most 30480 m"},
        {"30481", "", "The bit depth must be above 0 and at most 30480 m"},
        {"", "-1", "The torque on bit must be 0 to 1355817.9 N m"},
        {"", "1e3x", "The torque on bit must be a number in N m"},
        // A bit so shallow that the whole top section would have to go: the study's refusal,
        // in the job's metres too.
        {"100", "", "the bit depth (100 m) needs more than the whole top section taken away"},
    };
    for (const Case& c : cases) {
        prompts.boxes.clear();
        dlg->findChild<QLineEdit*>("bitDepthEdit")->setText(c.bitDepth);
        dlg->findChild<QLineEdit*>("torqueOnBitEdit")->setText(c.torque);
        dlg->findChild<QPushButton*>("recalculateButton")->click();
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.bitDepth << " " << c.torque;
        EXPECT_NE(prompts.boxes[0].text.find(c.says), std::string::npos) << prompts.boxes[0].text;
        EXPECT_TRUE(*dlg->Setup() == before) << c.bitDepth << " " << c.torque;
        EXPECT_TRUE(job.Well().setup == before);
    }
    // Metres typed are kept in feet, and the notes give metres.
    prompts.boxes.clear();
    dlg->findChild<QLineEdit*>("bitDepthEdit")->setText("2743.2");
    dlg->findChild<QLineEdit*>("torqueOnBitEdit")->setText("");
    dlg->findChild<QPushButton*>("recalculateButton")->click();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_NEAR(dlg->Setup()->bitDepth.value_or(0), 9000, 1e-9);
    const QString notes = dlg->findChild<QLabel*>("studyNotes")->text();
    EXPECT_TRUE(notes.contains(QRegularExpression("^Top section shortened by \\d+\\.\\d m ")))
        << notes.toStdString();
}

}  // namespace

namespace {

// The wrapped lines around the charts (the notes, the summary, the buckled intervals) and the
// Close and Help buttons never overlap the tabs, however narrow the window is made; the rows
// stay in their order.
TEST_F(WellPathDlgTest, TheLinesAroundTheChartsNeverOverlapThem) {
    const std::unique_ptr<CWellPathDlg> dlg = OpenWithSurvey("2500", "");
    dlg->findChild<QLineEdit*>("bitDepthEdit")->setText("9000");
    dlg->findChild<QPushButton*>("recalculateButton")->click();
    dlg->show();
    for (const QSize size : {QSize(1400, 1000), QSize(900, 700), QSize(600, 400)}) {
        dlg->resize(size);
        QCoreApplication::processEvents();
        const QRect tabs = dlg->Tabs()->geometry();
        const QWidget* buttons = dlg->findChild<QDialogButtonBox*>();
        int above = 0;
        for (const char* name : {"surveyLabel", "studyNotes", "dragSummary"}) {
            const QRect line = dlg->findChild<QLabel*>(name)->geometry();
            EXPECT_GE(line.top(), above) << name << " at " << dlg->width();
            EXPECT_LE(line.bottom(), tabs.top()) << name << " at " << dlg->width();
            // Every wrapped line of the text has room.
            EXPECT_GE(line.height(), dlg->findChild<QLabel*>(name)->heightForWidth(line.width()))
                << name << " at " << dlg->width();
            above = line.bottom();
        }
        for (const QWidget* below :
             {static_cast<const QWidget*>(dlg->findChild<QLabel*>("buckledIntervals")), buttons}) {
            EXPECT_GE(below->geometry().top(), tabs.bottom())
                << below->objectName().toStdString() << " at " << dlg->width() << "x"
                << dlg->height();
        }
        EXPECT_LE(buttons->geometry().bottom(), dlg->height());
    }
}

}  // namespace
