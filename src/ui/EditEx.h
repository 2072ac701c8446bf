#pragma once

#include <QBrush>
#include <QColor>
#include <QPlainTextEdit>

// A text box with its own text and background colours instead of the style's: the analysis
// output boxes set a white background so that, read-only, they read like a sheet of paper.
class CEditEx : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit CEditEx(QWidget* parent = nullptr);

    // Remembers the colour, makes the brush anew and repaints; answers the previous colour.
    QColor SetBackColor(const QColor& color);

    QColor TextColor() const { return textColor_; }
    const QBrush& BackBrush() const { return backBrush_; }

  protected:
    virtual void CreateBackBrush();

  private:
    // Gives the colours to every state of the box, read-only and disabled included.
    void ApplyColors();

    QColor textColor_;
    QColor backColor_;
    QBrush backBrush_;
};
