/*
 * Builds two Qt charts of a jar's blow, one against candidate position and one against time. Both
 * convert the results to the shown units and collect them in point lists, while ChartRange objects
 * grow to cover the same values. The axes are made from those ranges next, and the lines are added
 * and attached last. That order matters: an axis takes its limits once, so a value added to a
 * range afterwards would not move it.
 */
#include "platform/BlowCharts.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include "advice/PlacementCheck.h"
#include "blow/BlowResult.h"
#include "platform/ChartSetup.h"

namespace {

const QColor kUpColour(40, 90, 220);
const QColor kDownColour(220, 40, 40);

// A line of the chart, its points marked where they are few enough to tell apart.
QLineSeries* AddMarkedLine(QChart* chart, const QString& name, const QColor& colour,
                           const QList<QPointF>& points, Qt::PenStyle style) {
    QLineSeries* series = AddLine(chart, name, colour, points, style);
    // Up to 59 points each get a mark; from 60 on only the line is drawn.
    series->setPointsVisible(points.size() < 60);
    return series;
}

QValueAxis* AddAxis(QChart* chart, const QString& title, const ChartRange& range,
                    Qt::Alignment side) {
    // The last argument is bottomGap: the upright axes get half a step of room below their lowest
    // tick, the bottom axis none.
    return AddValueAxis(chart, title, range, side, side != Qt::AlignBottom);
}

void Attach(QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    // Qt attaches an axis only when series and axis already belong to the same chart, so both must
    // come from AddLine and AddValueAxis first.
    series->attachAxis(x);
    series->attachAxis(y);
}

QString Unit(const char* name) {
    return QString::fromUtf8(name);
}

// One direction's largest force and impulse against position, in the shown units.
struct DirectionPoints {
    QList<QPointF> force;
    QList<QPointF> impulse;
};

// Pairs the direction's study with the check by index: the blow comes from one list, the position
// from the other. The ranges are only widened, never reset, so calling this for up and then for
// down gives axes that fit both.
DirectionPoints PointsOf(const CheckResult& check, const CheckBlowDirection& d,
                         const ChartUnits& units, ChartRange& x, ChartRange& force,
                         ChartRange& impulse) {
    DirectionPoints points;
    // Stopping at the end of the shorter list keeps the index valid in both.
    for (std::size_t i = 0; i < d.study.candidates.size() && i < check.candidates.size(); ++i) {
        const BlowResult& r = d.study.candidates[i].result;
        // A candidate without a blow gives no point and widens no range, so the line runs straight
        // between its neighbours.
        if (!r.blow) {
            continue;
        }
        const double at = check.candidates[i].jarBottomFeet * units.length;
        // Force is plotted in thousands, impulse is not: with a unit factor of 1, a force of
        // 50,000 becomes 50 and an impulse of 900 stays 900.
        points.force.append(QPointF(at, r.peakForceAtStuckPoint * units.force / 1000));
        points.impulse.append(QPointF(at, r.impulse * units.force));
        x.Add(at);
        force.Add(r.peakForceAtStuckPoint * units.force / 1000);
        impulse.Add(r.impulse * units.force);
    }
    return points;
}

}  // namespace

QChart* MakeBlowPositionChart(const CheckResult& check, const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("The blow at the stuck point against the position"));
    // Without a blow the chart has its title but no axes and no lines.
    if (!check.blow) {
        return chart;
    }
    ChartRange x;
    ChartRange force;
    ChartRange impulse;
    // Zero is always on both value axes. Position gets no such start, so its axis covers just the
    // candidates that have a blow.
    force.Add(0);
    impulse.Add(0);
    const DirectionPoints up = PointsOf(check, check.blow->up, units, x, force, impulse);
    const DirectionPoints down = PointsOf(check, check.blow->down, units, x, force, impulse);
    // The low end for the dotted range lines. It is the lowest value shown, not the axis's
    // minimum, which lies lower because of the gap under the bottom tick.
    const ChartRange shownForce = force.Shown();
    QValueAxis* xAxis =
        AddAxis(chart, QStringLiteral("Jar bottom above the bit (%1)").arg(Unit(units.lengthName)),
                x, Qt::AlignBottom);
    QValueAxis* forceAxis =
        AddAxis(chart,
                QStringLiteral("Largest force, change from the static (1000 %1)")
                    .arg(Unit(units.forceName)),
                force, Qt::AlignLeft);
    QValueAxis* impulseAxis =
        AddAxis(chart, QString::fromUtf8("Impulse (%1·s)").arg(Unit(units.forceName)), impulse,
                Qt::AlignRight);
    Attach(AddMarkedLine(chart, QStringLiteral("Force up"), kUpColour, up.force, Qt::SolidLine),
           xAxis, forceAxis);
    Attach(
        AddMarkedLine(chart, QStringLiteral("Force down"), kDownColour, down.force, Qt::SolidLine),
        xAxis, forceAxis);
    Attach(AddMarkedLine(chart, QStringLiteral("Impulse up"), kUpColour, up.impulse, Qt::DashLine),
           xAxis, impulseAxis);
    Attach(AddMarkedLine(chart, QStringLiteral("Impulse down"), kDownColour, down.impulse,
                         Qt::DashLine),
           xAxis, impulseAxis);
    if (check.recommendedRange) {
        const RecommendedRange& range = *check.recommendedRange;
        for (const CheckCandidate& c : check.candidates) {
            // Only candidates at an end of the recommended range get a line. If both ends have the
            // same joint count, a matching candidate passes once and gets one line.
            if (c.jointsBelow != range.firstJointsBelow && c.jointsBelow != range.lastJointsBelow) {
                continue;
            }
            const double at = c.jarBottomFeet * units.length;
            QLineSeries* edge = AddMarkedLine(
                chart, QStringLiteral("Range"), Qt::darkGreen,
                {QPointF(at, shownForce.low), QPointF(at, forceAxis->max())}, Qt::DotLine);
            // Two points are fewer than 60, so AddMarkedLine has switched the marks on; a range
            // edge should be a plain dotted line.
            edge->setPointsVisible(false);
            Attach(edge, xAxis, forceAxis);
            // Both edges are named "Range". Only the one at firstJointsBelow keeps its legend
            // entry, so the name is not listed twice. The marker exists because AddLine has
            // already put the series in the chart.
            if (c.jointsBelow != range.firstJointsBelow) {
                chart->legend()->markers(edge).front()->setVisible(false);
            }
        }
    }
    return chart;
}

QChart* MakeBlowHistoryChart(const BlowResult* up, const BlowResult* down,
                             const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("The force at the stuck point after firing"));
    ChartRange t;
    ChartRange force;
    // Starting both ranges at zero keeps the moment of firing and the static level in view, even
    // when both blows are null.
    t.Add(0);
    force.Add(0);
    QList<QPointF> lines[2];
    const BlowResult* blows[2] = {up, down};
    for (int k = 0; k < 2; ++k) {
        if (blows[k] == nullptr) {
            continue;
        }
        const BlowHistory& h = blows[k]->history;
        for (std::size_t i = 0; i < h.t.size() && i < h.forceAtStuckPoint.size(); ++i) {
            // Seconds become milliseconds and force becomes thousands: 0.005 s is plotted at 5.
            const QPointF p(h.t[i] * 1000, h.forceAtStuckPoint[i] * units.force / 1000);
            lines[k].append(p);
            t.Add(p.x());
            force.Add(p.y());
        }
    }
    QValueAxis* xAxis =
        AddAxis(chart, QStringLiteral("Time after firing (ms)"), t, Qt::AlignBottom);
    QValueAxis* yAxis =
        AddAxis(chart,
                QStringLiteral("Stuck point force, change from the static (1000 %1)")
                    .arg(Unit(units.forceName)),
                force, Qt::AlignLeft);
    const QString names[2] = {QStringLiteral("Up"), QStringLiteral("Down")};
    const QColor colours[2] = {kUpColour, kDownColour};
    for (int k = 0; k < 2; ++k) {
        // The same null test as in the loop above, so a missing blow leaves no empty entry in the
        // legend.
        if (blows[k] != nullptr) {
            Attach(AddMarkedLine(chart, names[k], colours[k], lines[k], Qt::SolidLine), xAxis,
                   yAxis);
        }
    }
    return chart;
}
