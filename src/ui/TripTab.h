#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/WellPathCharts.h"
#include "wellpath/MeasuredWeightsReader.h"
#include "wellpath/TripStudy.h"
#include "wellpath/WellSetup.h"

class CZalJob;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The Trip tab of the well path window: hookload (the broomstick), surface torque and the
// friction factor the measured weights imply, all against bit depth, for the open-hole factors
// 0.1 to 0.5; the rig's measured weights imported after a preview of their columns and units;
// and the fitted factors with a button that puts them into the well setup.
class CTripTab : public QWidget {
    Q_OBJECT

  public:
    // Puts fitted factors into the window's setup: (cased, open), either left as it is when
    // none was fitted.
    using UseFactors = std::function<void(std::optional<double>, std::optional<double>)>;
    // Decides whether the measured data's preview is imported; the default asks in a box.
    using PreviewConfirm = std::function<bool(const std::string& preview)>;

    CTripTab(CZalJob& job, const ChartUnits& shown, UseFactors useFactors, QWidget* parent);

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

  private:
    void ShowStudy();

    CZalJob& job_;
    ChartUnits shown_;
    UseFactors useFactors_;
    PreviewConfirm confirm_;
    std::optional<WellSetup> setup_;
    std::vector<MeasuredPoint> measured_;
    std::optional<TripStudy> study_;
    QTabWidget* charts_;
    QLineEdit* blockEdit_;  // in the job's force unit, empty: 0
    QLabel* fit_;
    QPushButton* useButton_;
};

// The preview of measured data: the columns found with their units, and the rows read.
std::string MeasuredPreviewText(const MeasuredWeights& weights);
// The mean of the pick-up and slack-off fits of one hole, when either was fitted.
std::optional<double> MeanFit(std::optional<double> pickUp, std::optional<double> slackOff);
