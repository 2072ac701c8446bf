// The placement check at the edges of its rules: distances summed from inch lengths, the jar
// length setting, and the choice between equally long clean runs.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "advice/AxialForceProfile.h"
#include "advice/CandidateRules.h"
#include "advice/PlacementCheck.h"
#include "advice/StringLayout.h"
#include "analysis/AnalysisFixtures.h"
#include "data/JarCatalogue.h"

namespace {

// Zero force at every height and no neutral point. The stabilizer rule tested with it is about
// distance alone, so the force only fills the context.
class NoForce : public AxialForceProfile {
  public:
    double ForceAt(double) const override { return 0.0; }
    std::optional<double> NeutralHeight() const override { return std::nullopt; }
};

// Runs one default rule by its name. The rules are built anew on each call, and the finding is
// returned by value. An unknown name is recorded as a failure, because the empty result alone
// would read as "no warning".
std::optional<Finding> Evaluate(std::string_view name, const CandidateContext& context) {
    for (const CandidateRule& rule : DefaultCandidateRules()) {
        if (rule.name == name) {
            return rule.evaluate(context);
        }
    }
    ADD_FAILURE() << "no rule " << name;
    return std::nullopt;
}

TEST(PlacementCheckLimits, ADistanceOfTheLimitInInchesPassesThoughTheFeetComeOutShort) {
    // Top first: ten collars, one more collar of another weight, a 1 in stabilizer and a
    // 23.5 in bit. Two collars up, the jar's bottom is 1080 in (90 ft) above the stabilizer's
    // top, which the feet sum to 89.99999999999999.
    CDrillString string;
    fixtures::AddCollars(string, 10, 91.0, 6.5);
    fixtures::AddCollars(string, 1, 100.0, 6.5);
    fixtures::AddGauge(string, Stabilizer, 1, 1, 50);
    fixtures::AddBit(string, 23.5, 90);
    const CStringLayout layout(string);
    // Sections count from the top: 0 the ten collars, 1 the odd collar, 2 the stabilizer, 3 the
    // bit. The jar's bottom is 24.5 + 360 + 720 = 1104.5 in up, and the stabilizer's top 24.5 in.
    const double bottom = layout.HeightOf(0, 2);
    const double gap = bottom - layout.At(2).TopFeet();
    ASSERT_LT(gap, 90.0) << "the sum no longer comes out short; the case shows nothing";
    ASSERT_NEAR(gap, 90.0, 1e-12);

    const NoForce force;
    // Against 90 the tiny shortfall from summing must be forgiven; against 90.001 a thousandth of
    // a foot is really missing and must warn. The rule's tolerance has to lie between the two.
    for (const auto& [limit, warns] : {std::pair{"90", false}, std::pair{"90.001", true}}) {
        SCOPED_TRACE(limit);
        CheckSettings settings;
        std::string error;
        ASSERT_TRUE(SetCheckSettings(settings, std::string("stabilizer-distance=") + limit, error));
        const CandidateContext context{layout, settings, force,  false,         20000.0, 6.5,
                                       0,      2,        bottom, bottom + 30.0, Imperial};
        EXPECT_EQ(Evaluate(kRuleStabilizerDistance, context).has_value(), warns);
    }
}

// Places the vertical example's jar and checks the result. An empty text keeps the default
// settings, and extra rules run beside the default ones.
CheckResult CheckVertical(const std::string& settingsText,
                          std::vector<CandidateRule> extraRules = {}) {
    const zaltest::ExampleJob example("vertical-compression");
    const auto placement = example.Placement();
    const PlacementOutcome outcome = placement->Run();
    CheckSettings settings;
    std::string error;
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, so it cannot be used
    // in a function that returns one.
    EXPECT_TRUE(SetCheckSettings(settings, settingsText, error)) << error;
    CheckInput input(placement->PreparedString(), placement->Params(), outcome,
                     example.job.jarType);
    input.extraRules = std::move(extraRules);
    return RunPlacementCheck(input, settings);
}

TEST(PlacementCheckLimits, TheJarLengthSettingOverridesTheCatalogue) {
    const zaltest::ExampleJob example("vertical-compression");
    const PlacementOutcome outcome = example.Placement()->Run();
    ASSERT_NE(outcome.chosenJar, nullptr);
    const double catalogueLength = outcome.chosenJar->jarLength;
    ASSERT_GT(catalogueLength, 0.0);
    // If the catalogue held 41.5 ft as well, the override case below would pass without overriding
    // anything.
    ASSERT_NE(catalogueLength, 41.5);

    for (const auto& [text, length] : {std::pair{std::string(""), catalogueLength},
                                       std::pair{std::string("jar-length=41.5"), 41.5}}) {
        SCOPED_TRACE(text);
        const CheckResult result = CheckVertical(text);
        EXPECT_EQ(result.jarLengthFeet, length);
        ASSERT_FALSE(result.candidates.empty());
        for (const CheckCandidate& c : result.candidates) {
            // The length must reach the candidates' geometry too, not just the reported figure.
            // The two heights are sums of their own, so their difference is compared with a
            // tolerance.
            EXPECT_NEAR(c.jarTopFeet - c.jarBottomFeet, length, 1e-9) << c.jointsBelow;
        }
    }
}

TEST(PlacementCheckLimits, OfEquallyLongCleanRunsTheLowestIsRecommended) {
    // Clean by default: 3 to 7 of 1 to 10. A rule that warns at the joints given splits them.
    struct Case {
        std::vector<std::int32_t> warnAt;
        std::int32_t first;
        std::int32_t last;
    };
    const Case cases[] = {
        {{5}, 3, 4},     // 3-4 and 6-7
        {{4, 7}, 5, 6},  // 3, 5-6: the longer wins, though it is not the lowest
        {{4}, 5, 7},     // 3 and 5-7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Holds the case by reference, which is enough because the check runs and ends within this
        // turn of the loop. For a joint count not listed it returns nothing, so the default rules
        // alone decide there.
        const CandidateRule split{
            "split", [&c](const CandidateContext& context) {
                std::optional<Finding> finding;
                for (const std::int32_t j : c.warnAt) {
                    if (context.jointsBelow == j) {
                        finding = Finding{"split", FindingSeverity::Warning, 0, 0, "split"};
                    }
                }
                return finding;
            }};
        const CheckResult result = CheckVertical("", {split});
        ASSERT_TRUE(result.recommendedRange);
        EXPECT_EQ(result.recommendedRange->firstJointsBelow, c.first);
        EXPECT_EQ(result.recommendedRange->lastJointsBelow, c.last);
    }
}

}  // namespace
