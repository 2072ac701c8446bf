#pragma once

#include <string>

#include "ui/ZalPage.h"

class QLabel;
class QRadioButton;

// The first page: what the program does and the steps of the wizard, and the choice between
// building a new string and loading an assembly file.
class CIntroPage : public CZalPage {
    Q_OBJECT

  public:
    explicit CIntroPage(CZalSheet& sheet);

    // The text of the page, as the program composes it (lines end in "\r\n").
    static std::string IntroText();

    bool OnWizardNext() override;
    bool AnswersF1() const override { return false; }

  protected:
    void OnInitDialog() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::string introText_;
    bool loadExisting_ = false;
    QLabel* introLabel_;
    QRadioButton* buildNew_;
    QRadioButton* loadButton_;
};
