#include "platform/WellPathCharts.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "wellpath/DragStudy.h"

namespace {

// Buckling limits beyond this many pounds are left off the chart: pipe that fills the hole
// never buckles, and a limit far off the scale says nothing.
constexpr double kLargestLimitShown = 1e6;

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

QLineSeries* AddSeries(QChart* chart, const QString& name, const QColor& colour,
                       Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(1.5);
    pen.setStyle(style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

// Axes over the ranges, depth (y) growing downwards when asked.
void SetAxes(QChart* chart, const QString& xTitle, Range x, const QString& yTitle, Range y,
             bool depthDown) {
    for (Range* r : {&x, &y}) {
        if (!(r->high > r->low)) {
            r->low = std::isfinite(r->low) ? r->low - 1 : 0;
            r->high = r->low + 2;
        }
    }
    auto* xAxis = new QValueAxis(chart);
    xAxis->setTitleText(xTitle);
    xAxis->setRange(x.low, x.high);
    xAxis->applyNiceNumbers();
    if (depthDown && y.low > -1) {
        y.low = 0;  // depths start at the surface; lengths summed joint by joint may miss it
    }
    auto* yAxis = new QValueAxis(chart);
    yAxis->setTitleText(yTitle);
    yAxis->setRange(y.low, y.high);
    yAxis->applyNiceNumbers();
    yAxis->setReverse(depthDown);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

const QColor kOperationColours[] = {QColor(200, 30, 30), QColor(30, 90, 200), QColor(20, 140, 60),
                                    QColor(120, 60, 170), QColor(220, 130, 0)};

}  // namespace

QChart* MakeAxialForceChart(const DragStudy& study, const std::optional<JarRange>& jar) {
    QChart* chart = NewChart(QStringLiteral("Axial force (tension positive)"));
    const CSoftStringModel& model = *study.model;
    const std::vector<PathPoint>& tops = model.Tops();
    Range x;
    Range y;
    y.Add(model.BitDepth());
    y.Add(model.TopDepth());
    for (std::size_t o = 0; o < kDragOperations.size(); ++o) {
        const OperationResult& result = study.operations[o];
        QLineSeries* series =
            AddSeries(chart, QString::fromLatin1(DragOperationName(kDragOperations[o])),
                      kOperationColours[o]);
        const double atBit = o >= 3 ? -study.weightOnBit : 0.0;
        series->append(atBit / 1000, model.BitDepth());
        x.Add(atBit / 1000);
        for (std::size_t i = 0; i < tops.size(); ++i) {
            series->append(result.forces[i].axialForce / 1000, tops[i].md);
            x.Add(result.forces[i].axialForce / 1000);
        }
    }
    QLineSeries* sinusoidal =
        AddSeries(chart, QStringLiteral("Sinusoidal buckling"), Qt::darkGray, Qt::DashLine);
    QLineSeries* helical =
        AddSeries(chart, QStringLiteral("Helical buckling"), Qt::black, Qt::DotLine);
    const double shownLimit = std::max(-x.low, 1.0) * 2;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const BucklingLimits& limits = model.Limits()[i];
        const double bottom = i == 0 ? model.BitDepth() : tops[i - 1].md;
        for (auto [series, limit] :
             {std::pair{sinusoidal, limits.sinusoidal}, std::pair{helical, limits.helical}}) {
            if (limit < kLargestLimitShown && limit / 1000 < shownLimit) {
                series->append(-limit / 1000, bottom);
                series->append(-limit / 1000, tops[i].md);
            }
        }
    }
    if (jar) {
        for (double height : {jar->bottomFeet, jar->topFeet}) {
            QLineSeries* mark =
                AddSeries(chart, QStringLiteral("Jar range"), QColor(0, 150, 150), Qt::DashDotLine);
            mark->append(x.low, model.BitDepth() - height);
            mark->append(x.high, model.BitDepth() - height);
        }
        // One legend entry for the two marks.
        chart->legend()->markers(chart->series().back()).front()->setVisible(false);
    }
    SetAxes(chart, QStringLiteral("Axial force (1000 lb)"), x,
            QStringLiteral("Measured depth (ft)"), y, true);
    return chart;
}

QChart* MakeTorqueChart(const DragStudy& study) {
    QChart* chart = NewChart(QStringLiteral("Torque"));
    const CSoftStringModel& model = *study.model;
    const std::vector<PathPoint>& tops = model.Tops();
    Range x;
    Range y;
    x.Add(0);
    y.Add(model.BitDepth());
    y.Add(model.TopDepth());
    for (DragOperation operation : {DragOperation::Rotating, DragOperation::Drilling}) {
        const std::size_t o = static_cast<std::size_t>(operation);
        QLineSeries* series = AddSeries(chart, QString::fromLatin1(DragOperationName(operation)),
                                        kOperationColours[o]);
        series->append(0, model.BitDepth());
        for (std::size_t i = 0; i < tops.size(); ++i) {
            series->append(study.operations[o].forces[i].torque, tops[i].md);
            x.Add(study.operations[o].forces[i].torque);
        }
    }
    SetAxes(chart, QStringLiteral("Torque (ft lb)"), x, QStringLiteral("Measured depth (ft)"), y,
            true);
    return chart;
}

QChart* MakeVerticalSectionChart(const DragStudy& study) {
    QChart* chart = NewChart(QStringLiteral("Vertical section"));
    const std::vector<PathPoint>& stations = study.path->Stations();
    const PathPoint& last = stations.back();
    const double closure = std::atan2(last.east, last.north);
    QLineSeries* series = AddSeries(chart, QStringLiteral("Well path"), QColor(30, 90, 200));
    Range x;
    Range y;
    for (const PathPoint& p : stations) {
        const double section = p.north * std::cos(closure) + p.east * std::sin(closure);
        series->append(section, p.tvd);
        x.Add(section);
        y.Add(p.tvd);
    }
    chart->legend()->hide();
    SetAxes(chart, QStringLiteral("Vertical section (ft)"), x,
            QStringLiteral("True vertical depth (ft)"), y, true);
    return chart;
}

QChart* MakePlanViewChart(const DragStudy& study) {
    QChart* chart = NewChart(QStringLiteral("Plan view"));
    QLineSeries* series = AddSeries(chart, QStringLiteral("Well path"), QColor(30, 90, 200));
    Range x;
    Range y;
    for (const PathPoint& p : study.path->Stations()) {
        series->append(p.east, p.north);
        x.Add(p.east);
        y.Add(p.north);
    }
    chart->legend()->hide();
    SetAxes(chart, QStringLiteral("East (ft)"), x, QStringLiteral("North (ft)"), y, false);
    return chart;
}
