/*
 * Tests the dialogs that add a size to the tool tables, each opened for one item kind on top of a
 * wizard with a temporary installation. A test fills the fields by name and clicks OK; the dialog
 * checks the numbers, asks for confirmation, writes the line to the table's file, and the wizard
 * then has a new database. Messages land in the recording prompts and the tables are compared as
 * bytes, so both what the user reads and what is stored are covered. Failed checks keep the dialog
 * open, while a refusal or a failed write closes it.
 */
#include "ui/AddSizeDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/ItemDatabase.h"
#include "model/ItemKind.h"
#include "ui/WizardFixture.h"

namespace {

using namespace uitest;

// Every test starts with the wizard open, as the dialogs take their units and database from it.
class AddSizeDlgTest : public WizardFixture {
  protected:
    void SetUp() override {
        WizardFixture::SetUp();
        OpenWizard();
    }

    std::unique_ptr<CAddSizeDlg> Open(std::int32_t kind, const char* title) {
        // The wizard is the dialog's parent, yet the caller owns the dialog through the pointer
        // and must drop it before the wizard goes.
        auto dialog = CreateAddSizeDlg(*sheet, kind, title, sheet.get());
        EXPECT_NE(dialog, nullptr);
        // Shown without a modal loop of its own, so the test can go on to type and click directly.
        dialog->show();
        return dialog;
    }

    // Types the texts into the dialog's fields, in tab order, and clicks OK.
    static void Fill(CAddSizeDlg& dialog,
                     const std::vector<std::pair<const char*, QString>>& texts) {
        // Fields are found by object name; those not listed keep their starting text, which the
        // checks rely on.
        for (const auto& [name, text] : texts) {
            Type(dialog.findChild<QLineEdit*>(QLatin1String(name)), text);
        }
    }
    static void Ok(CAddSizeDlg& dialog) { Click(dialog.findChild<QPushButton*>("okButton")); }
};

// One size to add and its expected traces. A name rounds the diameter to a fraction while the
// table keeps the number: 4.99 is called 5\" but stored as 4.990.
struct AdditionCase {
    std::int32_t kind;
    const char* title;
    const char* table;
    UnitSystem units;
    std::vector<std::pair<const char*, QString>> texts;
    const char* question;  // its middle line
    const char* newLine;   // as the table stores it
};

TEST_F(AddSizeDlgTest, EachDialogNamesConfirmsAndStoresTheSize) {
    // Tables hold imperial numbers whatever was typed. In the metric heavy weight row 127 mm /
    // 25.4 is 5 in, and 29.03 kg/m / 1.48858 is 19.50 lb/ft. Lengths depend on the kind: the
    // stabilizer's 5 ft, or 1.524 m, is stored as 60.00 in, while the bit bull's 18 is in inches
    // already. Both stabilizer rows must therefore give the same line.
    const AdditionCase cases[] = {
        {DrillPipe,
         "Drill Pipe",
         "ds.ztab",
         Imperial,
         {{"outsideDiameter", "5.5"}, {"weightPerFoot", "21.9"}},
         "5 1/2\" - 21.90 lb/ft Drill Pipe",
         "5 1/2\" - 21.90 lb/ft,5.500,21.90"},
        {HeavyWeight,
         "Heavy Weight",
         "hw.ztab",
         Metric,
         {{"outsideDiameter", "127"}, {"weightPerFoot", "29.03"}},
         "127.0 mm - 29.03 kg/m Heavy Weight",
         "5\" - 19.50 lb/ft,5.000,19.50"},
        {Stabilizer,
         "Stabilizer",
         "stab.ztab",
         Imperial,
         {{"diameter", "8.5"}, {"insideDiameter", "3"}, {"length", "5"}, {"weight", "900"}},
         "8 1/2\" Gauge Stabilizer",
         "8 1/2\" Gauge,8.500,3.000,60.00,900"},
        {Stabilizer,
         "Stabilizer",
         "stab.ztab",
         Metric,
         {{"diameter", "215.9"},
          {"insideDiameter", "76.2"},
          {"length", "1.524"},
          {"weight", "408.3"}},
         "215.9 mm Gauge Stabilizer",
         "8 1/2\" Gauge,8.500,3.000,60.00,900"},
        {BitBull,
         "Bit Bull",
         "bull.ztab",
         Imperial,
         {{"diameter", "6.5"}, {"insideDiameter", "2"}, {"length", "18"}, {"weight", "200"}},
         "6 1/2\" Gauge Bit Bull",
         "6 1/2\" Gauge,6.500,2.000,18.00,200"},
        {MotorBuddy,
         "Motor Buddy",
         "budd.ztab",
         Imperial,
         {{"diameter", "4.99"}, {"insideDiameter", "2"}, {"length", "5"}, {"weight", "400"}},
         "5\" Motor Buddy",
         "5\",4.990,2.000,5.00,400"},
        {DrillingBit,
         "Drilling Bit",
         "bit.ztab",
         Imperial,
         {{"holeDiameter", "12.25"}, {"length", "14"}, {"weight", "300"}},
         "12 1/4\" Hole Drilling Bit",
         "12 1/4\" Hole,12.250,14.00,300"},
        {UserItem,
         "User Defined",
         "user.ztab",
         Imperial,
         {{"description", "Mud Sub"},
          {"outsideDiameter", "6.5"},
          {"insideDiameter", "2.5"},
          {"length", "4"},
          {"weight", "350"}},
         "6 1/2\" Mud Sub User Defined",
         "6 1/2\" Mud Sub,6.500,2.500,4.00,350"},
        {kConnectionKind,
         "Connection",
         "conn.ztab",
         Imperial,
         {{"description", "NC 38"}, {"minOD", "4.75"}, {"maxOD", "5"}},
         "NC 38 Connection",
         "NC 38,4.750,5.00"},
    };
    for (const AdditionCase& c : cases) {
        SCOPED_TRACE(c.question);
        // Fresh tables for each case, since the two stabilizer rows add the same line; the reload
        // makes the wizard forget the previous case's addition.
        WriteInstallation(install.Path());
        sheet->ReloadItemDatabase();
        // Set before the dialog opens, so that the typed numbers count in the case's units.
        sheet->SetUnits(c.units);
        const std::string before = TableBytes(install.Path(), c.table);
        // Kept to compare addresses only; the object may be gone after the addition.
        const CItemDatabase* databaseBefore = &sheet->GetItemDatabase();
        auto dialog = Open(c.kind, c.title);
        EXPECT_EQ(dialog->windowTitle(),
                  QStringLiteral("Z.A.L.  Add %1 Size.").arg(QLatin1String(c.title)));
        Fill(*dialog, c.texts);
        Ok(*dialog);
        // Exactly one box: the question, with no error before or after it.
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Question.");
        EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Question);
        EXPECT_EQ(prompts.boxes[0].text, "Are you certain you want to add the\n" +
                                             std::string(c.question) + "\nto the database?");
        // The record grows from case to case, so it is emptied for the count above to hold again.
        prompts.boxes.clear();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
        const std::string after = TableBytes(install.Path(), c.table);
        // The file grows by the new line and its line feed and nothing else: \"NC 38,4.750,5.00\"
        // has 16 characters, so 17 bytes.
        EXPECT_EQ(after.size(), before.size() + std::string(c.newLine).size() + 1);
        // The line feeds on both sides make sure that a whole line matches, not part of a longer
        // one.
        EXPECT_NE(after.find(std::string("\n") + c.newLine + "\n"), std::string::npos) << after;
        // After an addition the wizard works with another database object, so references to the
        // old one must not be kept.
        EXPECT_NE(&sheet->GetItemDatabase(), databaseBefore);
    }
}

TEST_F(AddSizeDlgTest, NewSizesTakeTheirSortedPlace) {
    auto dialog = Open(DrillPipe, "Drill Pipe");
    // Diameter sorts first, then weight: 16.25 is lighter than the 16.60 of the 4 1/2\" pipe, yet
    // goes behind it and before the 19.50 of the same 5\" diameter.
    Fill(*dialog, {{"outsideDiameter", "5"}, {"weightPerFoot", "16.25"}});
    Ok(*dialog);
    EXPECT_EQ(TableBytes(install.Path(), "ds.ztab"),
              "Name,OD (in),Weight (lb/ft)\n4 1/2\" - 16.60 lb/ft,4.500,16.60\n"
              "5\" - 16.25 lb/ft,5.000,16.25\n5\" - 19.50 lb/ft,5.000,19.50\n");
}

TEST_F(AddSizeDlgTest, FailedChecksAreCollectedInOneBoxAndTheDialogStays) {
    struct Case {
        std::int32_t kind;
        const char* title;
        std::vector<std::pair<const char*, QString>> texts;
        const char* message;
    };
    // Fields left empty and words such as \"five\" count as zero and fail the same check. The mud
    // motor's inside diameter of 6.751 is just above its 6.75 outside. A connection's lines come
    // in a fixed order, maximum before minimum before description.
    const Case cases[] = {
        {Stabilizer,
         "Stabilizer",
         {},
         "OD must be Greater than zero.\r\nID must be Greater than zero.\r\nLength must be "
         "Greater than zero.\r\nWeight must be Greater than zero.\r\nPlease Try Again..."},
        {MudMotor,
         "Mud Motor",
         {{"diameter", "6.75"}, {"insideDiameter", "6.751"}, {"length", "25"}, {"weight", "1"}},
         "ID must be Less than OD.\r\nPlease Try Again..."},
        {DrillPipe,
         "Drill Pipe",
         {{"outsideDiameter", "five"}},
         "OD must be Greater than zero.\r\nWeight must be Greater than zero.\r\nPlease Try "
         "Again..."},
        {DrillingBit,
         "Drilling Bit",
         {{"holeDiameter", "8.5"}},
         "Length must be Greater than zero.\r\nWeight must be Greater than zero.\r\nPlease "
         "Try Again..."},
        {kConnectionKind,
         "Connection",
         {{"description", "NC 38"}, {"minOD", "5.1"}, {"maxOD", "5"}},
         "Minimum OD must be Less than Maximum OD.\r\nPlease Try Again..."},
        {kConnectionKind,
         "Connection",
         {{"description", "NC,38"}},
         "Maximum OD must be Greater than zero.\r\nMinimum OD must be Greater than "
         "zero.\r\nDescription must not contain a comma.\r\nPlease Try Again..."},
        {UserItem,
         "User Defined",
         {{"description", "Sub, float"},
          {"outsideDiameter", "6"},
          {"insideDiameter", "2"},
          {"length", "3"},
          {"weight", "200"}},
         "Description must not contain a comma.\r\nPlease Try Again..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::filesystem::path data = install / "Data";
        auto dialog = Open(c.kind, c.title);
        Fill(*dialog, c.texts);
        Ok(*dialog);
        // All failed checks share one box, and no question follows it.
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Error");
        EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(prompts.boxes[0].text, c.message);
        prompts.boxes.clear();
        EXPECT_TRUE(dialog->isVisible());
        for (const auto& [name, text] : c.texts) {
            // The typed texts stay as they were, even those that are no numbers, so the user can
            // correct them.
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QLatin1String(name))->text(), text);
        }
    }
}

// Sizes no component has, and numbers beyond any double, get the dialog's own lines; a
// connection without a description too.
TEST_F(AddSizeDlgTest, AbsurdSizesAndAnEmptyConnectionAreRefusedWithTheDialogsLines) {
    struct Case {
        std::int32_t kind;
        const char* title;
        UnitSystem units;
        std::vector<std::pair<const char*, QString>> texts;
        const char* message;
    };
    // Ends each message; the rows below give only the lines before it.
    const char* tryAgain = "Please Try Again...";
    // The limits are the same in both systems: 60 in times 25.4 is 1524 mm, 100 ft is 30.48 m, and
    // 200000 lb / 2.204 is 90744.1 kg. So 31 m and 1600 mm are too much, as are 2000.01 lb/ft and
    // 1201 in, just past their limits. A double ends near 1.8e308; 1e309 and 1e400 must still be
    // reported as too large, not as zero.
    const Case cases[] = {
        {Stabilizer,
         "Stabilizer",
         Imperial,
         {{"diameter", "1e12"}, {"insideDiameter", "3"}, {"length", "5"}, {"weight", "900"}},
         "OD must be at most 60 in (1524 mm).\r\n"},
        {DrillPipe,
         "Drill Pipe",
         Imperial,
         {{"outsideDiameter", "1e400"}, {"weightPerFoot", "2000.01"}},
         "OD must be at most 60 in (1524 mm).\r\nWeight must be at most 2000 lb/ft (2977.16 "
         "kg/m).\r\n"},
        {BitBull,
         "Bit Bull",
         Imperial,
         {{"diameter", "8.5"}, {"insideDiameter", "3"}, {"length", "1201"}, {"weight", "900"}},
         "Length must be at most 1200 in (30480 mm).\r\n"},
        {ShockTool,
         "Shock Tool",
         Metric,
         {{"diameter", "165"}, {"insideDiameter", "60"}, {"length", "31"}, {"weight", "900"}},
         "Length must be at most 100 ft (30.48 m).\r\n"},
        {UserItem,
         "User Defined",
         Imperial,
         {{"description", "Sub"},
          {"outsideDiameter", "6"},
          {"insideDiameter", "2"},
          {"length", "3"},
          {"weight", "200001"}},
         "Weight must be at most 200000 lb (90744.1 kg).\r\n"},
        {DrillingBit,
         "Drilling Bit",
         Imperial,
         {{"holeDiameter", "8.5"}, {"length", "12"}, {"weight", "1e309"}},
         "Weight must be at most 200000 lb (90744.1 kg).\r\n"},
        {kConnectionKind,
         "Connection",
         Metric,
         {{"minOD", "150"}, {"maxOD", "1600"}},
         "Description must not be empty.\r\nMaximum OD must be at most 60 in (1524 mm).\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The units decide how the numbers are read: 165 is an acceptable diameter in millimetres
        // but would be far over the limit in inches.
        sheet->SetUnits(c.units);
        auto dialog = Open(c.kind, c.title);
        Fill(*dialog, c.texts);
        Ok(*dialog);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Error");
        EXPECT_EQ(prompts.boxes[0].text, std::string(c.message) + tryAgain);
        prompts.boxes.clear();
        // As with the other failed checks, the dialog stays open for another try.
        EXPECT_TRUE(dialog->isVisible());
    }
    // Nothing reached a table.
    EXPECT_EQ(TableBytes(install.Path(), "conn.ztab").find("1600"), std::string::npos);
}

TEST_F(AddSizeDlgTest, AnInsideDiameterEqualToTheOutsideOnePasses) {
    auto dialog = Open(ShockTool, "Shock Tool");
    // The counterpart of the mud motor's 6.751 against 6.75: only an inside diameter above the
    // outside one is refused.
    Fill(*dialog,
         {{"diameter", "6.5"}, {"insideDiameter", "6.5"}, {"length", "12"}, {"weight", "900"}});
    // The answer has to be in place before OK, because the question is asked and answered within
    // that click.
    prompts.answers = {MessageAnswer::No};
    Ok(*dialog);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    // A question rather than an error shows that the checks were passed.
    EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Question.");
    // No: closed with OK, nothing added.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(TableBytes(install.Path(), "shock.ztab"),
              "Name,OD (in),ID (in),Length,Weight (lb)\n6 1/2\",6.500,2.500,12.00,1500\n");
}

TEST_F(AddSizeDlgTest, AToolTableThatCannotBeRewrittenIsReported) {
    // The wizard has already loaded the table, so the dialog opens as usual and only the rewriting
    // fails.
    std::filesystem::remove(install / "Data" / "wipe.ztab");
    const CItemDatabase* databaseBefore = &sheet->GetItemDatabase();
    auto dialog = Open(KeyseatWiper, "Keyseat Wiper");
    Fill(*dialog,
         {{"diameter", "8.5"}, {"insideDiameter", "3"}, {"length", "6"}, {"weight", "700"}});
    Ok(*dialog);
    // The question comes first and the error second, as the write is tried only after the user's
    // yes.
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].title, "Z.A.L. Error");
    EXPECT_EQ(prompts.boxes[1].text,
              "Error Encountered.\nEntry not added to Database.\nCheck Help system for more "
              "information...");
    // Nothing was added, so the wizard keeps the database object it had.
    EXPECT_EQ(&sheet->GetItemDatabase(), databaseBefore);
    // Unlike a failed check, a failed write closes the dialog, and with OK's result.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(AddSizeDlgTest, TheUnitButtonsConvertTheFieldsAndTheJobsUnits) {
    auto dialog = Open(BitBull, "Bit Bull");
    auto* diameter = dialog->findChild<QLineEdit*>("diameter");
    auto* length = dialog->findChild<QLineEdit*>("length");
    auto* weight = dialog->findChild<QLineEdit*>("weight");
    // Finds a field's label through its buddy, so the test also proves that label and field are
    // tied together; an unlabelled field gives an empty text.
    const auto label = [&dialog](QLineEdit* field) {
        for (QLabel* candidate : dialog->findChildren<QLabel*>()) {
            if (candidate->buddy() == field) {
                return candidate->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(label(diameter), QStringLiteral("Gauge Diameter (in)"));
    EXPECT_EQ(label(length), QStringLiteral("Length (in)"));
    Type(diameter, QStringLiteral("8.5"));
    Type(length, QStringLiteral("18"));
    // Picked to convert evenly: 220.4 lb / 2.204 is 100 kg, as 8.5 in times 25.4 is 215.9 mm and
    // 18 in is 457.2 mm.
    Type(weight, QStringLiteral("220.4"));

    Click(dialog->findChild<QRadioButton*>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    // The setting is 0 for metric and 1 for imperial, and it changes at the click, without OK.
    EXPECT_EQ(store.Int("Units"), 0);
    EXPECT_EQ(label(diameter), QStringLiteral("Gauge Diameter (mm)"));
    EXPECT_EQ(label(length), QStringLiteral("Length (mm)"));
    EXPECT_EQ(label(weight), QStringLiteral("Weight (kg)"));
    // Metric diameters get one decimal, while length and weight get two.
    EXPECT_EQ(diameter->text(), QStringLiteral("215.9"));
    EXPECT_EQ(length->text(), QStringLiteral("457.20"));
    EXPECT_EQ(weight->text(), QStringLiteral("100.00"));
    // An untouched field is converted too and shows its zero in the metric form.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("insideDiameter")->text(), QStringLiteral("0.0"));

    Click(dialog->findChild<QRadioButton*>("imperialRadio"));
    // The value comes back in the dialog's own format, so the typed 8.5 is now 8.50.
    EXPECT_EQ(diameter->text(), QStringLiteral("8.50"));
    EXPECT_EQ(length->text(), QStringLiteral("18.00"));
    EXPECT_EQ(store.Int("Units"), 1);
}

TEST_F(AddSizeDlgTest, CancelAddsNothing) {
    auto dialog = Open(DrillCollar, "Drill Collar");
    Fill(*dialog, {{"outsideDiameter", "9.5"}, {"weightPerFoot", "217"}});
    Click(dialog->findChild<QPushButton*>("cancelButton"));
    // Cancel skips both the checks and the question, so there is no box.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.boxes.empty());
    // The name a 9.5 in collar would have been stored under.
    EXPECT_EQ(TableBytes(install.Path(), "dc.ztab").find("9 1/2"), std::string::npos);
}

TEST_F(AddSizeDlgTest, TheStringPageAddsASizeThroughItsDialogAndDeletesItAgain) {
    ClickNext();
    auto* kinds = Find<QComboBox>("kindList");
    auto* sizes = Find<QComboBox>("sizeList");
    // The chosen kind decides which dialog the add button opens.
    Choose(kinds, kStabilizerEntry);
    const std::string before = TableBytes(install.Path(), "stab.ztab");
    // Queued before the click below, which returns only when the modal dialog has been closed.
    WhenModal([](QWidget& dialog) {
        Type(dialog.findChild<QLineEdit*>("diameter"), QStringLiteral("12.25"));
        Type(dialog.findChild<QLineEdit*>("insideDiameter"), QStringLiteral("3"));
        Type(dialog.findChild<QLineEdit*>("length"), QStringLiteral("6"));
        Type(dialog.findChild<QLineEdit*>("weight"), QStringLiteral("1900"));
        Click(dialog.findChild<QPushButton*>("okButton"));
    });
    Click(Find<QPushButton>("addSizeButton"));
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Are you certain you want to add the\n"
                                                       "12 1/4\" Gauge Stabilizer\nto the "
                                                       "database?"});
    EXPECT_NE(TableBytes(install.Path(), "stab.ztab"), before);
    // The list had one size and now has two, so the page has taken over the new database by
    // itself.
    ASSERT_EQ(sizes->count(), 2);
    // Filling the lists again must not lose the chosen kind.
    EXPECT_EQ(kinds->currentIndex(), kStabilizerEntry);
    EXPECT_EQ(sizes->itemText(1), QStringLiteral("12 1/4\" Gauge"));

    // Deletion works on the chosen size, so the new one is picked first.
    Choose(sizes, 1);
    Click(Find<QPushButton>("deleteSizeButton"));
    // Adding and deleting again leaves the file byte for byte as it was.
    EXPECT_EQ(TableBytes(install.Path(), "stab.ztab"), before);
    EXPECT_EQ(sizes->count(), 1);

    // A new connection through its own button.
    WhenModal([](QWidget& dialog) {
        Type(dialog.findChild<QLineEdit*>("description"), QStringLiteral("NC 31"));
        Type(dialog.findChild<QLineEdit*>("minOD"), QStringLiteral("4"));
        Type(dialog.findChild<QLineEdit*>("maxOD"), QStringLiteral("4.25"));
        Click(dialog.findChild<QPushButton*>("okButton"));
    });
    Click(Find<QPushButton>("addConnectionButton"));
    auto* connections = Find<QComboBox>("connectionList");
    ASSERT_EQ(connections->count(), 4);
    // The new connection takes its sorted place at the head of the list instead of being appended.
    EXPECT_EQ(connections->itemText(0), QStringLiteral("NC 31"));
}

}  // namespace
