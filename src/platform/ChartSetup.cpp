/*
 * Shared building blocks for the program's charts: a range that grows with the data, and functions
 * that make a chart, its lines and its axes. Callers fill the ranges before making axes from them,
 * and add the lines before AttachAll or SetDepthAxes, which reach only the series present at that
 * moment. Lines and axes are made as children of the chart and go with it.
 */
#include "platform/ChartSetup.h"

#include <QChart>
#include <QColor>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/ChartTicks.h"

// The ends start at plus and minus infinity, so the first value sets both. The argument order
// matters: with the old end first, a NaN compares false and leaves the range unchanged.
void ChartRange::Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
}

ChartRange ChartRange::Shown() const {
    ChartRange r = *this;
    // Written as a negation so that NaN ends are caught too. A range of 5 to 5 becomes 4 to 6, and
    // an empty one becomes 0 to 2.
    if (!(r.high > r.low)) {
        r.low = std::isfinite(r.low) ? r.low - 1 : 0;
        r.high = r.low + 2;
    }
    return r;
}

QChart* NewChart(const QString& title, Qt::Alignment legend) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(legend);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour,
                     const QList<QPointF>& points, Qt::PenStyle style) {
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

QValueAxis* AddValueAxis(QChart* chart, const QString& title, const ChartRange& range,
                         Qt::Alignment side, bool bottomGap) {
    auto* axis = new QValueAxis(chart);
    axis->setTitleText(title);
    const ChartRange shown = range.Shown();
    ApplyTicks(axis, shown.low, shown.high, TickRange::Widen, bottomGap);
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

ChartAxes SetDepthAxes(QChart* chart, const QString& xTitle, const ChartRange& x,
                       const QString& yTitle, const ChartRange& y, bool depthDown) {
    ChartAxes axes{new QValueAxis(chart), new QValueAxis(chart)};
    axes.x->setTitleText(xTitle);
    ApplyTicks(axes.x, x.low, x.high, TickRange::Widen);
    axes.y->setTitleText(yTitle);
    // Must come before ApplyTicks, which asks the axis whether it is reversed to decide which end
    // gets the gap.
    axes.y->setReverse(depthDown);
    ApplyTicks(axes.y, y.low, y.high, TickRange::Widen, true);
    chart->addAxis(axes.x, Qt::AlignBottom);
    chart->addAxis(axes.y, Qt::AlignLeft);
    AttachAll(chart, axes.x, axes.y);
    return axes;
}
