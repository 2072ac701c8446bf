/*
 * Runs the placement check on whole example jobs and its rules one at a time, and reads the
 * check's settings from text and back. For an example, the job's placement is run first, and its
 * outcome goes with the prepared string and parameters into the check, which returns candidates,
 * findings and a recommended range. Single rules are instead called directly on a hand-built
 * string with a linear force, so that each expected value can be worked out by hand. The tests
 * share no state: each builds its own job, string and settings.
 */
#include "advice/PlacementCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "advice/AxialForceProfile.h"
#include "advice/CandidateRules.h"
#include "advice/StringLayout.h"
#include "analysis/AnalysisFixtures.h"
#include "model/ShockToolItem.h"

namespace {

using zaltest::ExampleJob;

// Reduces findings to the names of their rules. Order and repeats are lost, so a comparison tells
// which rules spoke, not how often or with what values.
std::set<std::string> Rules(const std::vector<Finding>& findings) {
    std::set<std::string> rules;
    for (const Finding& f : findings) {
        rules.insert(f.rule);
    }
    return rules;
}

// Runs the named example from its job to the check's result. The job and its placement are locals,
// so only the returned result outlives the call.
CheckResult CheckExample(const std::string& name, const CheckSettings& settings = {}) {
    const ExampleJob example(name);
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    return RunPlacementCheck(
        CheckInput(placement->PreparedString(), placement->Params(), outcome, example.job.jarType),
        settings);
}

TEST(PlacementCheck, VerticalExampleRecommendsThreeToSevenCollars) {
    const CheckResult result = CheckExample("vertical-compression");
    ASSERT_TRUE(result.placementFound);
    EXPECT_FALSE(result.tensionPlacement);
    ASSERT_EQ(result.candidates.size(), 10u);  // the engine's 1 to 10
    // 1 and 2 lie within 90 ft of the stabilizer and the bit, 8 to 10 lack the margin.
    const std::map<int, std::set<std::string>> expected = {
        {1, {"bit-distance", "stabilizer-distance", "crossover"}},
        {2, {"bit-distance", "stabilizer-distance"}},
        {8, {"neutral-point-margin"}},
        {9, {"neutral-point-margin"}},
        {10, {"neutral-point-margin"}}};
    // A count missing from the map must have no findings at all, so 3 to 7 are proved clean here
    // and not merely free of the rules named above.
    for (const CheckCandidate& c : result.candidates) {
        const auto it = expected.find(c.jointsBelow);
        EXPECT_EQ(Rules(c.findings), it == expected.end() ? std::set<std::string>{} : it->second)
            << c.jointsBelow << " collars below";
    }
    ASSERT_TRUE(result.recommendedRange);
    EXPECT_EQ(result.recommendedRange->firstJointsBelow, 3);
    EXPECT_EQ(result.recommendedRange->lastJointsBelow, 7);
    EXPECT_EQ(result.recommendedRange->sectionIndex, 2);
    EXPECT_TRUE(result.stringFindings.empty());
    // Three collars up the jar's bottom is exactly 90 ft above the stabilizer's top
    // (78 in over a 12.5 in bit), and passes.
    EXPECT_NEAR(result.candidates[2].jarBottomFeet, (78.0 + 12.5) / 12.0 + 90.0, 1e-9);
}

TEST(PlacementCheck, DirectionalExampleRecommendsTwoToNineteenHeavyWeights) {
    const CheckResult result = CheckExample("directional");
    ASSERT_TRUE(result.placementFound);
    ASSERT_EQ(result.candidates.size(), 23u);
    ASSERT_TRUE(result.recommendedRange);
    EXPECT_EQ(result.recommendedRange->firstJointsBelow, 2);
    EXPECT_EQ(result.recommendedRange->lastJointsBelow, 19);
    EXPECT_EQ(result.recommendedRange->sectionIndex, 1);
    // The front candidate has one joint below. It breaks two rules, which is why the range starts
    // at 2.
    EXPECT_EQ(Rules(result.candidates.front().findings),
              (std::set<std::string>{"stabilizer-distance", "crossover"}));
    // Candidates start at one joint below, so index 19 is 20 joints: the first position past the
    // range's end at 19.
    EXPECT_EQ(Rules(result.candidates[19].findings),
              (std::set<std::string>{"neutral-point-margin"}));
    ASSERT_EQ(result.stringFindings.size(), 1u);
    const Finding& pipe = result.stringFindings.front();
    EXPECT_EQ(pipe.rule, "drill-pipe-in-compression");
    // 7.75 joints of drill pipe by a hand sum of the buoyed axial weights at 35 degrees.
    EXPECT_NEAR(pipe.value, 232.5, 0.5);
}

TEST(PlacementCheck, RulesSwitchedOffOrChangedMoveTheRange) {
    CheckSettings settings;
    std::string error;
    // The default margin is 20 %, or 7000 lb of this job's 35000 lb. At 10 % it is 3500 lb, so
    // positions 20 to 22 become clean.
    ASSERT_TRUE(
        SetCheckSettings(settings, "neutral-point-margin=10%,drill-pipe-distance=off", error))
        << error;
    const CheckResult result = CheckExample("directional", settings);
    ASSERT_TRUE(result.recommendedRange);
    EXPECT_EQ(result.recommendedRange->firstJointsBelow, 2);
    // 10 % of 35000 lb: the margin now fails only at 23, where 3104 lb remain.
    EXPECT_EQ(result.recommendedRange->lastJointsBelow, 22);
}

TEST(PlacementCheck, NoPlacementGivesNoCandidatesAndNoRange) {
    const CheckResult result = CheckExample("no-placement");
    EXPECT_FALSE(result.placementFound);
    EXPECT_TRUE(result.candidates.empty());
    EXPECT_FALSE(result.recommendedRange);
}

// Each list starts with a valid entry, followed by a bad one: a negative distance, a margin of 2,
// a fraction of a joint, an unknown name, a name without a value, a zero jar length, or a value
// with a unit. The default of 90 ft must survive, so a list is applied as a whole or not at all.
TEST(CheckSettings, BadSettingsAreRefusedAndChangeNothing) {
    for (const char* list : {"bit-distance=-1", "neutral-point-margin=2", "crossover=1.5",
                             "speed=3", "bit-distance", "jar-length=0", "shock-tool=90ft"}) {
        CheckSettings settings;
        std::string error;
        EXPECT_FALSE(
            SetCheckSettings(settings, std::string("stabilizer-distance=50,") + list, error))
            << list;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(settings.stabilizerDistanceFeet, 90.0) << list;
    }
}

// A force of 10000 lb compression at the bit falling 100 lb a foot: zero at 100 ft.
class LinearForce : public AxialForceProfile {
  public:
    // Positive is compression, negative tension: 2000 lb at 80 ft, -2000 lb at 120 ft.
    double ForceAt(double heightFeet) const override { return 10000.0 - 100.0 * heightFeet; }
    std::optional<double> NeutralHeight() const override { return 100.0; }
};

// Top first: drill pipe, heavy weight, upper collars, a 12 ft shock tool, lower collars, a
// 72 in stabilizer and an 18 in bit. Sections 0 to 6; the lower collars begin 7.5 ft above
// the bit, the shock tool's top 139.5 ft, the heavy weight 439.5 ft, the drill pipe 739.5 ft.
void BuildRuleString(CDrillString& s) {
    // Heights add up from the bottom: 18 + 72 in make 7.5 ft, four 30 ft collars reach 127.5 ft,
    // the shock tool 139.5 ft, and each group of ten joints above adds 300 ft. Changing a length
    // here shifts the expected values of the cases below.
    fixtures::AddPipe(s, DrillPipe, 10, 5.0, 19.5, 6.5);
    fixtures::AddPipe(s, HeavyWeight, 10, 5.0, 49.3, 6.5);
    fixtures::AddCollars(s, 10, 91.0, 6.5);
    CShockToolItem shock;
    shock.SetFromFields({"6 1/2\"", "6.5", "2.5", "12", "1500"});
    // ASSERT needs a void function, hence the string filled through a reference. A failure here
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(s.AddSection(shock, fixtures::Connection(6.5), 1, ShockTool, "Shock Tool"));
    fixtures::AddCollars(s, 4, 91.0, 6.5);
    fixtures::AddGauge(s, Stabilizer, 1, 72, 800);
    fixtures::AddBit(s, 18, 90);
}

// One rule at one jar position. The section counts from the top of the string, and jointsBelow is
// the number of that section's joints under the jar: section 4 with 2 joints puts the jar's bottom
// at 7.5 + 60 = 67.5 ft.
struct RuleCase {
    const char* label;
    std::string_view rule;
    int section;
    std::int32_t jointsBelow;
    const char* settings;  // NAME=VALUE,... or ""
    bool warns;
    double value;  // when it warns
};

// Holds no state of its own; it only hands each RuleCase to the test body.
class CandidateRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CandidateRuleTest, FindsWhatTheRuleSays) {
    const RuleCase& c = GetParam();
    CDrillString string;
    BuildRuleString(string);
    const CStringLayout layout(string);
    CheckSettings settings;
    // Set before the case's own text is read, so that a case could still override it. The 30 ft
    // are one joint, which keeps the heights of the jar's top easy to work out.
    settings.jarLengthFeet = 30.0;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(settings, c.settings, error)) << error;
    const LinearForce force;
    const double bottom = layout.HeightOf(c.section, c.jointsBelow);
    const CandidateContext context{
        layout,  settings,  force,         false,  10000.0,
        6.5,     c.section, c.jointsBelow, bottom, bottom + settings.jarLengthFeet,
        Imperial};
    // Kept in a local because the iterator found below points into it.
    const std::vector<CandidateRule> rules = DefaultCandidateRules();
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const CandidateRule& r) { return r.name == c.rule; });
    // A rule name missing from the defaults must stop the case here, before the end iterator is
    // dereferenced.
    ASSERT_NE(rule, rules.end());
    const std::optional<Finding> finding = rule->evaluate(context);
    ASSERT_EQ(finding.has_value(), c.warns);
    if (finding) {
        EXPECT_EQ(finding->rule, c.rule);
        EXPECT_NEAR(finding->value, c.value, 1e-6);
        EXPECT_FALSE(finding->text.empty());
    }
}

// Worked values: the drill pipe starts at 739.5 ft, and with 7 heavy weights below, the jar's top
// is at 439.5 + 210 + 30 = 679.5 ft, exactly 60 ft short of it. A shock tool above the jar gives a
// negative distance, 97.5 - 139.5 = -42, and still warns. The compression margin is read at the
// jar's top: 3250 lb at 67.5 ft is enough, 250 lb at 97.5 ft is below the 2000 lb needed.
INSTANTIATE_TEST_SUITE_P(
    Rules, CandidateRuleTest,
    ::testing::Values(
        RuleCase{"bit 67.5 ft", kRuleBitDistance, 4, 2, "", true, 67.5},
        RuleCase{"bit at its limit", kRuleBitDistance, 4, 3, "bit-distance=97.5", false, 0},
        RuleCase{"bit past a raised limit", kRuleBitDistance, 4, 3, "bit-distance=97.6", true,
                 97.5},
        RuleCase{"stabilizer 60 ft", kRuleStabilizerDistance, 4, 2, "", true, 60.0},
        RuleCase{"stabilizer exactly 90 ft", kRuleStabilizerDistance, 4, 3, "", false, 0},
        RuleCase{"shock tool 60 ft below", kRuleShockTool, 2, 2, "", true, 60.0},
        RuleCase{"shock tool exactly 90 ft below", kRuleShockTool, 2, 3, "", false, 0},
        RuleCase{"shock tool above the jar", kRuleShockTool, 4, 3, "", true, 97.5 - 139.5},
        RuleCase{"drill pipe exactly 60 ft", kRuleDrillPipeDistance, 1, 7, "", false, 0},
        RuleCase{"drill pipe 30 ft", kRuleDrillPipeDistance, 1, 8, "", true, 30.0},
        RuleCase{"jar in the drill pipe", kRuleDrillPipeDistance, 0, 3, "", true, 0.0},
        RuleCase{"crossover one joint below", kRuleCrossover, 1, 1, "", true, 1},
        RuleCase{"two joints clear below", kRuleCrossover, 1, 2, "", false, 0},
        RuleCase{"same size above is no crossover", kRuleCrossover, 1, 9, "", false, 0},
        RuleCase{"crossover one joint above", kRuleCrossover, 2, 9, "", true, 1},
        RuleCase{"three joints asked", kRuleCrossover, 4, 2, "crossover=3", true, 2},
        RuleCase{"neighbours as large as the jar", kRuleNeighbourOd, 2, 5, "", false, 0},
        RuleCase{"compression margin kept", kRuleNeutralPointMargin, 4, 1, "", false, 0},
        RuleCase{"compression margin short", kRuleNeutralPointMargin, 4, 2, "", true,
                 10000.0 - 100.0 * (67.5 + 30.0)}),
    [](const ::testing::TestParamInfo<RuleCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "bit 67.5 ft"
        // becomes "bit_67_5_ft". Labels must stay different after the replacement, since duplicate
        // names are refused.
        std::string name = info.param.label;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// At the limit and just past it: compression at the jar's top (zero at 100 ft, 20 % of the
// 10000 lb weight on bit at 80 ft), tension at its bottom (2000 lb at 120 ft); and a jar
// narrower than its neighbours.
TEST(CandidateRules, MarginAndNeighbourBoundaries) {
    CDrillString string;
    BuildRuleString(string);
    const CStringLayout layout(string);
    const CheckSettings settings;
    const LinearForce force;
    // Fixes the position at section 4 with 2 joints below, but takes the jar's heights as given,
    // so they need not agree with the layout. That lets the margin be tried at exact heights,
    // while the neighbour rule still finds the 6.5 in collars around the jar.
    const auto evaluate = [&](std::string_view name, bool tension, double bottom, double top,
                              double jarOD) {
        const CandidateContext context{layout, settings, force,  tension, 10000.0, jarOD,
                                       4,      2,        bottom, top,     Imperial};
        for (const CandidateRule& rule : DefaultCandidateRules()) {
            if (rule.name == name) {
                return rule.evaluate(context);
            }
        }
        // The type is spelled out because both returns of the lambda must deduce the same one;
        // std::nullopt would not compile.
        return std::optional<Finding>();
    };
    // At 80 ft exactly 2000 lb remain, and reaching the limit is enough. One hundredth of a foot
    // higher 1999 lb remain, and the rule warns.
    EXPECT_FALSE(evaluate(kRuleNeutralPointMargin, false, 49.0, 80.0, 6.5));
    EXPECT_TRUE(evaluate(kRuleNeutralPointMargin, false, 49.0, 80.01, 6.5));
    EXPECT_FALSE(evaluate(kRuleNeutralPointMargin, true, 120.0, 151.0, 6.5));
    // The force at 119 ft is -1900 lb, reported as a positive 1900 of tension. At the jar's top,
    // 150 ft, it would be 5000 lb and pass, so this also shows that tension is read at the bottom.
    const std::optional<Finding> tension =
        evaluate(kRuleNeutralPointMargin, true, 119.0, 150.0, 6.5);
    ASSERT_TRUE(tension);
    EXPECT_DOUBLE_EQ(tension->value, 1900.0);
    EXPECT_DOUBLE_EQ(tension->limit, 2000.0);
    // The finding's value is the neighbour's diameter and its limit the jar's own. The zero
    // heights play no part in the result.
    const std::optional<Finding> wide = evaluate(kRuleNeighbourOd, false, 0, 0, 6.25);
    ASSERT_TRUE(wide);
    EXPECT_DOUBLE_EQ(wide->value, 6.5);
    EXPECT_DOUBLE_EQ(wide->limit, 6.25);
}

}  // namespace

namespace {

// Returns the first finding of the rule, or nullptr if there is none. The pointer leads into the
// vector passed in, so that vector must outlive it; a temporary would leave it dangling.
const Finding* FindingOf(const std::vector<Finding>& findings, std::string_view rule) {
    const auto it = std::find_if(findings.begin(), findings.end(),
                                 [&](const Finding& f) { return f.rule == rule; });
    return it == findings.end() ? nullptr : &*it;
}

TEST(PlacementCheck, ARuleBrokenAtEveryPositionIsListedOnceAndTheRangeFoundWithoutIt) {
    // The horizontal example runs its jar in drill pipe: every candidate breaks the distance.
    const CheckResult result = CheckExample("horizontal-dogleg");
    // With a single candidate, "broken at every position" would say no more than "broken once".
    ASSERT_GE(result.candidates.size(), 2u);
    // The repeated finding is taken off the candidates and appears once among the findings of the
    // string.
    for (const CheckCandidate& c : result.candidates) {
        EXPECT_EQ(FindingOf(c.findings, kRuleDrillPipeDistance), nullptr) << c.jointsBelow;
    }
    EXPECT_EQ(std::count_if(result.stringFindings.begin(), result.stringFindings.end(),
                            [](const Finding& f) { return f.rule == kRuleDrillPipeDistance; }),
              1);
    const Finding* once = FindingOf(result.stringFindings, kRuleDrillPipeDistance);
    ASSERT_NE(once, nullptr);
    EXPECT_NE(once->text.find("switch off drill-pipe-distance"), std::string::npos) << once->text;
    EXPECT_EQ(once->unit, CheckUnit::Feet);
    EXPECT_EQ(result.brokenEverywhere, (std::vector<std::string>{"drill-pipe-distance"}));
    ASSERT_TRUE(result.recommendedRange);
    // The flag tells a reader that the range holds only with the broken rules set aside. It must
    // be false when no rule was set aside, as in the second half of this test.
    EXPECT_TRUE(result.rangeWithoutBrokenRules);
    EXPECT_EQ(result.recommendedRange->firstJointsBelow, 34);
    EXPECT_EQ(result.recommendedRange->lastJointsBelow, 123);

    // Switched off, the rule is gone and the range is the same, found with every rule on.
    CheckSettings off;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(off, "drill-pipe-distance=off", error)) << error;
    const CheckResult without = CheckExample("horizontal-dogleg", off);
    EXPECT_TRUE(without.brokenEverywhere.empty());
    EXPECT_FALSE(without.rangeWithoutBrokenRules);
    EXPECT_EQ(FindingOf(without.stringFindings, kRuleDrillPipeDistance), nullptr);
    ASSERT_TRUE(without.recommendedRange);
    // The same 34 to 123 as above: setting a broken rule aside and switching it off must lead to
    // one answer.
    EXPECT_EQ(without.recommendedRange->firstJointsBelow, 34);
    EXPECT_EQ(without.recommendedRange->lastJointsBelow, 123);
}

TEST(PlacementCheck, AForceRuleBrokenEverywhereIsListedOnceAndLeavesNoRange) {
    // A margin of the whole weight on bit: no position keeps it.
    CheckSettings settings;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(settings, "neutral-point-margin=100%", error)) << error;
    const CheckResult result = CheckExample("vertical-compression", settings);
    // This rule too is moved to the string's findings, but unlike the drill pipe distance it is
    // not set aside to find a range. The result has no recommendation, and the text must not speak
    // of one found without the rule.
    EXPECT_EQ(result.brokenEverywhere, (std::vector<std::string>{"neutral-point-margin"}));
    const Finding* once = FindingOf(result.stringFindings, kRuleNeutralPointMargin);
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->unit, CheckUnit::Pounds);
    EXPECT_EQ(once->text.find("found without"), std::string::npos);
    EXPECT_FALSE(result.recommendedRange);
    // The positions keep their other findings.
    EXPECT_NE(FindingOf(result.candidates.front().findings, kRuleBitDistance), nullptr);
    // Only the margin was lifted out of the candidates, so the first finding left on the lowest
    // position is a distance in feet.
    EXPECT_EQ(result.candidates.front().findings.front().unit, CheckUnit::Feet);
}

// Walks the rule table and tests each row against the functions that read it, then makes sure that
// the rules in use have a row. A rule added without a row, or a row whose limits disagree with its
// default, fails here.
TEST(CheckRules, EveryRuleOfTheCheckHasARowAndEveryLimitReadsBackItsDefault) {
    std::set<std::string_view> names;
    for (const CheckRule& rule : CheckRules()) {
        EXPECT_TRUE(names.insert(rule.name).second) << "twice: " << rule.name;
        EXPECT_FALSE(rule.title.empty()) << rule.name;
        // Compares addresses: the lookup must return the row in the table itself, not a copy.
        EXPECT_EQ(FindCheckRule(rule.name), &rule);
        // Fresh settings for each row, so that a maximum or a switch set for one rule cannot
        // affect the next.
        CheckSettings settings;
        std::string error;
        if (rule.HasLimit()) {
            EXPECT_NE(rule.limitUnit, CheckUnit::None) << rule.name;
            EXPECT_GE(rule.DefaultLimit(), rule.minimum) << rule.name;
            EXPECT_LE(rule.DefaultLimit(), rule.maximum) << rule.name;
            // The maximum is accepted, a step beyond it refused with the rule's own help.
            EXPECT_TRUE(SetCheckSetting(settings, rule.name, CheckLimitText(rule.maximum), error))
                << rule.name << ": " << error;
            EXPECT_DOUBLE_EQ(rule.get(settings), rule.maximum) << rule.name;
            // Goes in as a number, past the text parser, so the range must be enforced by the
            // setter itself.
            EXPECT_FALSE(SetCheckLimit(settings, rule, rule.maximum + 1, error)) << rule.name;
            EXPECT_NE(error.find(rule.valueHelp), std::string::npos) << error;
        } else {
            // A rule without a limit can only be switched, so a number is refused with a message
            // naming the two words it takes.
            EXPECT_FALSE(SetCheckSetting(settings, rule.name, "5", error)) << rule.name;
            EXPECT_EQ(error, "the setting " + std::string(rule.name) + " takes off or on");
        }
        if (rule.switchable) {
            ASSERT_TRUE(SetCheckSetting(settings, rule.name, "off", error)) << rule.name;
            EXPECT_FALSE(settings.IsOn(rule.name));
            ASSERT_TRUE(SetCheckSetting(settings, rule.name, "on", error)) << rule.name;
            EXPECT_TRUE(settings.IsOn(rule.name));
        }
        if (rule.designChoice) {
            EXPECT_FALSE(rule.suggestion.empty()) << rule.name;
        }
    }
    // The other direction: the loop above starts from the rows and cannot notice a rule that has
    // none.
    for (const CandidateRule& rule : DefaultCandidateRules()) {
        EXPECT_TRUE(names.count(rule.name)) << "no row for " << rule.name;
    }
    for (std::string_view rule :
         {kRuleDrillPipeInCompression, kRuleJarFamily, kRuleBuckling, kRuleFireUp, kRuleFireDown}) {
        EXPECT_TRUE(names.count(rule)) << "no row for " << rule;
    }
    CheckSettings settings;
    std::string error;
    // Jar length shares the NAME=VALUE form with the rules, but there is nothing to switch off, so
    // the word must be refused.
    EXPECT_FALSE(SetCheckSetting(settings, kSettingJarLength, "off", error))
        << "jar-length is a length, not a rule";
}

// Reads a list, writes it out and reads that back. The settings are compared, not the texts,
// because the written form may differ from the one typed.
TEST(CheckRules, TheSettingsTextReadsBackToTheSameSettings) {
    for (const char* list :
         {"", "neutral-point-margin=0.25", "jar-length=31", "crossover=0,buckling=off",
          "bit-distance=62.5,shock-tool=0.1,drill-pipe-distance=off,fire-down=off",
          "stabilizer-distance=100000,neighbour-od=off,jar-family=off"}) {
        CheckSettings settings;
        std::string error;
        ASSERT_TRUE(SetCheckSettings(settings, list, error)) << list << ": " << error;
        const std::string text = CheckSettingsText(settings);
        CheckSettings again;
        ASSERT_TRUE(SetCheckSettings(again, text, error)) << text << ": " << error;
        EXPECT_EQ(again, settings) << list << " wrote " << text;
    }
    // Only departures from the defaults are written, so untouched settings give an empty text.
    EXPECT_EQ(CheckSettingsText(CheckSettings{}), "");
    CheckSettings changed;
    std::string error;
    ASSERT_TRUE(SetCheckSettings(changed, "fire-up=off,bit-distance=60", error));
    // The entries were given the other way round: the output has an order of its own, whatever the
    // order of the input.
    EXPECT_EQ(CheckSettingsText(changed), "bit-distance=60,fire-up=off");
}

}  // namespace
