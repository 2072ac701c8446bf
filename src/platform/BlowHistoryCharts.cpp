/*
 * Turns the recorded histories of one blow into three line charts: forces, velocities and travel.
 * Each function picks a scale, makes a chart and adds its lines from TimePoints, which also widens
 * the time and value ranges shared by the chart's lines. AddHistoryAxes has to come last, because
 * it reads the finished ranges and attaches the axes only to lines already in the chart.
 */
#include "platform/BlowHistoryCharts.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <vector>

#include "blow/BlowResult.h"
#include "platform/ChartSetup.h"
#include "platform/WellPathCharts.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

QString TimeCaption() {
    return QStringLiteral("Time after firing (ms)");
}

// The points (t in ms, value times scale) of one history, widening the ranges.
QList<QPointF> TimePoints(const BlowHistory& h, const std::vector<double>& values, double scale,
                          ChartRange& t, ChartRange& y) {
    QList<QPointF> points;
    // Times and values are paired by index, so the longer list is cut to the length of the
    // shorter.
    const std::size_t count = std::min(h.t.size(), values.size());
    points.reserve(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double ms = h.t[i] * kMillisecondsPerSecond;
        points.append(QPointF(ms, values[i] * scale));
        t.Add(ms);
        // The range takes the scaled value, so that the axis is in the same units as the points.
        y.Add(values[i] * scale);
    }
    return points;
}

// The time axis and one value axis under every line of a chart of histories.
void AddHistoryAxes(QChart* chart, const ChartRange& t, const QString& valueCaption,
                    const ChartRange& y) {
    QValueAxis* x = AddValueAxis(chart, TimeCaption(), t, Qt::AlignBottom);
    QValueAxis* value = AddValueAxis(chart, valueCaption, y, Qt::AlignLeft, true);
    AttachAll(chart, x, value);
}

}  // namespace

QChart* MakeBlowForceChart(const BlowHistory& history, UnitSystem units) {
    const ChartUnits u = ChartUnitsFor(units);
    QChart* chart = NewChart(QStringLiteral("Forces after firing (change from the static)"));
    // Converts to the shown force unit and to thousands in one factor, to match the "1000" in the
    // axis title.
    const double scale = u.force / 1000;
    ChartRange t;
    ChartRange y;
    // TimePoints runs before AddLine and widens t and y as it goes; the second line widens the
    // same two, so both fit one pair of axes. Zero is not added to y here, unlike in the travel
    // chart.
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
    ChartRange t;
    ChartRange y;
    // Both velocities use the length factor alone, since seconds are the same in either unit
    // system.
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
    // Travel and stroke are in inches, so they need their own factor instead of the one for
    // lengths in ChartUnits.
    const double scale = metric ? IN_TO_MM : 1.0;
    QChart* chart = NewChart(QStringLiteral("The jar's travel"));
    ChartRange t;
    ChartRange y;
    AddLine(chart, QStringLiteral("travel"), QColor(0, 120, 60),
            TimePoints(history, history.travel, scale, t, y));
    // Zero and the full stroke are always on the axis, so a jar that opens only part of the way is
    // seen against its whole stroke.
    y.Add(0);
    y.Add(strokeInches * scale);
    // The stroke line spans the recorded times, so it needs two different ones. With no samples t
    // still runs from plus to minus infinity, and the test keeps those ends out of the points.
    if (t.high > t.low) {
        AddLine(chart, QStringLiteral("free stroke"), Qt::gray,
                {QPointF(t.low, strokeInches * scale), QPointF(t.high, strokeInches * scale)},
                Qt::DashLine);
    }
    AddHistoryAxes(chart, t, metric ? QStringLiteral("Travel (mm)") : QStringLiteral("Travel (in)"),
                   y);
    return chart;
}
