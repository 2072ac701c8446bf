#pragma once

#include <QWizardPage>
#include <string_view>

class CZalSheet;

// The common base of the wizard's pages. The sheet tells a page when it becomes active (in both
// directions, unlike QWizardPage::initializePage) and asks it before it is left by Next or Back.
class CZalPage : public QWizardPage {
    Q_OBJECT

  public:
    explicit CZalPage(CZalSheet& sheet);

    CZalSheet& Sheet() const { return sheet_; }

    // Runs OnInitDialog before the first activation, then OnSetActive.
    void Activate();
    // Leaving the page: true lets the wizard move on.
    virtual bool OnWizardNext() { return true; }
    virtual bool OnWizardBack() { return true; }
    // The page's help topic; empty: the sheet's own topic.
    virtual std::string_view HelpTopic() const { return {}; }
    // Whether F1 opens the help topic on this page.
    virtual bool AnswersF1() const { return true; }

    bool validatePage() override { return OnWizardNext(); }

  protected:
    virtual void OnInitDialog() {}
    virtual void OnSetActive() {}

  private:
    CZalSheet& sheet_;
    bool initialised_ = false;
};
