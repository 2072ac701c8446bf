/*
 * Draws a trip study as three charts with bit depth on the vertical axis: hookload, surface torque
 * and the friction factors implied by measurements. Each maker scales the values to the shown
 * units, adds its series and gathers the extremes in two ChartRange objects, and sets the axes
 * only after that. Limit lines follow the axes because they take their ends from the depth axis.
 * WriteBroomstickPng renders the hookload chart into an image and hands the encoded bytes to the
 * safe writer.
 */
#include "platform/TripCharts.h"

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

#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "platform/ChartSetup.h"
#include "wellpath/TripStudy.h"

namespace {

// One colour per friction factor, from light to dark as the factor grows.
QColor FactorColour(std::size_t index, std::size_t count) {
    // t runs from 0 to 1 over the factors: three of them get the hues 0.6, 0.3 and 0, which are
    // blue, green and red, at brightness 0.9, 0.75 and 0.6. A single factor takes t = 0, which
    // avoids dividing by zero.
    const double t = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
    return QColor::fromHsvF(0.6 - 0.6 * t, 0.85, 0.9 - 0.3 * t);
}

void AddPoints(QChart* chart, const QString& name, const QColor& colour,
               QScatterSeries::MarkerShape shape, const QList<QPointF>& points) {
    // Without points no series is made, so the legend does not list a kind that was not measured.
    if (points.isEmpty()) {
        return;
    }
    auto* series = new QScatterSeries(chart);
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(7);
    series->setColor(colour);
    series->setBorderColor(Qt::black);
    series->replace(points);
    chart->addSeries(series);
}

// The value along the bottom, the bit depth down the left side.
void SetAxes(QChart* chart, const QString& xTitle, const ChartRange& x, const QString& yTitle,
             const ChartRange& y) {
    SetDepthAxes(chart, xTitle, x.Shown(), yTitle, y.Shown(), true);
}

QChart* NewTripChart(const QString& title) {
    return NewChart(title, Qt::AlignRight);
}

QString DepthCaption(const ChartUnits& units) {
    return QStringLiteral("Bit depth (%1)").arg(QString::fromUtf8(units.lengthName));
}

// The measured values of one kind as points (value, depth), in the shown units; the ranges
// take them in, so that a measurement off the trip's depths still stands inside the axes.
QList<QPointF> MeasuredPoints(const TripStudy& study, std::optional<double> MeasuredPoint::*value,
                              double scale, double depthScale, ChartRange& x, ChartRange& y) {
    QList<QPointF> points;
    for (const MeasuredPoint& p : study.measured) {
        // The member pointer chooses the reading. A measurement without that reading is left out
        // and does not widen the ranges either.
        if (const std::optional<double>& v = p.*value) {
            points.append(QPointF(*v * scale, p.md * depthScale));
            x.Add(*v * scale);
            y.Add(p.md * depthScale);
        }
    }
    return points;
}

struct LimitStyle {
    QColor colour;
    Qt::PenStyle pen;
};

// Each limit of a chart in its own colour and dash, told apart from the runs' lines.
constexpr std::size_t kLimitStyleCount = 2;
LimitStyle LimitStyleOf(std::size_t index) {
    const LimitStyle styles[kLimitStyleCount] = {{QColor(150, 0, 0), Qt::DashDotLine},
                                                 {QColor(90, 0, 140), Qt::DashDotDotLine}};
    // Styles repeat when there are more limits than styles: index 2 looks like index 0 again.
    return styles[index % kLimitStyleCount];
}

// A limit as an upright line over the whole depth axis, drawn once the axes are set, so that it
// spans the chart from top to bottom and no further. The caller has taken `at` into the value
// axis's range.
void AddLimitLine(QChart* chart, const QString& name, double at, std::size_t index) {
    // Precondition: the chart already has a vertical QValueAxis, as it has after SetAxes; the
    // first one gives the line's ends.
    const QList<QAbstractAxis*> depthAxes = chart->axes(Qt::Vertical);
    const auto* depth = qobject_cast<const QValueAxis*>(depthAxes.front());
    const LimitStyle style = LimitStyleOf(index);
    QLineSeries* line = AddLine(chart, name, style.colour,
                                {QPointF(at, depth->min()), QPointF(at, depth->max())}, style.pen);
    // A series added after the axes were set is not tied to them. Attached to both, the line is
    // plotted on the same scale as the curves.
    for (QAbstractAxis* axis : chart->axes()) {
        line->attachAxis(axis);
    }
}

}  // namespace

// The lists in each run are read by the position of the depth in trip.bitDepths, so pickUp,
// slackOff and the first run's rotating must hold at least one value per depth. A new curve needs
// its values in x and y before SetAxes, or it may fall outside the chart.
QChart* MakeBroomstickChart(const TripStudy& study, const ChartUnits& units) {
    QChart* chart = NewTripChart(
        QStringLiteral("Hookload against bit depth (picking up solid, slacking off dashed)"));
    const TripResult& trip = study.trip;
    // Pounds to thousands of the shown unit: with a force factor of 1, 250000 becomes 250.
    const auto kilo = [&units](double pounds) { return pounds * units.force / 1000; };
    ChartRange x;
    ChartRange y;
    // Depths are taken in apart from the runs, so the depth axis covers the trip even when there
    // are none.
    for (double depth : trip.bitDepths) {
        y.Add(depth * units.length);
    }
    for (std::size_t r = 0; r < trip.runs.size(); ++r) {
        const TripRun& run = trip.runs[r];
        QList<QPointF> up;
        QList<QPointF> down;
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            const double depth = trip.bitDepths[d] * units.length;
            up.append(QPointF(kilo(run.pickUp[d]), depth));
            down.append(QPointF(kilo(run.slackOff[d]), depth));
            x.Add(kilo(run.pickUp[d]));
            x.Add(kilo(run.slackOff[d]));
        }
        const QColor colour = FactorColour(r, trip.runs.size());
        // One legend entry per factor: picking up solid, slacking off dashed in its colour.
        AddLine(chart, QStringLiteral("FF %1").arg(run.ffOpen, 0, 'f', 2), colour, up);
        QLineSeries* slackOff = AddLine(chart, QString(), colour, down, Qt::DashLine);
        // The legend makes a marker only for a series that is in the chart, so this has to follow
        // AddLine. A line series has one marker, hence front().
        chart->legend()->markers(slackOff).front()->setVisible(false);
    }
    // One rotating line stands for the whole chart, read from the first run, so there has to be a
    // first run.
    if (!trip.runs.empty()) {
        QList<QPointF> rotating;
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            rotating.append(
                QPointF(kilo(trip.runs[0].rotating[d]), trip.bitDepths[d] * units.length));
        }
        AddLine(chart, QStringLiteral("Rotating off bottom"), Qt::black, rotating, Qt::DotLine);
    }
    // The same scale as kilo, as a plain factor because MeasuredPoints multiplies by one.
    const double force = units.force / 1000;
    AddPoints(chart, QStringLiteral("Measured pick-up"), QColor(220, 40, 40),
              QScatterSeries::MarkerShapeRectangle,
              MeasuredPoints(study, &MeasuredPoint::pickUp, force, units.length, x, y));
    AddPoints(chart, QStringLiteral("Measured slack-off"), QColor(40, 90, 220),
              QScatterSeries::MarkerShapeCircle,
              MeasuredPoints(study, &MeasuredPoint::slackOff, force, units.length, x, y));
    AddPoints(chart, QStringLiteral("Measured rotating"), QColor(60, 60, 60),
              QScatterSeries::MarkerShapeCircle,
              MeasuredPoints(study, &MeasuredPoint::rotating, force, units.length, x, y));
    const std::vector<HookloadLimit> limits = study.HookloadLimits();
    for (const HookloadLimit& limit : limits) {
        // Limits widen the range before the axes are set, so a limit beyond every curve still
        // shows.
        x.Add(kilo(limit.hookload));
    }
    SetAxes(chart, QStringLiteral("Hookload (1000 %1)").arg(QString::fromUtf8(units.forceName)), x,
            DepthCaption(units), y);
    for (std::size_t i = 0; i < limits.size(); ++i) {
        AddLimitLine(chart, QString::fromLatin1(limits[i].name.c_str()), kilo(limits[i].hookload),
                     i);
    }
    return chart;
}

// Built like the hookload chart, with two curves per friction factor in one colour. torqueRotating
// and torqueDrilling are read by depth position and need a value for each bit depth.
QChart* MakeTripTorqueChart(const TripStudy& study, const ChartUnits& units) {
    QChart* chart = NewTripChart(QStringLiteral(
        "Surface torque against bit depth (rotating off bottom solid, drilling dashed)"));
    const TripResult& trip = study.trip;
    ChartRange x;
    ChartRange y;
    // Takes zero into the torque range, so the curves can be read against it even when all torques
    // are high.
    x.Add(0);
    for (double depth : trip.bitDepths) {
        y.Add(depth * units.length);
    }
    for (std::size_t r = 0; r < trip.runs.size(); ++r) {
        const TripRun& run = trip.runs[r];
        QList<QPointF> rotating;
        QList<QPointF> drilling;
        for (std::size_t d = 0; d < trip.bitDepths.size(); ++d) {
            const double depth = trip.bitDepths[d] * units.length;
            rotating.append(QPointF(run.torqueRotating[d] * units.torque, depth));
            drilling.append(QPointF(run.torqueDrilling[d] * units.torque, depth));
            x.Add(run.torqueDrilling[d] * units.torque);
            x.Add(run.torqueRotating[d] * units.torque);
        }
        const QColor colour = FactorColour(r, trip.runs.size());
        AddLine(chart, QStringLiteral("FF %1").arg(run.ffOpen, 0, 'f', 2), colour, rotating);
        QLineSeries* onBottom = AddLine(chart, QString(), colour, drilling, Qt::DashLine);
        chart->legend()->markers(onBottom).front()->setVisible(false);
    }
    AddPoints(chart, QStringLiteral("Measured torque"), QColor(220, 40, 40),
              QScatterSeries::MarkerShapeRectangle,
              MeasuredPoints(study, &MeasuredPoint::torque, units.torque, units.length, x, y));
    // The make-up torque is optional and used twice: it widens the range before SetAxes, and its
    // line is added afterwards.
    const std::optional<double>& makeUp = study.limitsSetup.makeUpTorque;
    if (makeUp) {
        x.Add(*makeUp * units.torque);
    }
    SetAxes(chart, QStringLiteral("Torque (%1)").arg(QString::fromUtf8(units.torqueName)), x,
            DepthCaption(units), y);
    if (makeUp) {
        AddLimitLine(chart, QStringLiteral("Make-up torque"), *makeUp * units.torque, 0);
    }
    return chart;
}

QChart* MakeImpliedFrictionChart(const TripStudy& study, const ChartUnits& units) {
    QChart* chart = NewTripChart(QStringLiteral("Friction factor implied by the measured weights"));
    ChartRange x;
    ChartRange y;
    // Keeps 0 to 0.6 in the range, so the axis has a width even when no factor was found. A factor
    // of 0.72 would still widen it.
    x.Add(0);
    x.Add(0.6);
    QList<QPointF> up;
    QList<QPointF> down;
    QList<QPointF> torque;
    for (double depth : study.trip.bitDepths) {
        y.Add(depth * units.length);
    }
    // Without a calibration the three point lists stay empty, and the chart shows its axes with no
    // series.
    if (study.calibration) {
        for (std::size_t i = 0; i < study.measured.size(); ++i) {
            // implied[i] belongs to measured[i], so the two lists must keep the same order and
            // implied must not be shorter.
            const ImpliedFactors& f = study.calibration->implied[i];
            const double depth = study.measured[i].md * units.length;
            // Taken in before the factors are looked at, so a measurement's depth is on the axis
            // even when none of its factors was found.
            y.Add(depth);
            // Runs the same test for the three kinds, each paired with its own point list.
            for (auto [points, factor] : {std::pair{&up, &f.pickUp}, std::pair{&down, &f.slackOff},
                                          std::pair{&torque, &f.torque}}) {
                // With any other status the factor is neither plotted nor allowed to stretch the
                // axis.
                if (factor->status == ImpliedFactor::Status::Found) {
                    points->append(QPointF(factor->ff, depth));
                    x.Add(factor->ff);
                }
            }
        }
    }
    AddPoints(chart, QStringLiteral("From pick-up"), QColor(220, 40, 40),
              QScatterSeries::MarkerShapeRectangle, up);
    AddPoints(chart, QStringLiteral("From slack-off"), QColor(40, 90, 220),
              QScatterSeries::MarkerShapeCircle, down);
    AddPoints(chart, QStringLiteral("From torque"), QColor(20, 140, 60),
              QScatterSeries::MarkerShapeCircle, torque);
    SetAxes(chart, QStringLiteral("Friction factor"), x, DepthCaption(units), y);
    return chart;
}

// Needs a running QApplication, for the chart and for the event processing. error is set only when
// the answer is false.
bool WriteBroomstickPng(const TripStudy& study, const ChartUnits& units,
                        const std::filesystem::path& path, std::string& error) {
    const QSizeF size(1200, 900);
    QGraphicsScene scene;
    QChart* chart = MakeBroomstickChart(study, units);
    scene.addItem(chart);  // the scene owns the chart
    chart->resize(size);
    // Lays the chart out for its size, which places the plot area and its axes.
    QApplication::processEvents();
    QImage image(size.toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that it has ended before the image is
        // encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Source and target are the same rectangle, so one scene unit becomes one pixel; without
        // them render would fit the scene's own bounds into the image.
        scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    }
    // Encoded whole in memory, then put in place by the safe writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Stands when the buffer or the encoding fails. The conditions below run in order, so the
    // writer is not called for a picture that could not be encoded.
    std::string reason = "the picture could not be encoded";
    if (buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG") &&
        zal::WriteFileSafely(path, std::string_view(bytes.constData(), bytes.size()), reason)) {
        return true;
    }
    error = "cannot write " + Quoted(path) + ": " + reason +
            "; an existing file of that name was left unchanged";
    return false;
}
