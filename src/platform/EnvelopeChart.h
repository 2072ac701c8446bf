#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "advice/OperatingEnvelope.h"

class QChart;
class QPainter;
class QRectF;
class QScatterSeries;

// The envelope as a coloured map of Qt Charts: one square per cell, compression, tension or no
// placement, on axes of weight on bit and mud weight in the units the grid was given in, with
// the job's own point marked. The cells are the plot area's background, stretched to it as it
// changes; the three kinds are legend entries.
class CEnvelopeChart : public QObject {
    Q_OBJECT

  public:
    explicit CEnvelopeChart(OperatingEnvelope envelope, QObject* parent = nullptr);
    ~CEnvelopeChart() override;

    // The chart; owned by this object until a chart view takes it (QChartView::setChart).
    QChart* Chart() const { return chart_; }
    const OperatingEnvelope& Envelope() const { return envelope_; }

    // The cell nearest to a point in the axes' values, as {mud index, wob index}.
    std::optional<std::pair<std::size_t, std::size_t>> CellAt(QPointF value) const;
    // "30000 lb, 10 lb/gal: compression, 1 to 10 joints below in section 2".
    QString CellText(std::size_t mudIndex, std::size_t wobIndex) const;

    // Marks a band on the map: its left and right edges as dashed lines through the points
    // (weight on bit, mud weight), in the axes' values, under the given legend name.
    void AddBand(const QList<QPointF>& left, const QList<QPointF>& right, const QString& name);

    // Draws the chart into a rectangle of a painter (a printer page, an image).
    void Render(QPainter& painter, const QRectF& target);

  private:
    void FitMarkers();

    OperatingEnvelope envelope_;
    QImage cells_;
    QChart* chart_;
    QScatterSeries* compression_;
    QScatterSeries* tension_;
    QScatterSeries* none_;
    QScatterSeries* job_;
    bool chartOwned_ = true;
};

// Writes the envelope's map as a PNG picture of the given size; answers false with a one-line
// error. Needs a QApplication.
bool WriteEnvelopePng(const OperatingEnvelope& envelope, const std::filesystem::path& path,
                      std::string& error, QSizeF size = QSizeF(1200, 800));
