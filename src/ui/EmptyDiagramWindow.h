#pragma once

#include <QWidget>

// The window beside the wizard in which the drill string is drawn, as long as no drawing is
// linked in: its caption, its size and an empty client area. A drawing window takes its place
// through the sheet's diagram factory; the sheet calls its Redraw(bool) slot the same way.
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
