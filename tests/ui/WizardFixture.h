#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FakeSettingsStore.h"
#include "app/JobFixture.h"
#include "app/RecordingPrompts.h"
#include "ui/RecordingHelpViewer.h"
#include "ui/RecordingSoundPlayer.h"
#include "ui/ZalSheet.h"

namespace uitest {

// The tables of a small installation: a few sizes of the kinds the tests use, the other
// tables with their header line only. The connection "Zero" has no diameters.
inline void WriteInstallation(const std::filesystem::path& folder) {
    const std::filesystem::path data = folder / "Data";
    std::filesystem::create_directories(data);
    const auto table = [&data](const char* name, const std::string& bytes) {
        zaltest::WriteBytes(data / name, bytes);
    };
    const std::string pipeHeader = "Name,OD (in),Weight (lb/ft)\n";
    const std::string toolHeader = "Name,OD (in),ID (in),Length,Weight (lb)\n";
    table("ds.ztab", pipeHeader +
                         "4 1/2\" - 16.60 lb/ft,4.500,16.60\n"
                         "5\" - 19.50 lb/ft,5.000,19.50\n");
    table("hw.ztab", pipeHeader + "4 1/2\" - 41.00 lb/ft,4.500,41.00\n");
    table("dc.ztab", pipeHeader +
                         "6 1/2\" - 91.00 lb/ft,6.500,91.00\n"
                         "8\" - 150.00 lb/ft,8.000,150.00\n");
    table("mdc.ztab", pipeHeader);
    table("stab.ztab", toolHeader + "8 1/2\" Gauge,8.500,2.812,78.00,850\n");
    table("rream.ztab", toolHeader);
    table("tbream.ztab", toolHeader);
    table("wipe.ztab", toolHeader);
    table("shock.ztab", toolHeader + "6 1/2\",6.500,2.500,12.00,1500\n");
    table("mud.ztab", toolHeader + "6 3/4\",6.750,2.000,300.00,2800\n");
    table("budd.ztab", toolHeader);
    table("bull.ztab", toolHeader);
    table("bit.ztab", "Name,Hole (in),Length (in),Weight (lb)\n8 1/2\" Hole,8.500,12.00,150\n");
    table("user.ztab", toolHeader + "6 1/2\" Float Sub,6.500,2.250,3.00,300\n");
    table("conn.ztab",
          "Name,Min OD (in),Max OD (in)\nNC 46,6.000,6.50\nNC 50,6.250,7.00\n"
          "Zero,0,0\n");
    zaltest::WriteCatalogue(folder);
}

// The kind list of that installation, in order.
enum FixtureKind {
    kDrillPipeEntry = 0,
    kHeavyWeightEntry,
    kDrillCollarEntry,
    kMonelCollarEntry,
    kStabilizerEntry,
    kRollerReamerEntry,
    kTaperReamerEntry,
    kKeyseatWiperEntry,
    kShockToolEntry,
    kMudMotorEntry,
    kMotorBuddyEntry,
    kBitBullEntry,
    kDrillingBitEntry,
    kUserDefinedEntry,
};
// Its connections.
enum FixtureConnection { kNc46 = 0, kNc50, kZeroConnection };

inline std::string TableBytes(const std::filesystem::path& install, const char* name) {
    return zaltest::ReadBytes(install / "Data" / name);
}

// Runs the action on the modal dialog as soon as it is shown.
inline void WhenModal(std::function<void(QWidget&)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

// A click where the user would click: on a radio button's indicator, else the middle.
inline void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QPoint at = button->rect().center();
    if (qobject_cast<QRadioButton*>(button) != nullptr) {
        at.setX(std::min(8, at.x()));
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// Lets the event loop run: queued calls, timers and deferred deletions.
inline void Settle() {
    // A few rounds: one queued call may queue the next (an editor commits, then the page
    // refreshes).
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A choice from a drop-down list, as the user makes it: the entry becomes current and the
// list reports the choice.
inline void Choose(QComboBox* list, int index) {
    ASSERT_NE(list, nullptr);
    ASSERT_LT(index, list->count());
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline void Type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A wizard over a small installation, an in-memory settings store and recording prompts.
class WizardFixture : public testing::Test {
  protected:
    void SetUp() override {
        WriteInstallation(install.Path());
        store.values["Program"] = install.Path().string();
    }
    void TearDown() override {
        sheet.reset();
        QApplication::processEvents();
    }

    CZalSheet& OpenWizard(bool withPictures = true) {
        sheet = std::make_unique<CZalSheet>(store, prompts, help, sound, withPictures);
        if (diagramFactory) {
            sheet->SetDiagramFactory(diagramFactory);
        }
        sheet->installFolder = install.Path();
        sheet->show();
        // The offscreen platform activates every window it shows, the diagram beside the
        // wizard as well; the user works in the wizard.
        QTest::qWait(20);
        sheet->activateWindow();
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == sheet.get(); }));
        Settle();
        return *sheet;
    }

    void ClickNext() { Click(sheet->button(QWizard::NextButton)); }
    void ClickBack() { Click(sheet->button(QWizard::BackButton)); }

    template <class T>
    T* Find(const char* name) const {
        T* widget = sheet->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The texts of the boxes shown so far, and forgets them.
    std::vector<std::string> TakeBoxTexts() {
        std::vector<std::string> texts;
        for (const RecordingPrompts::Box& box : prompts.boxes) {
            texts.push_back(box.text);
        }
        prompts.boxes.clear();
        return texts;
    }

    zaltest::TempFolder install{
        "gui-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())};
    FakeSettingsStore store;
    RecordingPrompts prompts;
    RecordingHelpViewer help;
    RecordingSoundPlayer sound;
    // The window beside the wizard; none: the program's own.
    CZalSheet::DiagramFactory diagramFactory;
    std::unique_ptr<CZalSheet> sheet;
};

}  // namespace uitest
