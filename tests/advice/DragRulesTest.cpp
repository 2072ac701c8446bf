/*
 * Checks how a survey's drag study changes the placement check: the firing rules, buckling near
 * the jar, the overpull margin and the force profiles behind them. Most tests run an example's
 * placement, adjust its parameters, outcome or well setup to bring out one rule, and pass them to
 * Check, which applies CDragRules to the input before the check runs. A rule broken at every
 * candidate is moved to the string's findings, so the tests look there as well as at the
 * candidates. The profile and interval tests read the drag study directly.
 */
#include "advice/DragRules.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "advice/BuckledIntervals.h"
#include "advice/CheckSettings.h"
#include "advice/PlacementCheck.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "wellpath/io/SurveyFile.h"

namespace {

using zaltest::ExampleJob;

// Fills in the stations only; the other parts of the setup keep their defaults, so a test that
// needs pipe grades or a hook capacity sets them on its own copy.
WellSetup HorizontalSurvey() {
    WellSetup setup;
    setup.stations = ReadSurveyFile(std::filesystem::path(ZAL_TEST_DATA_DIR) / "surveys" /
                                    "horizontal-dogleg.csv")
                         .stations;
    return setup;
}

// Gives the rules that have at least one finding of this severity. Being a set, it hides how many
// findings a rule has, so a test that cares about the number must count the findings themselves.
std::set<std::string> RulesOf(const CheckCandidate& c, FindingSeverity severity) {
    std::set<std::string> rules;
    for (const Finding& f : c.findings) {
        if (f.severity == severity) {
            rules.insert(f.rule);
        }
    }
    return rules;
}

// Runs the placement check with the survey's forces in place of the plain weights. The parameters
// and the outcome are passed apart from the placement so that a test can hand in altered copies.
// The same two must go to both CDragRules and CheckInput, or the drag study and the check would
// judge different loads.
CheckResult Check(const CPlacementJob& placement, const CDrillingParams& params,
                  const PlacementOutcome& outcome, const WellSetup& setup,
                  const CheckSettings& settings = {}) {
    const CDragRules survey(placement.PreparedString(), params, setup, outcome, Imperial);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // can't be used in a function that returns a result.
    EXPECT_TRUE(survey.Study().IsOk()) << survey.Study().error;
    CheckInput input(placement.PreparedString(), params, outcome, JarType::Tk9);
    // Must come before RunPlacementCheck: without it the input holds no survey and the check would
    // run on the weights alone.
    survey.Apply(input);
    return RunPlacementCheck(input, settings);
}

TEST(DragRules, VerticalSurveyGivesTheFindingsOfTheWeights) {
    const ExampleJob example("vertical-compression");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    const double length = placement->PreparedString().String().GetTotalLength();
    WellSetup vertical;
    // Two stations with no inclination, from the surface to the string's full length, make a
    // straight vertical hole in which the survey should add nothing to the findings of the
    // weights.
    vertical.stations = {{0, 0, 0, {}}, {length, 0, 0, {}}};
    const CheckResult plain = RunPlacementCheck(
        CheckInput(placement->PreparedString(), placement->Params(), outcome, JarType::Tk9), {});
    const CheckResult surveyed = Check(*placement, placement->Params(), outcome, vertical);
    ASSERT_EQ(plain.candidates.size(), surveyed.candidates.size());
    for (std::size_t i = 0; i < plain.candidates.size(); ++i) {
        EXPECT_EQ(RulesOf(plain.candidates[i], FindingSeverity::Warning),
                  RulesOf(surveyed.candidates[i], FindingSeverity::Warning))
            << plain.candidates[i].jointsBelow;
        // The tolerance is 0.03, one millionth of a force of 30000, since the two forces are
        // reached by different calculations.
        EXPECT_NEAR(plain.candidates[i].axialForceAtJarTop,
                    surveyed.candidates[i].axialForceAtJarTop, 1e-6 * 30000);
        // Straight and vertical: the jar fires up and down; the collars beside it buckle under
        // the weight on bit, which is a note only.
        std::set<std::string> notes = RulesOf(surveyed.candidates[i], FindingSeverity::Info);
        // Erasing a rule that isn't in the set does nothing, so the comparison below holds for
        // candidates with and without the buckling note.
        notes.erase("buckling");
        EXPECT_EQ(notes, (std::set<std::string>{"fire-up", "fire-down"}));
    }
    EXPECT_EQ(plain.recommendedRange->firstJointsBelow,
              surveyed.recommendedRange->firstJointsBelow);
}

TEST(DragRules, FiringRulesWarnWhenTheSurfaceCannotReachTheJar) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    PlacementOutcome outcome = placement->Run();
    ASSERT_TRUE(outcome.placementFound);
    CDrillingParams params = placement->Params();
    // This cap is what breaks fire-up: it comes back below as the finding's limit, 200000, against
    // a needed pull of more than 300000.
    ASSERT_TRUE(params.SetMaxOverpull(200000));
    outcome.lockDownLoad = 200000;  // more than the string above can set down
    const CheckResult result = Check(*placement, params, outcome, HorizontalSurvey());
    ASSERT_GE(result.candidates.size(), 2u);
    // Broken at every position, each is one finding of the string, and nothing is recommended.
    for (const CheckCandidate& c : result.candidates) {
        const std::set<std::string> warnings = RulesOf(c, FindingSeverity::Warning);
        EXPECT_FALSE(warnings.count("fire-up")) << c.jointsBelow;
        EXPECT_FALSE(warnings.count("fire-down")) << c.jointsBelow;
    }
    // Exactly one, so the finding is neither lost when it leaves the candidates nor repeated for
    // each of them.
    EXPECT_EQ(std::count_if(result.stringFindings.begin(), result.stringFindings.end(),
                            [](const Finding& f) {
                                return f.rule == "fire-down" &&
                                       f.severity == FindingSeverity::Warning;
                            }),
              1);
    EXPECT_FALSE(result.recommendedRange);
    // The result of the search is dereferenced at once, so this relies on fire-up being among the
    // string's findings, where a rule broken at every candidate ends up.
    const Finding& up = *std::find_if(result.stringFindings.begin(), result.stringFindings.end(),
                                      [](const Finding& f) { return f.rule == "fire-up"; });
    EXPECT_EQ(up.unit, CheckUnit::Pounds);
    EXPECT_GT(up.value, 300000);  // lock-up load plus the pick-up drag above the jar
    EXPECT_DOUBLE_EQ(up.limit, 200000);
}

TEST(DragRules, BucklingNearTheJarWhileSlidingIsAWarningAndCanBeSwitchedOff) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    CDrillingParams params = placement->Params();
    ASSERT_TRUE(params.SetWeightOnBit(45000));  // the lateral's drill pipe buckles
    const CheckResult result = Check(*placement, params, outcome, HorizontalSurvey());
    ASSERT_FALSE(result.candidates.empty());
    EXPECT_TRUE(RulesOf(result.candidates.front(), FindingSeverity::Warning).count("buckling"));

    CheckSettings off;
    std::string error;
    // One text switches several rules, separated by commas; the error is printed if the text is
    // refused.
    ASSERT_TRUE(SetCheckSettings(off, "buckling=off,fire-up=off,fire-down=off", error)) << error;
    // The loop reads a member of a temporary result. Direct member access keeps the whole result
    // alive for the loop; going through a function that returns a reference would not, before
    // C++23.
    for (const CheckCandidate& c :
         Check(*placement, params, outcome, HorizontalSurvey(), off).candidates) {
        for (const Finding& f : c.findings) {
            // A rule that is off must leave no finding of any severity, so the severity isn't
            // looked at here.
            EXPECT_TRUE(f.rule != "buckling" && f.rule != "fire-up" && f.rule != "fire-down");
        }
    }
}

TEST(DragRules, HeavyWeightBucklingBesideTheJarIsAWarning) {
    // The horizontal example's 30 heavy weights buckle in the curve while drilling and sliding.
    // The range is put in them, three joints up or more, so that nothing but heavy weight lies
    // within two joints of the jar: its buckling is the pipe's, a warning.
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    PlacementOutcome outcome = placement->Run();
    ASSERT_TRUE(outcome.placementFound);
    ASSERT_EQ(example.job.GetDrillString().GetSectionKind(1), HeavyWeight);
    // Both ends of the range are moved into section 1, the heavy weight, so the joint counts below
    // are counted within one section.
    outcome.rangeBottom.sectionIndex = outcome.rangeTop.sectionIndex = 1;
    outcome.rangeBottom.jointsBelow = 3;
    outcome.rangeTop.jointsBelow = 25;
    const CheckResult result = Check(*placement, placement->Params(), outcome, HorizontalSurvey());
    // Joints 3 to 25 with both ends included: 25 - 3 + 1 = 23 candidates.
    ASSERT_EQ(result.candidates.size(), 23u);
    // A warning at every candidate is listed once, among the string's findings.
    const bool everywhere =
        std::count(result.brokenEverywhere.begin(), result.brokenEverywhere.end(), "buckling") > 0;
    // Whether the warning is common to all candidates depends on the forces, so both outcomes are
    // accepted: listed once for the string, or found at each candidate in the loop below.
    if (everywhere) {
        EXPECT_TRUE(std::any_of(
            result.stringFindings.begin(), result.stringFindings.end(), [](const Finding& f) {
                return f.rule == "buckling" && f.severity == FindingSeverity::Warning;
            }));
    }
    for (const CheckCandidate& c : result.candidates) {
        SCOPED_TRACE(c.jointsBelow);
        EXPECT_TRUE(everywhere || RulesOf(c, FindingSeverity::Warning).count("buckling"));
        // Buckling must not appear as a note either, which is how it is reported when it is the
        // collars that buckle.
        EXPECT_FALSE(RulesOf(c, FindingSeverity::Info).count("buckling"));
    }
}

TEST(DragRules, MarginTakesTheWorseOfDrillingAndSliding) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    const CDragRules survey(placement->PreparedString(), placement->Params(), HorizontalSurvey(),
                            outcome, Imperial);
    ASSERT_TRUE(survey.Study().IsOk()) << survey.Study().error;
    const CDragForceLine drilling(survey.Study(), Motion::Drilling);
    const CDragForceLine sliding(survey.Study(), Motion::Sliding);
    // The flag picks the side: false takes the lower force of the two operations at each height,
    // true the higher. If drilling gave 1000 and sliding -4000 at one height, the compression
    // profile would read -4000 and the tension profile 1000.
    const WorseDragProfile compression(survey.Study(), false);
    const WorseDragProfile tension(survey.Study(), true);
    for (double height : {0.0, 1000.0, 4500.0, 5200.0, 7000.0}) {
        EXPECT_DOUBLE_EQ(compression.ForceAt(height),
                         std::min(drilling.ForceAt(height), sliding.ForceAt(height)));
        EXPECT_DOUBLE_EQ(tension.ForceAt(height),
                         std::max(drilling.ForceAt(height), sliding.ForceAt(height)));
    }
    // Sliding's neutral point is the higher one.
    EXPECT_DOUBLE_EQ(*compression.NeutralHeight(),
                     survey.Study().Of(Motion::Sliding).neutralPoints.back());
    // Height 0 is the bit, where the force while drilling must equal the weight on bit the study
    // was given.
    EXPECT_DOUBLE_EQ(drilling.ForceAt(0), survey.Study().weightOnBit);
}

}  // namespace

namespace {

// The intervals cover exactly the buckled elements of each operation, in runs of one state.
TEST(BuckledIntervals, CoverEveryBuckledElementOnceInRunsOfOneState) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    const DragStudy study = RunDragStudy(placement->PreparedString().String(), placement->Params(),
                                         HorizontalSurvey(), true, Imperial);
    ASSERT_TRUE(study.IsOk()) << study.error;
    // One list holds the intervals of all operations together, so the loop below picks out those
    // of one operation at a time.
    const std::vector<BuckledInterval> intervals = BuckledIntervals(study);
    ASSERT_FALSE(intervals.empty()) << "the horizontal example buckles while sliding";
    // Elements and forces share one index: element i gives the measured depths and forces[i] the
    // buckling state over that length.
    const CDragElements& elements = study.model->Geometry();
    for (Motion operation : kMotions) {
        double buckled = 0;
        for (std::size_t i = 0; i < elements.Size(); ++i) {
            if (study.Of(operation).forces[i].buckling != BucklingState::None) {
                buckled += elements[i].bottom.md - elements[i].top.md;
            }
        }
        double listed = 0;
        // Starts empty for each operation, because intervals of different operations may overlap
        // and must not be compared.
        const BuckledInterval* previous = nullptr;
        for (const BuckledInterval& interval : intervals) {
            if (interval.operation != operation) {
                continue;
            }
            EXPECT_LT(interval.fromMd, interval.toMd);
            if (previous != nullptr) {
                EXPECT_LE(previous->toMd, interval.fromMd) << "from the top down, apart";
                // Runs may touch only where the state changes: 5000 to 5400 followed by 5400 to
                // 5600 passes with two states, but with one state it should have been a single run
                // from 5000 to 5600.
                if (previous->toMd == interval.fromMd) {
                    EXPECT_NE(previous->state, interval.state) << "touching runs of one state";
                }
            }
            listed += interval.toMd - interval.fromMd;
            previous = &interval;
        }
        // Since the intervals don't overlap, equal totals show that no buckled length is missing
        // or listed twice. The tolerance covers the rounding of sums taken over different pieces.
        EXPECT_NEAR(listed, buckled, 1e-6) << MotionName(operation);
    }
}

}  // namespace

namespace {

// With the pipe's grade in the well the fire-up names the limit that binds, and a Max Pull above
// what the pipe can take is a warning of its own with both numbers.
TEST(DragRules, FireUpNamesTheBindingLimitAndTheMaxPullMustFitThePipe) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    ASSERT_TRUE(outcome.placementFound);
    CDrillingParams params = placement->Params();
    // Set far above the pipe's limit so that the pipe, and not the Max Pull, is what binds in the
    // first check.
    ASSERT_TRUE(params.SetMaxOverpull(900000));
    WellSetup setup = HorizontalSurvey();
    // E-75 premium 5 in 19.5 lb/ft: 0.9 x 311,535 lb, less than the Max Pull.
    setup.limits.pipes = {{-1, PipeGrade::E75, PipeClass::Premium, {}}};
    const CheckResult result = Check(*placement, params, outcome, setup);
    ASSERT_FALSE(result.candidates.empty());
    // Returns the first finding of the rule whatever its severity, or null if there is none. The
    // pointer reaches into the vector passed in, so that vector must outlive it and not grow
    // meanwhile.
    const auto find = [](const std::vector<Finding>& findings, const char* rule) {
        const auto it = std::find_if(findings.begin(), findings.end(),
                                     [&](const Finding& f) { return f.rule == rule; });
        return it == findings.end() ? nullptr : &*it;
    };
    // Gathers the findings of the string and of each candidate, because a rule lands in one place
    // or the other depending on whether every candidate breaks it. The string's come first and so
    // are found first.
    std::vector<Finding> all = result.stringFindings;
    for (const CheckCandidate& c : result.candidates) {
        all.insert(all.end(), c.findings.begin(), c.findings.end());
    }
    const Finding* margin = find(all, "overpull-margin");
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->severity, FindingSeverity::Warning);
    EXPECT_DOUBLE_EQ(margin->value, 900000);
    EXPECT_LT(margin->limit, 0.9 * 311'535 + 1);  // the top section binds: no weight above it
    // 0.9 x 311,535 is 280,381.5. Together with the line above, the limit must lie between
    // 280,378.5 and 280,382.5, which leaves room for a small weight or rounding but not for
    // another pipe's limit.
    EXPECT_NEAR(margin->limit, 0.9 * 311'535, 3);
    const Finding* up = find(all, "fire-up");
    ASSERT_NE(up, nullptr);
    // Both rules must take their limit from the same pipe calculation, or the text could name one
    // limit while the margin is checked against another.
    EXPECT_NEAR(up->limit, margin->limit, 1e-6);
    EXPECT_NE(up->text.find("the pipe yield of "), std::string::npos) << up->text;

    // A hook capacity below both binds instead.
    setup.limits.hookCapacity = 250000;
    const CheckResult hooked = Check(*placement, params, outcome, setup);
    std::vector<Finding> hookedAll = hooked.stringFindings;
    for (const CheckCandidate& c : hooked.candidates) {
        hookedAll.insert(hookedAll.end(), c.findings.begin(), c.findings.end());
    }
    const Finding* hookUp = find(hookedAll, "fire-up");
    ASSERT_NE(hookUp, nullptr);
    EXPECT_DOUBLE_EQ(hookUp->limit, 250000);
    EXPECT_NE(hookUp->text.find("the hook capacity of "), std::string::npos) << hookUp->text;

    // Without a grade neither limit is known: the Max Pull binds, and no margin is checked.
    const CheckResult plain = Check(*placement, params, outcome, HorizontalSurvey());
    std::vector<Finding> plainAll = plain.stringFindings;
    for (const CheckCandidate& c : plain.candidates) {
        plainAll.insert(plainAll.end(), c.findings.begin(), c.findings.end());
    }
    EXPECT_EQ(find(plainAll, "overpull-margin"), nullptr);
    EXPECT_NE(find(plainAll, "fire-up")->text.find("Max Pull"), std::string::npos);
}

}  // namespace
