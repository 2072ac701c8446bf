#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/JobFixture.h"
#include "cli/JobJson.h"
#include "drawing/RecordingCanvas.h"
#include "model/DrillingParams.h"
#include "study/StudyContents.h"
#include "support/FileBytes.h"
#include "ui/BlowDlg.h"
#include "ui/EmptyDiagramWindow.h"
#include "ui/EnvelopeDlg.h"
#include "ui/PlacementCheckDlg.h"
#include "ui/WizardFixture.h"
#include "wellpath/io/WellFile.h"

namespace {

using namespace uitest;
namespace fs = std::filesystem;

class AdviceWindowsTest : public WizardFixture {
  protected:
    // The wizard on the shipped installation with an example job in place.
    void OpenExample(const char* name) {
        diagramFactory = [](CZalSheet&) { return std::make_unique<CEmptyDiagramWindow>(); };
        sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, true);
        sheet->SetDiagramFactory(diagramFactory);
        // Tables and examples come from the source tree, so an edit to either can change the texts
        // and counts expected below.
        sheet->installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        sheet->show();
        Settle();
        const std::string json = zaltest::ReadBytes(fs::path(ZAL_SOURCE_DIR) / "examples" /
                                                    (std::string(name) + ".json"));
        std::string error;
        // ASSERT_TRUE needs a function that returns void, so a failed load is reported through the
        // test and not as a result.
        ASSERT_TRUE(JobFromJson(json, *sheet, error)) << error;
    }
};

TEST_F(AdviceWindowsTest, TheCheckWindowListsTheCandidatesAndMarksTheRecommendedRange) {
    OpenExample("vertical-compression");
    QElapsedTimer opening;
    opening.start();
    CPlacementCheckDlg dialog(*sheet, nullptr);
    dialog.show();
    Settle();
    // Not a timed test: the figure goes to the test's output for the notes.
    RecordProperty("checkWindowOpensMs", static_cast<int>(opening.elapsed()));

    QTableWidget* table = dialog.findChild<QTableWidget*>(QStringLiteral("candidateTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_TRUE(table->item(0, 4)->text().contains(QStringLiteral("bit-distance")));
    EXPECT_EQ(table->item(4, 4)->text(), QStringLiteral("no warning"));
    // The recommended rows stand out from the others.
    EXPECT_NE(table->item(2, 0)->background(), table->item(1, 0)->background());
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("recommendedRange"))->text(),
              QStringLiteral("Recommended: 3 to 7 Drill Collars below the Jar"));
    EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("rangeDiagram")), nullptr);
    // A finding too long for its cell is read whole in its tooltip and the details pane.
    table->setCurrentCell(9, 0);
    const QString details = dialog.findChild<QLabel*>(QStringLiteral("findingDetails"))->text();
    EXPECT_TRUE(details.startsWith(QStringLiteral("10 joints below: neutral-point-margin: ")))
        << details.toStdString();
    EXPECT_TRUE(details.endsWith(QStringLiteral("may move the neutral point onto the jar.")))
        << details.toStdString();
    EXPECT_EQ(table->item(9, 0)->toolTip(), table->item(9, 4)->text());
}

// Under ZAL_SHOWN_TEXT the check window writes what it shows, for the real-event test to read;
// without it, nothing.
TEST_F(AdviceWindowsTest, TheCheckWindowWritesWhatItShowsOnlyWhenAskedTo) {
    OpenExample("vertical-compression");
    zaltest::TempFolder folder("shown-text");
    const fs::path file = folder / "shown.json";
    qputenv("ZAL_SHOWN_TEXT", QByteArray::fromStdString(file.string()));
    {
        const CPlacementCheckDlg dialog(*sheet, nullptr);
        qunsetenv("ZAL_SHOWN_TEXT");
        const QJsonObject shown =
            QJsonDocument::fromJson(QByteArray::fromStdString(zaltest::ReadBytes(file))).object();
        EXPECT_EQ(shown["window"].toString(), QStringLiteral("placementCheck"));
        const QTableWidget* table = dialog.Table();
        const QJsonArray rows = shown["table"].toArray();
        ASSERT_EQ(rows.size(), table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row) {
            const QJsonArray cells = rows[row].toArray();
            ASSERT_EQ(cells.size(), table->columnCount());
            for (int column = 0; column < table->columnCount(); ++column) {
                EXPECT_EQ(cells[column].toString(), table->item(row, column)->text());
            }
        }
        EXPECT_EQ(shown["labels"]["recommended"].toString(),
                  QStringLiteral("Recommended: 3 to 7 Drill Collars below the Jar"));
    }
    ASSERT_TRUE(fs::remove(file));
    const CPlacementCheckDlg unasked(*sheet, nullptr);
    EXPECT_FALSE(fs::exists(file));
}

// The check window works on the job's well and limits: the survey's firing findings at each
// position, and the rules table's limits put into the job, where the study reads them.
TEST_F(AdviceWindowsTest, TheCheckWindowUsesTheJobsWellAndSetsItsLimits) {
    OpenExample("horizontal-dogleg");
    WellFileResult well =
        ReadWellFile(fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.well.json");
    ASSERT_TRUE(well.IsOk()) << well.error;
    sheet->SetWell(JobWell{well.setup, CheckSettings{}});
    sheet->SetModified(false);
    CPlacementCheckDlg dialog(*sheet, nullptr);
    dialog.show();
    Settle();
    QTableWidget* table = dialog.Table();
    ASSERT_GT(table->rowCount(), 2);
    for (const char* rule : {"fire-up", "fire-down"}) {
        EXPECT_TRUE(table->item(0, 4)->text().contains(QString::fromLatin1(rule)))
            << rule << ": " << table->item(0, 4)->text().toStdString();
    }
    QLabel* recommended = dialog.findChild<QLabel*>(QStringLiteral("recommendedRange"));
    EXPECT_TRUE(recommended->text().contains(QStringLiteral("found without drill-pipe-distance")))
        << recommended->text().toStdString();

    // A limit out of its range is refused in a box and changes nothing.
    auto* bit = dialog.RulesTable()->findChild<QLineEdit*>(QStringLiteral("limit-bit-distance"));
    ASSERT_NE(bit, nullptr);
    bit->setText(QStringLiteral("-5"));
    EXPECT_FALSE(dialog.ApplyRules());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("bit-distance takes a distance"), std::string::npos);
    EXPECT_EQ(sheet->Well().check, CheckSettings{});
    EXPECT_FALSE(sheet->IsModified());

    bit->setText(QStringLiteral("1200"));
    auto* pipe =
        dialog.RulesTable()->findChild<QCheckBox*>(QStringLiteral("on-drill-pipe-distance"));
    ASSERT_NE(pipe, nullptr);
    pipe->setChecked(false);
    ASSERT_TRUE(dialog.ApplyRules());
    EXPECT_DOUBLE_EQ(sheet->Well().check.bitDistanceFeet, 1200);
    EXPECT_FALSE(sheet->Well().check.IsOn("drill-pipe-distance"));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("recommendedRange"))
                     ->text()
                     .contains(QStringLiteral("found without")));
    EXPECT_TRUE(
        dialog.Table()->item(0, 4)->text().contains(QStringLiteral("closer than 1200.0 ft")));

    // The study reads the same limits.
    StudyRequest request;
    request.placementFound = sheet->RunAnalysis();
    const StudyContents study = DecideStudyContents(*sheet, request);
    ASSERT_EQ(study.error, "");
    bool saysTheLimit = false;
    for (const StudyPart& part : study.parts) {
        for (const std::string& line : part.lines) {
            saysTheLimit = saysTheLimit || line.find("closer than 1200.0 ft") != std::string::npos;
        }
    }
    EXPECT_TRUE(saysTheLimit);
}

// With nothing recommended the diagram still draws the string, the neutral point and the
// analysis's range, not the watermark over the string.
TEST_F(AdviceWindowsTest, TheCheckDiagramShowsTheAnalysisRangeWhenNothingIsRecommended) {
    OpenExample("vertical-compression");
    JobWell strict;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(strict.check, "bit-distance=400", error)) << error;
    sheet->SetWell(strict);
    CPlacementCheckDlg dialog(*sheet, nullptr);
    ASSERT_FALSE(dialog.Result().recommendedRange);
    ASSERT_NE(dialog.Diagram(), nullptr);
    EXPECT_TRUE(dialog.Diagram()->ShowsRange());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("recommendedRange"))
                    ->text()
                    .endsWith(QStringLiteral("(the diagram shows the analysis's range)")));
}

// The diagram's labels drawn into the area the widget gives them, at the window's default size
// and at a full-screen size, lie wholly inside the widget and apart; it draws the analysis's
// range with the recommended range inside it (with the jar kept 2000 ft from the bit, the upper
// part of the range).
TEST_F(AdviceWindowsTest, TheCheckDiagramsLabelsAreWholeAtTheDefaultSizeAndMaximised) {
    OpenExample("horizontal-dogleg");
    JobWell well;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(well.check, "bit-distance=2000", error)) << error;
    sheet->SetWell(well);
    CPlacementCheckDlg dialog(*sheet, nullptr);
    ASSERT_TRUE(dialog.Result().recommendedRange);
    const RecommendedRange& range = *dialog.Result().recommendedRange;
    const int first = dialog.Result().candidates.front().jointsBelow;
    const int last = dialog.Result().candidates.back().jointsBelow;
    ASSERT_GT(range.firstJointsBelow, first);
    ASSERT_EQ(range.lastJointsBelow, last);
    dialog.show();
    Settle();
    QSize defaultDiagram;
    for (const QSize size : {dialog.size(), QSize(1920, 1040)}) {
        dialog.resize(size);
        Settle();
        const QSize widget = dialog.Diagram()->size();
        if (defaultDiagram.isEmpty()) {
            defaultDiagram = widget;
        } else {
            EXPECT_GT(widget.height(), defaultDiagram.height());  // the window did grow
        }
        SCOPED_TRACE(std::to_string(widget.width()) + "x" + std::to_string(widget.height()));
        ASSERT_GT(widget.width(), 2 * kDiagramLabelRoom);
        RecordingCanvas canvas(dialog.Diagram()->logicalDpiX(),
                               DiagramAreaFor({widget.width(), widget.height()}));
        DrawAssemblyDiagram(canvas, dialog.Diagram()->Input(), dialog.Diagram()->ShowsRange());
        const auto labels = canvas.Of(RecordingCanvas::Kind::DrawText);
        std::vector<std::string> texts;
        for (const auto& label : labels) {
            texts.push_back(label.text);
            EXPECT_GE(label.rect.left, 0) << label.text;
            EXPECT_GE(label.rect.top, 0) << label.text;
            EXPECT_LE(label.rect.right, widget.width()) << label.text;
            EXPECT_LE(label.rect.bottom, widget.height()) << label.text;
            for (const auto& other : labels) {
                const bool apart = &other == &label || other.rect.bottom <= label.rect.top ||
                                   other.rect.top >= label.rect.bottom ||
                                   other.rect.right <= label.rect.left ||
                                   other.rect.left >= label.rect.right;
                EXPECT_TRUE(apart) << label.text << " overlaps " << other.text;
            }
        }
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"Check\nRange", "Jar\nRange", "Neutral\nPoint"}));
        // The analysis's range in the jar's colour, the recommended one inside it, narrower,
        // reaching the same highest joint.
        std::vector<CanvasRect> jar;
        std::vector<CanvasRect> recommended;
        for (const auto& r : canvas.Of(RecordingCanvas::Kind::Rectangle)) {
            if (r.brush.color == CanvasColor{255, 255, 0}) {
                jar.push_back(r.rect);
            } else if (r.brush.color == CanvasColor{0, 150, 60}) {
                recommended.push_back(r.rect);
            }
        }
        ASSERT_EQ(jar.size(), 1u);
        ASSERT_EQ(recommended.size(), 1u);
        EXPECT_EQ(recommended[0].top, jar[0].top);
        EXPECT_LT(recommended[0].bottom, jar[0].bottom);
        EXPECT_NEAR(recommended[0].Height(),
                    jar[0].Height() * (last - range.firstJointsBelow) / double(last - first), 2);
        EXPECT_GT(recommended[0].left, jar[0].left);
        EXPECT_LT(recommended[0].right, jar[0].right);
    }
}

// The check window shows the rules' findings at once and the blows when they come: Apply while
// they run starts them again for the new check, and closing the window stops them with nothing
// more written into it, also when it is destroyed before they have ended.
TEST_F(AdviceWindowsTest, TheCheckWindowsBlowsRunBesideItAndStopWhenItCloses) {
    OpenExample("horizontal-dogleg");
    WellFileResult well =
        ReadWellFile(fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.well.json");
    ASSERT_TRUE(well.IsOk()) << well.error;
    sheet->SetWell(JobWell{well.setup, CheckSettings{}});
    {
        CPlacementCheckDlg dialog(*sheet, nullptr);
        dialog.show();
        ASSERT_TRUE(dialog.IsSimulating());
        EXPECT_FALSE(dialog.Result().blow);
        EXPECT_TRUE(dialog.Table()->item(0, 4)->text().contains(QStringLiteral("fire-up")));
        dialog.RulesTable()
            ->findChild<QLineEdit*>(QStringLiteral("limit-bit-distance"))
            ->setText(QStringLiteral("1200"));
        ASSERT_TRUE(dialog.ApplyRules());
        EXPECT_TRUE(dialog.IsSimulating());
        dialog.WaitForBlow();
        ASSERT_TRUE(dialog.Result().blow);
        EXPECT_EQ(dialog.Result().blow->findings.size(), dialog.Result().candidates.size());
        EXPECT_NE(dialog.Table()->item(0, 5)->text(), QStringLiteral("..."));
    }
    CPlacementCheckDlg closed(*sheet, nullptr);
    closed.show();
    ASSERT_TRUE(closed.IsSimulating());
    closed.reject();
    QElapsedTimer waited;
    waited.start();
    while (closed.IsSimulating() && waited.elapsed() < 120'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(closed.IsSimulating());
    EXPECT_FALSE(closed.Result().blow);
    EXPECT_EQ(closed.Table()->item(0, 5)->text(), QStringLiteral("..."));
    const CPlacementCheckDlg destroyed(*sheet, nullptr);
    EXPECT_TRUE(destroyed.IsSimulating());
}

// At the wizard's font both windows of the blow fit a screen of 1400 x 900 with room for their
// frames and a panel, with the example of the longest findings and the job's survey.
TEST_F(AdviceWindowsTest, TheCheckAndBlowWindowsFitAScreenOf1400By900) {
    const QFont font = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    OpenExample("horizontal-dogleg");
    WellFileResult well =
        ReadWellFile(fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.well.json");
    ASSERT_TRUE(well.IsOk()) << well.error;
    sheet->SetWell(JobWell{well.setup, CheckSettings{}});
    constexpr int kWidth = 1400;
    constexpr int kHeight = 900 - 60;  // a title bar and a panel
    CPlacementCheckDlg check(*sheet, nullptr);
    check.show();
    check.WaitForBlow();
    Settle();
    CBlowDlg blow(*sheet, std::nullopt, nullptr);
    blow.show();
    Settle();
    for (const QDialog* dialog :
         {static_cast<const QDialog*>(&check), static_cast<const QDialog*>(&blow)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_LE(dialog->width(), kWidth);
        EXPECT_LE(dialog->height(), kHeight);
        EXPECT_LE(dialog->minimumSizeHint().height(), kHeight);
        EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height());
    }
    // The candidates' table keeps room for several rows.
    EXPECT_GE(check.Table()->height(), 5 * check.Table()->verticalHeader()->defaultSectionSize());
    QApplication::setFont(font);
}

// The starting grid reads as a user would type it, and the job's own point is exactly one of
// its points (the horizontal example's 9.8 lb/gal, twelve 0.25 lb/gal steps above 6.8).
TEST_F(AdviceWindowsTest, TheEnvelopesStartingGridReadsAsTypedWithTheJobsPointExactly) {
    OpenExample("horizontal-dogleg");
    CEnvelopeDlg dialog(*sheet, nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("mudAxis"))->text(),
              QStringLiteral("6.8:12.8:0.25"));
    ASSERT_NE(dialog.Envelope(), nullptr);
    const std::vector<double>& mud = dialog.Envelope()->mud;
    const std::vector<double>& wob = dialog.Envelope()->wob;
    const CDrillingParams& params = sheet->GetDrillingParams();
    EXPECT_NE(std::find(mud.begin(), mud.end(), params.GetMudWeight()), mud.end());
    EXPECT_NE(std::find(wob.begin(), wob.end(), params.GetWeightOnBit()), wob.end());
}

TEST_F(AdviceWindowsTest, TheEnvelopeWindowShowsACellsResultAndRefusesABadGrid) {
    OpenExample("vertical-compression");
    const zaltest::TempFolder folder("envelope-window");
    CEnvelopeDlg dialog(*sheet, nullptr);
    dialog.show();
    Settle();
    ASSERT_NE(dialog.Envelope(), nullptr);
    // The starting grid lies around the job's own point.
    const OperatingEnvelope& envelope = *dialog.Envelope();
    EXPECT_LE(envelope.wob.front(), 30000.0);
    EXPECT_GE(envelope.wob.back(), 30000.0);
    // The job's own weight on bit and mud weight are points of the grid.
    const double jobMud = sheet->GetDrillingParams().GetMudWeight();
    EXPECT_NE(std::find(envelope.wob.begin(), envelope.wob.end(), 30000.0), envelope.wob.end());
    EXPECT_TRUE(std::any_of(envelope.mud.begin(), envelope.mud.end(), [&](double m) {
        return std::abs(m - jobMud) < 1e-9;
    })) << jobMud;

    // Save CSV says what it wrote, and where.
    prompts.savePaths.push_back(folder / "cells.csv");
    dialog.findChild<QPushButton*>(QStringLiteral("saveCsvButton"))->click();
    ASSERT_TRUE(fs::exists(folder / "cells.csv"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("statusLine"))
                    ->text()
                    .contains(QString::fromStdString((folder / "cells.csv").string())));

    QLineEdit* wob = dialog.findChild<QLineEdit*>(QStringLiteral("wobAxis"));
    QLineEdit* mud = dialog.findChild<QLineEdit*>(QStringLiteral("mudAxis"));
    wob->setText(QStringLiteral("20000:40000:10000"));
    mud->setText(QStringLiteral("10:10:1"));
    ASSERT_TRUE(dialog.Compute());
    ASSERT_EQ(dialog.Envelope()->cells.size(), 3u);
    dialog.ShowCell(0, 1);
    const QString text = dialog.CellTextShown();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("30000 lb, 10 lb/gal: compression, 1 to 10 joints below in the 6 1/2\" "
                       "- 91.00 lb/ft Drill Collar\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ZAL has determined that the"))) << text.toStdString();

    mud->setText(QStringLiteral("10:12:0"));
    EXPECT_FALSE(dialog.Compute());
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_NE(prompts.boxes.back().text.find("is 0"), std::string::npos);
    EXPECT_EQ(dialog.Envelope()->cells.size(), 3u);  // the last grid stays

    wob->setText(QStringLiteral("-10000:40000:10000"));
    mud->setText(QStringLiteral("10:10:1"));
    EXPECT_FALSE(dialog.Compute());
    EXPECT_NE(prompts.boxes.back().text.find("weight on bit cannot be negative"),
              std::string::npos);
    EXPECT_EQ(dialog.Envelope()->cells.size(), 3u);
}

// A grid that would take long shows a progress bar, and its Cancel keeps the map shown.
TEST_F(AdviceWindowsTest, TheEnvelopesProgressCanBeCancelledKeepingTheOldMap) {
    OpenExample("directional");
    CEnvelopeDlg dialog(*sheet, nullptr);
    dialog.show();
    Settle();
    ASSERT_NE(dialog.Envelope(), nullptr);
    const std::size_t before = dialog.Envelope()->cells.size();
    dialog.findChild<QLineEdit*>(QStringLiteral("wobAxis"))->setText(QStringLiteral("0:99999:1"));
    dialog.findChild<QLineEdit*>(QStringLiteral("mudAxis"))->setText(QStringLiteral("10:11:1"));
    bool sawProgress = false;
    QTimer::singleShot(0, &dialog, [&] {
        if (auto* progress =
                dialog.findChild<QProgressDialog*>(QStringLiteral("envelopeProgress"))) {
            sawProgress = true;
            progress->cancel();
        }
    });
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(dialog.Compute());
    EXPECT_LT(took.elapsed(), 20'000);
    EXPECT_TRUE(sawProgress);
    ASSERT_NE(dialog.Envelope(), nullptr);
    EXPECT_EQ(dialog.Envelope()->cells.size(), before);
}

// After Placement Study the results page says where the study went, the whole path, wrapped at
// its folders within the narrow column of the buttons.
TEST_F(AdviceWindowsTest, TheResultsPageSaysWhereTheStudyWasWrittenInFull) {
    OpenExample("vertical-compression");
    zaltest::TempFolder folder("study-status");
    const fs::path deep = folder / "a-folder-with-a-long-name" / "and-another-one-below-it";
    fs::create_directories(deep);
    prompts.savePaths.push_back(deep / "placement-study-of-the-vertical-job.pdf");
    sheet->findChild<QPushButton*>(QStringLiteral("placementStudyButton"))->click();
    ASSERT_TRUE(fs::exists(deep / "placement-study-of-the-vertical-job.pdf"));
    const QLabel* status = sheet->findChild<QLabel*>(QStringLiteral("studyStatus"));
    ASSERT_NE(status, nullptr);
    QString shown = status->text();
    shown.remove(QChar(0x200B));
    const QString path =
        QString::fromStdString((deep / "placement-study-of-the-vertical-job.pdf").string());
    EXPECT_EQ(shown, QStringLiteral("Placement study written to ") + path);
    EXPECT_EQ(status->toolTip(), path);
    const QFontMetrics metrics(status->font());
    for (const QString& piece :
         status->text().split(QRegularExpression(QStringLiteral("[ \\x{200B}]")))) {
        EXPECT_LE(metrics.horizontalAdvance(piece), status->maximumWidth()) << piece.toStdString();
    }
}

TEST_F(AdviceWindowsTest, TheResultsPageOffersTheNewFunctions) {
    OpenExample("vertical-compression");
    // findChild searches the whole wizard, hidden pages included, so this shows that the buttons
    // exist and not that they are visible.
    for (const char* name : {"placementCheckButton", "envelopeButton", "placementStudyButton"}) {
        EXPECT_NE(sheet->findChild<QPushButton*>(QLatin1String(name)), nullptr) << name;
    }
}

}  // namespace
