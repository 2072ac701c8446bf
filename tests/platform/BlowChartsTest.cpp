/*
 * Checks the blow charts by reading points back from their Qt series and comparing them with the
 * results they were drawn from. The position chart is fed by a real example job, taken through the
 * placement run, the check and then the blow study. The history chart needs only a small result
 * made by hand. Series are found by position, so a change in drawing order breaks these tests.
 */
#include "platform/BlowCharts.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <memory>

#include "advice/AdviceFixtures.h"
#include "advice/PlacementCheck.h"

namespace {

// Gives null when the series is not a line series; the index must exist. In the position chart 0
// and 1 are the force up and down, 3 is the impulse down, and 4 begins the recommended range.
QLineSeries* Line(const QChart& chart, int index) {
    return qobject_cast<QLineSeries*>(chart.series().at(index));
}

TEST(BlowCharts, ThePositionChartDrawsEachDirectionsForceAndImpulseAgainstTheJarsHeight) {
    const zaltest::ExampleJob example("vertical-compression");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    const CheckInput input(placement->PreparedString(), placement->Params(), outcome,
                           example.job.jarType);
    CheckResult check = RunPlacementCheck(input, CheckSettings{});
    // Until AddCheckBlow has run, the check holds no blow to draw and the chart stays empty.
    const std::unique_ptr<QChart> empty(MakeBlowPositionChart(check));
    EXPECT_TRUE(empty->series().isEmpty());

    AddCheckBlow(input, check);
    const ChartUnits metric = ChartUnitsFor(Metric);
    const std::unique_ptr<QChart> chart(MakeBlowPositionChart(check, metric));
    // Force and impulse up and down, and the two ends of the recommended range.
    ASSERT_EQ(chart->series().size(), 6);
    const int count = static_cast<int>(check.candidates.size());
    const BlowResult& down = check.blow->down.study.candidates[4].result;
    QLineSeries* impulseDown = Line(*chart, 3);
    // Guards the reads of point 4 below.
    ASSERT_EQ(impulseDown->count(), count);
    EXPECT_DOUBLE_EQ(impulseDown->at(4).x(), check.candidates[4].jarBottomFeet * metric.length);
    EXPECT_DOUBLE_EQ(impulseDown->at(4).y(), down.impulse * metric.force);
    // Force is plotted in thousands, the impulse above is not.
    EXPECT_DOUBLE_EQ(Line(*chart, 1)->at(4).y(), down.peakForceAtStuckPoint * metric.force / 1000);
    // The impulse has an axis of its own, on the right.
    EXPECT_EQ(impulseDown->attachedAxes().at(1), chart->axes(Qt::Vertical).at(1));
    EXPECT_EQ(chart->axes(Qt::Vertical).at(1)->alignment(), Qt::AlignRight);
    EXPECT_DOUBLE_EQ(Line(*chart, 4)->at(0).x(), check.candidates[2].jarBottomFeet * metric.length);

    // A position with no blow leaves its point out.
    check.blow->up.study.candidates[0].result.blow = false;
    const std::unique_ptr<QChart> gap(MakeBlowPositionChart(check));
    // Only the upward line loses a point; the downward line keeps its full count.
    EXPECT_EQ(Line(*gap, 0)->count(), count - 1);
    EXPECT_EQ(Line(*gap, 1)->count(), count);
}

TEST(BlowCharts, TheHistoryChartDrawsTheDirectionsGiven) {
    BlowResult up;
    up.history.t = {0.0005, 0.001, 0.0015};
    up.history.forceAtStuckPoint = {1000, 3000, 2000};
    // A null result leaves that direction out of the chart.
    const std::unique_ptr<QChart> chart(MakeBlowHistoryChart(&up, nullptr));
    ASSERT_EQ(chart->series().size(), 1);
    QLineSeries* line = Line(*chart, 0);
    EXPECT_EQ(line->name(), QStringLiteral("Up"));
    ASSERT_EQ(line->count(), 3);
    EXPECT_DOUBLE_EQ(line->at(1).x(), 1.0);  // ms
    EXPECT_DOUBLE_EQ(line->at(1).y(), 3.0);  // 1000 lb
    const std::unique_ptr<QChart> both(MakeBlowHistoryChart(&up, &up));
    EXPECT_EQ(both->series().size(), 2);
}

}  // namespace
