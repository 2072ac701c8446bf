#pragma once

#include <QWidget>

// A stand-in for the window beside the wizard in which the drill string is drawn: its caption,
// its size and an empty client area, counting the redraws the wizard asks for, so that tests
// can see the redraw requests.
class CEmptyDiagramWindow : public QWidget {
    Q_OBJECT

  public:
    CEmptyDiagramWindow();

    int RedrawCount() const { return redrawCount_; }
    bool ShowsPlacement() const { return showPlacement_; }

  public slots:
    void Redraw(bool showPlacement);

  private:
    int redrawCount_ = 0;
    bool showPlacement_ = false;
};
