/*
 * Drives the message box and the file dialogs behind QtUserPrompts as a user would, and checks
 * what they show and what the caller gets back. A prompt blocks until its dialog is closed, so a
 * test first queues the user's action with WhenShown and then makes the call. The queued action
 * runs while the dialog is modal, notes what it shows in locals of the test and presses a button,
 * which lets the call return. The notes and the answer are compared after that.
 */
#include "platform/QtUserPrompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

// Runs the action on the modal dialog as soon as it is shown.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> action) {
    // A timer of zero fires only once an event loop runs, here the dialog's own, so the action
    // must be queued before the prompt is called.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // The cast gives null for a dialog of another type as well as for none at all.
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

// The dialog's Open or Save button, as the user clicks it.
void ClickAccept(QFileDialog& dialog) {
    // The button box is a child widget of Qt's own file dialog; a native dialog would have none to
    // find.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons
        ->button(dialog.acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                : QDialogButtonBox::Save)
        ->click();
}

// Holds what a message box showed, copied while it is open, since the test reaches it only then.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

TEST(QtUserPrompts, AMessageShowsTitleTextIconAndButtonsAndGivesTheAnswer) {
    struct Case {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::StandardButton press;
        QMessageBox::StandardButtons expectedButtons;
        QMessageBox::Icon expectedIcon;
        MessageAnswer expectedAnswer;
    };
    // Between them the rows press Ok, No, Yes and Cancel, each with a different icon, so a mix-up
    // in either mapping shows.
    const Case cases[] = {
        {MessageButtons::Ok, MessageIcon::Error, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Critical, MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageIcon::Question, QMessageBox::No,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, MessageAnswer::No},
        {MessageButtons::YesNo, MessageIcon::None, QMessageBox::Yes,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, MessageIcon::Warning, QMessageBox::Cancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning,
         MessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SeenBox seen;
        // The action runs before Message returns, so the reference to seen is still good when it
        // is used.
        WhenShown<QMessageBox>([&seen, press = c.press](QMessageBox& box) {
            seen = {box.windowTitle(), box.text(), box.icon(), box.standardButtons()};
            box.button(press)->click();
        });
        QtUserPrompts prompts;
        // The byte B0 is not valid UTF-8 on its own; it must come out as the degree sign U+00B0,
        // and CR LF as a single line feed.
        const MessageAnswer answer = prompts.Message(
            "ZAL Warning", "This will clear\r\nyour String Data!\xB0", c.buttons, c.icon);
        EXPECT_EQ(seen.title, QStringLiteral("ZAL Warning"));
        EXPECT_EQ(seen.text, QStringLiteral("This will clear\nyour String Data!\u00B0"));
        EXPECT_EQ(seen.buttons, c.expectedButtons);
        EXPECT_EQ(seen.icon, c.expectedIcon);
        EXPECT_EQ(answer, c.expectedAnswer);
    }
}

TEST(QtUserPrompts, NameFiltersCarryTheirPatterns) {
    // The first label already ends in its pattern and stays as it is; the second gets both of its
    // patterns appended in brackets, with a blank between them.
    const QStringList filters = QtUserPrompts::NameFilters(
        {{"Drill String Assembly (*.da)", {"*.da"}}, {"All files", {"*", "*.*"}}});
    EXPECT_EQ(filters, QStringList({QStringLiteral("Drill String Assembly (*.da)"),
                                    QStringLiteral("All files (* *.*)")}));
}

TEST(QtUserPrompts, TheOpenDialogStartsInTheFolderAndGivesTheChosenPath) {
    QTemporaryDir folder;
    // The file to choose really exists, but stays empty because only its path is checked.
    QFile file(folder.filePath(QStringLiteral("well.da")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QString seenFolder;
    QStringList seenFilters;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        seenFolder = dialog.directory().absolutePath();
        seenFilters = dialog.nameFilters();
        // The bare name is taken within the dialog's folder, so the result must be the full path.
        dialog.selectFile(QStringLiteral("well.da"));
        ClickAccept(dialog);
    });
    QtUserPrompts prompts;
    OpenFileRequest request;
    request.filters = {{"Drill String Assembly (*.da)", {"*.da"}}};
    request.initialFolder = folder.path().toStdString();
    const auto path = prompts.AskOpenPath(request);
    EXPECT_EQ(seenFolder, folder.path());
    EXPECT_EQ(seenFilters, QStringList(QStringLiteral("Drill String Assembly (*.da)")));
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path,
              std::filesystem::path(folder.filePath(QStringLiteral("well.da")).toStdString()));

    // A dismissed dialog gives no path, even with the request that has just succeeded.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(prompts.AskOpenPath(request).has_value());
}

TEST(QtUserPrompts, TheSaveDialogAddsTheDefaultExtension) {
    QTemporaryDir folder;
    bool confirmsOverwrite = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        // The option is a negative one: when it is not set, the dialog asks before it replaces a
        // file.
        confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        auto* name = dialog.findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        // Typed without an extension, so "job" and the default "DA" must give "job.DA", capitals
        // kept.
        name->setText(QStringLiteral("job"));
        ClickAccept(dialog);
    });
    QtUserPrompts prompts;
    SaveFileRequest request;
    request.filters = {{"Drill String Assembly (*.DA)", {"*.DA"}}};
    request.defaultExtension = "DA";
    request.initialFolder = folder.path().toStdString();
    const auto path = prompts.AskSavePath(request);
    EXPECT_TRUE(confirmsOverwrite);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->filename(), "job.DA");
}

}  // namespace
