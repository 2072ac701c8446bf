#include "platform/EnvelopeChart.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "advice/EnvelopeCsv.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "platform/ChartTicks.h"

namespace {

constexpr double kJobMarker = 14.0;
const QColor kCompressionColour(46, 125, 50);
const QColor kTensionColour(239, 140, 0);
const QColor kNoneColour(200, 200, 200);

// The series starts without points and without a parent; it belongs to the caller until a chart
// takes it over in addSeries.
QScatterSeries* MakeSeries(const QString& name, const QColor& colour) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series->setColor(colour);
    series->setBorderColor(colour);
    return series;
}

// The axis from the grid's first value to its last (the cells fill it), ticked at round values
// inside it, its labels with as many decimals as the step needs.
QValueAxis* MakeAxis(const std::vector<double>& values, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    const double first = values.empty() ? 0.0 : values.front();
    const double last = values.size() > 1 ? values.back() : first + 1.0;
    ApplyTicks(axis, first, last, TickRange::Keep);
    return axis;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CEnvelopeChart::CEnvelopeChart(OperatingEnvelope envelope, QObject* parent)
    : QObject(parent), envelope_(std::move(envelope)), chart_(new QChart) {
    compression_ = MakeSeries(QStringLiteral("Compression"), kCompressionColour);
    tension_ = MakeSeries(QStringLiteral("Tension"), kTensionColour);
    none_ = MakeSeries(QStringLiteral("No placement"), kNoneColour);
    // One pixel per cell, the heaviest mud at the top; the plot area shows it stretched.
    cells_ = QImage(std::max<int>(1, static_cast<int>(envelope_.wob.size())),
                    std::max<int>(1, static_cast<int>(envelope_.mud.size())), QImage::Format_RGB32);
    cells_.fill(Qt::white);
    for (std::size_t m = 0; m < envelope_.mud.size(); ++m) {
        for (std::size_t w = 0; w < envelope_.wob.size(); ++w) {
            const EnvelopeCell& cell = envelope_.At(m, w);
            const QColor& colour =
                !cell.placementFound
                    ? kNoneColour
                    : (cell.tensionPlacement ? kTensionColour : kCompressionColour);
            cells_.setPixelColor(static_cast<int>(w),
                                 static_cast<int>(envelope_.mud.size() - 1 - m), colour);
        }
    }
    job_ = new QScatterSeries;
    job_->setName(QStringLiteral("The job"));
    job_->setMarkerShape(QScatterSeries::MarkerShapeStar);
    job_->setMarkerSize(kJobMarker);
    job_->setColor(Qt::black);
    job_->setBorderColor(Qt::white);
    const bool metric = envelope_.units == Metric;
    job_->append(metric ? envelope_.jobWob * LB_TO_DAN : envelope_.jobWob,
                 metric ? envelope_.jobMud * PPG_TO_KGM3 : envelope_.jobMud);

    QValueAxis* x = MakeAxis(envelope_.shownWob, metric ? QStringLiteral("Weight on bit (daN)")
                                                        : QStringLiteral("Weight on bit (lb)"));
    QValueAxis* y = MakeAxis(envelope_.shownMud, metric ? QStringLiteral("Mud weight (kg/m³)")
                                                        : QStringLiteral("Mud weight (lb/gal)"));
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    for (QScatterSeries* series : {compression_, tension_, none_, job_}) {
        chart_->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart_->setTitle(QStringLiteral("Operating envelope: where the jar can go"));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    // Each entry drawn as the map draws it: the cells' squares, the job's star, the bands'
    // dashed lines (by default every entry would be a square).
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->setPlotAreaBackgroundVisible(true);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { FitMarkers(); });
    connect(chart_, &QObject::destroyed, this, [this] { chartOwned_ = false; });
    FitMarkers();
}

CEnvelopeChart::~CEnvelopeChart() {
    // A chart view that took the chart deletes it itself.
    if (chartOwned_ && chart_->scene() == nullptr) {
        // Cut before the delete, or the chart's destroyed signal would call back into this object
        // while its own destructor runs.
        disconnect(chart_, nullptr, this, nullptr);
        delete chart_;
    }
}

void CEnvelopeChart::FitMarkers() {
    // The axes run from the first grid value to the last, so the cells at the edges show half
    // of themselves: the picture of the cells, one cell larger than the plot area and moved
    // half a cell up and left, is its background.
    const QRectF area = chart_->plotArea();
    if (area.width() < 1 || area.height() < 1) {
        return;
    }
    const int columns = cells_.width();
    const int rows = cells_.height();
    const double cellWidth = columns > 1 ? area.width() / (columns - 1) : area.width();
    const double cellHeight = rows > 1 ? area.height() / (rows - 1) : area.height();
    const QSize size(static_cast<int>(std::ceil(cellWidth * columns)),
                     static_cast<int>(std::ceil(cellHeight * rows)));
    QBrush brush(cells_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const double shiftX = columns > 1 ? cellWidth / 2 : 0;
    const double shiftY = rows > 1 ? cellHeight / 2 : 0;
    brush.setTransform(QTransform::fromTranslate(area.left() - shiftX, area.top() - shiftY));
    chart_->setPlotAreaBackgroundBrush(brush);
    chart_->setPlotAreaBackgroundPen(Qt::NoPen);
}

// Looks for the nearest value on each axis separately, in shown units, so a point outside the grid
// answers a cell on its edge. Only an empty grid answers nothing.
std::optional<std::pair<std::size_t, std::size_t>> CEnvelopeChart::CellAt(QPointF value) const {
    if (envelope_.wob.empty() || envelope_.mud.empty()) {
        return std::nullopt;
    }
    const auto nearest = [](const std::vector<double>& values, double v) {
        std::size_t best = 0;
        for (std::size_t k = 1; k < values.size(); ++k) {
            // The strict comparison keeps the lower index on a tie: among 10, 11 and 12, a point
            // at 11.5 gives index 1.
            if (std::fabs(values[k] - v) < std::fabs(values[best] - v)) {
                best = k;
            }
        }
        return best;
    };
    return std::pair{nearest(envelope_.shownMud, value.y()),
                     nearest(envelope_.shownWob, value.x())};
}

// Both indices must lie inside the grid, as a pair from CellAt does; they are used without a
// check.
QString CEnvelopeChart::CellText(std::size_t mudIndex, std::size_t wobIndex) const {
    const bool metric = envelope_.units == Metric;
    const EnvelopeCell& cell = envelope_.At(mudIndex, wobIndex);
    QString text = FromUtf8(ExactNumberText(envelope_.shownWob[wobIndex])) +
                   (metric ? QStringLiteral(" daN, ") : QStringLiteral(" lb, ")) +
                   FromUtf8(ExactNumberText(envelope_.shownMud[mudIndex])) +
                   (metric ? QStringLiteral(" kg/m³: ") : QStringLiteral(" lb/gal: "));
    if (!cell.placementFound) {
        return text + QStringLiteral("no placement");
    }
    return text +
           (cell.tensionPlacement ? QStringLiteral("tension") : QStringLiteral("compression")) +
           QStringLiteral(", %1 to %2 joints below in section %3")
               .arg(cell.bottomJointsBelow)
               .arg(cell.topJointsBelow)
               .arg(cell.sectionIndex);
}

void CEnvelopeChart::AddBand(const QList<QPointF>& left, const QList<QPointF>& right,
                             const QString& name) {
    const QList<QAbstractAxis*> axes = chart_->axes();
    bool first = true;
    for (const QList<QPointF>* edge : {&left, &right}) {
        auto* series = new QLineSeries;
        series->setName(name);
        series->append(*edge);
        series->setPen(QPen(Qt::black, 2, Qt::DashLine));
        chart_->addSeries(series);
        for (QAbstractAxis* axis : axes) {
            series->attachAxis(axis);
        }
        if (!first) {
            // One legend entry for the two edges.
            const QList<QLegendMarker*> markers = chart_->legend()->markers(series);
            for (QLegendMarker* marker : markers) {
                marker->setVisible(false);
            }
        }
        first = false;
    }
}

void CEnvelopeChart::Render(QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    // An item can be in one scene at a time, so the chart leaves its present scene for the drawing
    // and returns to it afterwards.
    QGraphicsScene* previous = chart_->scene();
    if (previous != nullptr) {
        previous->removeItem(chart_);
    }
    scene.addItem(chart_);
    chart_->resize(target.size());
    // Lays the chart out for its new size, which places the plot area and its background.
    QApplication::processEvents();
    FitMarkers();
    // The source rectangle has the target's size, so the scene is drawn unscaled and the text
    // keeps its proportions.
    scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
    // A scene deletes the items it still holds, so the chart must be out before the local scene
    // ends.
    scene.removeItem(chart_);
    if (previous != nullptr) {
        previous->addItem(chart_);
    }
}

bool WriteEnvelopePng(const OperatingEnvelope& envelope, const std::filesystem::path& path,
                      std::string& error, QSizeF size) {
    CEnvelopeChart chart(envelope);
    QImage image(size.toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.Render(painter, QRectF(QPointF(0, 0), size));
    }
    // Encoded whole in memory, then put in place by the safe writer: a full disk, a kill or a
    // second writer never leaves a part of a picture where the old one was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    std::string reason = "the picture could not be encoded";
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
        zal::WriteFileSafely(path, std::string_view(bytes.constData(), bytes.size()), reason)) {
        return true;
    }
    error = "cannot write " + Quoted(path) + ": " + reason +
            "; an existing file of that name was left unchanged";
    return false;
}
