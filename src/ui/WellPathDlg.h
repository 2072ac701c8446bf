#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/WellPathCharts.h"
#include "wellpath/DragStudy.h"
#include "wellpath/WellSetup.h"

class CZalJob;
class HelpViewer;
class CSurveyPreviewDlg;
class CTripTab;
class QChartView;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Well Path and Drag...": the survey view of the job. Imports a survey (after a preview of
// its columns and units), takes the bit depth (empty: the string's length), the shoe, the
// friction factors, the casing and the torque on bit, says what the study did to fit the
// string to the well (the top section lengthened or shortened, the survey run on), and plots the
// soft-string model's axial force and torque along the string and the well path in vertical
// section and plan view, and the trip along the bit depth (the Trip tab). The window edits the
// job's well: it shows it when it opens, and each setup that computes is put into the job. Save
// Well File writes the job's well and check settings to the study file beside the job (asking where
// for a job without a file) and says in its status line where. The window shows the job's unit
// system as it was when it opened; the setup and the study file stay in feet and inches.
class CWellPathDlg : public QDialog {
    Q_OBJECT

  public:
    // Decides whether a preview is accepted; the default shows it modally.
    using PreviewConfirm = std::function<bool(CSurveyPreviewDlg&)>;

    // jar: the engine's placement range, marked on the force chart; none without a placement.
    // The Help button opens the window's topic through help.
    CWellPathDlg(CZalJob& job, HelpViewer& help, std::optional<JarRange> jar, QWidget* parent);
    ~CWellPathDlg() override;

    void SetPreviewConfirm(PreviewConfirm confirm) { confirm_ = std::move(confirm); }

    // Asks for a survey file through the job's prompts and imports it; false when cancelled
    // or refused (a refusal is shown in an error box).
    bool ImportSurvey();
    bool ImportSurveyFrom(const std::filesystem::path& path);
    // Writes the study file beside the job, or where the user chooses when the job has no file.
    bool SaveWellFile();

    const std::optional<WellSetup>& Setup() const { return setup_; }
    const DragStudy* Study() const { return study_ ? &*study_ : nullptr; }
    QTabWidget* Tabs() const { return tabs_; }
    QLabel* SummaryLabel() const { return summary_; }
    CTripTab* TripTab() const { return trip_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The wrapped lines above and below the charts need more height as the window narrows,
    // which the layout's own minimum does not count: the window's minimum height follows the
    // width, so that the charts are never drawn over them.
    void KeepLinesClear();
    // The job's well into the edits and the charts.
    void LoadFromJob();
    // Reads the edits into the setup and runs the model again; false with a box on bad input.
    bool Recompute();
    // The edits read into a copy of the current setup; "" or the one message for a refusal.
    std::string ReadEdits(WellSetup& setup) const;
    void ShowCharts();
    // The edits of the setup, labelled in the window's units.
    QHBoxLayout* NewSettingsForm();
    CTripTab* NewTripTab();
    std::optional<std::filesystem::path> WellFilePath() const;

    CZalJob& job_;
    UnitSystem units_;
    ChartUnits shown_;
    HelpViewer& help_;
    std::optional<JarRange> jar_;
    PreviewConfirm confirm_;
    std::optional<WellSetup> setup_;
    std::optional<DragStudy> study_;
    QLabel* surveyLabel_;
    QLineEdit* bitDepthEdit_;
    QLineEdit* shoeEdit_;
    QLineEdit* casingEdit_;
    QLineEdit* casedEdit_;
    QLineEdit* openEdit_;
    QLineEdit* torqueEdit_;
    QLabel* notes_;  // what the study did to the setup: tie-on, run-on, top section, torque
    QLabel* summary_;
    QTabWidget* tabs_;
    QPushButton* saveButton_;
    QLabel* status_;
    QLabel* buckled_;  // the buckled intervals under the charts
    CTripTab* trip_;   // kept across recalculations, with its measured weights
};
