#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "base/Units.h"

class CZalJob;
class PrinterSource;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The log of the last analysis in a read-only box on white, with a unit switch. "Print" is the
// dialog's cancel command, so Esc and the close box print too; only "OK" closes it.
class CActivityReportDlg : public QDialog {
    Q_OBJECT

  public:
    // printers: where "Print" goes (in the wizard, the print dialog). logBox: the box for the
    // log (the wizard's coloured text box); the dialog takes it over. A plain box when null.
    CActivityReportDlg(CZalJob& job, PrinterSource& printers, QWidget* parent = nullptr,
                       QPlainTextEdit* logBox = nullptr);

    // The log shown when the dialog opens; set by the opener before it is shown.
    void SetLogText(std::string text) { logText_ = std::move(text); }
    const std::string& LogText() const { return logText_; }
    UnitSystem GetUnitSystem() const { return unitSystem_; }

    QPlainTextEdit* LogEdit() const { return logEdit_; }
    QRadioButton* MetricButton() const { return metricButton_; }
    QRadioButton* ImperialButton() const { return imperialButton_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* OkButton() const { return okButton_; }

    // The cancel command: prints and leaves the dialog open.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Initialise();
    void SwitchUnits(UnitSystem units);
    void RefreshLog();
    void ShowLogText();
    void CheckUnitButton();
    void Print();

    CZalJob& job_;
    PrinterSource& printers_;
    std::string logText_;
    UnitSystem unitSystem_ = Imperial;
    bool initialised_ = false;
    QPlainTextEdit* logEdit_;
    QRadioButton* metricButton_;
    QRadioButton* imperialButton_;
    QPushButton* printButton_;
    QPushButton* okButton_;
};
