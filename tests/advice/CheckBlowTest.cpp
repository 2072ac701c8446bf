/*
 * Checks the blow that RunCheckBlow works out for a finished placement check, up and down at each
 * candidate position. CheckedExample takes an example job through placement and check; the tests
 * then pass its input and check result to RunCheckBlow, or to AddCheckBlow, which stores the blow
 * in the check itself. Some tests edit the outcome or the check between those steps, so the order
 * of the calls matters. Candidates, simulated blows and findings are matched by one shared index,
 * and numbers from separate runs are compared exactly.
 */
#include "advice/CheckBlow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "advice/CheckText.h"
#include "advice/PlacementCheck.h"
#include "data/JarCatalogue.h"

namespace {

using zaltest::ExampleJob;

// The example's check, with the blow added on the given number of threads.
struct CheckedExample {
    ExampleJob example;
    std::unique_ptr<CPlacementJob> placement;
    PlacementOutcome outcome;
    CheckResult check;

    explicit CheckedExample(const std::string& name) : example(name) {
        // Each step feeds the next: the placement comes from the example, the outcome from the
        // placement, and Input() reads all three, so the check can only be run last.
        placement = example.Placement();
        outcome = placement->Run();
        check = RunPlacementCheck(Input(), CheckSettings{});
    }
    // Builds the input from the members as they stand at the call, so a test that edits the
    // outcome sees the edit in its next call, while the stored check keeps the results of the
    // first run.
    CheckInput Input() const {
        return CheckInput(placement->PreparedString(), placement->Params(), outcome,
                          example.job.jarType);
    }
};

// Takes an index into the candidates, not a joint count. Both ends of the range count as inside,
// and the range is dereferenced unchecked, so a caller must first know that the check recommends
// one.
bool InRange(const CheckResult& check, std::size_t i) {
    const CheckCandidate& c = check.candidates[i];
    return c.jointsBelow >= check.recommendedRange->firstJointsBelow &&
           c.jointsBelow <= check.recommendedRange->lastJointsBelow;
}

TEST(CheckBlow, EachCandidateGetsTheBlowOfItsOwnPositionBothWays) {
    CheckedExample e("vertical-compression");
    ASSERT_TRUE(e.check.recommendedRange);
    const std::optional<CheckBlow> blow = RunCheckBlow(e.Input(), e.check, 4);
    ASSERT_TRUE(blow);
    EXPECT_FALSE(blow->frictionFromSurvey);
    EXPECT_EQ(blow->up.tripLoad, e.outcome.lockUpLoad);
    EXPECT_EQ(blow->down.tripLoad, e.outcome.lockDownLoad);
    EXPECT_EQ(blow->up.strokeInches, e.outcome.chosenJar->freeStrokeUp);
    EXPECT_EQ(blow->down.strokeInches, e.outcome.chosenJar->freeStrokeDown);
    ASSERT_EQ(blow->findings.size(), e.check.candidates.size());
    for (const BlowDirection direction : {BlowDirection::Up, BlowDirection::Down}) {
        const CheckBlowDirection& d = blow->Of(direction);
        ASSERT_TRUE(d.skipped.empty()) << d.skipped;
        ASSERT_EQ(d.study.candidates.size(), e.check.candidates.size());
        // The same as the blow study of each position on its own, so no candidate or direction
        // takes another's result.
        for (std::size_t i = 0; i < e.check.candidates.size(); ++i) {
            const CheckCandidate& c = e.check.candidates[i];
            // The lone study has to get the same position, load, stroke and buoyancy as the
            // check's blow, because the results are compared with exact equality below.
            BlowStudyInput one(e.placement->PreparedString().String(),
                               {{c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet}});
            one.direction = direction;
            one.tripLoad = d.tripLoad;
            one.strokeInches = d.strokeInches;
            one.buoyancyFactor = e.placement->Params().BuoyancyFactor();
            const BlowStudyResult alone = RunBlowStudy(one, 1);
            ASSERT_TRUE(alone.error.empty()) << alone.error;
            const BlowResult& r = d.study.candidates[i].result;
            EXPECT_TRUE(r.blow) << i;
            EXPECT_EQ(r.impulse, alone.candidates[0].result.impulse) << i;
            EXPECT_EQ(r.peakForceAtStuckPoint, alone.candidates[0].result.peakForceAtStuckPoint);
            // Each candidate holds its two findings in a fixed order: up at 0, down at 1.
            const Finding& f = blow->findings[i][direction == BlowDirection::Up ? 0 : 1];
            EXPECT_EQ(f.severity, FindingSeverity::Info);
            EXPECT_EQ(f.rule, direction == BlowDirection::Up ? "blow-up" : "blow-down");
            // The finding carries the peak force, not the impulse, as its value.
            EXPECT_EQ(f.value, r.peakForceAtStuckPoint);
        }
        // The best are named from the recommended range only, and nothing there beats them.
        ASSERT_TRUE(d.study.byImpulse && d.study.byPeakForce);
        // The best are indexes into the study's candidates, which line up with the check's, so
        // InRange can take them directly.
        EXPECT_TRUE(InRange(e.check, *d.study.byImpulse));
        EXPECT_TRUE(InRange(e.check, *d.study.byPeakForce));
        for (std::size_t i = 0; i < e.check.candidates.size(); ++i) {
            if (InRange(e.check, i)) {
                const BlowResult& r = d.study.candidates[i].result;
                // Less or equal, because the best candidate is compared with itself here and
                // others may tie with it.
                EXPECT_LE(r.impulse, d.study.candidates[*d.study.byImpulse].result.impulse);
                EXPECT_LE(r.peakForceAtStuckPoint,
                          d.study.candidates[*d.study.byPeakForce].result.peakForceAtStuckPoint);
            }
        }
    }
}

TEST(CheckBlow, TheThreadCountChangesNoResult) {
    CheckedExample e("tension");
    const std::optional<CheckBlow> one = RunCheckBlow(e.Input(), e.check, 1);
    const std::optional<CheckBlow> eight = RunCheckBlow(e.Input(), e.check, 8);
    ASSERT_TRUE(one && eight);
    for (const BlowDirection direction : {BlowDirection::Up, BlowDirection::Down}) {
        const BlowStudyResult& a = one->Of(direction).study;
        const BlowStudyResult& b = eight->Of(direction).study;
        ASSERT_EQ(a.candidates.size(), b.candidates.size());
        for (std::size_t i = 0; i < a.candidates.size(); ++i) {
            // Exact equality is meant: sharing the work among eight threads must not alter even
            // the last bit of a result.
            EXPECT_EQ(a.candidates[i].result.impulse, b.candidates[i].result.impulse);
            EXPECT_EQ(a.candidates[i].result.impactTime, b.candidates[i].result.impactTime);
        }
        EXPECT_EQ(a.byImpulse, b.byImpulse);
        EXPECT_EQ(a.byPeakForce, b.byPeakForce);
    }
}

TEST(CheckBlow, ADirectionWithoutAStrokeOrALoadIsSkippedAndSaysWhy) {
    CheckedExample e("vertical-compression");
    // The record is copied so that only this test's jar loses its stroke. The outcome then points
    // at the local copy, which must stay alive through the calls below.
    JarRecord jar = *e.outcome.chosenJar;
    jar.freeStrokeDown = 0;
    e.outcome.chosenJar = &jar;
    std::optional<CheckBlow> blow = RunCheckBlow(e.Input(), e.check);
    ASSERT_TRUE(blow);
    EXPECT_TRUE(blow->up.skipped.empty());
    EXPECT_EQ(blow->down.skipped, "the jar catalogue gives no free stroke down for this jar");
    EXPECT_TRUE(blow->down.study.candidates.empty());
    EXPECT_FALSE(blow->down.study.byImpulse);
    // A skipped direction still fills its place in the findings, so index 1 stays valid for down
    // though its study has no candidates.
    EXPECT_EQ(blow->findings[0][1].text,
              "Down: not simulated: the jar catalogue gives no free stroke down for this jar.");
    EXPECT_EQ(blow->up.study.candidates.size(), e.check.candidates.size());

    // The jar still has no stroke down, so both directions now lack an input, and up must give the
    // load as its reason.
    e.outcome.lockUpLoad = 0;
    blow = RunCheckBlow(e.Input(), e.check);
    EXPECT_EQ(blow->up.skipped, "the job has no lock-up load to take as the trip load");
}

TEST(CheckBlow, NoCandidateNoBlowAndNoRangeNoBest) {
    CheckedExample none("no-placement");
    EXPECT_FALSE(RunCheckBlow(none.Input(), none.check));

    CheckedExample e("vertical-compression");
    // Only the range is removed; the candidates stay. They are still simulated, but the best are
    // chosen within the range, so there is none to name.
    e.check.recommendedRange.reset();
    const std::optional<CheckBlow> blow = RunCheckBlow(e.Input(), e.check);
    ASSERT_TRUE(blow);
    EXPECT_EQ(blow->up.study.candidates.size(), e.check.candidates.size());
    EXPECT_FALSE(blow->up.study.byImpulse);
    EXPECT_FALSE(blow->down.study.byPeakForce);
}

TEST(CheckBlow, TheTextKeepsTheCheckLinesAndAddsTheBlowAfterThem) {
    CheckedExample e("vertical-compression");
    const CDrillString& string = e.example.job.GetDrillString();
    // These lines must be taken before AddCheckBlow, which changes e.check; afterwards there would
    // be no text without the blow to compare with.
    const std::vector<std::string> plain = CheckTextLines(e.check, string, Imperial);
    AddCheckBlow(e.Input(), e.check);
    const std::vector<std::string> lines = CheckTextLines(e.check, string, Imperial);
    // With 5 candidates, more than 10 lines must be added: room for an up and a down line each,
    // and the heading.
    ASSERT_GT(lines.size(), plain.size() + 2 * e.check.candidates.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), lines.begin()));
    EXPECT_EQ(lines[plain.size()],
              "Blow at the stuck point (the bit) from each position; no survey, so no friction:");
    const CheckBlow& blow = *e.check.blow;
    const std::size_t best = *blow.up.study.byImpulse;
    const std::string named =
        std::to_string(e.check.candidates[best].jointsBelow) + " Drill Collars below";
    // Searching backwards from position 0 can only match at the start of the line, so this tests a
    // prefix. The line looked at is the last but one.
    EXPECT_EQ(
        lines[lines.size() - 2].rfind("Largest impulse in the recommended range: up " + named, 0),
        0u)
        << lines[lines.size() - 2];
}

}  // namespace
