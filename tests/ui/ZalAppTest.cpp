/*
 * Runs the program's whole start through CZalApp and checks what it returns, which boxes it raises
 * and what the wizard was given. Start hands the app a hook that copies the wizard's settings into
 * fixture members and then rejects the wizard, so a test sets up the store or the lock, calls
 * Start and reads the members afterwards. The members are not reset by Start, so a test that
 * starts twice must mind the order of its runs.
 */
#include "ui/ZalApp.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/SingleInstance.h"
#include "ui/WizardFixture.h"

namespace {

using namespace uitest;

class ZalAppTest : public WizardFixture {
  protected:
    // Starts the program; the wizard, when it comes, is looked at and closed at once.
    int Start(int screenDepth = 24, const std::filesystem::path& programFolder = {}) {
        CZalApp app({store, prompts, help, sound, instance, screenDepth,
                     [this](CZalSheet& wizard) {
                         wizardShown = true;
                         installFolder = wizard.installFolder;
                         units = wizard.units;
                         holeType = wizard.defaultHoleType;
                         usePressure = wizard.usePressure;
                         lastLocation = wizard.lastLocation;
                         wizard.show();
                         withPictures = !wizard.pixmap(QWizard::BannerPixmap).isNull();
                         wizard.reject();
                     },
                     programFolder});
        return app.Run();
    }

    // Must stand before the lock: members are built in this order and destroyed in reverse, so the
    // folder exists for as long as the lock object does.
    QTemporaryDir lockFolder;
    SingleInstance instance{lockFolder.path()};
    // Stays true once a wizard has come, so within a test the runs that expect no wizard must come
    // first.
    bool wizardShown = false;
    bool withPictures = false;
    std::filesystem::path installFolder;
    UnitSystem units = Imperial;
    std::int32_t holeType = 0;
    bool usePressure = false;
    std::string lastLocation;
};

TEST_F(ZalAppTest, StartsTheWizardWithTheSettingsAndTheirDefaults) {
    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(wizardShown);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(installFolder, install.Path());
    EXPECT_EQ(units, Imperial);
    EXPECT_EQ(holeType, 1);
    EXPECT_TRUE(usePressure);
    EXPECT_TRUE(lastLocation.empty());
    EXPECT_TRUE(withPictures);
    // The lock is given back when the wizard has closed.
    EXPECT_FALSE(instance.IsHeld());
}

TEST_F(ZalAppTest, TakesTheStoredSettings) {
    // Each value differs from the default checked in the test above, so a start that ignored the
    // store would fail here.
    store.values["Units"] = 0;
    store.values["Hole Type"] = 3;
    store.values["Use Pressure"] = 0;
    store.values["Last Location"] = std::string("/jobs");
    EXPECT_EQ(Start(4), 0);
    EXPECT_EQ(units, Metric);
    EXPECT_EQ(holeType, 3);
    EXPECT_FALSE(usePressure);
    EXPECT_EQ(lastLocation, "/jobs");
    // A 16-colour screen gets no pictures.
    EXPECT_FALSE(withPictures);
}

TEST_F(ZalAppTest, WithoutItsSettingsTheProgramEndsAfterOneBox) {
    struct Case {
        bool openable;
        bool withProgram;
    };
    // The order matters: erasing "Program" lasts for the rest of the test, so the case that needs
    // it runs first.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        store.openable = c.openable;
        if (!c.withProgram) {
            store.values.erase("Program");
        }
        prompts.boxes.clear();
        EXPECT_EQ(Start(), 1);
        EXPECT_FALSE(wizardShown);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(prompts.boxes[0].text,
                  "Problem with ZAL Registry entries.\nPlease re-run the setup program.");
        EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_FALSE(instance.IsHeld());
    }
}

// A new user of an installed program has no settings: the installation beside the program is
// taken and recorded; without one the start ends with the settings box.
TEST_F(ZalAppTest, WithoutTheProgramSettingTheInstallationBesideTheProgramServes) {
    const zaltest::TempFolder prefix("app-prefix");
    std::filesystem::create_directories(prefix / "bin");
    store.openable = false;
    store.values.clear();
    // The prefix holds only an empty bin folder yet, so nothing is found beside the program.
    EXPECT_EQ(Start(24, prefix / "bin"), 1);
    EXPECT_FALSE(wizardShown);
    ASSERT_EQ(prompts.boxes.size(), 1u);

    prompts.boxes.clear();
    WriteInstallation(prefix / "share" / "zal");
    EXPECT_EQ(Start(24, prefix / "bin"), 0);
    EXPECT_TRUE(wizardShown);
    EXPECT_TRUE(prompts.boxes.empty());
    // Canonical because the temporary folder may be reached through a symbolic link, while the
    // recorded path is the resolved one.
    const std::filesystem::path expected =
        std::filesystem::canonical(prefix.Path()) / "share" / "zal";
    EXPECT_EQ(installFolder, expected);
    EXPECT_EQ(store.Text("Program"), expected.string());
}

TEST_F(ZalAppTest, ASecondCopyEndsSilently) {
    // Uses the same folder as the fixture's lock, so the app finds the lock taken. The open count
    // of 0 shows that the lock is tried before the settings are read.
    SingleInstance first(lockFolder.path());
    ASSERT_TRUE(first.TryAcquire());
    EXPECT_EQ(Start(), 0);
    EXPECT_FALSE(wizardShown);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(store.openCount, 0);
}

}  // namespace
