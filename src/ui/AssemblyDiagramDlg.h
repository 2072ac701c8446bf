#pragma once

#include <QWidget>

class CZalJob;
class QRect;

// The small window beside the wizard that draws the string to scale and, after an analysis,
// the jar range and the neutral point. It has a title bar and a sizing border but no close
// box; paints and resizes repeat the mode of the last Redraw.
class CAssemblyDiagramDlg : public QWidget {
    Q_OBJECT

  public:
    explicit CAssemblyDiagramDlg(const CZalJob& job, QWidget* parent = nullptr);

    // Draws the diagram at once, without (false) or with (true) the placement marks.
    void Redraw(bool withMarks);
    bool ShowsPlacement() const { return showPlacement_; }

    // Puts the window's right edge at the owner's left edge, with the owner's top and height.
    void PlaceBeside(const QRect& ownerFrame);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    const CZalJob& job_;
    bool showPlacement_ = false;
};
