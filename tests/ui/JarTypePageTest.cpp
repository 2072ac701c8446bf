/*
 * Exercises the jar type page: which controls are open for use, which lock loads Next demands, and
 * how choices travel to the sheet and the settings store. SetUp brings the wizard to the page with
 * no boxes recorded, so a test sees only the prompts it causes. Check boxes and edits act on the
 * sheet as they are used, while Next judges the lock loads and either leaves the page or puts the
 * user back into the lock up edit.
 */
#include "ui/JarTypePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TextFormat.h"
#include "base/Units.h"
#include "ui/PageFixture.h"

namespace {

using namespace uitest;

const std::string kLockLoadsError =
    "When the Specific Jar option is selected,\nyou MUST specify Lock Loads to continue!\n\n"
    "NOTE: Hydraulic (TK5) Jars do not have a lock down...";

class JarTypePageTest : public PageFixture {
  protected:
    // The base class must set up first, since GoTo needs the wizard it prepares.
    void SetUp() override {
        PageFixture::SetUp();
        GoTo(CZalSheet::kJarTypePage);
        prompts.boxes.clear();
    }

    QCheckBox* Box(const char* name) const { return On<QCheckBox>(name); }
    QLineEdit* LockUp() const { return PageEdit("lockUpEdit"); }
    QLineEdit* LockDown() const { return PageEdit("lockDownEdit"); }
};

TEST_F(JarTypePageTest, SpecificSettingsEnableTheLockLoadsWithoutFillingThem) {
    EXPECT_TRUE(On<QRadioButton>("tk9Radio")->isChecked());
    EXPECT_FALSE(Box("specificSettingsBox")->isChecked());
    EXPECT_TRUE(Box("usePressureBox")->isChecked());
    EXPECT_FALSE(Box("forceTensionBox")->isChecked());
    // The unit buttons are locked along with the loads, so a test that wants metric values has to
    // tick the specific settings first.
    for (QWidget* w : {static_cast<QWidget*>(LockUp()), static_cast<QWidget*>(LockDown()),
                       static_cast<QWidget*>(On<QRadioButton>("metricRadio"))}) {
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_EQ(LabelText("lockUpCaption"), QStringLiteral("Lock Up (lb.)"));

    Click(Box("specificSettingsBox"));
    EXPECT_TRUE(sheet->useSpecificSettings);
    EXPECT_TRUE(LockUp()->isEnabled());
    EXPECT_TRUE(LockDown()->isEnabled());
    // Enabling the edits offers no default; the user has to supply the loads.
    EXPECT_TRUE(LockUp()->text().isEmpty());
    Click(Box("specificSettingsBox"));
    EXPECT_FALSE(sheet->useSpecificSettings);
    EXPECT_FALSE(LockUp()->isEnabled());
}

TEST_F(JarTypePageTest, MissingLockLoadsKeepTheUserOnThePage) {
    struct Case {
        const char* name;
        const char* jar;
        QString lockUp, lockDown;
        std::string error;   // empty: the page is left
        std::string notice;  // shown before leaving
    };
    const std::string tk5Notice =
        "The Hydraulic (TK5) Jar does not require a Lock Down!\nThe Lock Down will be ignored.";
    // The TK9 needs both loads, the TK5 only the lock up. A TK5 lock down is no error: it brings a
    // notice and the page is still left. If the lock up is missing as well, the error appears
    // alone, without the notice.
    const Case cases[] = {
        {"TK9 without lock down", "tk9Radio", "60000", "", kLockLoadsError, ""},
        {"TK9 without lock up", "tk9Radio", "", "40000", kLockLoadsError, ""},
        {"TK9 with both", "tk9Radio", "60000", "40000", "", ""},
        {"TK5 without lock up", "tk5Radio", "", "40000", kLockLoadsError, ""},
        {"TK5 with lock up only", "tk5Radio", "55000", "", "", ""},
        {"TK5 with both", "tk5Radio", "55000", "41000", "", tk5Notice},
    };
    // Ticked once for the whole table; the setting has to survive the trips to the next page and
    // back.
    Click(Box("specificSettingsBox"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(On<QRadioButton>(c.jar));
        TypeAndLeave(LockUp(), c.lockUp);
        TypeAndLeave(LockDown(), c.lockDown);
        prompts.boxes.clear();
        const bool moved = Next();
        // The jar family reaches the job whatever the checks find.
        EXPECT_EQ(sheet->jarType, std::string(c.jar) == "tk9Radio" ? JarType::Tk9 : JarType::Tk5);
        // No row sets both texts, so at most one box is expected, and an empty list demands that
        // none appeared.
        std::vector<std::string> expected;
        if (!c.notice.empty()) {
            expected.push_back(c.notice);
        }
        if (!c.error.empty()) {
            expected.push_back(c.error);
        }
        EXPECT_EQ(TakeBoxTexts(), expected);
        EXPECT_EQ(moved, c.error.empty());
        if (moved) {
            ClickBack();
        } else {
            // A refused Next puts the cursor into the lock up edit, even when it is the lock down
            // that is missing.
            EXPECT_TRUE(LockUp()->hasFocus());
        }
    }
    // The TK5 lock down stays in the job, unused by the search.
    EXPECT_DOUBLE_EQ(sheet->lockDownLoad, 41000.0);
}

TEST_F(JarTypePageTest, BoxTitlesOfTheChecks) {
    Click(Box("specificSettingsBox"));
    Click(On<QRadioButton>("tk5Radio"));
    TypeAndLeave(LockUp(), QStringLiteral("55000"));
    TypeAndLeave(LockDown(), QStringLiteral("1"));
    EXPECT_TRUE(Next());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Z.A.L. Notice");
    EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
    // The page has been left, so the test must return before it can empty the lock up and provoke
    // the error.
    ClickBack();
    TypeAndLeave(LockUp(), QString());
    prompts.boxes.clear();
    EXPECT_FALSE(Next());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
}

TEST_F(JarTypePageTest, WithoutSpecificSettingsTheLockLoadsAreNotExamined) {
    // The box is ticked only to make the edit usable while it is emptied, then unticked again.
    // With the loads out of use, the empty lock up must not hold Next back.
    Click(Box("specificSettingsBox"));
    TypeAndLeave(LockUp(), QString());
    Click(Box("specificSettingsBox"));
    EXPECT_TRUE(Next());
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(JarTypePageTest, MetricLockLoadsAreStoredInPoundsAndComeBackAsTyped) {
    Click(Box("specificSettingsBox"));
    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(sheet->units, Metric);
    EXPECT_EQ(LabelText("lockUpCaption"), QStringLiteral("Lock Up (daN)"));
    EXPECT_EQ(LabelText("lockDownCaption"), QStringLiteral("Lock Down (daN)"));
    TypeAndLeave(LockUp(), QStringLiteral("26700"));
    TypeAndLeave(LockDown(), QStringLiteral("17800"));
    // The sheet keeps pounds whatever the page shows: 26700 daN becomes about 60024 lb.
    EXPECT_DOUBLE_EQ(sheet->lockUpLoad, 26700 * DAN_TO_LB);
    EXPECT_DOUBLE_EQ(sheet->lockDownLoad, 17800 * DAN_TO_LB);
    Click(On<QRadioButton>("imperialRadio"));
    // The text is rounded to whole pounds, but the stored load is not, so switching back gives the
    // typed number again.
    EXPECT_EQ(LockUp()->text().toStdString(), zal::Format("%.0f", 26700 * DAN_TO_LB));
    Click(On<QRadioButton>("metricRadio"));
    EXPECT_EQ(LockUp()->text(), QStringLiteral("26700"));
    EXPECT_EQ(LockDown()->text(), QStringLiteral("17800"));
}

TEST_F(JarTypePageTest, CheckBoxesReachTheJobAtOnce) {
    Click(Box("usePressureBox"));
    EXPECT_FALSE(sheet->usePressure);
    // The store keeps the setting as an integer, 0 for off, and gets it at the click.
    EXPECT_EQ(std::get<std::int32_t>(store.values["Use Pressure"]), 0);
    EXPECT_TRUE(sheet->IsModified());
    Click(Box("forceTensionBox"));
    EXPECT_TRUE(sheet->forceTension);

    // An unwritable store: the setting holds for this run and the user is told.
    store.writable = false;
    // The earlier click turned the setting off, so this one turns it on. The sheet takes the new
    // value although the write fails.
    Click(Box("usePressureBox"));
    EXPECT_TRUE(sheet->usePressure);
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{
                  "Error in Registry (use pressure)\nRe-install or Contact Halcyn!!!"});
    // Made writable again so that walking through the pages raises no further registry errors.
    store.writable = true;

    // The page shows the job's choices when it is entered again.
    ClickBack();
    MoveOnTo(CZalSheet::kJarTypePage);
    // Both boxes differ from a blank start or have been changed since, so they show that the page
    // reads the sheet again on entry.
    EXPECT_TRUE(Box("usePressureBox")->isChecked());
    EXPECT_TRUE(Box("forceTensionBox")->isChecked());
}

}  // namespace
