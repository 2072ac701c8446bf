/*
 * Drives the real wizard through clicks, keys and window events, and checks its pages, help, start
 * sound, about box, diagram window, exit question and reported data errors. A test opens the
 * wizard first, since the sheet exists only from then on, and often fills the drill string
 * directly in the model so that the pages let Next pass. Prompts, help topics and sounds are
 * recorded by the fixture, so the tests read them back instead of meeting real dialogs. Answers
 * and save paths have to be queued before the action that asks for them.
 */
#include "ui/ZalSheet.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QWindow>
#include <filesystem>
#include <string>

#include "model/BitItem.h"
#include "model/DrillString.h"
#include "model/ItemKind.h"
#include "model/ShockToolItem.h"
#include "platform/ResourceIds.h"
#include "ui/AssemblyDiagramDlg.h"
#include "ui/WizardFixture.h"
#include "ui/ZalPage.h"

namespace {

using namespace uitest;
namespace fs = std::filesystem;

// Compared whole, line breaks included, so a change of wording in the sheet has to be made here
// too.
const std::string kExitQuestion =
    "Do you want to save your drilling assembly?\nYES - Save and Exit ZAL\n"
    "NO - Discard String and Exit ZAL\nCANCEL - Remain in ZAL";

class ZalSheetTest : public WizardFixture {
  protected:
    // Values the drilling properties page lets pass (as a loaded job would hold them).
    void SetDrillingProperties() {
        sheet->GetDrillingParams().SetDrillingProperties(5000.0, 400000.0, 10.5, 250.0, 25000.0);
    }
};

TEST_F(ZalSheetTest, ShowsTheSevenPagesInTheirOrderWithTheirHeaders) {
    OpenWizard();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Z.A.L.  Zal"));
    EXPECT_FALSE(sheet->windowIcon().isNull());
    struct Header {
        const char* title;
        const char* subtitle;
    };
    // Indexed by page id, so the order here is the page order. The first page has neither title
    // nor subtitle.
    const Header headers[] = {
        {"", ""},
        {"Drill String Assembly", "Build or Modify String"},
        {"Drilling Properties", "Enter Operating Parameters"},
        {"Drilling Jar Selection", "Select desired Drilling Jar type"},
        {"Hole Type and Condition", "Specify Hole Type and Condition"},
        {"Company and Rig Information", "Enter Company and Rig Info."},
        {"ZAL Results", "Review the Placement Results"},
    };
    // Guards the loop below, which reads one header for each page id.
    ASSERT_EQ(sheet->pageIds().size(), 7u);
    for (int id = 0; id < CZalSheet::kPageCount; ++id) {
        EXPECT_EQ(sheet->page(id)->title(), QLatin1String(headers[id].title)) << id;
        EXPECT_EQ(sheet->page(id)->subTitle(), QLatin1String(headers[id].subtitle)) << id;
    }

    // A string the string page lets pass and drilling properties the next page accepts, then
    // Next through every page to the last.
    Click(sheet->button(QWizard::NextButton));
    zaltest::BuildMixedString(sheet->GetDrillString());
    SetDrillingProperties();
    // Taken anew on each page while Next is still visible. After the loop it holds the place Next
    // had on the page before the results, which Finish must take over.
    QRect nextPlace;
    for (int id = CZalSheet::kBuildPage; id < CZalSheet::kResultsPage; ++id) {
        EXPECT_EQ(sheet->currentId(), id);
        EXPECT_TRUE(sheet->button(QWizard::BackButton)->isEnabled()) << id;
        EXPECT_TRUE(sheet->button(QWizard::NextButton)->isEnabled()) << id;
        EXPECT_FALSE(sheet->button(QWizard::FinishButton)->isVisible()) << id;
        nextPlace = sheet->button(QWizard::NextButton)->geometry();
        ClickNext();
    }
    // The results page shows Back and Finish only, Finish where Next was.
    EXPECT_EQ(sheet->currentId(), CZalSheet::kResultsPage);
    EXPECT_TRUE(sheet->button(QWizard::BackButton)->isVisible());
    EXPECT_TRUE(sheet->button(QWizard::BackButton)->isEnabled());
    EXPECT_FALSE(sheet->button(QWizard::NextButton)->isVisible());
    EXPECT_TRUE(sheet->button(QWizard::FinishButton)->isVisible());
    EXPECT_TRUE(sheet->button(QWizard::FinishButton)->isEnabled());
    // Only the corner is compared, so the two buttons may differ in size.
    EXPECT_EQ(sheet->button(QWizard::FinishButton)->geometry().topLeft(), nextPlace.topLeft());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(ZalSheetTest, EveryPageOpensItsHelpTopic) {
    OpenWizard();
    ClickNext();
    zaltest::BuildMixedString(sheet->GetDrillString());
    SetDrillingProperties();
    // One topic for each page from the string page to the results page, in page order. The intro
    // page is left before the loop and has no entry.
    const char* const topics[] = {"zalda.htm", "zaldd.htm", "zaljs.htm",
                                  "zalhc.htm", "zalci.htm", "zalresults.htm"};
    for (const char* topic : topics) {
        Click(sheet->button(QWizard::HelpButton));
        QTest::keyClick(sheet->currentPage(), Qt::Key_F1);
        // One topic from the Help button and one from F1, so both ways must work and neither may
        // open the help twice.
        ASSERT_EQ(help.topics.size(), 2u);
        EXPECT_EQ(help.topics[0], topic);
        EXPECT_EQ(help.topics[1], topic);
        EXPECT_EQ(help.paths[0], install.Path() / "Help" / topic);
        // Emptied for each page, otherwise the count of 2 and the indexes 0 and 1 would hold only
        // on the first one.
        help.topics.clear();
        help.paths.clear();
        ClickNext();
    }
}

TEST_F(ZalSheetTest, PlaysTheStartSoundOnceShortlyAfterOpening) {
    // Counted from before the sheet is shown, so a slow start cannot hide a sound played at
    // once: the delay starts when the sheet is shown, which is later.
    const qint64 openedAtMs = sound.clock.elapsed();
    OpenWizard();
    QTRY_VERIFY_WITH_TIMEOUT(!sound.played.empty(), 5000);
    ASSERT_EQ(sound.played, std::vector<int>{res::IDW_START});
    EXPECT_GE(sound.playedAtMs[0] - openedAtMs, 150);
    // Leaves time for a second sound to show itself before the count is checked again.
    QTest::qWait(200);
    EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(ZalSheetTest, TheAboutItemOpensOneBoxAndBringsItBack) {
    std::vector<QRect> ownerRects;
    OpenWizard();
    // Stands in for the real about box and notes the owner rectangle of each call, so the length
    // of ownerRects tells how many boxes have been made.
    sheet->SetAboutBoxFactory([&ownerRects](CZalSheet&, const QRect& owner) -> QWidget* {
        ownerRects.push_back(owner);
        auto* box = new QWidget(nullptr, Qt::Window);
        // Closing then destroys the box, which is what lets the test tell a closed box from a
        // hidden one.
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    });
    QAbstractButton* about = sheet->button(QWizard::CustomButton1);
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(about->text(), QStringLiteral("&About Zal V1.3 ..."));
    Click(about);
    // A guarded pointer: it becomes null when the box is destroyed, where a plain pointer would
    // dangle.
    QPointer<QWidget> first = sheet->AboutBox();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    // The box is given the rectangle of the pair: the diagram's left, top and bottom, the
    // sheet's right.
    const QRect diagram = sheet->DiagramWindow()->frameGeometry();
    ASSERT_EQ(ownerRects.size(), 1u);
    EXPECT_EQ(ownerRects[0],
              QRect(diagram.topLeft(), QPoint(sheet->frameGeometry().right(), diagram.bottom())));

    // The same entry on the wizard's context menu shows the open box, not another one.
    first->hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            sheet->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(sheet.get(), &event);
    // The menu is still open after the event has been delivered, so the sheet must show it without
    // waiting for a choice. A menu that blocked would hold the test inside sendEvent.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&About Zal V1.3 ..."));
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(sheet->AboutBox(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(ownerRects.size(), 1u);

    // Once closed, the item opens a new one.
    first->close();
    // Qt deletes a window closed this way later, from the event loop, so events must run before
    // the pointer can be null.
    Settle();
    ASSERT_TRUE(first.isNull());
    Click(about);
    EXPECT_NE(sheet->AboutBox(), nullptr);
    EXPECT_EQ(ownerRects.size(), 2u);
    sheet->AboutBox()->close();
}

TEST_F(ZalSheetTest, TheDiagramStandsAtTheLeftAndThePairIsCentred) {
    // The sheet moves right by half the diagram's width, 400 + 100 = 500, and the diagram takes
    // the 200 pixels before it, from 300. The pair is 800 wide with its middle at 700, where the
    // middle of the sheet alone was. Top and height are the sheet's.
    const CZalSheet::WindowPair pair =
        CZalSheet::PlaceDiagramBeside(QRect(400, 100, 600, 450), 200);
    EXPECT_EQ(pair.sheet, QRect(500, 100, 600, 450));
    EXPECT_EQ(pair.diagram, QRect(300, 100, 200, 450));

    OpenWizard();
    QWidget* diagram = sheet->DiagramWindow();
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isVisible());
    EXPECT_EQ(diagram->windowTitle(), QStringLiteral("Z.A.L.  Drilling Assembly"));
    // The offscreen screen (800 pixels) is narrower than the pair, and the platform keeps the
    // diagram's left edge a few pixels further in than asked.
    EXPECT_NEAR(diagram->frameGeometry().right() + 1, sheet->frameGeometry().left(), 4);
    EXPECT_EQ(diagram->frameGeometry().top(), sheet->frameGeometry().top());
    EXPECT_EQ(diagram->frameGeometry().height(), sheet->frameGeometry().height());

    // The sheet alone was centred on the screen; now the pair is (QRect's centre rounds down).
    EXPECT_NEAR(sheet->frameGeometry().center().x() - diagram->frameGeometry().width() / 2,
                sheet->screen()->availableGeometry().center().x(), 1);

    auto* drawing = qobject_cast<CAssemblyDiagramDlg*>(diagram);
    ASSERT_NE(drawing, nullptr);
    // The flag given to the sheet must reach the diagram, and a later false must take the
    // placement away again.
    sheet->RedrawDiagram(true);
    EXPECT_TRUE(drawing->ShowsPlacement());
    sheet->RedrawDiagram(false);
    EXPECT_FALSE(drawing->ShowsPlacement());
}

TEST_F(ZalSheetTest, DrawingLengthsScaleShortToolsAndTheBit) {
    OpenWizard();
    CDrillString& s = sheet->GetDrillString();
    zaltest::AddPipe(s, DrillCollar, 3, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    CShockToolItem shock;
    shock.SetFromFields({"6 1/2\"", "6.5", "2.5", "6", "1500"});
    s.AddSection(shock, zaltest::MakeConnection("NC 46", 6.0, 6.5), 1, ShockTool, "Shock Tool");
    CBitItem bit(1);
    bit.SetFromFields({"8 1/2\" Hole", "8.5", "12", "150"}, 6.5);
    s.AddSection(bit, zaltest::MakeConnection("4 1/2 Reg", 5.5, 6.0), 1, DrillingBit,
                 "Drilling Bit");
    // Sections are numbered in the order they were added. Three collars give 90, or 30 each; the
    // shock tool gives 72, which is 12 times the 6 in its fields; the bit counts as 50 whatever
    // its own 12 says. The total is the plain sum, 90 + 72 + 50 = 212.
    EXPECT_DOUBLE_EQ(sheet->SectionDrawingLength(0), 90.0);
    EXPECT_DOUBLE_EQ(sheet->SectionDrawingLength(1), 72.0);
    EXPECT_DOUBLE_EQ(sheet->SectionDrawingLength(2), 50.0);
    EXPECT_DOUBLE_EQ(sheet->DrawingLength(), 212.0);
}

TEST_F(ZalSheetTest, CancelEscapeAndTheCloseBoxAskToSaveUnsavedChanges) {
    enum class Way { CancelButton, EscapeKey, CloseBox };
    struct Case {
        const char* name;
        bool modified;
        MessageAnswer answer;
        bool savePath;  // the save dialog gives a path (else it is cancelled)
        bool closes;
    };
    // With nothing unsaved no box comes, so that row's answer is never asked for. The wizard stays
    // open in two rows: on Cancel, and on Yes when the save dialog gives no path, since closing
    // then would lose the string.
    const Case cases[] = {
        {"nothing unsaved", false, MessageAnswer::Ok, false, true},
        {"yes and saved", true, MessageAnswer::Yes, true, true},
        {"yes but the save is cancelled", true, MessageAnswer::Yes, false, false},
        {"no", true, MessageAnswer::No, false, true},
        {"cancel", true, MessageAnswer::Cancel, false, false},
    };
    for (const Way way : {Way::CancelButton, Way::EscapeKey, Way::CloseBox}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " way " + std::to_string(static_cast<int>(way)));
            // Each run starts afresh. The old sheet goes before the prompts are replaced, and the
            // new prompts drop any answer the last run did not use, which would otherwise answer
            // the next run's question.
            sheet.reset();
            prompts = RecordingPrompts();
            OpenWizard();
            ClickNext();
            ASSERT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
            // Sets the flag directly, so the case does not depend on an edit that happens to
            // change the string.
            sheet->SetModified(c.modified);
            prompts.answers.push_back(c.answer);
            const fs::path file = install / (std::string(c.name) + ".DA");
            if (c.savePath) {
                prompts.savePaths.push_back(file);
            }
            switch (way) {
                case Way::CancelButton:
                    Click(sheet->button(QWizard::CancelButton));
                    break;
                case Way::EscapeKey:
                    // The key goes to the widget with the focus, as a typed one would, and has to
                    // find its way from there to the wizard.
                    ASSERT_NE(QApplication::focusWidget(), nullptr);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    break;
                case Way::CloseBox:
                    // As the window manager asks it to close.
                    sheet->windowHandle()->close();
                    break;
            }
            Settle();
            if (c.modified) {
                ASSERT_EQ(prompts.boxes.size(), 1u);
                EXPECT_EQ(prompts.boxes[0].title, "ZAL Warning");
                EXPECT_EQ(prompts.boxes[0].text, kExitQuestion);
                EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNoCancel);
            } else {
                EXPECT_TRUE(prompts.boxes.empty());
            }
            EXPECT_EQ(!sheet->isVisible(), c.closes);
            // A file may appear only when the answer was Yes and a path was given.
            EXPECT_EQ(fs::exists(file), c.savePath);
            if (c.closes) {
                // The wizard ends as rejected even when the string was saved on the way out.
                EXPECT_EQ(sheet->result(), QDialog::Rejected);
            } else {
                // A refused exit must leave the user on the same page with the changes still
                // marked unsaved.
                EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
                EXPECT_TRUE(sheet->IsModified());
            }
            // The three ways share the file names, so a file left behind would let a later run
            // pass without saving.
            fs::remove(file);
        }
    }
}

TEST_F(ZalSheetTest, EscapeInAnEditOfTheStringListEndsTheEditOnly) {
    OpenWizard();
    ClickNext();
    auto* kinds = Find<QComboBox>("kindList");
    Choose(kinds, kDrillCollarEntry);
    Type(Find<QLineEdit>("quantityEdit"), QStringLiteral("3"));
    Click(Find<QPushButton>("addButton"));
    ASSERT_EQ(sheet->GetDrillString().GetSectionCount(), 1);
    // Needed for the check on the boxes below: with unsaved changes, an Escape that reached the
    // wizard would raise the exit question.
    ASSERT_TRUE(sheet->IsModified());

    auto* list = Find<QTreeWidget>("assemblyList");
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    // F2 opens Qt's in-place editor on the current item, and the editor takes the focus, which is
    // how it is found on the next line.
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Makes sure the keys go to an editor inside the list and not to one of the page's own edits.
    ASSERT_TRUE(list->isAncestorOf(editor));
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(sheet->isVisible());
    // The typed 7 must be dropped in both places, the model and the shown row.
    EXPECT_EQ(sheet->GetDrillString().GetSectionQuantity(0), 3);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("3"));
}

TEST_F(ZalSheetTest, PicturesOnlyWhenTheScreenCanShowThem) {
    OpenWizard(true);
    // Two pictures are checked because they are set in different places: the watermark on the
    // intro page, the banner on the sheet.
    EXPECT_FALSE(sheet->Page(CZalSheet::kIntroPage)->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_FALSE(sheet->pixmap(QWizard::BannerPixmap).isNull());
    OpenWizard(false);
    EXPECT_TRUE(sheet->Page(CZalSheet::kIntroPage)->pixmap(QWizard::WatermarkPixmap).isNull());
    EXPECT_TRUE(sheet->pixmap(QWizard::BannerPixmap).isNull());
}

TEST_F(ZalSheetTest, AMissingDataFileIsReportedOnceTheWizardIsOpen) {
    // Removed before the wizard opens, so the sheet meets the gap while it loads its data.
    std::filesystem::remove(install / "Data" / "hw.ztab");
    OpenWizard();
    Settle();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Notice");
    // Looks for the file name only, so the rest of the message may change.
    EXPECT_NE(prompts.boxes[0].text.find("hw.ztab"), std::string::npos);
    ClickNext();
    // findText gives -1 for an entry that is not there. The kind whose data is missing is left
    // out, and the wizard can still be used.
    EXPECT_EQ(Find<QComboBox>("kindList")->findText(QStringLiteral("Heavy Weight")), -1);
}

}  // namespace
