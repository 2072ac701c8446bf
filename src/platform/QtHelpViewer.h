#pragma once

#include <QPointer>
#include <QTextBrowser>

#include "platform/HelpViewer.h"

// Shows help pages in one small browser window of the program's own, reused for every topic.
// The window has no owner: it stays open beside the wizard until the user closes it.
class QtHelpViewer : public HelpViewer {
  public:
    QtHelpViewer() = default;
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    void ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) override;

    // The window, or none before the first topic was shown.
    QTextBrowser* Window() const { return window_; }

  private:
    QPointer<QTextBrowser> window_;
};
