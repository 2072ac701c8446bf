/*
 * Walks the wizard to its results page and checks what that page shows, saves, prints and asks.
 * The expected text comes from the command-line program, from the sheet's placement engine or from
 * literals. Moving forward onto the page runs the analysis, and going back removes the placement
 * marks from the diagram. The sheet holds the job, units, engine and modified flag that the tests
 * read and change. File paths and message answers are queued in prompts, so they must be put there
 * before the click that uses them.
 */
#include "ui/Completion.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "app/FaultFixture.h"
#include "platform/Latin1Text.h"
#include "platform/PdfPrinterSource.h"
#include "ui/ActivityReportDlg.h"
#include "ui/EmptyDiagramWindow.h"
#include "ui/PageFixture.h"

namespace {

using namespace uitest;
namespace fs = std::filesystem;

// The install folder in the source tree, only read here. It is used where the wizard has to match
// a program run with the same folder, while other tests write into the fixture's own install
// folder.
const fs::path kShippedInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const std::string kExitQuestion =
    "Do you want to save your drilling assembly?\nYES - Save and Exit ZAL\n"
    "NO - Discard String and Exit ZAL\nCANCEL - Remain in ZAL";

// Runs the program's command line; its standard output, or a failed test.
std::string RunZal(const QStringList& arguments, int* exitCode = nullptr) {
    QProcess zal;
    zal.start(QStringLiteral(ZAL_EXECUTABLE), arguments);
    // Waits up to 60 seconds. It is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(zal.waitForFinished(60000)) << arguments.join(' ').toStdString();
    if (exitCode != nullptr) {
        *exitCode = zal.exitCode();
    }
    const QByteArray out = zal.readAllStandardOutput();
    // The length is passed on, so the bytes are kept as they came, even a zero byte among them.
    return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

class CompletionTest : public PageFixture {
  protected:
    // Sheets opened through the fixture get this diagram type too, which is what lets
    // DiagramShowsPlacement() ask about the marks.
    void OpenSheet() override { OpenWizardWithDiagram(install.Path()); }

    void OpenWizardWithDiagram(const fs::path& installFolder) {
        sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, true);
        sheet->SetDiagramFactory(
            [](CZalSheet&) { return std::make_unique<CEmptyDiagramWindow>(); });
        sheet->installFolder = installFolder;
        sheet->show();
        // Qt gives keyboard focus only to widgets in the active window, so the sheet is made
        // active before a test types into its pages.
        QApplication::setActiveWindow(sheet.get());
        QApplication::processEvents();
    }

    // Null while another page is current.
    CCompletion* Results() const { return dynamic_cast<CCompletion*>(CurrentPage()); }
    std::string BoxText() const {
        return ToBytes(On<QPlainTextEdit>("resultsEdit")->toPlainText());
    }
    // Several tests expect false, so a missing diagram must be reported as a failure of its own; a
    // bare false would let those tests pass.
    bool DiagramShowsPlacement() const {
        const auto* diagram = dynamic_cast<const CEmptyDiagramWindow*>(sheet->DiagramWindow());
        if (diagram == nullptr) {
            ADD_FAILURE() << "no recording diagram";
            return false;
        }
        return diagram->ShowsPlacement();
    }
    QAbstractButton* Finish() const { return sheet->button(QWizard::FinishButton); }

    // The results page of the fixture's string and values, built through the pages.
    void ReachResults() {
        GoTo(CZalSheet::kResultsPage);
        // Drops the boxes raised on the way here, so a test that expects exactly one box counts
        // only its own.
        prompts.boxes.clear();
    }
};

// Each example is built into a .da file by the program, analysed by the program, and then loaded
// and walked through the wizard, once in each unit system. Install folder, units and jar have to
// be the same on both sides or the texts cannot match.
TEST_F(CompletionTest, EachExampleLoadedThroughTheWizardShowsWhatTheCommandLinePrints) {
    zaltest::TempFolder jobs("examples");
    const fs::path examples = fs::path(ZAL_SOURCE_DIR) / "examples";
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        ++count;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const fs::path job = jobs / (name + ".da");
        int status = -1;
        RunZal({"build", QString::fromStdString(entry.path().string()), "-o",
                QString::fromStdString(job.string())},
               &status);
        ASSERT_EQ(status, 0);
        // A TK5 example needs the TK5 jar chosen on the jar page.
        const bool tk5 = name.find("tk5") != std::string::npos;
        for (const char* units : {"imperial", "metric"}) {
            SCOPED_TRACE(units);
            const std::string expected =
                RunZal({"analyse", "--install", QString::fromStdString(kShippedInstall.string()),
                        "--pressure", "on", "--units", units, "--jar", tk5 ? "TK5" : "TK9",
                        QString::fromStdString(job.string())});
            ASSERT_FALSE(expected.empty());

            sheet.reset();
            // In the store 0 means metric and 1 imperial. It is set before the new sheet is built,
            // and the old sheet is destroyed first so that it cannot write its own value
            // afterwards.
            store.values["Units"] = std::string(units) == "metric" ? 0 : 1;
            OpenWizardWithDiagram(kShippedInstall);
            sheet->units = std::string(units) == "metric" ? Metric : Imperial;
            Click(Find<QRadioButton>("loadExistingRadio"));
            // Queued first, because Next on the introduction page is what asks for the file to
            // open.
            prompts.openPaths.push_back(job);
            ClickNext();
            // A page that refuses its values keeps the wizard where it is, so the page number is
            // checked after each step and the last box gives the reason.
            ASSERT_EQ(sheet->currentId(), CZalSheet::kBuildPage) << LastBoxText();
            ClickNext();
            ASSERT_EQ(sheet->currentId(), CZalSheet::kDrillPropPage) << LastBoxText();
            ClickNext();
            ASSERT_EQ(sheet->currentId(), CZalSheet::kJarTypePage) << LastBoxText();
            if (tk5) {
                Click(On<QRadioButton>("tk5Radio"));
            }
            MoveOnTo(CZalSheet::kResultsPage);
            ASSERT_NE(Results(), nullptr);
            // The program ends its output with a line break that the page's text does not have.
            EXPECT_EQ(Results()->GetResultsText() + "\n", expected);
            // Every page takes the job; the analysis still finds no placement for it.
            EXPECT_EQ(Results()->IsPlacementFound(), name != "no-placement");
            // The box holds the text in its display form, so the expected bytes go through the
            // same conversion before they are compared.
            EXPECT_EQ(BoxText(), ToBytes(FromBytesForDisplay(Results()->GetResultsText())));
        }
    }
    // Without this, an empty or misplaced examples folder would pass, as the loop would then check
    // nothing.
    EXPECT_GE(count, 6);
}

// Enters a whole job by hand, saves it from the results page, and loads it into a second sheet,
// which has to arrive at the same text.
TEST_F(CompletionTest, AStringBuiltFromNothingThroughEveryPageReachesAPlacement) {
    OpenWizardWithDiagram(install.Path());
    ClickNext();
    auto* kinds = Find<QComboBox>("kindList");
    auto* sizes = Find<QComboBox>("sizeList");
    auto* connections = Find<QComboBox>("connectionList");
    auto* quantity = Find<QLineEdit>("quantityEdit");
    auto* add = Find<QPushButton>("addButton");
    struct Row {
        int kind, size, connection;
        const char* quantity;
    };
    // One row for each section, from the drill pipe down to the bit. The bit's quantity is empty
    // because its field is expected to be disabled, and the loop types only into an enabled field.
    for (const Row& row :
         {Row{kDrillPipeEntry, 0, kNc46, "250"}, Row{kHeavyWeightEntry, 0, kNc46, "15"},
          Row{kDrillCollarEntry, 0, kNc46, "24"}, Row{kDrillingBitEntry, 0, kNc46, ""}}) {
        Choose(kinds, row.kind);
        Choose(sizes, row.size);
        Choose(connections, row.connection);
        if (quantity->isEnabled()) {
            Type(quantity, QLatin1String(row.quantity));
        }
        Click(add);
    }
    ASSERT_EQ(String().GetSectionCount(), 4) << LastBoxText();
    ASSERT_TRUE(Next()) << LastBoxText();
    FillDrillingProperties();
    ASSERT_TRUE(Next()) << LastBoxText();
    ASSERT_TRUE(Next()) << LastBoxText();  // TK9 with the catalogue's loads
    Click(On<QRadioButton>("directionalRadio"));
    TypeAndLeave(PageEdit("firstEdit"), QStringLiteral("20"));
    ASSERT_TRUE(Next()) << LastBoxText();
    TypeAndLeave(PageEdit("companyNameEdit"), QStringLiteral("Prairie Energy"));
    ASSERT_TRUE(Next()) << LastBoxText();

    ASSERT_EQ(sheet->currentId(), CZalSheet::kResultsPage);
    ASSERT_TRUE(Results()->IsPlacementFound()) << Results()->GetResultsText();
    const std::string text = Results()->GetResultsText();
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(
        text.rfind("Halcyn Tool Inc. \r\n\r\nZal Results... \r\n\r\nString Analyzed: \r\n", 0), 0u);
    EXPECT_NE(text.find("250 - "), std::string::npos);
    EXPECT_NE(text.find(sheet->GetPlacementEngine().GetSummaryImperial()), std::string::npos);
    // The listing must open the results text: as many characters as the listing has are cut from
    // the front and compared.
    EXPECT_EQ(Results()->GetStringListing(), text.substr(0, Results()->GetStringListing().size()));
    EXPECT_TRUE(DiagramShowsPlacement());
    EXPECT_TRUE(Finish()->isVisible());
    EXPECT_GT(sheet->lockUpLoad, 0.0);

    // Back takes the marks off the diagram; forward again runs the analysis anew.
    ClickBack();
    EXPECT_FALSE(DiagramShowsPlacement());
    // Changes the job without using a page. If the results page kept its earlier analysis, the new
    // text would equal the old one and the comparison below would fail.
    Params().SetWeightOnBit(26000.0);
    ASSERT_TRUE(Next());
    EXPECT_TRUE(Results()->IsPlacementFound());
    EXPECT_TRUE(DiagramShowsPlacement());
    const std::string shown = Results()->GetResultsText();
    EXPECT_NE(shown, text);

    // Saved, and loaded again through the introduction page, the job shows the same result.
    const fs::path saved = install / "built.DA";
    prompts.savePaths.push_back(saved);
    Click(On<QPushButton>("saveStringButton"));
    ASSERT_TRUE(fs::exists(saved));
    sheet.reset();
    OpenWizardWithDiagram(install.Path());
    Click(Find<QRadioButton>("loadExistingRadio"));
    prompts.openPaths.push_back(saved);
    // One Next for each page between the introduction and the results. This counts on the page
    // numbers being consecutive, so a gap in them would make the loop click too often.
    for (int page = CZalSheet::kIntroPage; page < CZalSheet::kResultsPage; ++page) {
        ASSERT_TRUE(Next()) << page << ": " << LastBoxText();
    }
    EXPECT_TRUE(On<QRadioButton>("imperialRadio")->isChecked());
    EXPECT_EQ(Results()->GetResultsText(), shown);
    // These values were entered on pages in the first sheet, so finding them here shows that they
    // went through the file.
    EXPECT_EQ(Params().holeType, Directional);
    EXPECT_EQ(Params().GetRigInfo().companyName, "Prairie Energy");
}

// The engine keeps a summary for each unit system, and switching only chooses between them. The
// weight on bit is changed behind the page to prove it: a fresh analysis would alter the metric
// summary noted beforehand.
TEST_F(CompletionTest, SwitchingUnitsShowsTheOtherTextsWithoutANewAnalysis) {
    ReachResults();
    ASSERT_TRUE(Results()->IsPlacementFound());
    const CPlacementEngine& engine = sheet->GetPlacementEngine();
    const std::string imperialListing = Results()->GetStringListing();
    const std::string metricSummary = engine.GetSummaryMetric();
    // A changed value would show in a new analysis, and must not.
    Params().SetWeightOnBit(1.0);
    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    // std::get throws if the variant holds another type, so this also fixes that the setting is
    // stored as a 32-bit integer.
    EXPECT_EQ(std::get<std::int32_t>(store.values["Units"]), Metric);
    EXPECT_EQ(engine.GetSummaryMetric(), metricSummary);
    const std::string text = Results()->GetResultsText();
    EXPECT_NE(text.find(metricSummary), std::string::npos);
    EXPECT_NE(Results()->GetStringListing(), imperialListing);
    EXPECT_NE(text.find(String().GetSectionName(0, Metric)), std::string::npos);
    EXPECT_EQ(BoxText(), ToBytes(FromBytesForDisplay(text)));
    Click(On<QRadioButton>("imperialRadio"));
    EXPECT_EQ(Results()->GetStringListing(), imperialListing);
}

TEST_F(CompletionTest, NoPlacementShowsTheSummaryAndTheInstallationsContactLines) {
    // The bracketed heading is not printed. Each of the five lines after it must appear in the
    // results followed by a space and a line break.
    zaltest::WriteBytes(install / "Data" / "contact.txt",
                        "[contact]\nTel. 555-0123\nor\nRig Desk\nFirm\nrig@firm.example\n");
    GoTo(CZalSheet::kJarTypePage);
    // Lock loads no pipe could pull leave no place for the jar.
    Click(On<QCheckBox>("specificSettingsBox"));
    TypeAndLeave(PageEdit("lockUpEdit"), QStringLiteral("9000000"));
    TypeAndLeave(PageEdit("lockDownEdit"), QStringLiteral("9000000"));
    MoveOnTo(CZalSheet::kResultsPage);
    ASSERT_FALSE(Results()->IsPlacementFound());
    const std::string text = Results()->GetResultsText();
    // The whole text is compared. Without a placement the summary follows the heading directly,
    // with no listing of the string between them.
    const std::string expected =
        "Halcyn Tool Inc. \r\n\r\nZal Results... \r\n\r\n" +
        sheet->GetPlacementEngine().GetSummaryImperial() +
        " \r\nPlease Contact Halcyn Tool Inc.\r\nfor more information \r\n"
        "Tel. 555-0123 \r\nor \r\nRig Desk \r\nFirm \r\nrig@firm.example \r\n"
        "Thank you for using ZAL... ";
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(DiagramShowsPlacement());
}

TEST_F(CompletionTest, SaveStringSavesOnlyUnsavedChanges) {
    ReachResults();
    ASSERT_TRUE(sheet->IsModified());
    // Given without an extension, so that the page has to add .DA.
    const fs::path saved = install / "job";
    prompts.savePaths.push_back(saved);
    Click(On<QPushButton>("saveStringButton"));
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_TRUE(fs::exists(install / "job.DA"));
    EXPECT_FALSE(sheet->IsModified());
    // Nothing has changed since the save, so the number of save requests must stay at 1.
    Click(On<QPushButton>("saveStringButton"));
    EXPECT_EQ(prompts.saveRequests.size(), 1u);

    // A cancelled save keeps the changes unsaved.
    sheet->SetModified(true);
    // No path is queued this time, which counts as a cancelled dialog: the request is recorded as
    // the second, and the job stays modified.
    Click(On<QPushButton>("saveStringButton"));
    EXPECT_EQ(prompts.saveRequests.size(), 2u);
    EXPECT_TRUE(sheet->IsModified());
}

// Finish may close the wizard only when nothing is unsaved, when the save succeeded, or when the
// user gave up the changes. In "yes but the save is cancelled" the one box is answered Yes, no
// path is queued, and so the sheet stays on the results page and no file is written.
TEST_F(CompletionTest, FinishAsksToSaveUnsavedChanges) {
    struct Case {
        const char* name;
        bool modified;
        std::vector<MessageAnswer> answers;
        bool savePath;  // the save dialog gives a path (else it is cancelled)
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"nothing unsaved", false, {}, false, true, false},
        {"yes and saved", true, {MessageAnswer::Yes}, true, true, true},
        {"yes but the save is cancelled", true, {MessageAnswer::Yes}, false, false, false},
        {"no", true, {MessageAnswer::No}, false, true, false},
        {"cancel", true, {MessageAnswer::Cancel}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new sheet and empty queues, so an answer or path that one case left
        // unused cannot be taken by the next.
        sheet.reset();
        prompts = RecordingPrompts();
        ReachResults();
        sheet->SetModified(c.modified);
        prompts.answers.assign(c.answers.begin(), c.answers.end());
        const fs::path file = install / (std::string(c.name) + ".DA");
        fs::remove(file);
        if (c.savePath) {
            prompts.savePaths.push_back(file);
        }
        Click(Finish());
        // Lets Qt deal with events from the click before the sheet's visibility is read.
        QApplication::processEvents();
        if (c.modified) {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].title, "ZAL Warning");
            EXPECT_EQ(prompts.boxes[0].text, kExitQuestion);
            EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNoCancel);
            EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::None);
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
        }
        EXPECT_EQ(!sheet->isVisible(), c.closes);
        // A dialog's result is Rejected until it is accepted, so this holds for the cases that
        // stay open as well.
        EXPECT_EQ(sheet->result() == QDialog::Accepted, c.closes);
        EXPECT_EQ(fs::exists(file), c.written);
        if (!c.closes) {
            EXPECT_EQ(sheet->currentId(), CZalSheet::kResultsPage);
        }
    }
}

// The placement study shows its steps with a progress bar; Cancel stops it without an error
// box, keeping the old file and leaving no temporary one.
TEST_F(CompletionTest, ThePlacementStudyShowsItsStepsAndCancelWritesNothing) {
    ReachResults();
    const fs::path pdf = install / "study.pdf";
    zaltest::WriteBytes(pdf, "old study");
    prompts.savePaths.push_back(pdf);
    QString label;
    // A zero timer fires as soon as events are processed, which during the click happens while the
    // study is at work and its progress dialog exists. It is set before the click because the
    // click does not return until the study has ended. If the dialog is not found, the label stays
    // empty and the check below fails.
    QTimer::singleShot(0, sheet.get(), [&] {
        if (auto* progress = sheet->findChild<QProgressDialog*>(QStringLiteral("studyProgress"))) {
            label = progress->labelText();
            progress->cancel();
        }
    });
    Click(On<QPushButton>("placementStudyButton"));
    EXPECT_TRUE(label.startsWith(QStringLiteral("Placement study: the jar's blow")))
        << label.toStdString();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(zaltest::ReadBytes(pdf), "old study");
    // A study written first to a temporary file has to remove it when cancelled, so the folder is
    // searched for the name part such files carry.
    for (const auto& entry : fs::directory_iterator(install.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".zal-tmp"), std::string::npos);
    }
    EXPECT_TRUE(On<QLabel>("studyStatus")->text().contains(QStringLiteral("cancelled")));

    // The cancelled run used up the first path, so it is queued again. This run goes to its end
    // and must replace the old contents; %PDF- is how a PDF file begins.
    prompts.savePaths.push_back(pdf);
    Click(On<QPushButton>("placementStudyButton"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(zaltest::ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(
        On<QLabel>("studyStatus")->text().startsWith(QStringLiteral("Placement study written")));
}

TEST_F(CompletionTest, PrintReportAsksToSaveFirstAndPrints) {
    ReachResults();
    const fs::path pdf = install / "report.pdf";
    // Sends the report to a PDF file, so no printer is needed and the output can be checked.
    Results()->SetPrinterSource(std::make_unique<PdfPrinterSource>(pdf));
    // No declines the save but not the printing: the PDF must be there, and the job must still
    // count as modified.
    prompts.answers.push_back(MessageAnswer::No);
    Click(On<QPushButton>("printReportButton"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Question");
    EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNo);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(zaltest::ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(sheet->IsModified());
}

TEST_F(CompletionTest, APrintToAFileThatCannotBeWrittenWholeKeepsTheOldFileAndSaysSo) {
    ReachResults();
    // With nothing unsaved the question about saving does not come up, so the single box expected
    // below is the error.
    sheet->SetModified(false);
    const fs::path pdf = install / "kept.pdf";
    zaltest::WriteBytes(pdf, "old report");
    Results()->SetPrinterSource(std::make_unique<PdfPrinterSource>(pdf));
    {
        // The limit is 4096 bytes and lasts for this block only, so the reads and checks after it
        // run without it.
        zaltest::FileSizeLimit limit(4096);  // stops the PDF part way, as a full disk would
        ASSERT_TRUE(limit.Ok());
        Click(On<QPushButton>("printReportButton"));
    }
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
    EXPECT_EQ(prompts.boxes[0].text,
              "The report could not be printed in full.\nA file printed to was left as it was.");
    EXPECT_EQ(zaltest::ReadBytes(pdf), "old report");
    for (const auto& entry : fs::directory_iterator(install.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".zal-tmp"), std::string::npos);
    }
}

TEST_F(CompletionTest, ActivityReportShowsTheLogOfThePagesUnits) {
    ReachResults();
    Click(On<QRadioButton>("metricRadio"));
    std::string shown;
    // The report dialog is modal and holds up the click below until it closes. The handler is
    // therefore set up first, and it must press OK or the test would hang.
    WhenModal([&shown](QWidget& dialog) {
        auto* report = qobject_cast<CActivityReportDlg*>(&dialog);
        ASSERT_NE(report, nullptr);
        shown = report->LogText();
        report->OkButton()->click();
    });
    Click(On<QPushButton>("activityReportButton"));
    EXPECT_EQ(shown, sheet->GetPlacementEngine().GetLogMetric());
    // Two empty logs would compare equal, so the text must also have something in it.
    EXPECT_FALSE(shown.empty());
}

TEST_F(CompletionTest, HelpOpensThePagesTopic) {
    ReachResults();
    Click(sheet->button(QWizard::HelpButton));
    ASSERT_FALSE(help.topics.empty());
    EXPECT_EQ(help.topics.back(), "zalresults.htm");
}

}  // namespace
