#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Units.h"
#include "ui/ZalPage.h"

class QLabel;
class QRadioButton;
class QPushButton;
class QVBoxLayout;
class CEditEx;
class PrinterSource;
class CWellPathDlg;

// The results page: runs the analysis each time it becomes active and shows the outcome as
// text; prints the report, shows the activity report, saves the assembly, switches the
// display units and finishes the wizard with a save question.
class CCompletion : public CZalPage {
    Q_OBJECT

  public:
    explicit CCompletion(CZalSheet& sheet);
    ~CCompletion() override;

    // Finish: the exit prompt; true lets the wizard close.
    bool OnWizardNext() override;
    bool OnWizardBack() override;
    std::string_view HelpTopic() const override { return "zalresults.htm"; }

    // Where the report and the activity report print; the default is the print dialog.
    void SetPrinterSource(std::unique_ptr<PrinterSource> printers);

    bool IsPlacementFound() const { return placementFound_; }
    UnitSystem GetUnitSystem() const { return unitSystem_; }
    // The text from its start through the last section line of the last placement found.
    const std::string& GetStringListing() const { return stringListing_; }
    // The text the results box shows, as the program composed it.
    const std::string& GetResultsText() const { return resultsText_; }

  protected:
    void OnInitDialog() override;
    void OnSetActive() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ComposeResultsText();
    void RedrawDiagramMarks();
    void OnUnits(UnitSystem value);
    void OnSaveString();
    void OnPrintReport();
    void OnActivityReport();
    void OnWellPath();
    // Placement Check..., Envelope..., Blow... and Placement Study... below the other functions.
    void AddAdviceButtons(QWidget& group, QVBoxLayout& layout);
    void OnPlacementCheck();
    void OnEnvelope();
    void OnBlow();
    void OnPlacementStudy();

    UnitSystem unitSystem_ = Imperial;
    std::string stringListing_;
    std::string resultsText_;
    bool placementFound_ = false;
    std::unique_ptr<PrinterSource> printers_;

    CEditEx* resultsEdit_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    QPushButton* activityButton_;
    QPushButton* wellPathButton_;
    std::unique_ptr<CWellPathDlg> wellPathDlg_;
    QPushButton* checkButton_ = nullptr;
    QPushButton* envelopeButton_ = nullptr;
    QPushButton* blowButton_ = nullptr;
    QPushButton* studyButton_ = nullptr;
    QLabel* studyStatus_ = nullptr;  // what the last study wrote, and where
    QRadioButton* metricRadio_;
    QRadioButton* imperialRadio_;
};
