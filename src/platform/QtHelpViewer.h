#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTextBrowser>

#include "app/HelpViewer.h"

// Shows help pages in one small browser window of the program's own, reused for every topic.
// It stays open beside the wizard until the user closes it. Opened while a modal window runs
// (the wizard), it is a window of that one's, so that it takes input and stays in front of it.
class QtHelpViewer : public HelpViewer {
  public:
    QtHelpViewer() = default;
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;

    void ShowTopic(const std::filesystem::path& installFolder, std::string_view topic) override;

    // The window, or none before the first topic was shown.
    QTextBrowser* Window() const { return window_; }

    // Where a window of the size wanted (frame included) opens: wholly on the screen, at the
    // right of the area kept clear (the program's other windows), else at its left; where
    // neither side has room, narrowed to the wider side when that still leaves a readable
    // width, else at the screen's right edge over the area.
    static QRect PlaceBeside(const QRect& keepClear, const QSize& wanted, const QRect& screen);
    static constexpr int kMinimumWidth = 400;

  private:
    void MakeWindow();
    void PlaceWindow();

    QPointer<QTextBrowser> window_;
};
