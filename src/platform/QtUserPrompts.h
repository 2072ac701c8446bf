#pragma once

#include <QStringList>

#include "app/UserPrompts.h"

class QWidget;

// The user prompts as Qt dialogs: QMessageBox for the boxes, QFileDialog for the paths. Each
// dialog is modal over the window that is active when it opens. The file dialogs answer from
// a script instead when the environment names one (ScriptedDialogs).
class QtUserPrompts : public UserPrompts {
  public:
    MessageAnswer Message(std::string_view title, std::string_view text, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<std::filesystem::path> AskOpenPath(const OpenFileRequest& request) override;
    std::optional<std::filesystem::path> AskSavePath(const SaveFileRequest& request) override;

    // "Drill String Assembly (*.da)" stays as it is; a description without its patterns gets
    // them appended, so that the dialog can read them.
    static QStringList NameFilters(const std::vector<FileFilter>& filters);

  private:
    static QWidget* DialogParent();
};
