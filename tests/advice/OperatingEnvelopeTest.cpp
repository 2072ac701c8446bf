#include "advice/OperatingEnvelope.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "advice/EnvelopeCsv.h"
#include "advice/GridAxis.h"
#include "advice/PlacementJob.h"
#include "analysis/AnalysisFixtures.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"

namespace {

using zaltest::ExampleJob;

TEST(OperatingEnvelope, EveryCellEqualsASeparateAnalysisOfTheJob) {
    for (const char* name : {"vertical-compression", "directional", "tension"}) {
        const ExampleJob example(name);
        const auto placement = example.Placement();
        const std::vector<double> wob = {10000, 25000, 40000, 60000};
        const std::vector<double> mud = {8.5, 10.0, 12.5};
        const OperatingEnvelope envelope = ComputeEnvelope(*placement, wob, mud, Imperial, 3);
        ASSERT_EQ(envelope.cells.size(), wob.size() * mud.size());
        for (std::size_t m = 0; m < mud.size(); ++m) {
            for (std::size_t w = 0; w < wob.size(); ++w) {
                // A job of its own, as `zal analyse` on a copy with these two values runs it.
                ExampleJob copy(name);
                CDrillingParams& params = copy.job.GetDrillingParams();
                params.SetDrillingProperties(params.GetHoleDrag(), params.GetMaxOverpull(), mud[m],
                                             params.GetDiffPressure(), wob[w]);
                EnvelopeCell expected;
                expected.placementFound = copy.job.RunAnalysis();
                if (expected.placementFound) {
                    expected.tensionPlacement = copy.job.tensionPlacement;
                    expected.sectionIndex = copy.job.jarRangeBottom.sectionIndex;
                    expected.bottomJointsBelow = copy.job.jarRangeBottom.jointsBelow;
                    expected.topJointsBelow = copy.job.jarRangeTop.jointsBelow;
                }
                EXPECT_EQ(envelope.At(m, w), expected)
                    << name << " wob " << wob[w] << " mud " << mud[m];
            }
        }
        // The job's own point is the job's own analysis.
        EXPECT_EQ(envelope.jobWob, example.job.GetDrillingParams().GetWeightOnBit());
        ExampleJob own(name);
        EXPECT_EQ(envelope.jobCell.placementFound, own.job.RunAnalysis());
    }
}

// With a progress the cells are the same; the progress ends at the total, and a progress that
// answers false stops the grid part way, marked as cancelled.
TEST(OperatingEnvelope, ProgressReportsTheCellsDoneAndCanStopTheGrid) {
    const ExampleJob example("directional");
    const auto placement = example.Placement();
    std::vector<double> wob;
    for (int i = 0; i < 60; ++i) {
        wob.push_back(10000 + 1000 * i);
    }
    const std::vector<double> mud = {8.5, 10.0, 12.5};
    const OperatingEnvelope plain = ComputeEnvelope(*placement, wob, mud, Imperial, 2);
    std::vector<std::size_t> reports;
    const OperatingEnvelope followed = ComputeEnvelope(
        *placement, wob, mud, Imperial, 2, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, wob.size() * mud.size());
            reports.push_back(done);
            return true;
        });
    EXPECT_FALSE(followed.cancelled);
    EXPECT_EQ(followed.cells, plain.cells);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), wob.size() * mud.size());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));

    // Many cells, stopped at the first report: far fewer than all are computed.
    std::vector<double> many;
    for (int i = 0; i < 200'000; ++i) {
        many.push_back(10000 + 0.25 * i);
    }
    std::size_t seen = 0;
    const OperatingEnvelope stopped =
        ComputeEnvelope(*placement, many, mud, Imperial, 1, [&](std::size_t done, std::size_t) {
            seen = done;
            return false;
        });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(seen, many.size() * mud.size());
}

// Ten 30 ft collars of 100 lb/ft over a weightless bit, no mud, no pressure: each collar weighs
// 3000 lb. A compression candidate needs a joint below the jar and the neutral point above the
// next joint, two collars up: at 6000 lb on bit the second collar's weight is used up exactly
// (E = 0, neutral point 2 joints up) and joint 1 is tested in compression; at 5990 lb the
// neutral point truncates to 1 joint, the compression stage has no candidate, and the jar goes
// above the neutral point in tension.
TEST(OperatingEnvelope, TensionTurnsToCompressionAtTheWeightOfTwoCollars) {
    CDrillString string;
    fixtures::AddCollars(string, 10, 100.0);
    fixtures::AddBit(string, 12, 0);
    const CDrillingParams params = fixtures::Params({6000, 0, 1e7, 0, 0, Vertical});
    CJarCatalogue catalogue;
    fixtures::AddTk9(catalogue, 6.5, 60000, 60000, 40000, 40000);
    PlacementChoices choices;
    choices.usePressure = false;
    const CPlacementJob job(string, params, catalogue, choices);
    GridAxis axis;
    std::string error;
    ASSERT_TRUE(ParseGridAxis("5980:6010:10", axis, error)) << error;
    const OperatingEnvelope envelope = ComputeEnvelope(job, axis.Values(), {0.0});
    ASSERT_EQ(envelope.cells.size(), 4u);
    for (std::size_t w = 0; w < 2; ++w) {
        EXPECT_TRUE(envelope.At(0, w).placementFound);
        EXPECT_TRUE(envelope.At(0, w).tensionPlacement) << envelope.wob[w];
        EXPECT_EQ(envelope.At(0, w).bottomJointsBelow, 2) << envelope.wob[w];
    }
    for (std::size_t w = 2; w < 4; ++w) {
        EXPECT_TRUE(envelope.At(0, w).placementFound);
        EXPECT_FALSE(envelope.At(0, w).tensionPlacement) << envelope.wob[w];
        EXPECT_EQ(envelope.At(0, w).bottomJointsBelow, 1) << envelope.wob[w];
        EXPECT_EQ(envelope.At(0, w).topJointsBelow, 1) << envelope.wob[w];
    }
    // Joint 1 is inside the range from 6000 lb on; joint 2 only in tension, below 6000 lb.
    const std::vector<WobInterval> one = FixedPositionIntervals(envelope, 0, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(one[0].inside);
    EXPECT_EQ(envelope.wob[one[0].fromIndex], 6000.0);
    EXPECT_EQ(envelope.wob[one[0].toIndex], 6010.0);
    const WobInterval two = FixedPositionIntervals(envelope, 0, 2)[0];
    ASSERT_TRUE(two.inside);
    EXPECT_EQ(envelope.wob[two.fromIndex], 5980.0);
    EXPECT_EQ(envelope.wob[two.toIndex], 5990.0);
}

// The job's point is marked only in a grid that reaches it, within half a step of an end.
TEST(OperatingEnvelope, TheJobsPointIsMarkedOnlyInsideTheGrid) {
    const ExampleJob example("vertical-compression");  // 30000 lb, 10 lb/gal
    const auto placement = example.Placement();
    const struct {
        std::vector<double> wob;
        std::vector<double> mud;
        bool marked;
    } cases[] = {
        {{20000, 30000, 40000}, {10, 11}, true},
        {{27000, 29000}, {10}, true},   // 1000 lb past the end: half a step
        {{20000, 25000}, {10}, false},  // 5000 lb past the end
        {{1e14, 1.1e14}, {10}, false},
        {{30000}, {12, 13}, false},
    };
    for (const auto& c : cases) {
        const OperatingEnvelope envelope = ComputeEnvelope(*placement, c.wob, c.mud, Imperial, 1);
        EXPECT_EQ(JobCellIndex(envelope) < envelope.cells.size(), c.marked) << c.wob.back();
        EXPECT_EQ(EnvelopeCsv(envelope).find(",yes\r\n") != std::string::npos, c.marked);
    }
}

TEST(OperatingEnvelope, MetricAxesAreConvertedAndShownAsGiven) {
    const ExampleJob example("vertical-compression");
    const auto placement = example.Placement();
    const OperatingEnvelope envelope = ComputeEnvelope(*placement, {13350.0}, {1198.6}, Metric, 1);
    EXPECT_DOUBLE_EQ(envelope.wob[0], 13350.0 * DAN_TO_LB_DRILLING_PROPS);
    EXPECT_DOUBLE_EQ(envelope.mud[0], 1198.6 * KGM3_TO_PPG);
    EXPECT_EQ(envelope.At(0, 0),
              EnvelopeCell::From(placement->RunWith(envelope.wob[0], envelope.mud[0])));
    const std::string csv = EnvelopeCsv(envelope);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "wob (daN),mud (kg/m3),placement,section,bottom joints below,top joints below,"
              "job point");
    EXPECT_NE(csv.find("\r\n13350,1198.6,compression,2,"), std::string::npos) << csv;
}

struct AxisCase {
    const char* text;
    bool ok;
    std::size_t count;
};

TEST(GridAxis, ReadsFromToStepAndCountsTheEndWithinAMillionthOfAStep) {
    const AxisCase cases[] = {
        {"0:10:2", true, 6},
        {"0:1:0.1", true, 11},           // 10 steps of 0.1 fall short of 1 by rounding
        {"0:0.9999995:0.1", true, 10},   // 5e-6 of a step short: not counted
        {"0:0.99999995:0.1", true, 11},  // 5e-7 of a step short: counted
        {"5:5:1", true, 1},
        {"1:2:0", false, 0},
        {"1:2:-1", false, 0},
        {"2:1:1", false, 0},
        {"1:2", false, 0},
        {"1:2:3:4", false, 0},
        {"a:2:1", false, 0},
        {"nan:2:1", false, 0},
        {"1:inf:1", false, 0},
    };
    for (const AxisCase& c : cases) {
        GridAxis axis;
        std::string error;
        EXPECT_EQ(ParseGridAxis(c.text, axis, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(axis.Count(), c.count) << c.text;
            EXPECT_EQ(axis.Values().size(), c.count) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(GridAxis, ValuesAreRoundedToTheDecimalsTyped) {
    struct Case {
        const char* text;
        std::size_t index;
        double value;
        int decimals;
    };
    // Each value below reads with 16 or 17 digits when it is computed as FROM + k x STEP.
    const Case cases[] = {
        {"9:14:0.1", 41, 13.1, 1},    {"9:11:0.01", 112, 10.12, 2},  {"0:1:0.010", 35, 0.35, 3},
        {"-1.5:1.5:0.1", 6, -0.9, 1}, {"0:1:1E-1", 3, 0.3, 1},  // the exponent counts
        {"0:1:125e-3", 3, 0.375, 3},  {"1000:5000:1e2", 7, 1700, 0},
    };
    for (const Case& c : cases) {
        GridAxis axis;
        std::string error;
        ASSERT_TRUE(ParseGridAxis(c.text, axis, error)) << c.text << ": " << error;
        EXPECT_EQ(axis.decimals, c.decimals) << c.text;
        const std::vector<double> values = axis.Values();
        ASSERT_LT(c.index, values.size()) << c.text;
        EXPECT_EQ(values[c.index], c.value) << c.text;
        EXPECT_EQ(ExactNumberText(values[c.index]), ExactNumberText(c.value)) << c.text;
    }
    // An axis not read from text, such as the default grid's, keeps its values as computed.
    const GridAxis computed{0, 1, 0.1};
    EXPECT_EQ(computed.Values()[3], 3 * 0.1);
}

TEST(GridAxis, WrittenDecimalsCountTheExponent) {
    EXPECT_EQ(WrittenDecimals("13.47"), 2);
    EXPECT_EQ(WrittenDecimals("1347e-2"), 2);
    EXPECT_EQ(WrittenDecimals("1.5E+1"), 0);
    EXPECT_EQ(WrittenDecimals("1e3"), 0);
    EXPECT_EQ(WrittenDecimals("7"), 0);
    EXPECT_GT(WrittenDecimals("1e-2147483648"), 15);  // no overflow: simply too many to round to
}

}  // namespace

namespace {

TEST(EnvelopeGrid, TheDefaultGridHoldsTheJobsOwnPoint) {
    struct Case {
        double wob, mud;
    };
    for (const Case& c : {Case{30000, 10.0}, Case{35000, 9.7}, Case{12345, 8.33}, Case{0, 1.2},
                          Case{250000, 19.1}, Case{900, 3.0}}) {
        const EnvelopeGrid grid = DefaultEnvelopeGrid(c.wob, c.mud);
        const std::vector<double> wob = grid.wob.Values();
        const std::vector<double> mud = grid.mud.Values();
        EXPECT_EQ(wob.size(), 40u) << c.wob;
        EXPECT_GE(wob.front(), 0) << c.wob;
        EXPECT_TRUE(std::any_of(wob.begin(), wob.end(), [&](double w) {
            return std::abs(w - c.wob) < 1e-6;
        })) << c.wob;
        EXPECT_TRUE(std::any_of(mud.begin(), mud.end(), [&](double m) {
            return std::abs(m - c.mud) < 1e-9;
        })) << c.mud;
        EXPECT_GE(mud.front(), 1.0 - 1e-9) << c.mud;
        EXPECT_LE(mud.back(), c.mud + 3.0 + 1e-9) << c.mud;
        EXPECT_GE(mud.back(), c.mud + 3.0 - 1e-9) << "3 lb/gal above the job's" << c.mud;
    }
}

}  // namespace
