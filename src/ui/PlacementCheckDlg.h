#pragma once

#include <QDialog>
#include <memory>

#include "advice/PlacementCheck.h"
#include "advice/PlacementOutcome.h"
#include "drawing/AssemblyDiagram.h"

class CZalSheet;
class QChartView;
class QDialogButtonBox;
class QPushButton;
class QLabel;
class QTableWidget;
class QThread;
class QTimer;

// The diagram of the string with the analysis's jar range, the recommended range within it
// (when there is one) and the neutral point.
class CRangeDiagram : public QWidget {
  public:
    CRangeDiagram(DiagramInput input, bool showRange, QWidget* parent);
    bool ShowsRange() const { return showRange_; }
    const DiagramInput& Input() const { return input_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DiagramInput input_;
    bool showRange_;

  public:
    void SetInput(DiagramInput input, bool showRange) {
        input_ = std::move(input);
        showRange_ = showRange;
        update();
    }
};

// "Placement Check...": every candidate of the analysis's range with the findings of the rules,
// the findings about the string, and the recommended range, shown in the table and the diagram.
// The check is the job's: with the job's well setup it takes the survey view (buckling, fire-up,
// fire-down and the drag-aware margin), and its settings are the job's check settings, edited
// in the rules table (a limit per rule in its unit, an on/off box); Apply puts them into the job
// and checks again. The blow up and down at every candidate goes in the table's last columns
// (the peak force at the stuck point and the impulse), with the positions of the recommended
// range where each is largest and a chart of both against position; Blow... opens the Blow
// window on the selected position. The blows take a while, so they run off the window's
// thread: the rules' findings show at once, the blow's columns and chart when they come, with
// a line saying how far they are; closing the window stops them.
class CPlacementCheckDlg : public QDialog {
    Q_OBJECT

  public:
    CPlacementCheckDlg(CZalSheet& sheet, QWidget* parent);
    ~CPlacementCheckDlg() override;

    // Whether the blows are still being simulated; waits for them and shows them.
    bool IsSimulating() const { return blowThread_ != nullptr; }
    void WaitForBlow();
    void done(int result) override;

    const CheckResult& Result() const { return result_; }
    QTableWidget* Table() const { return table_; }
    QTableWidget* RulesTable() const { return rules_; }
    const CRangeDiagram* Diagram() const { return diagram_; }
    // Reads the rules table into the job's check settings and checks again; false, with a box
    // naming the rule, for a limit that is refused (the job's settings then stay as they were).
    bool ApplyRules();

  signals:
    void blowShown();

  private:
    struct BlowRun;

    void LayOut(QPushButton* blowButton, QPushButton* apply, QDialogButtonBox* buttons);
    void RunCheck();
    // The blows of the check just run, on a thread of their own; a run still going is stopped.
    void StartBlow();
    void StopBlow();
    void OnBlowFinished(int run);
    void ShowBlowProgress();
    void FillTable();
    // A cell of the candidates' table, in its row's colour and with its findings as tooltip.
    void SetCell(int row, int column, const QString& text);
    // The blow's columns: the blows' figures, or "..." while they are simulated.
    void FillBlowCells();
    // What the window shows, where ZAL_SHOWN_TEXT says.
    void WriteShown() const;
    void FillRules();
    // The findings of the candidate in that row in full, under the table.
    void ShowDetails(int row);
    // The blow's best positions and its chart against position.
    void FillBlow();
    // The Blow window on the selected position, else on the recommended one.
    void OpenBlow();

    CZalSheet& sheet_;
    PlacementOutcome outcome_;  // the analysis the check ran on
    CheckResult result_;
    std::string surveyError_;  // why the job's well could not be used
    QTableWidget* table_;
    QTableWidget* rules_;
    QLabel* details_;
    CRangeDiagram* diagram_ = nullptr;
    QLabel* heading_;
    QLabel* stringFindings_;
    QLabel* recommended_;
    QLabel* blowBest_ = nullptr;
    QChartView* blowChart_ = nullptr;
    QLabel* blowProgress_ = nullptr;
    std::shared_ptr<BlowRun> blowRun_;  // the check's inputs, shared with the blows' thread
    QThread* blowThread_ = nullptr;
    QTimer* blowTimer_ = nullptr;
    int blowRuns_ = 0;
};
