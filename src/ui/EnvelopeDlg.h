#pragma once

#include <QChartView>
#include <QDialog>
#include <functional>
#include <memory>

#include "advice/OperatingEnvelope.h"

class CEnvelopeChart;
class CPlacementJob;
class CZalSheet;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A chart view that reports clicks and hovers in the axes' values.
class CEnvelopeView : public QChartView {
  public:
    using PointHandler = std::function<void(QPointF value, bool clicked)>;
    explicit CEnvelopeView(QWidget* parent) : QChartView(parent) { setMouseTracking(true); }
    void SetHandler(PointHandler handler) { handler_ = std::move(handler); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    PointHandler handler_;
};

// "Envelope...": the analysis over a grid of weight on bit and mud weight around the job's own
// point, as a coloured map; clicking a cell shows what the analysis says there; the map saves
// as PNG and the grid as CSV.
class CEnvelopeDlg : public QDialog {
    Q_OBJECT

  public:
    CEnvelopeDlg(CZalSheet& sheet, QWidget* parent);
    ~CEnvelopeDlg() override;

    // Computes the grid the edits hold; false (with a message) when they hold no valid grid.
    bool Compute();
    // What the text box shows for the cell at {mud index, wob index}.
    void ShowCell(std::size_t mudIndex, std::size_t wobIndex);
    const OperatingEnvelope* Envelope() const;
    QString CellTextShown() const;
    void SavePng();
    void SaveCsv();

  private:
    void OnPoint(QPointF value, bool clicked);

    CZalSheet& sheet_;
    std::unique_ptr<CPlacementJob> job_;
    std::unique_ptr<CEnvelopeChart> chart_;
    QLineEdit* wob_;
    QLineEdit* mud_;
    CEnvelopeView* view_;
    QLabel* hover_;
    QLabel* status_;  // what Save PNG or Save CSV wrote, and where
    QPlainTextEdit* cellText_;
};
