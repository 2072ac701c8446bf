#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "advice/BlowSettings.h"
#include "advice/BlowStudy.h"
#include "blow/BlowResult.h"

class CBlowJob;
class CPlacementJob;
class CZalSheet;
class QCheckBox;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QThread;

// "Blow...": the jar's blow at one position of the check's candidates, up or down, with the
// job's blow settings in its fields (an empty field takes the job's own value, which it shows
// greyed). Simulate puts the fields into the job's settings, which are saved with the job, and
// runs the blow off the window's thread; the charts show the forces at the jar and at the stuck
// point, the velocities of both sides and the jar's travel, and the numbers are listed.
class CBlowDlg : public QDialog {
    Q_OBJECT

  public:
    // Opens on that position of the check's candidates, else on the recommended one.
    CBlowDlg(CZalSheet& sheet, std::optional<BlowPosition> position, QWidget* parent);
    ~CBlowDlg() override;

    // Reads the fields into the job's blow settings and starts the blow; false, with one box
    // naming what is wrong, when a field is refused or the blow cannot be set up (the job's
    // settings then stay as they were when a field is refused).
    bool Simulate();
    bool IsRunning() const { return thread_ != nullptr; }
    // Waits for the running blow and shows it.
    void WaitForResult();
    // The last blow shown, and where it was.
    const std::optional<BlowResult>& Result() const { return result_; }
    std::optional<BlowPosition> Position() const;
    BlowDirection Direction() const;
    QString NumbersText() const;

  signals:
    void resultShown();

  private:
    QWidget* MakeFields();
    void FillPositions(const std::optional<BlowPosition>& position);
    // The fields of the direction from the settings, with the job's values as placeholders.
    void ShowSettings();
    // The fields read into settings; false with the box's text.
    bool ReadFields(BlowSettings& settings, std::string& error) const;
    void OnDirection();
    void OnFinished(int run);
    void ShowResult();

    CZalSheet& sheet_;
    std::unique_ptr<CPlacementJob> placement_;
    std::unique_ptr<CBlowJob> blowJob_;
    std::string wellError_;  // why the job's survey could not be used; empty when it was
    BlowSettings settings_;  // the fields of both directions, the other direction kept
    BlowDirection shownDirection_ = BlowDirection::Up;
    std::optional<BlowResult> result_;
    double resultStroke_ = 0;
    double resultTripLoad_ = 0;
    bool resultFriction_ = false;
    QThread* thread_ = nullptr;
    std::shared_ptr<BlowResult> running_;
    int runs_ = 0;

    QComboBox* position_;
    QRadioButton* up_;
    QRadioButton* down_;
    QLineEdit* tripLoad_;
    QLineEdit* stroke_;
    QLineEdit* residual_;
    QLineEdit* stuckDepth_;
    QCheckBox* stuckAtJar_;
    QGroupBox* accelerator_;
    QLineEdit* acceleratorFields_[4];  // stiffness, precharge, stroke, distance
    QPushButton* simulate_;
    QProgressBar* busy_;
    QLabel* status_;
    QLabel* numbers_;
    QChartView* charts_[3];  // forces, velocities, travel
};
