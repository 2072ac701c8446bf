#include "platform/WellPathCharts.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/EqualScale.h"
#include "drawing/PolylineDecimation.h"
#include "drawing/RoundTicks.h"
#include "platform/ChartSetup.h"
#include "platform/ChartTicks.h"
#include "wellpath/DragStudy.h"

namespace {

// Buckling limits beyond this many pounds are left off the chart: pipe that fills the hole
// never buckles, and a limit far off the scale says nothing.
constexpr double kLargestLimitShown = 1e6;

// The most points a line keeps for drawing: about the width of a chart in pixels, on the screen
// or on a printed page. The computation keeps every station; only the drawing is thinned.
constexpr std::size_t kDrawnRuns = 2000;

// A line of the chart, thinned for drawing.
void AddSeries(QChart* chart, const QString& name, const QColor& colour,
               const std::vector<PlotPoint>& points, Qt::PenStyle style = Qt::SolidLine) {
    QList<QPointF> drawn;
    const std::vector<PlotPoint> kept = DecimatedLine(points, kDrawnRuns);
    drawn.reserve(static_cast<qsizetype>(kept.size()));
    for (const PlotPoint& p : kept) {
        drawn.append(QPointF(p.x, p.y));
    }
    AddLine(chart, name, colour, drawn, style);
}

// The room one tick label needs along an axis, in the chart's pixels.
constexpr double kLabelPixels = 45.0;

// Keeps a chart of lengths on both axes at one scale whatever its plot area: each new plot
// area widens one axis about its middle (EqualScale) from the data's own ranges.
void KeepEqualScale(QChart* chart, QValueAxis* xAxis, QValueAxis* yAxis, AxisRange x, AxisRange y) {
    auto busy = std::make_shared<bool>(false);
    QObject::connect(
        chart, &QChart::plotAreaChanged, chart, [xAxis, yAxis, x, y, busy](const QRectF& area) {
            if (*busy) {
                return;  // the new labels moved the area: this round sets it
            }
            *busy = true;
            const PlotRanges r = EqualScale(x, y, area.width(), area.height());
            // No more ticks than labels fit along the plot area: a narrow chart
            // would shorten its labels to an ellipsis.
            const auto fit = [](double length) {
                return std::clamp(static_cast<int>(length / kLabelPixels), 2, kChartTickIntervals);
            };
            ApplyTicks(xAxis, r.x.low, r.x.high, TickRange::Keep, false, fit(area.width()));
            ApplyTicks(yAxis, r.y.low, r.y.high, TickRange::Keep, false, fit(area.height()));
            *busy = false;
        });
}

// Axes over the ranges, depth (y) growing downwards when asked; with equalScale, one scale on
// both axes (a vertical section, a plan view).
void SetAxes(QChart* chart, const QString& xTitle, ChartRange x, const QString& yTitle,
             ChartRange y, bool depthDown, bool equalScale = false) {
    x = x.Shown();
    y = y.Shown();
    if (depthDown && y.low > -1) {
        y.low = 0;  // depths start at the surface; lengths summed joint by joint may miss it
    }
    const ChartAxes axes = SetDepthAxes(chart, xTitle, x, yTitle, y, depthDown);
    if (equalScale) {
        KeepEqualScale(chart, axes.x, axes.y, {axes.x->min(), axes.x->max()},
                       {axes.y->min(), axes.y->max()});
    }
}

// "Name (unit)" for an axis.
QString Caption(const char* name, const char* unit) {
    return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name), QString::fromUtf8(unit));
}

QString ThousandsCaption(const char* name, const char* unit) {
    return QStringLiteral("%1 (1000 %2)").arg(QString::fromLatin1(name), QString::fromUtf8(unit));
}

// Indexed by an operation's position in kDragOperations, so the force and torque charts give the
// same operation the same colour. A further operation needs a further colour here.
const QColor kOperationColours[] = {QColor(200, 30, 30), QColor(30, 90, 200), QColor(20, 140, 60),
                                    QColor(120, 60, 170), QColor(220, 130, 0)};

}  // namespace

ChartUnits ChartUnitsFor(UnitSystem units) {
    if (units != Metric) {
        return {};
    }
    return {FT_TO_M, LB_TO_DAN, FTLB_TO_NM, "m", "daN", NEWTON_METRES_NAME};
}

QChart* MakeAxialForceChart(const DragStudy& study, const std::optional<JarRange>& jar,
                            const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("Axial force (tension positive)"));
    const TorqueDragModel& model = *study.model;
    const CDragElements& elements = model.Geometry();
    // Thousands of the force unit; the stored value is divided last, as the imperial chart did.
    const auto kilo = [&units](double pounds) { return pounds * units.force / 1000; };
    const double bitDepth = model.BitDepth() * units.length;
    ChartRange x;
    ChartRange y;
    y.Add(bitDepth);
    y.Add(model.TopDepth() * units.length);
    for (std::size_t o = 0; o < kMotions.size(); ++o) {
        const OperationResult& result = study.operations[o];
        const double atBit = o >= 3 ? -study.weightOnBit : 0.0;
        std::vector<PlotPoint> points = {{kilo(atBit), bitDepth}};
        x.Add(kilo(atBit));
        for (std::size_t i = 0; i < elements.Size(); ++i) {
            points.push_back(
                {kilo(result.forces[i].axialForce), elements[i].top.md * units.length});
            x.Add(kilo(result.forces[i].axialForce));
        }
        AddSeries(chart, QString::fromLatin1(MotionName(kMotions[o])), kOperationColours[o],
                  points);
    }
    // The force axis spans the forces (widened to round ticks); a limit beyond it is left off,
    // so the limit lines stay inside the chart.
    const double shownLimit = -RoundTicks(x.low, x.high, kChartTickIntervals, TickRange::Widen).low;
    std::vector<PlotPoint> sinusoidal;
    std::vector<PlotPoint> helical;
    for (std::size_t i = 0; i < elements.Size(); ++i) {
        const BucklingLimits& limits = elements[i].limits;
        const double bottom = elements[i].bottom.md * units.length;
        for (auto [points, limit] :
             {std::pair{&sinusoidal, limits.sinusoidal}, std::pair{&helical, limits.helical}}) {
            if (limit < kLargestLimitShown && kilo(limit) <= shownLimit) {
                points->push_back({-kilo(limit), bottom});
                points->push_back({-kilo(limit), elements[i].top.md * units.length});
            }
        }
    }
    AddSeries(chart, QStringLiteral("Sinusoidal buckling"), Qt::darkGray, sinusoidal, Qt::DashLine);
    AddSeries(chart, QStringLiteral("Helical buckling"), Qt::black, helical, Qt::DotLine);
    if (jar) {
        for (double height : {jar->bottomFeet, jar->topFeet}) {
            const double depth = (model.BitDepth() - height) * units.length;
            AddSeries(chart, QStringLiteral("Jar range"), QColor(0, 150, 150),
                      {{x.low, depth}, {x.high, depth}}, Qt::DashDotLine);
        }
        // One legend entry for the two marks.
        chart->legend()->markers(chart->series().back()).front()->setVisible(false);
    }
    SetAxes(chart, ThousandsCaption("Axial force", units.forceName), x,
            Caption("Measured depth", units.lengthName), y, true);
    return chart;
}

QChart* MakeTorqueChart(const DragStudy& study, const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("Torque"));
    const TorqueDragModel& model = *study.model;
    const CDragElements& elements = model.Geometry();
    ChartRange x;
    ChartRange y;
    x.Add(0);
    y.Add(model.BitDepth() * units.length);
    y.Add(model.TopDepth() * units.length);
    for (Motion operation : {Motion::Rotating, Motion::Drilling}) {
        const std::size_t o = static_cast<std::size_t>(operation);
        std::vector<PlotPoint> points = {{0, model.BitDepth() * units.length}};
        for (std::size_t i = 0; i < elements.Size(); ++i) {
            const double torque = study.operations[o].forces[i].torque * units.torque;
            points.push_back({torque, elements[i].top.md * units.length});
            x.Add(torque);
        }
        AddSeries(chart, QString::fromLatin1(MotionName(operation)), kOperationColours[o], points);
    }
    SetAxes(chart, Caption("Torque", units.torqueName), x,
            Caption("Measured depth", units.lengthName), y, true);
    return chart;
}

QChart* MakeVerticalSectionChart(const DragStudy& study, const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("Vertical section"));
    const std::vector<PathPoint>& stations = study.path->Stations();
    const PathPoint& last = stations.back();
    const double closure = std::atan2(last.east, last.north);
    ChartRange x;
    ChartRange y;
    std::vector<PlotPoint> points;
    points.reserve(stations.size());
    for (const PathPoint& p : stations) {
        const double section =
            (p.north * std::cos(closure) + p.east * std::sin(closure)) * units.length;
        points.push_back({section, p.tvd * units.length});
        x.Add(section);
        y.Add(p.tvd * units.length);
    }
    AddSeries(chart, QStringLiteral("Well path"), QColor(30, 90, 200), points);
    chart->legend()->hide();
    SetAxes(chart, Caption("Vertical section", units.lengthName), x,
            Caption("True vertical depth", units.lengthName), y, true, true);
    return chart;
}

QChart* MakePlanViewChart(const DragStudy& study, const ChartUnits& units) {
    QChart* chart = NewChart(QStringLiteral("Plan view"));
    ChartRange x;
    ChartRange y;
    std::vector<PlotPoint> points;
    points.reserve(study.path->Stations().size());
    for (const PathPoint& p : study.path->Stations()) {
        points.push_back({p.east * units.length, p.north * units.length});
        x.Add(p.east * units.length);
        y.Add(p.north * units.length);
    }
    AddSeries(chart, QStringLiteral("Well path"), QColor(30, 90, 200), points);
    chart->legend()->hide();
    SetAxes(chart, Caption("East", units.lengthName), x, Caption("North", units.lengthName), y,
            false, true);
    return chart;
}
