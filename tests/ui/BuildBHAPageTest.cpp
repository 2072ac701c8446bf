/*
 * Drives the wizard page where a drill string is put together, with clicks, keys and typed text,
 * and checks the string held by the sheet, the texts on the page and the recorded message boxes.
 * The fixture steps to the page with an empty string; tests then use Enter to add or insert items
 * and Row to read the list back. Some tests rewrite the table files in the test's own install
 * folder or compare their bytes. Boxes pile up in prompts, so a test must take or clear them
 * before it counts the next ones.
 */
#include "ui/BuildBHAPage.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeWidget>

#include "base/TextFormat.h"
#include "data/ItemDatabase.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "ui/EmptyDiagramWindow.h"
#include "ui/WizardFixture.h"

namespace {

using namespace uitest;

class BuildBHAPageTest : public WizardFixture {
  protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // A window that counts the redraws the page asks for.
        diagramFactory = [](CZalSheet&) { return std::make_unique<CEmptyDiagramWindow>(); };
        // The factory is set before the wizard opens, because tests cast DiagramWindow() to
        // CEmptyDiagramWindow without a check.
        OpenWizard();
        ClickNext();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with the
        // pointers below still null.
        ASSERT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
        kinds = Find<QComboBox>("kindList");
        sizes = Find<QComboBox>("sizeList");
        connections = Find<QComboBox>("connectionList");
        quantity = Find<QLineEdit>("quantityEdit");
        list = Find<QTreeWidget>("assemblyList");
        add = Find<QPushButton>("addButton");
        insert = Find<QPushButton>("insertButton");
        remove = Find<QPushButton>("deleteButton");
    }

    // Chooses kind, size and connection, types the quantity and clicks the button.
    void Enter(int kind, int size, int connection, const QString& count, QPushButton* button) {
        // The kind comes first, because it decides which sizes are listed and whether a quantity
        // can be typed. A size chosen earlier would refer to the previous kind's list.
        Choose(kinds, kind);
        Choose(sizes, size);
        Choose(connections, connection);
        // For a bit the quantity field is disabled, so the count passed in is ignored.
        if (quantity->isEnabled()) {
            Type(quantity, count);
        }
        Click(button);
    }

    // A row that does not exist gives an empty list, so comparing it with a full row fails
    // cleanly. Check that the row exists before indexing into the result.
    QStringList Row(int row) const {
        QStringList texts;
        const QTreeWidgetItem* item = list->topLevelItem(row);
        for (int column = 0; item != nullptr && column < list->columnCount(); ++column) {
            texts << item->text(column);
        }
        return texts;
    }

    // setCurrentItem also selects the row, and the selection is what Insert and Delete work on.
    void SelectRow(int row) { list->setCurrentItem(list->topLevelItem(row)); }

    // Asks the sheet on each call, because ReplaceAssembly can put another string in place and a
    // kept reference would then go stale.
    CDrillString& String() { return sheet->GetDrillString(); }

    QComboBox* kinds = nullptr;
    QComboBox* sizes = nullptr;
    QComboBox* connections = nullptr;
    QLineEdit* quantity = nullptr;
    QTreeWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* insert = nullptr;
    QPushButton* remove = nullptr;
};

TEST_F(BuildBHAPageTest, OffersTheKindsSizesAndConnectionsOfTheTables) {
    ASSERT_EQ(kinds->count(), 14);
    EXPECT_EQ(kinds->itemText(kDrillPipeEntry), QStringLiteral("Drill Pipe"));
    EXPECT_EQ(kinds->itemText(kTaperReamerEntry), QStringLiteral("Taper Reamer"));
    EXPECT_EQ(kinds->itemText(kUserDefinedEntry), QStringLiteral("User Defined"));
    // The entry's position in the list and its item kind are separate numbers; the kind travels as
    // the item's data.
    EXPECT_EQ(kinds->itemData(kDrillingBitEntry).toInt(), DrillingBit);
    // Connections have a table of their own but are not a kind of item, so findText returns -1.
    EXPECT_EQ(kinds->findText(QStringLiteral("Connection")), -1);
    // Nothing has been chosen yet: the page opens with Drill Pipe selected, and these are its
    // sizes.
    EXPECT_EQ(sizes->count(), 2);
    EXPECT_EQ(sizes->itemText(1), QStringLiteral("5\" - 19.50 lb/ft"));
    EXPECT_EQ(connections->count(), 3);
    EXPECT_EQ(connections->itemText(kNc50), QStringLiteral("NC 50"));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("No."));
    EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Connection"));
    EXPECT_EQ(Find<QPushButton>("addSizeButton")->text(), QStringLiteral("Add Drill Pipe Size"));
    EXPECT_EQ(Find<QPushButton>("deleteSizeButton")->text(),
              QStringLiteral("Delete Drill Pipe Size"));
    // The captions of the size buttons carry the name of the chosen kind and must follow a change
    // of it.
    Choose(kinds, kStabilizerEntry);
    EXPECT_EQ(Find<QPushButton>("addSizeButton")->text(), QStringLiteral("Add Stabilizer Size"));
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("8 1/2\" Gauge"));
    EXPECT_EQ(Find<QLabel>("weightLabel")->text(), QStringLiteral("String Weight Dry (lb)"));
    EXPECT_EQ(Find<QLabel>("weightValue")->text(), QStringLiteral("0"));
}

TEST_F(BuildBHAPageTest, BuildsAStringDownToTheBitAndFitsTheConnectionsOnNext) {
    // Opening the wizard may already have caused redraws, so the count is compared with this
    // starting value and not with zero.
    const int redrawsBefore =
        static_cast<CEmptyDiagramWindow*>(sheet->DiagramWindow())->RedrawCount();
    // The leading number of the text is taken and the rest ignored: "12 joints" gives 12.
    Enter(kDrillPipeEntry, 1, kNc46, QStringLiteral("12 joints"), add);
    EXPECT_EQ(Row(0), QStringList({"12", "Drill Pipe", "5\" - 19.50 lb/ft", "NC 46"}));
    // A successful Add empties the quantity field; a refused one leaves the text in place.
    EXPECT_TRUE(quantity->text().isEmpty());
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_GT(static_cast<CEmptyDiagramWindow*>(sheet->DiagramWindow())->RedrawCount(),
              redrawsBefore);

    Enter(kDrillCollarEntry, 0, kNc50, QStringLiteral("3"), add);
    Enter(kUserDefinedEntry, 0, kNc50, QStringLiteral("1"), add);
    // A user defined item shows its own name where other rows show the kind, and its diameter in
    // the size column.
    EXPECT_EQ(Row(2), QStringList({"1", "6 1/2\" Float Sub", "6.50\"", "NC 50"}));

    Choose(kinds, kDrillingBitEntry);
    EXPECT_FALSE(quantity->isEnabled());
    EXPECT_TRUE(add->isEnabled());
    Click(add);
    // Nothing may follow the bit, so Add is disabled once the string has one.
    EXPECT_FALSE(add->isEnabled());
    ASSERT_EQ(String().GetSectionCount(), 4);
    EXPECT_EQ(Row(3), QStringList({"1", "Drilling Bit", "8 1/2\" Hole", "NC 50"}));
    EXPECT_EQ(Find<QLabel>("weightValue")->text().toStdString(),
              zal::Format("%.0f", String().GetDryWeight()));
    EXPECT_EQ(Find<QLabel>("lengthValue")->text().toStdString(),
              zal::Format("%.0f", String().GetTotalLength()));
    EXPECT_TRUE(prompts.boxes.empty());

    // The pipe's connection is its own (6.0 - 6.5 in, mean 6.25) until Next fits it to the
    // collar's below it, limited to its own range.
    EXPECT_DOUBLE_EQ(String().GetSectionOD(0, DiameterChoice::Connection), 6.25);
    // The pipe ends at 6.5, the top of its own range of 6.0 to 6.5, which is as far as the fit may
    // take it.
    ClickNext();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kDrillPropPage);
    EXPECT_DOUBLE_EQ(String().GetSectionOD(0, DiameterChoice::Connection), 6.5);
}

TEST_F(BuildBHAPageTest, AltAAddsTheItemAlthoughTheAboutButtonStartsWithA) {
    Choose(kinds, kDrillCollarEntry);
    Type(quantity, QStringLiteral("3"));
    // Through the window, where the shortcuts are looked up.
    QTest::keyClick(sheet->windowHandle(), Qt::Key_A, Qt::AltModifier);
    // A mnemonic presses its button for a moment before it clicks.
    EXPECT_TRUE(QTest::qWaitFor([this] { return String().GetSectionCount() == 1; }, 1000));
    // The About box was not created, so Alt+A went to the Add button alone.
    EXPECT_EQ(sheet->AboutBox(), nullptr);
}

TEST_F(BuildBHAPageTest, AQuantityMustBeAWholeNumberOfOneOrMore) {
    for (const QString& text :
         {QString(), QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("-3")}) {
        Enter(kDrillCollarEntry, 0, kNc46, text, add);
        // TakeBoxTexts also empties the record, so each round sees just its own box.
        ASSERT_EQ(TakeBoxTexts(), std::vector<std::string>{"Must Enter A Quantity!"})
            << text.toStdString();
        EXPECT_EQ(String().GetSectionCount(), 0);
        // The focus returns to the field that needs correcting.
        EXPECT_EQ(QApplication::focusWidget(), quantity);
    }
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("2"), add);
    // Insert needs a selected row; without one it would stop at a different message before showing
    // that the quantity rule applies here too.
    SelectRow(0);
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("x"), insert);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Must Enter A Quantity!"});
    EXPECT_EQ(String().GetSectionCount(), 1);
}

TEST_F(BuildBHAPageTest, PipeNeedsAConnectionWithADiameter) {
    // The Zero connection has a range of 0 to 0. A drill collar accepts it, while drill pipe and
    // heavy weight pipe below are refused.
    Enter(kDrillCollarEntry, 0, kZeroConnection, QStringLiteral("3"), add);
    EXPECT_TRUE(prompts.boxes.empty());
    ASSERT_EQ(String().GetSectionCount(), 1);

    Enter(kDrillPipeEntry, 0, kZeroConnection, QStringLiteral("30"), add);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
    EXPECT_EQ(prompts.boxes[0].text, "Must Select a Connection!");
    EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(QApplication::focusWidget(), connections);
    // Cleared by hand, so that the next TakeBoxTexts holds the box from Insert alone.
    prompts.boxes.clear();

    SelectRow(0);
    // Insert refuses the same input as Add but with its own wording, so the two texts must not be
    // merged without changing the test.
    Enter(kHeavyWeightEntry, 0, kZeroConnection, QStringLiteral("10"), insert);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Must Enter A Connection Diameter!"});
    EXPECT_EQ(String().GetSectionCount(), 1);
}

TEST_F(BuildBHAPageTest, InsertPutsTheItemAboveTheSelectedRow) {
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    // The string has an item, but Add left no row selected, so Insert has no position to work
    // with.
    Enter(kHeavyWeightEntry, 0, kNc46, QStringLiteral("5"), insert);
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{"Must select assembly item.\r\nIf none exist use ADD!"});

    Enter(kDrillPipeEntry, 0, kNc46, QStringLiteral("100"), add);
    // The rows are collar 0 and pipe 1. Inserting at row 1 puts the heavy weight pipe there and
    // moves the drill pipe to row 2.
    SelectRow(1);
    Enter(kHeavyWeightEntry, 0, kNc46, QStringLiteral("5"), insert);
    ASSERT_EQ(String().GetSectionCount(), 3);
    EXPECT_EQ(String().GetSectionKind(1), HeavyWeight);
    EXPECT_EQ(Row(1)[0], QStringLiteral("5"));
    EXPECT_EQ(Row(2)[1], QStringLiteral("Drill Pipe"));
    EXPECT_TRUE(quantity->text().isEmpty());

    // A bit is never inserted, whatever else is right.
    SelectRow(0);
    Choose(kinds, kDrillingBitEntry);
    // Insert stays enabled for the bit while the string has none, so the refusal has to come from
    // the click itself.
    ASSERT_TRUE(insert->isEnabled());
    Click(insert);
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{"A Bit Must be the last Item in the Assembly!"});
    EXPECT_EQ(String().GetSectionCount(), 3);
}

TEST_F(BuildBHAPageTest, DeletingTheBitMakesAddAvailableAgain) {
    Click(remove);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Nothing selected for Delete!"});
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    Enter(kDrillingBitEntry, 0, kNc46, QString(), add);
    ASSERT_FALSE(add->isEnabled());
    // With the bit in the string its kind offers no Insert either.
    Choose(kinds, kDrillingBitEntry);
    EXPECT_FALSE(insert->isEnabled());

    // The Delete key is handled by the list, so the list needs the focus, and the key follows the
    // same rule on an empty selection as the button.
    list->setFocus();
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Nothing selected for Delete!"});

    SelectRow(1);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_TRUE(prompts.boxes.empty());
    // Removing the bit opens the end of the string again, so Add comes back although the bit is
    // still the chosen kind.
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(String().HasBit());
    EXPECT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(Find<QLabel>("weightValue")->text().toStdString(),
              zal::Format("%.0f", String().GetDryWeight()));
}

TEST_F(BuildBHAPageTest, AddInsertAndDeleteLeaveNoRowSelected) {
    // Delete takes the chosen row only: a second press finds nothing chosen, not the row that
    // moved up into its place.
    Enter(kDrillPipeEntry, 0, kNc46, QStringLiteral("100"), add);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    Enter(kDrillingBitEntry, 0, kNc46, QString(), add);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The rows are pipe, collar and bit. The insert at row 1 makes them pipe, heavy weight, collar
    // and bit, which is the count of 4 checked next.
    SelectRow(1);
    Enter(kHeavyWeightEntry, 0, kNc46, QStringLiteral("5"), insert);
    ASSERT_EQ(String().GetSectionCount(), 4);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    Click(remove);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Nothing selected for Delete!"});

    // Each round deletes row 1 and then tries again with nothing selected. The button takes the
    // heavy weight pipe, 4 to 3 sections, and the key takes the collar, 3 to 2, which leaves the
    // pipe and the bit.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Delete key" : "Delete button");
        const int before = String().GetSectionCount();
        SelectRow(1);
        if (byKey) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
        } else {
            Click(remove);
        }
        ASSERT_EQ(String().GetSectionCount(), before - 1);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        if (byKey) {
            // The focus is set again so that the second key press is sure to reach the list and
            // the refusal is not just a lost key.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
        } else {
            Click(remove);
        }
        EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Nothing selected for Delete!"});
        EXPECT_EQ(String().GetSectionCount(), before - 1);
    }
    // The bit, last, is still there.
    EXPECT_TRUE(String().HasBit());
}

TEST_F(BuildBHAPageTest, AClickBesideTheListDropsItsSelection) {
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    SelectRow(0);
    // The point (2, 2) is in the corner of the page, on its background and outside the list.
    QTest::mouseClick(sheet->currentPage(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Click(remove);
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Nothing selected for Delete!"});
    EXPECT_EQ(String().GetSectionCount(), 1);
}

TEST_F(BuildBHAPageTest, TheQuantityIsEditedInTheListExceptForTheBit) {
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    Enter(kDrillingBitEntry, 0, kNc46, QString(), add);
    // The additions above set the flag; it is reset so that the later check shows that the edit
    // alone marks the job as modified.
    sheet->SetModified(false);

    // Edits a row's quantity as a user would: F2 opens the editor, Return commits it. The result
    // is false if no editor appears, which is how a row that cannot be edited shows itself.
    const auto editRow = [this](int row, const QString& text) {
        SelectRow(row);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F2);
        // The in-place editor is a child of the list's viewport and exists just while a cell is
        // being edited, so it has to be looked up after F2.
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        if (editor == nullptr) {
            return false;
        }
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
        return true;
    };
    // The editor reads the leading number as the quantity field does, and the cell then shows the
    // plain 7.
    ASSERT_TRUE(editRow(0, QStringLiteral("7 more")));
    EXPECT_EQ(String().GetSectionQuantity(0), 7);
    EXPECT_EQ(Row(0)[0], QStringLiteral("7"));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(Find<QLabel>("lengthValue")->text().toStdString(),
              zal::Format("%.0f", String().GetTotalLength()));

    // A quantity of 0 is turned down without a change: the string keeps 7 and the cell goes back
    // to it.
    ASSERT_TRUE(editRow(0, QStringLiteral("0")));
    EXPECT_EQ(String().GetSectionQuantity(0), 7);
    EXPECT_EQ(Row(0)[0], QStringLiteral("7"));

    // The bit's quantity is fixed at 1, so F2 opens no editor on its row.
    EXPECT_FALSE(editRow(1, QStringLiteral("2")));
    EXPECT_EQ(String().GetSectionQuantity(1), 1);
}

TEST_F(BuildBHAPageTest, TheUnitButtonsKeepThePositionsAndSwitchEveryNumber) {
    Enter(kUserDefinedEntry, 0, kNc46, QStringLiteral("1"), add);
    Enter(kDrillCollarEntry, 1, kNc50, QStringLiteral("3"), add);
    // These choices differ from the first entries, so a unit switch that refilled the lists and
    // lost the positions would be noticed.
    Choose(kinds, kStabilizerEntry);
    Choose(connections, kNc50);

    Click(Find<QRadioButton>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    // The setting is stored at the click, as 0 for metric and 1 for imperial.
    EXPECT_EQ(store.Int("Units"), 0);
    EXPECT_EQ(kinds->currentIndex(), kStabilizerEntry);
    EXPECT_EQ(connections->currentIndex(), kNc50);
    // 8 1/2 in x 25.4 = 215.9 mm.
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("215.9 mm Gauge"));
    // The user defined item keeps its inch text in metric units, while the collar below it is
    // converted: 8 in x 25.4 = 203.2 mm.
    EXPECT_EQ(Row(0)[2], QStringLiteral("6.50\""));
    EXPECT_EQ(Row(1)[2], QStringLiteral("203.2 mm - 223.29 kg/m"));
    EXPECT_EQ(Find<QLabel>("weightLabel")->text(), QStringLiteral("String Weight Dry (daN)"));
    EXPECT_EQ(Find<QLabel>("lengthLabel")->text(), QStringLiteral("String Length (m)"));
    EXPECT_EQ(Find<QLabel>("weightValue")->text().toStdString(),
              zal::Format("%.0f", String().GetDryWeightDaN()));

    // Switching back must restore the original names exactly, without rounding left over from the
    // metric display.
    Click(Find<QRadioButton>("imperialRadio"));
    EXPECT_EQ(store.Int("Units"), 1);
    EXPECT_EQ(sizes->itemText(0), QStringLiteral("8 1/2\" Gauge"));
    EXPECT_EQ(Find<QLabel>("lengthValue")->text().toStdString(),
              zal::Format("%.0f", String().GetTotalLength()));
}

// A metric size name, the longest there is among sane sizes, shows whole in the string's Size
// column, in the closed size list and in its drop-down; the full name is also its tooltip.
TEST_F(BuildBHAPageTest, MetricSizeNamesShowWhole) {
    // Replaces the collar table with one that has a very large second size, so that its metric
    // name is long.
    zaltest::WriteBytes(install / "Data" / "dc.ztab",
                        "Name,OD (in),Weight (lb/ft)\n"
                        "6 1/2\" - 91.00 lb/ft,6.500,91.00\n"
                        "59 7/8\" - 1999.99 lb/ft,59.875,1999.99\n");
    // The tables are held in memory, so the new file has no effect until it is reloaded.
    ASSERT_TRUE(sheet->ReloadItemDatabase());
    Click(Find<QRadioButton>("metricRadio"));
    Choose(kinds, kDrillCollarEntry);
    // 59.875 in x 25.4 = 1520.825, shown as 1520.8 mm.
    const QString name = QStringLiteral("1520.8 mm - 2977.15 kg/m");
    ASSERT_EQ(sizes->itemText(1), name);
    Enter(kDrillCollarEntry, 1, kNc46, QStringLiteral("3"), add);
    ASSERT_EQ(Row(0)[CBuildBHAPage::kSizeColumn], name);
    Settle();

    const QFontMetrics listMetrics(list->font());
    const QAbstractItemView* view = list;  // the size a column needs, public on the base
    EXPECT_GE(list->columnWidth(CBuildBHAPage::kSizeColumn),
              view->sizeHintForColumn(CBuildBHAPage::kSizeColumn));
    // Strictly greater, because a cell needs some margin besides the text; a column exactly as
    // wide as the name would cut it off.
    EXPECT_GT(list->columnWidth(CBuildBHAPage::kSizeColumn), listMetrics.horizontalAdvance(name));

    Choose(sizes, 1);
    // The option describes the closed combo box to its style, which then gives the rectangle left
    // for the text once the frame and the arrow are taken off.
    QStyleOptionComboBox option;
    option.initFrom(sizes);
    option.editable = false;
    option.currentText = sizes->currentText();
    const QRect textRect = sizes->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, sizes);
    EXPECT_GE(textRect.width(), sizes->fontMetrics().horizontalAdvance(name));
    EXPECT_EQ(sizes->itemData(1, Qt::ToolTipRole).toString(), name);

    // The drop-down must be open before it is measured, since its view gets its real width when it
    // is shown.
    sizes->showPopup();
    Settle();
    EXPECT_GE(sizes->view()->viewport()->width(), sizes->view()->sizeHintForColumn(0));
    sizes->hidePopup();
}

TEST_F(BuildBHAPageTest, NextNeedsAStringThatEndsInABit) {
    // The empty string is checked first and has its own message; with a collar in place, the
    // missing bit is reported instead.
    ClickNext();
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"You MUST create a String to continue!"});
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    ClickNext();
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{"You MUST add a Bit to the String to continue!"});
    EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
    // The focus goes to the kind list, where the user can choose the bit.
    EXPECT_EQ(QApplication::focusWidget(), kinds);
}

TEST_F(BuildBHAPageTest, BackAsksBeforeItClearsTheString) {
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    // One answer is queued for one question. The later Back finds the queue used up and still goes
    // through, so the default answer lets the action proceed.
    prompts.answers = {MessageAnswer::No};
    ClickBack();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Warning");
    EXPECT_EQ(prompts.boxes[0].text,
              "This will clear your String Data!\r\nDo you want to continue?");
    EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
    EXPECT_EQ(String().GetSectionCount(), 1);

    // Set by hand to show that clearing the string also forgets that the job came from a file.
    sheet->loadedFromFile = true;
    const CDrillingParams* paramsBefore = &sheet->GetDrillingParams();
    ClickBack();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kIntroPage);
    EXPECT_EQ(String().GetSectionCount(), 0);
    // A different address shows that the parameters were replaced by a new object, so a pointer
    // kept from before Back must not be used afterwards.
    EXPECT_NE(&sheet->GetDrillingParams(), paramsBefore);
    EXPECT_FALSE(sheet->loadedFromFile);

    // With an empty string nothing is asked.
    prompts.boxes.clear();
    ClickNext();
    ClickBack();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(sheet->currentId(), CZalSheet::kIntroPage);
}

TEST_F(BuildBHAPageTest, TheDiagramIsRedrawnWhenBackClearsTheString) {
    auto* diagram = static_cast<CEmptyDiagramWindow*>(sheet->DiagramWindow());
    Enter(kDrillCollarEntry, 0, kNc46, QStringLiteral("3"), add);
    // Redraws still pending from the Add are let through before the count is taken, so that an
    // increase can be credited to Back.
    Settle();
    const int redrawsBefore = diagram->RedrawCount();
    ClickBack();
    Settle();
    ASSERT_EQ(sheet->currentId(), CZalSheet::kIntroPage);
    ASSERT_EQ(String().GetSectionCount(), 0);
    EXPECT_GT(diagram->RedrawCount(), redrawsBefore);
    EXPECT_FALSE(diagram->ShowsPlacement());

    // A string put in place from a file is drawn at once, whatever page is shown.
    const int redrawsBeforeLoad = diagram->RedrawCount();
    // The sheet takes ownership of the new string. The intro page is shown at this point, so the
    // redraw cannot come from the build page being entered.
    sheet->ReplaceAssembly(std::make_unique<CDrillString>(), nullptr);
    EXPECT_GT(diagram->RedrawCount(), redrawsBeforeLoad);
}

TEST_F(BuildBHAPageTest, DeletesASizeFromItsTableAfterTheQuestion) {
    // The file's bytes are kept so that a refused delete can be shown to leave it untouched.
    const std::string before = TableBytes(install.Path(), "dc.ztab");
    Click(Find<QRadioButton>("metricRadio"));
    Choose(kinds, kDrillCollarEntry);
    Choose(sizes, 1);
    prompts.answers = {MessageAnswer::No};
    Click(Find<QPushButton>("deleteSizeButton"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Question");
    EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Question);
    // The stored imperial name, also while metric units are shown.
    EXPECT_EQ(prompts.boxes[0].text,
              "Are you sure you want to delete the\r\n8\" - 150.00 lb/ft\r\nfrom the Drill "
              "Collar group?");
    EXPECT_EQ(TableBytes(install.Path(), "dc.ztab"), before);

    // No answer is queued this time, so the default one confirms and the line is removed.
    Click(Find<QPushButton>("deleteSizeButton"));
    // The header and the other line must stay byte for byte as they were.
    EXPECT_EQ(TableBytes(install.Path(), "dc.ztab"),
              "Name,OD (in),Weight (lb/ft)\n6 1/2\" - 91.00 lb/ft,6.500,91.00\n");
    // The delete reloads the lists but must leave the user on the same kind.
    EXPECT_EQ(kinds->currentIndex(), kDrillCollarEntry);
    EXPECT_EQ(sizes->count(), 1);

    // Deleting a connection goes through the same question, with "Connection" as the group name
    // and its own table file.
    Choose(connections, kNc50);
    Click(Find<QPushButton>("deleteConnectionButton"));
    ASSERT_FALSE(prompts.boxes.empty());
    EXPECT_EQ(prompts.boxes.back().text,
              "Are you sure you want to delete the\r\nNC 50\r\nfrom the Connection group?");
    EXPECT_EQ(TableBytes(install.Path(), "conn.ztab"),
              "Name,Min OD (in),Max OD (in)\nNC 46,6.000,6.50\nZero,0,0\n");
    EXPECT_EQ(connections->count(), 2);
}

TEST_F(BuildBHAPageTest, ADeleteFromATableChangedSinceLoadingIsRefused) {
    // Another copy of the program added a line after this one loaded the tables: deleting by
    // position would remove the wrong line.
    Choose(kinds, kDrillCollarEntry);
    Choose(sizes, 1);
    // This second database stands for the other copy: it writes to the same file, while the page
    // still holds the two sizes it loaded before.
    CItemDatabase other;
    other.LoadTables(install.Path());
    ASSERT_TRUE(other.AddPipeEntry(install.Path(), DrillCollar, "7\" - 1.00 lb/ft", 7.0, 1.0));
    const std::string changed = TableBytes(install.Path(), "dc.ztab");
    // The question is answered with Yes, so the refusal comes from the changed table and not from
    // the user.
    prompts.answers = {MessageAnswer::Yes};
    Click(Find<QPushButton>("deleteSizeButton"));
    // The first box is the question and the second is the error.
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].title, "ZAL Error");
    EXPECT_EQ(prompts.boxes[1].text,
              "Error Encountered.\nEntry not deleted from Database.\nCheck Help system for more "
              "information...");
    EXPECT_EQ(TableBytes(install.Path(), "dc.ztab"), changed);
    EXPECT_EQ(sizes->count(), 3);  // the fresh load shows the other copy's line
}

TEST_F(BuildBHAPageTest, WithoutConnectionsNothingCanBeAdded) {
    // A header without lines is a valid table with no connections.
    zaltest::WriteBytes(install / "Data" / "conn.ztab", "Name,Min OD (in),Max OD (in)\n");
    sheet->ReloadItemDatabase();
    // Leaving the page and coming back lets it fill its lists from the reloaded tables. The string
    // is empty, so Back asks nothing.
    ClickBack();
    ClickNext();
    ASSERT_EQ(connections->count(), 0);
    // Index -1 means no connection is chosen, the one state an empty list allows.
    Enter(kDrillCollarEntry, 0, -1, QStringLiteral("3"), add);
    Choose(kinds, kDrillingBitEntry);
    Click(add);
    Choose(kinds, kDrillCollarEntry);
    Click(insert);
    // One box for each of the three clicks: Add for the collar, Add for the bit and Insert for the
    // collar. No row is selected either, so Insert must check the connection before the selection.
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>(3, "Must Select a Connection!"));
    EXPECT_EQ(String().GetSectionCount(), 0);
    EXPECT_TRUE(add->isEnabled());
    // The typed quantity survives the refusals and the changes of kind, so the user need not enter
    // it again.
    EXPECT_EQ(quantity->text(), QStringLiteral("3"));
}

TEST_F(BuildBHAPageTest, HelpOpensTheStringTopic) {
    Click(sheet->button(QWizard::HelpButton));
    QTest::keyClick(kinds, Qt::Key_F1);
    // The Help button and F1 must lead to the same topic, hence the same name twice.
    EXPECT_EQ(help.topics, std::vector<std::string>({"zalda.htm", "zalda.htm"}));
    EXPECT_EQ(help.paths[0], install.Path() / "Help" / "zalda.htm");
}

}  // namespace
