#include "platform/WellPathCharts.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <cmath>
#include <memory>

#include "analysis/AnalysisFixtures.h"
#include "wellpath/DragStudy.h"

namespace {

// A well of many stations that winds as it goes down, and a string hung along it.
DragStudy WindingStudy(int stations) {
    CDrillString string;
    fixtures::AddPipe(string, DrillPipe, 300, 5, 20);
    fixtures::AddCollars(string, 20, 100);
    fixtures::AddBit(string, 12, 0);
    WellSetup setup;
    const double depth = string.GetTotalLength() + 10;
    for (int i = 0; i < stations; ++i) {
        const double md = depth * i / (stations - 1);
        const double phase = i / 50.0;
        setup.stations.push_back(
            {md, 45 + 40 * std::sin(phase), std::fmod(360 + 90 * std::sin(phase / 3), 360), {}});
    }
    const CDrillingParams params = fixtures::Params({.weightOnBit = 20000, .mudWeight = 10});
    return RunDragStudy(string, params, setup, false, Imperial);
}

// The charts of a survey of 100,000 stations draw a bounded number of points, and the drawn
// lines reach as far as the stations do (the axes cover every station).
TEST(WellPathCharts, ManyStationsDrawABoundedLineOverTheirWholeRange) {
    const DragStudy study = WindingStudy(100'000);
    ASSERT_TRUE(study.IsOk()) << study.error;
    double lowestEast = 0;
    double highestEast = 0;
    for (const PathPoint& p : study.path->Stations()) {
        lowestEast = std::min(lowestEast, p.east);
        highestEast = std::max(highestEast, p.east);
    }
    const std::unique_ptr<QChart> plan(MakePlanViewChart(study));
    const std::unique_ptr<QChart> section(MakeVerticalSectionChart(study));
    for (QChart* chart : {plan.get(), section.get()}) {
        ASSERT_EQ(chart->series().size(), 1);
        const auto* line = static_cast<QLineSeries*>(chart->series().front());
        EXPECT_LE(line->count(), 12'000);
        EXPECT_GE(line->count(), 2'000);
    }
    const auto* planLine = static_cast<QLineSeries*>(plan->series().front());
    double drawnLow = 0;
    double drawnHigh = 0;
    for (const QPointF& p : planLine->points()) {
        drawnLow = std::min(drawnLow, p.x());
        drawnHigh = std::max(drawnHigh, p.x());
    }
    EXPECT_DOUBLE_EQ(drawnLow, lowestEast);
    EXPECT_DOUBLE_EQ(drawnHigh, highestEast);
    EXPECT_DOUBLE_EQ(planLine->points().back().y(), study.path->Stations().back().north);
}

}  // namespace
