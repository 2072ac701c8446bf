#include "advice/BlowJob.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "blow/JarBlow.h"
#include "model/DrillString.h"
#include "wellpath/io/WellFile.h"

namespace {

using zaltest::ExampleJob;

// A survey the drag study refuses still gives a blow job, with the check's candidates from the
// string's weights, and says why its survey was left out; a usable one gives its friction.
TEST(BlowJob, AnUnusableSurveyIsNamedAndLeftOut) {
    const ExampleJob example("vertical-compression");
    const auto placement = example.Placement();
    const double length = placement->PreparedString().String().GetTotalLength();
    WellSetup vertical;
    vertical.stations = {{0, 0, 0, {}}, {length, 0, 0, {}}};
    WellSetup shoeBelowBit = vertical;
    shoeBelowBit.shoeDepth = length + 100;

    const BlowJobResult plain = OpenBlowJob(*placement, std::nullopt, {}, Imperial);
    const BlowJobResult surveyed = OpenBlowJob(*placement, vertical, {}, Imperial);
    const BlowJobResult refused = OpenBlowJob(*placement, shoeBelowBit, {}, Imperial);
    ASSERT_TRUE(plain.IsOk()) << plain.error;
    ASSERT_TRUE(surveyed.IsOk()) << surveyed.error;
    EXPECT_FALSE(refused.IsOk());
    EXPECT_NE(refused.error.find("shoe depth"), std::string::npos) << refused.error;
    ASSERT_TRUE(plain.job && surveyed.job && refused.job);
    ASSERT_FALSE(plain.job->Check().candidates.empty());
    EXPECT_EQ(refused.job->Check().candidates.size(), plain.job->Check().candidates.size());

    const auto drag = [](const CBlowJob& job) {
        BlowStudyInput input(job.String(), {});
        job.Input(BlowSettings{}, BlowDirection::Up, input);
        return input.drag;
    };
    EXPECT_EQ(drag(*plain.job), nullptr);
    EXPECT_NE(drag(*surveyed.job), nullptr);
    EXPECT_EQ(drag(*refused.job), nullptr);
}

// Every candidate's blow reads one friction table of the survey, placed in its own string, and
// gives the blow a copy of its own would give, to the last bit.
TEST(BlowJob, EveryCandidatesBlowSharesTheSurveysFrictionTable) {
    const ExampleJob example("horizontal-dogleg");
    const auto placement = example.Placement();
    const WellFileResult well = ReadWellFile(std::filesystem::path(ZAL_TEST_DATA_DIR) / "surveys" /
                                             "horizontal-dogleg.well.json");
    ASSERT_TRUE(well.IsOk()) << well.error;
    const BlowJobResult opened = OpenBlowJob(*placement, well.setup, {}, Imperial);
    ASSERT_TRUE(opened.IsOk()) << opened.error;
    BlowStudyInput input = opened.job->Candidates();
    ASSERT_GT(input.positions.size(), 1u);
    ASSERT_EQ(opened.job->Input(BlowSettings{}, BlowDirection::Up, input), BlowSettingsFault::None);
    ShareSurveyFriction(input);
    ASSERT_TRUE(input.friction);
    ASSERT_FALSE(input.friction->empty());
    for (const BlowPosition& position : {input.positions.front(), input.positions.back()}) {
        BlowSetup setup;
        ASSERT_FALSE(MakeBlowSetup(input, position, setup));
        EXPECT_EQ(setup.sharedFriction.pieces, input.friction);
        BlowSetup own = setup;
        own.friction = setup.sharedFriction.Placed();
        own.sharedFriction = {};
        const BlowResult shared = SimulateBlow(setup);
        const BlowResult copied = SimulateBlow(own);
        ASSERT_TRUE(shared.blow);
        EXPECT_EQ(shared.impactVelocity, copied.impactVelocity);
        EXPECT_EQ(shared.peakForceAtStuckPoint, copied.peakForceAtStuckPoint);
        EXPECT_EQ(shared.impulse, copied.impulse);
    }
}

}  // namespace
