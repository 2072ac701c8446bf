#pragma once

#include <QLabel>

// A plain about window below the wizard: the program's name and version line, yellow on black.
// The sheet opens one for each choice of its about item until the scrolling box replaces it
// through the sheet's about box factory.
class CPlainAboutBox : public QLabel {
    Q_OBJECT

  public:
    // ownerRect: left and top of the diagram window, right of the sheet, bottom of the diagram.
    explicit CPlainAboutBox(const QRect& ownerRect);

    bool InJokeMode() const { return jokeMode_; }

  public slots:
    void StartJokes();

  private:
    bool jokeMode_ = false;
};
