#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <Qt>
#include <limits>

class QChart;
class QColor;
class QLineSeries;
class QValueAxis;

// The values an axis of a chart must show, taken in one by one.
struct ChartRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Add(double value);
    // A range of no width, or of nothing, widened so that an axis can show it.
    ChartRange Shown() const;
};

// A chart with its title, its legend on the side given and the narrow margins of every chart of
// the program.
QChart* NewChart(const QString& title, Qt::Alignment legend = Qt::AlignBottom);

// A line 1.5 px wide in the colour and dash given, filled whole before it joins the chart: a
// point appended to a series in a chart redraws the line, which costs time in the square of
// the points.
QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour,
                     const QList<QPointF>& points, Qt::PenStyle style = Qt::SolidLine);

// A value axis over the range (Shown), its ticks at round values, on the side given; bottomGap
// as ApplyTicks takes it.
QValueAxis* AddValueAxis(QChart* chart, const QString& title, const ChartRange& range,
                         Qt::Alignment side, bool bottomGap = false);

// Every line of the chart on both axes.
void AttachAll(QChart* chart, QValueAxis* x, QValueAxis* y);

// The axes of a chart against depth: the value along the bottom, the depth up the left side
// (growing downwards with depthDown), every line on both. The ranges are used as they are:
// the caller has widened them (Shown).
struct ChartAxes {
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};
ChartAxes SetDepthAxes(QChart* chart, const QString& xTitle, const ChartRange& x,
                       const QString& yTitle, const ChartRange& y, bool depthDown);
