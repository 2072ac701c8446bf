/*
 * Checks the trip charts against the numbers of the study they are drawn from. Each test builds a
 * TripCase, which runs one trip study with two friction factors, two limits and some measurements,
 * and stops early if the study failed. The first test then reads series and axes back from the
 * chart objects, by type and by their place in the series list, so the order in which a chart adds
 * its series is part of what is checked. The second test covers the picture file, both written and
 * refused.
 */
#include "platform/TripCharts.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <memory>

#include "base/Units.h"
#include "cli/ProgramRun.h"
#include "wellpath/TripFixtures.h"
#include "wellpath/TripStudy.h"

namespace {

// The inputs are filled in first and the study runs last in the constructor, so a change to an
// input after that does not reach the study.
struct TripCase {
    CDrillString string;
    CDrillingParams params = fixtures::Params({.mudWeight = 10});
    WellSetup setup = fixtures::JWell();
    TripStudy study;
    TripCase() {
        fixtures::BuildTripString(string);
        setup.limits.pipes = {{-1, PipeGrade::G105, PipeClass::Premium, {}}};
        setup.limits.hookCapacity = 350000;
        TripStudyInput input{string, params, setup};
        input.trip.from = 2000;
        input.trip.step = 1000;
        input.trip.ffOpen = {0.2, 0.4};
        input.trip.blockWeight = 30000;
        // Both rows leave values out, yet together they fill each column after the first, so that
        // every kind of measurement has at least one value.
        input.measured = {{4000, 150000, 120000, {}, 2000}, {8000, {}, 130000, 160000, {}}};
        study = RunTripStudy(input);
    }
};

TEST(TripCharts, TheBroomstickDrawsEachFactorTheMeasurementsAndTheLimits) {
    const TripCase t;
    ASSERT_TRUE(t.study.IsOk()) << t.study.error;
    // The chart comes back as a raw pointer that the test has to own; the series and axes taken
    // from it belong to the chart and go with it.
    const std::unique_ptr<QChart> chart(MakeBroomstickChart(t.study));
    int lines = 0;
    int scatters = 0;
    for (QAbstractSeries* series : chart->series()) {
        // Each comparison adds 0 or 1, so a series is counted by its type whatever its name or
        // place.
        lines += qobject_cast<QLineSeries*>(series) != nullptr &&
                 qobject_cast<QScatterSeries*>(series) == nullptr;
        scatters += qobject_cast<QScatterSeries*>(series) != nullptr;
    }
    EXPECT_EQ(lines, 2 * 2 + 1 + 2);  // pick-up and slack-off per factor, rotating, two limits
    EXPECT_EQ(scatters, 3);           // measured pick-up, slack-off, rotating
    // The pick-up of the second factor, in thousands of pounds at each bit depth.
    auto* pickUp = qobject_cast<QLineSeries*>(chart->series().at(2));
    ASSERT_NE(pickUp, nullptr);
    ASSERT_EQ(pickUp->count(), static_cast<int>(t.study.trip.bitDepths.size()));
    EXPECT_DOUBLE_EQ(pickUp->at(1).x(), t.study.trip.runs[1].pickUp[1] / 1000);
    EXPECT_DOUBLE_EQ(pickUp->at(1).y(), t.study.trip.bitDepths[1]);
    auto* depth = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
    // Depth grows downwards on the chart, as in the well.
    EXPECT_TRUE(depth->isReverse());
    // The limits stand where the hookloads, block weight included, would reach them, each an
    // upright line from the top of the depth axis to its bottom, inside the force axis, in the
    // units shown (thousands of daN in metric).
    for (const auto& [units, scale] :
         {std::pair{ChartUnits{}, 1.0}, std::pair{ChartUnitsFor(Metric), LB_TO_DAN}}) {
        // The counts from the first chart serve as indexes here too, so the units may change the
        // values but not the number or order of the series.
        const std::unique_ptr<QChart> shown(MakeBroomstickChart(t.study, units));
        const auto* depthAxis = qobject_cast<QValueAxis*>(shown->axes(Qt::Vertical).front());
        const auto* forceAxis = qobject_cast<QValueAxis*>(shown->axes(Qt::Horizontal).front());
        // Both in thousands of pounds with the block's 30,000 added: 0.9 * 436,150 + 30,000 =
        // 422,535 gives 422.535, and 350,000 + 30,000 gives 380.
        const std::pair<QString, double> limits[] = {
            {QStringLiteral("Design yield of G-105 premium"), (0.9 * 436'150 + 30'000) / 1000},
            {QStringLiteral("Hook capacity"), 380}};
        for (std::size_t i = 0; i < 2; ++i) {
            // The limits are the last two series: 7 lines and 3 scatters make 10, so they stand at
            // 8 and 9.
            auto* line = qobject_cast<QLineSeries*>(
                shown->series().at(lines + scatters - 2 + static_cast<int>(i)));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->name(), limits[i].first);
            ASSERT_EQ(line->count(), 2);
            EXPECT_NEAR(line->at(0).x(), limits[i].second * scale, 0.05 * scale);
            EXPECT_DOUBLE_EQ(line->at(1).x(), line->at(0).x());
            EXPECT_DOUBLE_EQ(line->at(0).y(), depthAxis->min());
            EXPECT_DOUBLE_EQ(line->at(1).y(), depthAxis->max());
            EXPECT_LT(line->at(0).x(), forceAxis->max());
            // A series is placed by the axes attached to it; without both the force and the depth
            // axis the line would not stand at its value.
            EXPECT_EQ(line->attachedAxes().size(), 2);
        }
    }

    const std::unique_ptr<QChart> torque(MakeTripTorqueChart(t.study, ChartUnitsFor(Metric)));
    auto* rotating = qobject_cast<QLineSeries*>(torque->series().at(0));
    // Unlike the hookloads, the torque is not divided by 1000.
    EXPECT_NEAR(rotating->at(2).x(), t.study.trip.runs[0].torqueRotating[2] * 1.3558179483314004,
                1e-9);
    // One point per factor found; a kind with none draws no series.
    int found = 0;
    for (const ImpliedFactors& f : t.study.calibration->implied) {
        for (const ImpliedFactor* factor : {&f.pickUp, &f.slackOff, &f.torque}) {
            found += factor->status == ImpliedFactor::Status::Found;
        }
    }
    // Without a factor found, the comparison below would hold as 0 == 0 and prove nothing.
    ASSERT_GT(found, 0);
    const std::unique_ptr<QChart> implied(MakeImpliedFrictionChart(t.study));
    int drawn = 0;
    for (QAbstractSeries* series : implied->series()) {
        // Points are summed over the series, since one series holds all the factors found of its
        // kind.
        drawn += static_cast<int>(qobject_cast<QScatterSeries*>(series)->count());
    }
    EXPECT_EQ(drawn, found);
}

TEST(TripCharts, TheBroomstickPictureIsAPng) {
    const TripCase t;
    ASSERT_TRUE(t.study.IsOk()) << t.study.error;
    zaltest::TempFolder folder("trip-charts");
    std::string error;
    ASSERT_TRUE(WriteBroomstickPng(t.study, {}, folder / "trip.png", error)) << error;
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(zaltest::ReadBytes(folder / "trip.png").substr(1, 3), "PNG");
    // Nothing creates this subfolder, so the write has to fail, and the message has to name the
    // path.
    EXPECT_FALSE(WriteBroomstickPng(t.study, {}, folder / "missing" / "trip.png", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
