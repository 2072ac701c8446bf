/*
 * Covers the wizard's first page: the choice between a new string and a saved one, and the small
 * extras around it. Next either goes straight to the string page or first asks for a file, and the
 * tests feed that request through prompts.openPaths and count it in prompts.openRequests. The
 * other tests use double clicks and the help button, and look at the about box and at the recorded
 * help topics.
 */
#include "ui/IntroPage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include "model/DrillString.h"
#include "persist/AssemblyFile.h"
#include "ui/AboutBox.h"
#include "ui/WizardFixture.h"

namespace {

using namespace uitest;

class IntroPageTest : public WizardFixture {};

TEST_F(IntroPageTest, ShowsItsTextAndStartsANewString) {
    OpenWizard();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kIntroPage);
    const std::string text = CIntroPage::IntroText();
    // rfind limited to position 0 can match only at the start, so this checks the opening of the
    // text.
    EXPECT_EQ(text.rfind("Z.A.L. V1.3 V001 (Zal)\r\nThe main focus of ZAL is to evaluate realistic "
                         "drilling assemblies for proper and effective Jar placement.\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("5. Enter Company and Rig Information\r\n\r\nThen review the results of"
                        "\r\n\r\n6. Jar Placement within the String\r\n\r\n"),
              std::string::npos);
    EXPECT_TRUE(Find<QLabel>("introText")
                    ->text()
                    .contains(QStringLiteral(
                        "This wizard will guide you through the creation of\n\n1. Drilling")));
    EXPECT_TRUE(Find<QRadioButton>("buildNewRadio")->isChecked());
    EXPECT_FALSE(sheet->button(QWizard::BackButton)->isEnabled());

    ClickNext();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
    EXPECT_EQ(sheet->fileVersion, "ZAL V1.1");
    EXPECT_FALSE(sheet->loadedFromFile);
    EXPECT_TRUE(prompts.openRequests.empty());
}

TEST_F(IntroPageTest, LoadingStaysWhenTheDialogIsCancelled) {
    OpenWizard();
    Click(Find<QRadioButton>("loadExistingRadio"));
    // An empty optional stands for a cancelled dialog. The request is still recorded, but the
    // wizard must not move.
    prompts.openPaths = {std::nullopt};
    ClickNext();
    EXPECT_EQ(prompts.openRequests.size(), 1u);
    EXPECT_EQ(sheet->currentId(), CZalSheet::kIntroPage);

    Click(Find<QRadioButton>("buildNewRadio"));
    ClickNext();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
    // Still one: building a new string asks for no file, even after an attempt to load.
    EXPECT_EQ(prompts.openRequests.size(), 1u);
}

TEST_F(IntroPageTest, ALoadedStringIsShownOnTheStringPage) {
    // A job file written by a job of its own.
    const std::filesystem::path file = install / "well.da";
    {
        // The inner scope destroys the writing job before the wizard opens the file, so that the
        // string shown can come only from what was saved.
        zaltest::JobHarness writer(install.Path());
        zaltest::BuildMixedString(writer.job.GetDrillString());
        ASSERT_TRUE(writer.job.SaveAssemblyPath(file));
    }
    OpenWizard();
    Click(Find<QRadioButton>("loadExistingRadio"));
    prompts.openPaths = {file};
    ClickNext();
    EXPECT_EQ(sheet->currentId(), CZalSheet::kBuildPage);
    EXPECT_TRUE(sheet->loadedFromFile);
    EXPECT_EQ(sheet->fileVersion, "ZAL V1.3 V001");
    EXPECT_EQ(Find<QTreeWidget>("assemblyList")->topLevelItemCount(), 7);
    // Index 6 is the last of the seven rows; the bit closes the list.
    EXPECT_EQ(Find<QTreeWidget>("assemblyList")->topLevelItem(6)->text(1),
              QStringLiteral("Drilling Bit"));
}

TEST_F(IntroPageTest, TheHiddenCornerTurnsAnOpenAboutBoxToJokes) {
    OpenWizard();
    QWidget* page = sheet->Page(CZalSheet::kIntroPage);
    // Ten pixels in from the top right. The position follows the page's width, so the test does
    // not depend on the window size.
    const QPoint corner(page->width() - 10, 10);
    // No about box yet: nothing happens.
    QTest::mouseDClick(page, Qt::LeftButton, Qt::NoModifier, corner);

    sheet->OpenAboutBox();
    auto* box = qobject_cast<CAboutBox*>(sheet->AboutBox());
    ASSERT_NE(box, nullptr);
    // The opposite corner is tried first, to show that the place of the double click matters and
    // not the double click alone.
    QTest::mouseDClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(5, page->height() - 5));
    EXPECT_FALSE(box->InJokeMode());
    QTest::mouseDClick(page, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_TRUE(box->InJokeMode());
    box->close();
}

TEST_F(IntroPageTest, TheHelpButtonOpensTheProgramTopicAndF1Nothing) {
    OpenWizard();
    QTest::keyClick(Find<QRadioButton>("buildNewRadio"), Qt::Key_F1);
    EXPECT_TRUE(help.topics.empty());
    Click(sheet->button(QWizard::HelpButton));
    EXPECT_EQ(help.topics, std::vector<std::string>{"zal.htm"});
}

}  // namespace
