/*
 * Checks what DecideStudyContents puts into a placement study: which parts and in which order, the
 * summary's rows, the operating envelope, the blow histories, the drag trip, and how it stops on
 * request. Nothing is drawn; the tests read the returned StudyContents. Most go through Decide,
 * which runs the analysis on an example job, attaches a well when given one and returns the
 * contents, and then use Kinds and Row to pick out what they compare. Expected texts hold figures
 * computed from the example jobs, so a change in the calculation, the rounding or the wording
 * shows up here.
 */
#include "study/StudyContents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "advice/AdviceFixtures.h"
#include "app/ZalJob.h"
#include "wellpath/io/SurveyFile.h"

namespace {

// Keeps the order of the parts and any repeats, so comparing the result with a full list also
// fails on an extra, missing or moved part.
std::vector<StudyPartKind> Kinds(const StudyContents& contents) {
    std::vector<StudyPartKind> kinds;
    for (const StudyPart& part : contents.parts) {
        kinds.push_back(part.kind);
    }
    return kinds;
}

// Changes the example: the analysis runs on its job, and a well given here stays attached for
// later calls. The analysis has to come first because the request carries its answer, and the well
// has to be set before the decision reads the job. The well is copied and paired with default
// check settings, so the caller's setup can be used again.
StudyContents Decide(zaltest::ExampleJob& example, const WellSetup* well = nullptr) {
    StudyRequest request;
    request.placementFound = example.job.RunAnalysis();
    request.dateText = "Thursday, December 31, 2026";
    if (well != nullptr) {
        example.job.SetWell(JobWell{*well, CheckSettings{}});
    }
    return DecideStudyContents(example.job, request);
}

// The value of the summary's row, or "" when it has none.
std::string Row(const StudyContents& contents, const std::string& label) {
    // Labels are searched over all blocks in order and the first match wins, so a label used in
    // two blocks gives the earlier block's value.
    for (const SummaryBlock& block : contents.summary.blocks) {
        for (const SummaryRow& row : block.rows) {
            if (row.label == label) {
                return row.value;
            }
        }
    }
    return "";
}

// Without a well the study ends at the blow page, so this full list also proves that no drag or
// broomstick part appears.
TEST(StudyContents, APlacementGivesTheSummaryReportCheckAndEnvelope) {
    zaltest::ExampleJob example("vertical-compression");
    const StudyContents contents = Decide(example);
    ASSERT_EQ(contents.error, "");
    EXPECT_EQ(Kinds(contents),
              (std::vector<StudyPartKind>{StudyPartKind::Summary, StudyPartKind::AnalysisReport,
                                          StudyPartKind::TextPages, StudyPartKind::Envelope,
                                          StudyPartKind::Blow}));
    EXPECT_EQ(contents.report.dateText, "Thursday, December 31, 2026");
    EXPECT_EQ(contents.frame.jobFile, "vertical-compression.da");
    // Both values are heights above the bit, not depths, which is why the bottom is the smaller
    // one. The ASSERT guards the two dereferences that follow.
    ASSERT_TRUE(contents.jarBottomFeet && contents.jarTopFeet);
    EXPECT_LT(*contents.jarBottomFeet, *contents.jarTopFeet);
    EXPECT_EQ(contents.parts[2].title, "Placement check");
    const std::vector<std::string>& check = contents.parts[2].lines;
    ASSERT_FALSE(check.empty());
    EXPECT_EQ(check.front(), "Recommended: 3 to 7 Drill Collars below the Jar");
    // The recommended positions are marked, the others not.
    const auto marked = [&](const std::string& start) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // With the two leading blanks in the prefix, a search for 2 collars cannot hit a line for
        // 12.
        const auto it = std::find_if(check.begin(), check.end(), [&](const std::string& line) {
            return line.rfind(start, 0) == 0;
        });
        // The end test must come first, since end() may not be dereferenced. A position without a
        // line counts as not marked.
        return it != check.end() && it->find("[recommended]") != std::string::npos;
    };
    // The four probes sit on both sides of each end of the range 3 to 7: 2 and 3 at the lower end,
    // 7 and 8 at the upper.
    EXPECT_FALSE(marked("  2 Drill Collars below"));
    EXPECT_TRUE(marked("  3 Drill Collars below"));
    EXPECT_TRUE(marked("  7 Drill Collars below"));
    EXPECT_FALSE(marked("  8 Drill Collars below"));
    EXPECT_EQ(contents.Drag(), nullptr);
}

// The summary's figures follow from the check: the depths of the recommended positions from
// the bit depth, the rules that narrowed the engine's range, and the firing margin.
TEST(StudyContents, TheSummaryStatesWhereTheJarGoesAndWhy) {
    zaltest::ExampleJob example("vertical-compression");
    const StudyContents contents = Decide(example);
    EXPECT_EQ(Row(contents, "Recommended"), "3 to 7 Drill Collars below the Jar");
    EXPECT_EQ(Row(contents, "Analysis's range"), "1 to 10 Drill Collars below the Jar");
    // The heights and the measured depths have to agree on the bit: 9,869 + 129 and 9,900 + 98
    // both give 9,998 ft.
    EXPECT_EQ(Row(contents, "Lowest position"),
              "jar 98 ft to 129 ft above the bit, top at 9,869 ft MD, bottom at 9,900 ft MD");
    // Positions 1, 2 and 8 to 10 are outside the recommended range, each for its rule.
    EXPECT_NE(Row(contents, "Why they differ").find("bit-distance at 1, 2"), std::string::npos);
    EXPECT_NE(Row(contents, "Why they differ").find("neutral-point-margin at 8, 9, 10"),
              std::string::npos);
    EXPECT_EQ(Row(contents, "bit-distance"), "pass");
    // The margin is the Max Pull less the firing pull: 350,000 - 304,438 = 45,562 lb.
    EXPECT_EQ(Row(contents, "Fire-up"),
              "a pull of 304,438 lb fires it at the lowest position, 45,562 lb below the Max "
              "Pull of 350,000 lb");
}

// The envelope's band of the recommended range holds the job's own point, where the range was
// found, and starts at zero weight on bit and water.
TEST(StudyContents, TheRecommendedBandHoldsTheJobsPoint) {
    zaltest::ExampleJob example("vertical-compression");
    const StudyContents contents = Decide(example);
    const OperatingEnvelope& envelope = contents.advice.envelope;
    ASSERT_FALSE(envelope.shownWob.empty());
    EXPECT_EQ(envelope.shownWob.front(), 0.0);
    EXPECT_NEAR(envelope.shownMud.front(), 8.34, 0.01);  // water, lb/gal
    ASSERT_FALSE(contents.recommendedBand.empty());
    // The band has one weight range for each of its mud weights, so the entry closest to the job's
    // mud weight is taken instead of looking for an equal double. The ASSERT above rules out an
    // empty band, for which min_element would return end().
    const auto nearest = std::min_element(
        contents.recommendedBand.begin(), contents.recommendedBand.end(),
        [&](const auto& a, const auto& b) {
            return std::abs(a.mud - envelope.jobMud) < std::abs(b.mud - envelope.jobMud);
        });
    EXPECT_LE(nearest->wobFrom, envelope.jobWob);
    EXPECT_GE(nearest->wobTo, envelope.jobWob);
}

// The blow page draws the histories of the recommended range's largest impulse up, simulated as
// the check simulated that position, and says what it draws with which loads.
TEST(StudyContents, TheBlowPageHoldsTheRecommendedPositionsHistories) {
    zaltest::ExampleJob example("vertical-compression");
    const StudyContents contents = Decide(example);
    const StudyAdvice& advice = contents.advice;
    ASSERT_TRUE(advice.check.blow);
    const CheckBlow& blow = *advice.check.blow;
    ASSERT_TRUE(advice.blowPosition);
    EXPECT_EQ(advice.blowPosition, blow.up.study.byImpulse);
    ASSERT_TRUE(advice.blowUp && advice.blowDown);
    // Pairs each drawn history with the check's study of the same direction. The list holds
    // pointers, so building it copies no histories.
    for (const auto& [history, direction] :
         {std::pair{&*advice.blowUp, &blow.up}, std::pair{&*advice.blowDown, &blow.down}}) {
        const BlowResult& checked = direction->study.candidates[*advice.blowPosition].result;
        // Compared without a tolerance: the drawn history must come from the same inputs as the
        // check's simulation, and other loads or strokes would show as a difference.
        EXPECT_EQ(history->impulse, checked.impulse);
        EXPECT_EQ(history->peakForceAtStuckPoint, checked.peakForceAtStuckPoint);
        EXPECT_FALSE(history->history.forceAtStuckPoint.empty());
    }
    const StudyPart& part = contents.parts.back();
    ASSERT_EQ(part.kind, StudyPartKind::Blow);
    ASSERT_EQ(part.lines.size(), 3u);
    // blowPosition is an index into the candidates, not a number of joints, so the count in the
    // text is looked up through jointsBelow.
    const std::string position =
        std::to_string(advice.check.candidates[*advice.blowPosition].jointsBelow) +
        " Drill Collars below the jar, the recommended position of the largest impulse up.";
    EXPECT_NE(part.lines[0].find(position), std::string::npos) << part.lines[0];
    EXPECT_EQ(part.lines[1],
              "Blow up: trip load 93,750 lb (the lock-up load), free stroke 8.00 in; down: trip "
              "load 45,000 lb (the lock-down load), free stroke 7.00 in; stuck at the bit; no "
              "accelerator; no residual load; no survey, so no friction.");
    // Only the opening of the line is fixed here; the rest of the sentence may be reworded.
    EXPECT_EQ(part.lines[2].rfind("The numbers compare positions with each other", 0), 0u);
}

// When no position works there is no jar depth and nothing to simulate, so the report gives way to
// a text page and the blow part is left out.
TEST(StudyContents, NoPlacementNamesTheBindingLimitsWithTheirNumbers) {
    zaltest::ExampleJob example("no-placement");
    const StudyContents contents = Decide(example);
    ASSERT_EQ(contents.error, "");
    ASSERT_GE(contents.parts.size(), 2u);
    EXPECT_EQ(contents.parts[1].kind, StudyPartKind::TextPages);
    EXPECT_EQ(contents.parts[1].title, "Analysis: no placement");
    const std::vector<std::string>& lines = contents.parts[1].lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No Placement Found"), lines.end());
    EXPECT_FALSE(contents.jarBottomFeet);
    EXPECT_FALSE(contents.advice.check.blow);
    EXPECT_EQ(std::count_if(contents.parts.begin(), contents.parts.end(),
                            [](const StudyPart& p) { return p.kind == StudyPartKind::Blow; }),
              0);
    const std::string limit = Row(contents, "The limit that binds");
    EXPECT_NE(limit.find("the pull to fire up breaks the Max Pull at 95 of 443"), std::string::npos)
        << limit;
    // The two rows must tell the same story: the pull needed, 207,529 lb, is 2,529 lb over the
    // 205,000 lb allowed, and that same pull is the smallest Max Pull that would change the
    // result.
    EXPECT_NE(limit.find("207,529 lb against 205,000 lb"), std::string::npos) << limit;
    EXPECT_NE(Row(contents, "What would change it").find("a Max Pull of at least 207,529 lb"),
              std::string::npos);
}

}  // namespace

namespace {

// With a well the study ends with the drag pages, the buckled intervals and the broomstick of
// the trip along the bit depth, on the job's well and factors.
TEST(StudyContents, AWellAddsTheDragPagesAndTheBroomstick) {
    zaltest::ExampleJob example("horizontal-dogleg");
    WellSetup well;
    well.stations = ReadSurveyFile(std::filesystem::path(ZAL_TEST_DATA_DIR) / "surveys" /
                                   "horizontal-dogleg.csv")
                        .stations;
    well.shoeDepth = 2000;
    well.ffCased = 0.2;
    well.limits.pipes = {{-1, PipeGrade::G105, PipeClass::Premium, {}}};
    well.limits.hookCapacity = 500000;
    const StudyContents contents = Decide(example, &well);
    ASSERT_EQ(contents.error, "");
    const std::vector<StudyPartKind> kinds = Kinds(contents);
    // Needed before kinds.end() - 3, which would point before the start of a shorter list.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(std::vector<StudyPartKind>(kinds.end() - 3, kinds.end()),
              (std::vector<StudyPartKind>{StudyPartKind::DragPages, StudyPartKind::TextPages,
                                          StudyPartKind::Broomstick}));
    ASSERT_TRUE(contents.trip && contents.trip->IsOk()) << contents.trip->error;
    // One run for each of the five factors named in the caption, 0.10 to 0.50, while the cased
    // factor stays at the well's 0.2.
    ASSERT_EQ(contents.trip->trip.runs.size(), 5u);
    EXPECT_DOUBLE_EQ(contents.trip->trip.runs[0].ffCased, 0.2);
    EXPECT_NE(contents.parts.back().lines.at(0).find("factors 0.10, 0.20, 0.30, 0.40, 0.50, "
                                                     "cased 0.20"),
              std::string::npos)
        << contents.parts.back().lines.at(0);
    // The well's limits go onto the page as lines, and its caption names them.
    const std::vector<HookloadLimit> limits = contents.trip->HookloadLimits();
    // The order matters to the checks below: the pipe's design yield comes first, the hook
    // capacity second.
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits[0].name, "Design yield of G-105 premium");
    EXPECT_DOUBLE_EQ(limits[1].hookload, 500000);
    EXPECT_EQ(contents.parts.back().lines.back(),
              "Limits drawn as upright lines: design yield of G-105 premium at 392,535 lb, "
              "hook capacity at 500,000 lb.");
    EXPECT_DOUBLE_EQ(contents.trip->trip.bitDepths[1] - contents.trip->trip.bitDepths[0], 100);
    // A metric job steps 30 m and states the limits in daN.
    example.job.units = Metric;
    const StudyContents metric = Decide(example, &well);
    ASSERT_TRUE(metric.trip && metric.trip->IsOk()) << metric.trip->error;
    const std::vector<double>& depths = metric.trip->trip.bitDepths;
    // Bit depths stay in feet for a metric job too, so the step is converted before the
    // comparison: 30 m is about 98.4 ft, against the 100 ft step above.
    EXPECT_NEAR((depths[1] - depths[0]) * 0.3048, 30, 1e-9);
    EXPECT_NE(metric.parts.back().lines.back().find("hook capacity at 222,550 daN."),
              std::string::npos)
        << metric.parts.back().lines.back();
}

// The steps that take time tell the request's progress in order, the envelope with its cells;
// answering false stops the study in that step, before any step after it is computed.
TEST(StudyContents, TellsEachStepAndStopsInTheOneTheProgressRefuses) {
    zaltest::ExampleJob example("horizontal-dogleg");
    WellSetup well;
    well.stations = ReadSurveyFile(std::filesystem::path(ZAL_TEST_DATA_DIR) / "surveys" /
                                   "horizontal-dogleg.csv")
                        .stations;
    example.job.SetWell(JobWell{well, CheckSettings{}});
    // The analysis runs once and every study below shares its answer, so the runs differ only in
    // where the progress refuses.
    const bool found = example.job.RunAnalysis();
    // Owns a copy of the step's name, because the callback gets a string_view that need not stay
    // valid after the call.
    struct Report {
        std::string step;
        std::size_t done;
        std::size_t total;
    };
    // Refuses from the first report of the step `stopAt` on, as Ctrl-C or Cancel does.
    const auto decide = [&](const std::string& stopAt, std::vector<Report>& reports) {
        StudyRequest request;
        request.placementFound = found;
        bool refused = false;
        request.progress = [&](std::string_view step, std::string_view, std::size_t done,
                               std::size_t total) {
            // Recorded before the answer is worked out, so the refused report is in the list as
            // well. The refusal then sticks: every later call is answered false too, and any step
            // still reported after it would show up in the list.
            reports.push_back({std::string(step), done, total});
            refused = refused || step == stopAt;
            return !refused;
        };
        return DecideStudyContents(example.job, request);
    };
    // Folds neighbouring reports of one step into a single name. A step that came back after
    // another one would be listed twice and so break the comparison with the expected order.
    const auto steps = [](const std::vector<Report>& reports) {
        std::vector<std::string> names;
        for (const Report& report : reports) {
            if (names.empty() || names.back() != report.step) {
                names.push_back(report.step);
            }
        }
        return names;
    };
    const std::vector<std::string> order{"the drag study", "the jar's blow", "the envelope",
                                         "the trip along the bit depth"};

    std::vector<Report> all;
    // No step has an empty name, so this run is never refused and gives the full sequence to
    // compare with.
    const StudyContents whole = decide("", all);
    EXPECT_FALSE(whole.cancelled);
    ASSERT_TRUE(whole.trip);
    EXPECT_EQ(steps(all), order);
    const std::size_t cells = whole.advice.envelope.cells.size();
    // With this many cells, a stop at the envelope's first report is clearly distinct from a
    // finished envelope.
    ASSERT_GT(cells, 100u);
    const auto envelope = [](const Report& r) { return r.step == "the envelope"; };
    const auto first = std::find_if(all.begin(), all.end(), envelope);
    const auto last = std::find_if(all.rbegin(), all.rend(), envelope);
    EXPECT_EQ(first->done, 0u);
    EXPECT_EQ(first->total, cells);
    EXPECT_EQ(last->done, cells);

    // Refuses each step in turn. Stopping at s = 1 must report the drag study and the jar's blow,
    // s + 1 = 2 names, and nothing after them. The parts are empty even when earlier steps had
    // finished, so a cancelled study hands out no partial result.
    for (std::size_t s = 0; s < order.size(); ++s) {
        std::vector<Report> reports;
        const StudyContents stopped = decide(order[s], reports);
        EXPECT_TRUE(stopped.cancelled) << order[s];
        EXPECT_TRUE(stopped.parts.empty());
        EXPECT_FALSE(stopped.trip);
        EXPECT_EQ(steps(reports), std::vector<std::string>(order.begin(), order.begin() + s + 1));
    }
    // Stopped in the envelope, it never reports every cell done.
    std::vector<Report> reports;
    decide("the envelope", reports);
    EXPECT_TRUE(std::none_of(reports.begin(), reports.end(), [&](const Report& r) {
        return r.step == "the envelope" && r.done == r.total;
    }));
}

}  // namespace
