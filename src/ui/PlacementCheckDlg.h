#pragma once

#include <QDialog>
#include <memory>

#include "advice/PlacementCheck.h"
#include "drawing/AssemblyDiagram.h"

class CZalSheet;
class QLabel;
class QTableWidget;

// The diagram of the string with the recommended range drawn as the jar range.
class CRangeDiagram : public QWidget {
  public:
    CRangeDiagram(DiagramInput input, bool showRange, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DiagramInput input_;
    bool showRange_;
};

// "Placement Check...": every candidate of the analysis's range with the findings of the rules,
// the findings about the string, and the recommended range, shown in the table and the diagram.
class CPlacementCheckDlg : public QDialog {
    Q_OBJECT

  public:
    CPlacementCheckDlg(CZalSheet& sheet, QWidget* parent);
    ~CPlacementCheckDlg() override;

    const CheckResult& Result() const { return result_; }
    QTableWidget* Table() const { return table_; }

  private:
    void FillTable();

    CZalSheet& sheet_;
    CheckResult result_;
    QTableWidget* table_;
    QLabel* heading_;
    QLabel* stringFindings_;
    QLabel* recommended_;
};
