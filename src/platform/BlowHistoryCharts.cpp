#include "platform/BlowHistoryCharts.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "blow/BlowResult.h"
#include "platform/ChartTicks.h"
#include "platform/WellPathCharts.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A range with nothing in it, or one value only, still makes an axis.
    Range Usable() const {
        Range r = *this;
        if (!(r.high > r.low)) {
            r.low = std::isfinite(r.low) ? r.low - 1 : 0;
            r.high = r.low + 2;
        }
        return r;
    }
};

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour,
                     const QList<QPointF>& points, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(1.5);
    pen.setStyle(style);
    series->setPen(pen);
    series->replace(points);
    chart->addSeries(series);
    return series;
}

QValueAxis* AddAxis(QChart* chart, const QString& title, Range range, Qt::Alignment side,
                    bool bottomGap = false) {
    auto* axis = new QValueAxis(chart);
    axis->setTitleText(title);
    range = range.Usable();
    ApplyTicks(axis, range.low, range.high, TickRange::Widen, bottomGap);
    chart->addAxis(axis, side);
    return axis;
}

void AttachAll(QChart* chart, QValueAxis* x, QValueAxis* y) {
    const QList<QAbstractSeries*> all = chart->series();
    for (QAbstractSeries* series : all) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

QString TimeCaption() {
    return QStringLiteral("Time after firing (ms)");
}

// The points (t in ms, value times scale) of one history, widening the ranges.
QList<QPointF> TimePoints(const BlowHistory& h, const std::vector<double>& values, double scale,
                          Range& t, Range& y) {
    QList<QPointF> points;
    const std::size_t count = std::min(h.t.size(), values.size());
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double ms = h.t[i] * kMillisecondsPerSecond;
        points.append(QPointF(ms, values[i] * scale));
        t.Add(ms);
        y.Add(values[i] * scale);
    }
    return points;
}

// The time axis and one value axis under every line of a chart of histories.
void AddHistoryAxes(QChart* chart, Range t, const QString& valueCaption, Range y) {
    QValueAxis* x = AddAxis(chart, TimeCaption(), t, Qt::AlignBottom);
    QValueAxis* value = AddAxis(chart, valueCaption, y, Qt::AlignLeft, true);
    AttachAll(chart, x, value);
}

}  // namespace

QChart* MakeBlowForceChart(const BlowHistory& history, UnitSystem units) {
    const ChartUnits u = ChartUnitsFor(units);
    QChart* chart = NewChart(QStringLiteral("Forces after firing (change from the static)"));
    const double scale = u.force / 1000;
    Range t;
    Range y;
    AddLine(chart, QStringLiteral("across the jar"), QColor(0, 90, 200),
            TimePoints(history, history.forceAtJar, scale, t, y));
    AddLine(chart, QStringLiteral("at the stuck point"), QColor(200, 40, 30),
            TimePoints(history, history.forceAtStuckPoint, scale, t, y));
    AddHistoryAxes(chart, t, QStringLiteral("Force (1000 %1)").arg(QString::fromUtf8(u.forceName)),
                   y);
    return chart;
}

QChart* MakeBlowVelocityChart(const BlowHistory& history, UnitSystem units) {
    const ChartUnits u = ChartUnitsFor(units);
    QChart* chart = NewChart(QStringLiteral("Velocities in the jarring direction"));
    Range t;
    Range y;
    AddLine(chart, QStringLiteral("above the jar (mandrel)"), QColor(0, 90, 200),
            TimePoints(history, history.velocityAbove, u.length, t, y));
    AddLine(chart, QStringLiteral("below the jar (housing)"), QColor(200, 40, 30),
            TimePoints(history, history.velocityBelow, u.length, t, y));
    AddHistoryAxes(chart, t, QStringLiteral("Velocity (%1/s)").arg(QString::fromUtf8(u.lengthName)),
                   y);
    return chart;
}

QChart* MakeBlowTravelChart(const BlowHistory& history, double strokeInches, UnitSystem units) {
    const bool metric = units == Metric;
    const double scale = metric ? IN_TO_MM : 1.0;
    QChart* chart = NewChart(QStringLiteral("The jar's travel"));
    Range t;
    Range y;
    AddLine(chart, QStringLiteral("travel"), QColor(0, 120, 60),
            TimePoints(history, history.travel, scale, t, y));
    y.Add(0);
    y.Add(strokeInches * scale);
    if (t.high > t.low) {
        AddLine(chart, QStringLiteral("free stroke"), Qt::gray,
                {QPointF(t.low, strokeInches * scale), QPointF(t.high, strokeInches * scale)},
                Qt::DashLine);
    }
    AddHistoryAxes(chart, t, metric ? QStringLiteral("Travel (mm)") : QStringLiteral("Travel (in)"),
                   y);
    return chart;
}
