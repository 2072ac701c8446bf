/*
 * Drives the blow dialog and the placement check window in the test process and holds their
 * figures against those the command-line program prints for the same job. A test loads an example
 * into a fresh sheet, fills the dialog's fields by object name, runs the simulation to its end,
 * and then reads the result, the stored settings and the recorded message boxes. The sheet is the
 * shared state: the dialogs take the job from it and the blow dialog writes accepted settings
 * back, so OpenExample has to come before a dialog is built. Figures are mostly compared for exact
 * equality, since both sides should do the same arithmetic.
 */
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QRadioButton>
#include <QTableWidget>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "advice/FindingText.h"
#include "app/JobFixture.h"
#include "cli/JobJson.h"
#include "cli/ProgramRun.h"
#include "support/FileBytes.h"
#include "ui/BlowDlg.h"
#include "ui/EmptyDiagramWindow.h"
#include "ui/PlacementCheckDlg.h"
#include "ui/WizardFixture.h"

namespace {

using namespace uitest;
namespace fs = std::filesystem;
using Json = nlohmann::json;

class BlowDlgTest : public WizardFixture {
  protected:
    // Builds a new sheet and fills it from examples/<name>.json, so a test never sees a job left
    // by another. It returns void because ASSERT_TRUE can only be used in a function that does.
    void OpenExample(const char* name) {
        diagramFactory = [](CZalSheet&) { return std::make_unique<CEmptyDiagramWindow>(); };
        sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, true);
        sheet->SetDiagramFactory(diagramFactory);
        sheet->installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        sheet->show();
        Settle();
        const std::string json = zaltest::ReadBytes(fs::path(ZAL_SOURCE_DIR) / "examples" /
                                                    (std::string(name) + ".json"));
        std::string error;
        ASSERT_TRUE(JobFromJson(json, *sheet, error)) << error;
        // Starts the job as unmodified, so that a later IsModified() can only come from what the
        // test did.
        sheet->SetModified(false);
    }

    // setText emits textChanged but neither textEdited nor editingFinished, so this reaches only
    // what the dialog does on textChanged or when it reads the field later.
    static void Type(CBlowDlg& dialog, const char* field, const QString& text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(text);
    }
    // Gives the field itself, for its text or placeholder. The result is not checked here, so the
    // name must be that of an existing field.
    static QLineEdit* Field(CBlowDlg& dialog, const char* field) {
        return dialog.findChild<QLineEdit*>(QString::fromLatin1(field));
    }
    // Simulate() returns false when it refuses the fields, and there is then no run to wait for.
    // Otherwise this blocks until the run ends, and true means that a result is there to read.
    static bool Run(CBlowDlg& dialog) {
        if (!dialog.Simulate()) {
            return false;
        }
        dialog.WaitForResult();
        return dialog.Result().has_value();
    }

    // Working folder for the program runs and for job files. A new fixture object is made for each
    // test, so each test has its own.
    zaltest::TempFolder folder_{"blow-dlg"};
};

// The window's blow is zal blow's with the same settings, to the last bit: the fields go into
// the job's settings, which set up the blow as the command line's options do.
TEST_F(BlowDlgTest, TheWindowsBlowIsTheCommandLinesWithTheSameSettings) {
    OpenExample("vertical-compression");
    // With no position passed in, the dialog picks one itself, which the test then expects to be
    // the recommended one.
    CBlowDlg dialog(*sheet, std::nullopt, nullptr);
    dialog.show();
    Settle();
    const std::optional<BlowPosition> position = dialog.Position();
    ASSERT_TRUE(position);
    auto* positions = dialog.findChild<QComboBox*>(QStringLiteral("position"));
    EXPECT_TRUE(positions->currentText().contains(QStringLiteral("(recommended)")))
        << positions->currentText().toStdString();
    // Empty fields take the job's values, which they show.
    EXPECT_TRUE(Field(dialog, "tripLoad")->text().isEmpty());
    EXPECT_TRUE(Field(dialog, "tripLoad")->placeholderText().contains(QStringLiteral("lock-up")));
    EXPECT_TRUE(Field(dialog, "stroke")->placeholderText().contains(QStringLiteral("the jar's")));

    Type(dialog, "tripLoad", QStringLiteral("70000"));
    Type(dialog, "stroke", QStringLiteral("6.5"));
    Type(dialog, "residual", QStringLiteral("500"));
    // The group is switched on before its fields are filled. The four values match the program's
    // --accelerator 3000:10000:10:90 in the order stiffness, precharge, stroke, distance.
    dialog.findChild<QGroupBox*>(QStringLiteral("accelerator"))->setChecked(true);
    Type(dialog, "acceleratorStiffness", QStringLiteral("3000"));
    Type(dialog, "acceleratorPrecharge", QStringLiteral("10000"));
    Type(dialog, "acceleratorStroke", QStringLiteral("10"));
    Type(dialog, "acceleratorDistance", QStringLiteral("90"));
    // The message is the last box's text, which gives the reason for a refusal; back() on an empty
    // list would be undefined, hence the check.
    ASSERT_TRUE(Run(dialog)) << (prompts.boxes.empty() ? "" : prompts.boxes.back().text);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(sheet->IsModified()) << "the settings are the job's";
    const BlowSettings& saved = sheet->Well().blow;
    // The stored loads and strokes are optional, and an empty optional equals no number, so these
    // lines check both that a value was saved and which one.
    EXPECT_EQ(saved.tripLoadUp, 70000.0);
    EXPECT_EQ(saved.strokeUp, 6.5);
    // Only the upward fields were filled, so the downward load must stay unset.
    EXPECT_FALSE(saved.tripLoadDown);
    EXPECT_EQ(saved.residual, 500.0);
    EXPECT_EQ(saved.accelerator, (AcceleratorSpec{3000, 10000, 10, 90}));

    // The program reads the .da file while the sheet was filled from the .json of the same name,
    // so the two must describe the same job for the figures to agree.
    const fs::path job = fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da";
    // The program takes a position as section index and joints below, so section 2 with 3 joints
    // below is written 2:3.
    const std::string at =
        std::to_string(position->sectionIndex) + ":" + std::to_string(position->jointsBelow);
    const zaltest::RunResult blow = zaltest::RunProgram(
        {"blow", "--install", (fs::path(ZAL_SOURCE_DIR) / "install").string(), job.string(),
         "--json", "--position", at, "--trip-load", "70000", "--stroke", "6.5", "--residual", "500",
         "--accelerator", "3000:10000:10:90"},
        folder_.Path(), folder_ / "no-settings.ini");
    ASSERT_EQ(blow.status, 0) << blow.err;
    const Json c = Json::parse(blow.out)["candidates"][0];
    const BlowResult& r = *dialog.Result();
    ASSERT_TRUE(r.blow);
    // Exact comparison needs the program to print each double with enough digits to be read back
    // unchanged; a shorter form in its JSON would fail here even with an identical simulation.
    EXPECT_EQ(r.impactTime, c["impactTime"].get<double>());
    EXPECT_EQ(r.impactVelocity, c["impactVelocity"].get<double>());
    EXPECT_EQ(r.peakForceAtJar, c["peakForceAtJar"].get<double>());
    EXPECT_EQ(r.peakForceAtStuckPoint, c["peakForceAtStuckPoint"].get<double>());
    EXPECT_EQ(r.impulse, c["impulse"].get<double>());

    // The numbers are listed and the histories drawn.
    EXPECT_TRUE(dialog.NumbersText().contains(QStringLiteral("Impact ")))
        << dialog.NumbersText().toStdString();
    EXPECT_TRUE(dialog.NumbersText().contains(QStringLiteral("70000 lb")));
    // The first series of each chart must have one point per time sample, so a history thinned out
    // for drawing would fail.
    for (QChartView* view : dialog.findChildren<QChartView*>()) {
        ASSERT_NE(view->chart(), nullptr);
        ASSERT_FALSE(view->chart()->series().isEmpty());
        const auto* line = qobject_cast<QLineSeries*>(view->chart()->series().front());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(line->count()), r.history.t.size());
    }
}

// One set of fields serves both directions, and the radio buttons swap its contents. A stroke of 6
// typed for up has to disappear when down is chosen and come back on the return.
TEST_F(BlowDlgTest, EachDirectionKeepsItsOwnLoadsAndARefusedFieldChangesNothing) {
    OpenExample("vertical-compression");
    CBlowDlg dialog(*sheet, std::nullopt, nullptr);
    Type(dialog, "stroke", QStringLiteral("6"));
    dialog.findChild<QRadioButton*>(QStringLiteral("directionDown"))->setChecked(true);
    EXPECT_TRUE(Field(dialog, "stroke")->text().isEmpty()) << "down has its own stroke";
    EXPECT_TRUE(Field(dialog, "tripLoad")->placeholderText().contains(QStringLiteral("lock-down")));
    Type(dialog, "stroke", QStringLiteral("5"));
    ASSERT_TRUE(Run(dialog));
    EXPECT_EQ(dialog.Direction(), BlowDirection::Down);
    // The run was downward only, yet the 6 typed earlier for up is saved along with the 5 for
    // down.
    EXPECT_EQ(sheet->Well().blow.strokeUp, 6.0);
    EXPECT_EQ(sheet->Well().blow.strokeDown, 5.0);
    dialog.findChild<QRadioButton*>(QStringLiteral("directionUp"))->setChecked(true);
    EXPECT_EQ(Field(dialog, "stroke")->text(), QStringLiteral("6"));

    // Taken after the good run, so the comparison at the end shows whether any of the refused runs
    // wrote something.
    const BlowSettings before = sheet->Well().blow;
    sheet->SetModified(false);
    // The cases cover text that is no number, a negative stroke, and a stuck depth too deep
    // (99999, below the bit) and too shallow (100, not below the jar). The words need only occur
    // somewhere in the box.
    const struct {
        const char* field;
        const char* text;
        const char* words;
    } cases[] = {
        {"tripLoad", "lots", "The trip load takes a number in lb"},
        {"stroke", "-2", "free stroke must be more than 0"},
        {"stuckDepth", "99999", "stuck depth lies below the bit"},
        {"stuckDepth", "100", "stuck point must lie below the jar"},
    };
    for (const auto& c : cases) {
        prompts.boxes.clear();
        Type(dialog, c.field, QString::fromLatin1(c.text));
        ASSERT_FALSE(dialog.IsRunning());
        EXPECT_FALSE(dialog.Simulate()) << c.field;
        ASSERT_EQ(prompts.boxes.size(), 1u) << c.field;
        EXPECT_NE(prompts.boxes[0].text.find(c.words), std::string::npos) << prompts.boxes[0].text;
        // Puts the field right again, so the next case is refused for its own fault alone. The
        // stroke goes back to its saved 6, and the others are emptied, which means the job's
        // value.
        Type(dialog, c.field, c.field == std::string("stroke") ? QStringLiteral("6") : QString());
    }
    EXPECT_EQ(sheet->Well().blow, before) << "a refused blow leaves the job's settings";
    EXPECT_FALSE(sheet->IsModified());
}

// Stored values are imperial and the fields metric. Converting a shown, rounded text back could
// change the stored value slightly, so a field nobody touched must leave the original number as it
// was.
TEST_F(BlowDlgTest, AMetricJobShowsItsUnitsAndKeepsAnUntouchedValueExactly) {
    OpenExample("vertical-compression");
    sheet->units = Metric;
    JobWell well = sheet->Well();
    well.blow.strokeUp = 7.3;  // 185.42 mm
    well.blow.tripLoadUp = 61234.5;
    sheet->SetWell(well);
    CBlowDlg dialog(*sheet, std::nullopt, nullptr);
    EXPECT_EQ(Field(dialog, "stroke")->text(), QStringLiteral("185.42"));
    ASSERT_TRUE(Run(dialog));
    EXPECT_EQ(sheet->Well().blow.strokeUp, 7.3);
    EXPECT_EQ(sheet->Well().blow.tripLoadUp, 61234.5);
    // 254 mm / 25.4 = 10 in. This value does go through a conversion, so it is compared to within
    // a few units in the last place instead of exactly.
    Type(dialog, "stroke", QStringLiteral("254"));
    ASSERT_TRUE(Run(dialog));
    EXPECT_DOUBLE_EQ(*sheet->Well().blow.strokeUp, 10.0);
    EXPECT_TRUE(dialog.NumbersText().contains(QStringLiteral("254.0 mm")))
        << dialog.NumbersText().toStdString();
}

}  // namespace

namespace {

// The check window's blow columns and best positions are zal advise's, with the job's blow
// settings (a shorter stroke up, a trip load down) read from beside the job. The blows come
// after the window has shown the rules' findings.
TEST_F(BlowDlgTest, TheCheckWindowShowsTheBlowOfEveryCandidateAsAdviseDoes) {
    OpenExample("vertical-compression");
    JobWell well = sheet->Well();
    well.blow.strokeUp = 5;
    well.blow.tripLoadDown = 40000;
    sheet->SetWell(well);
    const fs::path job = folder_ / "job.da";
    fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da", job);
    // Named after job.da, this file carries the same stroke and trip load as the sheet was given
    // above. If one of them is changed, the other must follow.
    zaltest::WriteBytes(folder_ / "job.study.json",
                        R"({"format": "ZAL study", "version": 1,
                            "blow": {"strokeUp": 5, "tripLoadDown": 40000}})");
    CPlacementCheckDlg dialog(*sheet, nullptr);
    dialog.show();
    // Checked straight after show(), with no Settle() between, so that the state before the blows
    // arrive can still be seen: dots in the cells and a visible progress label.
    ASSERT_TRUE(dialog.IsSimulating());
    EXPECT_EQ(dialog.Table()->item(0, 5)->text(), QStringLiteral("..."));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("blowProgress"))->isVisible());
    dialog.WaitForBlow();
    EXPECT_FALSE(dialog.IsSimulating());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("blowProgress"))->isVisible());
    Settle();
    const zaltest::RunResult advise =
        zaltest::RunProgram({"advise", "--install", (fs::path(ZAL_SOURCE_DIR) / "install").string(),
                             job.string(), "--json"},
                            folder_.Path(), folder_ / "no-settings.ini");
    ASSERT_EQ(advise.status, 0) << advise.err;
    const Json blow = Json::parse(advise.out)["blow"];
    QTableWidget* table = dialog.Table();
    ASSERT_EQ(static_cast<std::size_t>(table->rowCount()), blow["candidates"].size());
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), QStringLiteral("Blow up: peak"));
    for (int row = 0; row < table->rowCount(); ++row) {
        const Json& c = blow["candidates"][static_cast<std::size_t>(row)];
        // Each direction takes two neighbouring columns, the peak force and then the impulse: up
        // fills 5 and 6, down fills 7 and 8. Row n must be candidate n of the program's list.
        const int columns[] = {5, 7};
        const char* ways[] = {"up", "down"};
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(c[ways[k]]["blow"].get<bool>()) << row << ways[k];
            EXPECT_EQ(table->item(row, columns[k])->text().toStdString(),
                      ForceText(c[ways[k]]["peakForceAtStuckPoint"].get<double>(), Imperial));
            EXPECT_EQ(table->item(row, columns[k] + 1)->text().toStdString(),
                      ForceText(c[ways[k]]["impulse"].get<double>(), Imperial) + " s");
        }
    }
    const QString best = dialog.findChild<QLabel*>(QStringLiteral("blowBest"))->text();
    for (const char* way : {"up", "down"}) {
        // byImpulse is an index into the candidates and not a number of joints, so the joints
        // below are looked up in that candidate.
        const std::size_t index = blow[way]["byImpulse"].get<std::size_t>();
        const QString expected = QStringLiteral("largest impulse at %1 joints below")
                                     .arg(blow["candidates"][index]["jointsBelow"].get<int>());
        EXPECT_TRUE(best.contains(expected)) << best.toStdString();
    }
    EXPECT_TRUE(best.contains(QStringLiteral("compare positions with each other")));
    EXPECT_TRUE(best.contains(QStringLiteral("free stroke 5.00 in (the job's setting)")))
        << best.toStdString();
    EXPECT_TRUE(best.contains(QStringLiteral("trip load 40000 lb (the job's setting)")))
        << best.toStdString();
    const QChartView* chart = dialog.findChild<QChartView*>(QStringLiteral("blowChart"));
    ASSERT_NE(chart, nullptr);
    const auto* force = qobject_cast<QLineSeries*>(chart->chart()->series().front());
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->count(), table->rowCount());
}

}  // namespace
