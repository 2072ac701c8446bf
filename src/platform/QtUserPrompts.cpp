/*
 * Puts the program's questions to the user through Qt message boxes and file dialogs, and
 * translates the program's icons, buttons, filters and paths to Qt's forms and back. The two file
 * questions first look for a scripted answer and open a dialog only when there is no script. A
 * cancelled dialog comes back as an empty optional.
 */
#include "platform/QtUserPrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/Latin1Text.h"
#include "platform/ScriptedDialogs.h"

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    // Reached for None and for any value outside the enumeration, so the box is shown without an
    // icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Takes the button set as well, because a result that is none of the four known buttons is
// answered according to the buttons the box offered.
MessageAnswer FromQtButton(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            break;
    }
    // Closed from the title bar.
    return EscapeAnswer(buttons);
}

QString FolderText(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

// Encodes the name to the file system's bytes, the reverse of FolderText, so a path survives the
// way into a dialog and back.
std::filesystem::path ToPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

}  // namespace

QWidget* QtUserPrompts::DialogParent() {
    // A modal window is preferred as parent, since it blocks input to the program's other windows
    // and the new dialog should stay in front of it. The result may be null, which gives a dialog
    // without a parent.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    return parent;
}

MessageAnswer QtUserPrompts::Message(std::string_view title, std::string_view text,
                                     MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(ToQtIcon(icon), FromBytesForDisplay(title), FromBytesForDisplay(text),
                    ToQtButtons(buttons), DialogParent());
    // Without this Qt guesses the format, and a text that looks like markup would be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    return FromQtButton(box.exec(), buttons);
}

QStringList QtUserPrompts::NameFilters(const std::vector<FileFilter>& filters) {
    QStringList result;
    for (const FileFilter& filter : filters) {
        QString entry = FromBytes(filter.description);
        // Qt reads the patterns from the parentheses. "Text files" with the patterns *.txt and
        // *.log becomes "Text files (*.txt *.log)", while a description that already has a
        // parenthesis is passed on as it is and its pattern list is not used.
        if (!entry.contains(QLatin1Char('('))) {
            QStringList patterns;
            for (const std::string& pattern : filter.patterns) {
                patterns << FromBytes(pattern);
            }
            entry += QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        }
        result << entry;
    }
    return result;
}

std::optional<std::filesystem::path> QtUserPrompts::AskOpenPath(const OpenFileRequest& request) {
    if (ScriptedDialogs* script = ScriptedDialogs::FromEnvironment()) {
        // The scripted path is returned directly, so the folder and filters of the request have no
        // effect.
        return script->NextPath();
    }
    QFileDialog dialog(DialogParent(), QString(), FolderText(request.initialFolder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(request.filters));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> QtUserPrompts::AskSavePath(const SaveFileRequest& request) {
    if (ScriptedDialogs* script = ScriptedDialogs::FromEnvironment()) {
        // With a script the default extension is not added here and no question about overwriting
        // is asked.
        return script->NextPath();
    }
    QFileDialog dialog(DialogParent(), QString(), FolderText(request.initialFolder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet, which ExistingFile in AskOpenPath refuses.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(request.filters));
    QString suffix = FromBytes(request.defaultExtension);
    // The request may give the extension with or without its dot: ".txt" and "txt" both set the
    // suffix "txt", which the dialog adds to a name typed without one.
    if (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    // The Qt option has the opposite sense, so the request's flag is negated.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(dialog.selectedFiles().constFirst());
}
