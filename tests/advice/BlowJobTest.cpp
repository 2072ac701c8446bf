#include "advice/BlowJob.h"

#include <gtest/gtest.h>

#include "advice/AdviceFixtures.h"
#include "model/DrillString.h"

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

    const BlowJobResult plain = OpenBlowJob(*placement, std::nullopt, {});
    const BlowJobResult surveyed = OpenBlowJob(*placement, vertical, {});
    const BlowJobResult refused = OpenBlowJob(*placement, shoeBelowBit, {});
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

}  // namespace
