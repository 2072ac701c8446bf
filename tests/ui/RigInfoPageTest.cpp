/*
 * Types into the rig information page of a running wizard and checks when its texts reach the
 * drilling parameters. Keystrokes go to the line edits; when the focus leaves an edited field, the
 * page stores all its texts with a date from its clock and marks the sheet modified. In the other
 * direction, stored texts appear when the wizard enters the page. The tests therefore move the
 * focus or change pages before they look at the result.
 */
#include "ui/RigInfoPage.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>

#include "ui/PageFixture.h"

namespace {

using namespace uitest;

// A fixed time lets the stored analysis date be compared exactly.
constexpr std::time_t kClock = 1750000000;

class RigInfoPageTest : public PageFixture {
  protected:
    void SetUp() override {
        PageFixture::SetUp();
        // Comes after the base SetUp, which writes the installation that the wizard opens on.
        GoTo(CZalSheet::kRigInfoPage);
        Page()->SetClock([] { return kClock; });
        // Clears whatever the earlier pages left, so that a later modified flag comes from this
        // page.
        sheet->SetModified(false);
    }

    // Looked up at each call and null while another page is current, so Edit() is usable only on
    // this page.
    CRigInfoPage* Page() const { return dynamic_cast<CRigInfoPage*>(CurrentPage()); }
    QLineEdit* Edit(int field) const { return Page()->Edit(field); }
};

TEST_F(RigInfoPageTest, TypingAFieldAndPressingNextStoresAllElevenTexts) {
    ASSERT_NE(Page(), nullptr);
    EXPECT_FALSE(Params().IsRigInfoEntered());
    for (int field = 0; field < CRigInfoPage::kFieldCount; ++field) {
        EXPECT_TRUE(Edit(field)->text().isEmpty()) << field;
    }
    Type(Edit(0), QStringLiteral("Prairie Energy"));
    Type(Edit(4), QStringLiteral("Rig 7"));
    Type(Edit(10), QStringLiteral("TK9-0042"));
    // Nothing on leaving by itself: the last field is stored as the focus leaves it.
    ASSERT_TRUE(Next());
    EXPECT_TRUE(sheet->IsModified());
    const CDrillingParams& p = Params();
    EXPECT_TRUE(p.IsRigInfoEntered());
    EXPECT_EQ(p.GetAnalysisDate(), kClock);
    EXPECT_EQ(p.GetRigInfo().companyName, "Prairie Energy");
    EXPECT_EQ(p.GetRigInfo().rigName, "Rig 7");
    EXPECT_EQ(p.GetRigInfo().toolSerialNumber, "TK9-0042");
    // One store writes every field, so a field nobody typed into arrives as an empty text.
    EXPECT_EQ(p.GetRigInfo().wellName, "");
}

TEST_F(RigInfoPageTest, EveryFieldGoesToItsText) {
    // Listed by field index, as is the texts array below; the two orders must agree.
    const char* const names[] = {"companyNameEdit", "companyRepEdit",      "repPhoneEdit",
                                 "companyFaxEdit",  "rigNameEdit",         "legalLocationEdit",
                                 "wellNameEdit",    "rigContactEdit",      "contactPhoneEdit",
                                 "contactFaxEdit",  "toolSerialNumberEdit"};
    for (int field = 0; field < CRigInfoPage::kFieldCount; ++field) {
        EXPECT_EQ(PageEdit(names[field]), Edit(field));
        // Latin-1 text reaches the record byte for byte.
        Type(Edit(field), QStringLiteral("T%1 ").arg(field));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
        QApplication::sendEvent(Edit(field), &key);
        Leave(Edit(field));
    }
    const RigInfo& r = Params().GetRigInfo();
    const std::string texts[] = {r.companyName,  r.companyRep,    r.repPhone,        r.companyFax,
                                 r.rigName,      r.legalLocation, r.wellName,        r.rigContact,
                                 r.contactPhone, r.contactFax,    r.toolSerialNumber};
    for (int field = 0; field < CRigInfoPage::kFieldCount; ++field) {
        // For field 3 the expected bytes are "T3 " and then E9, the single Latin-1 byte; UTF-8
        // would give C3 A9.
        EXPECT_EQ(texts[field], "T" + std::to_string(field) + " \xE9");
    }
}

TEST_F(RigInfoPageTest, TabbingThroughWithoutTypingStoresNothing) {
    // Leave insists on the focus being in the field, and each Tab hands it to the next one.
    Edit(0)->setFocus();
    for (int field = 0; field < CRigInfoPage::kFieldCount; ++field) {
        Leave(Edit(field));
        if (field + 1 < CRigInfoPage::kFieldCount) {
            EXPECT_TRUE(Edit(field + 1)->hasFocus()) << "tab order at " << field;
        }
    }
    EXPECT_FALSE(sheet->IsModified());
    EXPECT_FALSE(Params().IsRigInfoEntered());

    // Once edited, a field stores all eleven again at every focus loss, with a new date.
    TypeAndLeave(Edit(2), QStringLiteral("555-0111"));
    ASSERT_TRUE(Params().IsRigInfoEntered());
    sheet->SetModified(false);
    // A minute later, so that the second store can be told from the first by its date.
    Page()->SetClock([] { return kClock + 60; });
    Edit(2)->setFocus();
    Leave(Edit(2));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(Params().GetAnalysisDate(), kClock + 60);
}

TEST_F(RigInfoPageTest, ShowsTheStoredTextsOnlyWhenTheyWereEntered) {
    RigInfo loaded;
    loaded.companyName = "Bluewater Resources";
    Params().SetRigInfo(loaded, 1);
    // The record was changed behind the page's back; going back and on again makes the page read
    // it.
    ClickBack();
    MoveOnTo(CZalSheet::kRigInfoPage);
    EXPECT_EQ(Edit(0)->text(), QStringLiteral("Bluewater Resources"));
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("n/a"));

    // New drilling parameters (a new string) have no texts: the page keeps what it shows.
    sheet->ResetAssembly();
    ClickBack();
    MoveOnTo(CZalSheet::kRigInfoPage);
    EXPECT_EQ(Edit(0)->text(), QStringLiteral("Bluewater Resources"));
    // What the page still shows is therefore no sign that the parameters hold any texts.
    EXPECT_FALSE(Params().IsRigInfoEntered());
}

}  // namespace
