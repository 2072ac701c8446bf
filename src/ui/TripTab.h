#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/WellPathCharts.h"
#include "wellpath/MeasuredWeightsReader.h"
#include "wellpath/TripStudy.h"
#include "wellpath/WellSetup.h"

class CZalJob;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The Trip tab of the well path window: hookload (the broomstick), surface torque and the
// friction factor the measured weights imply, all against bit depth, for the open-hole factors
// 0.1 to 0.5; the rig's measured weights imported after a preview of their columns and units;
// and the fitted factors with a button that puts them into the well setup; the drill pipe's
// grade and class and the hook's capacity, drawn as limits, chosen into the well setup.
class CTripTab : public QWidget {
    Q_OBJECT

  public:
    // Puts fitted factors into the window's setup: (cased, open), either left as it is when
    // none was fitted.
    using UseFactors = std::function<void(std::optional<double>, std::optional<double>)>;
    // Puts the string's limits chosen on the tab into the window's setup.
    using UseLimits = std::function<void(const StringLimitsSetup&)>;
    // Decides whether the measured data's preview is imported; the default asks in a box.
    using PreviewConfirm = std::function<bool(const std::string& preview)>;

    CTripTab(CZalJob& job, const ChartUnits& shown, UseFactors useFactors, UseLimits useLimits,
             QWidget* parent);

    void SetPreviewConfirm(PreviewConfirm confirm) { confirm_ = std::move(confirm); }
    // Runs the trip along the setup with the block weight typed in; false after an error box
    // when it cannot.
    bool Show(const WellSetup& setup);
    // Asks for a measured data file through the job's prompts and imports it.
    bool ImportMeasured();
    bool ImportMeasuredFrom(const std::filesystem::path& path);

    const std::optional<TripStudy>& Study() const { return study_; }
    QTabWidget* Charts() const { return charts_; }
    QLabel* FitLabel() const { return fit_; }
    QLineEdit* BlockWeightEdit() const { return blockEdit_; }
    QPushButton* UseButton() const { return useButton_; }
    QComboBox* GradeBox() const { return gradeBox_; }
    QComboBox* ClassBox() const { return classBox_; }
    QLineEdit* HookCapacityEdit() const { return hookEdit_; }
    // Reads the grade, class and hook capacity and, when they differ from the setup's, hands
    // them on; false after an error box for a hook capacity that is not a positive number.
    bool ApplyLimits();

  private:
    void ShowStudy();
    void ShowLimits(const StringLimitsSetup& limits);
    // The grade, class and hook capacity boxes in a row, made and connected.
    QHBoxLayout* NewLimitsRow();

    CZalJob& job_;
    ChartUnits shown_;
    UseFactors useFactors_;
    UseLimits useLimits_;
    PreviewConfirm confirm_;
    std::optional<WellSetup> setup_;
    std::vector<MeasuredPoint> measured_;
    std::optional<TripStudy> study_;
    QTabWidget* charts_;
    QLineEdit* blockEdit_;  // in the job's force unit, empty: 0
    QLabel* fit_;
    QPushButton* useButton_;
    QComboBox* gradeBox_;                  // "No grade" first, then the grades in their order
    QComboBox* classBox_;                  // new, premium
    QLineEdit* hookEdit_;                  // in the job's force unit, empty: none
    std::pair<int, int> shownPipe_{0, 1};  // the grade and class boxes as the setup filled them
};

// The preview of measured data: the columns found with their units, and the rows read.
std::string MeasuredPreviewText(const MeasuredWeights& weights);
// The mean of the pick-up and slack-off fits of one hole, when either was fitted.
std::optional<double> MeanFit(std::optional<double> pickUp, std::optional<double> slackOff);
