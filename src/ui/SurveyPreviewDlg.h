#pragma once

#include <QDialog>
#include <string>

#include "base/Units.h"
#include "wellpath/io/SurveyFile.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QDialogButtonBox;

// Shows a survey file before it is taken: its first lines, the columns and units the reader
// found (which the user may name otherwise) and what the reading gives, or why it is refused.
// OK is enabled only for a survey that reads.
class CSurveyPreviewDlg : public QDialog {
    Q_OBJECT

  public:
    // text: the whole file, read as the format (only a text station list has columns and a
    // depth unit to choose). The summary gives the depths read in the job's units.
    CSurveyPreviewDlg(const std::string& name, std::string text, SurveyFormat format,
                      UnitSystem units, QWidget* parent);

    // The survey as read with the choices shown.
    const SurveyFileResult& Result() const { return result_; }
    QComboBox* ColumnBox(int which) const;  // 0 md, 1 inc, 2 azi
    QComboBox* DepthUnitBox() const { return depthUnit_; }
    QLabel* StatusLabel() const { return status_; }
    bool CanAccept() const;

  private:
    void Reread();

    std::string text_;
    SurveyFormat format_;
    UnitSystem units_;
    SurveyFileResult result_;
    QPlainTextEdit* lines_;
    QComboBox* columns_[3];
    QComboBox* depthUnit_;
    QLabel* status_;
    QDialogButtonBox* buttons_;
    bool filling_ = false;
};
