#include <gtest/gtest.h>

#include "analysis/AnalysisFixtures.h"
#include "wellpath/DragAtBitDepth.h"
#include "wellpath/StringLimits.h"

namespace {

// Two drill pipe sections over collars in a vertical hole: the weaker pipe below.
struct TaperedString {
    CDrillString string;
    CDrillingParams params = fixtures::Params({});
    WellSetup setup;
    TaperedString() {
        fixtures::AddPipe(string, DrillPipe, 100, 5, 19.5);    // 3,000 ft, in the table
        fixtures::AddPipe(string, DrillPipe, 100, 4.5, 17.0);  // 3,000 ft, not in the table
        fixtures::AddCollars(string, 10, 100);
        fixtures::AddBit(string, 12, 0);
        setup.stations = {{0, 0, 0, {}}, {string.GetTotalLength(), 0, 0, {}}};
    }
};

TEST(StringLimits, YieldsComeFromTheTableOrTheUsersWall) {
    TaperedString t;
    StringLimitsSetup limits;
    limits.pipes = {{-1, PipeGrade::G105, PipeClass::Premium, {}}};
    const SectionYields missing = DrillPipeYields(t.string, limits);
    EXPECT_EQ(missing.error,
              "section 2 (4.5 in 17 lb/ft drill pipe) is not in the API drill pipe table: give "
              "its wall");
    limits.pipes.push_back({1, PipeGrade::S135, PipeClass::New, 0.337});
    const SectionYields yields = DrillPipeYields(t.string, limits);
    ASSERT_TRUE(yields.IsOk()) << yields.error;
    ASSERT_EQ(yields.sections.size(), 2u);
    EXPECT_TRUE(yields.sections[0].wallFromTable);
    EXPECT_NEAR(yields.sections[0].yield, 436'150, 3);
    EXPECT_NEAR(yields.sections[0].designYield, 0.9 * 436'150, 3);
    EXPECT_FALSE(yields.sections[1].wallFromTable);
    EXPECT_NEAR(yields.sections[1].yield, 135'000 * 4.4074, 30);  // 4.5 in 16.60 lb/ft body
    limits.pipes[1].wall = 2.3;
    EXPECT_NE(DrillPipeYields(t.string, limits).error.find("leaves no bore"), std::string::npos);
    limits.designFactor = 1.2;
    EXPECT_EQ(DrillPipeYields(t.string, limits).error, "design factor 1.2 is outside 0 to 1");
}

// Vertical, no friction effect: the pick-up tension at a section's top is the weight below.
TEST(StringLimits, MarginsAndThePullThePipeAboveTheJarCanTake) {
    TaperedString t;
    StringLimitsSetup limits;
    limits.pipes = {{0, PipeGrade::E75, PipeClass::New, {}},
                    {1, PipeGrade::X95, PipeClass::Premium, 0.337}};
    const SectionYields yields = DrillPipeYields(t.string, limits);
    ASSERT_TRUE(yields.IsOk()) << yields.error;
    const double length = t.string.GetTotalLength();
    const DragStudy study =
        RunDragAtBitDepth(t.string, t.params, t.setup, false, length, 0.25, 0.3, Imperial);
    ASSERT_TRUE(study.IsOk()) << study.error;
    const OperationResult& pickUp = study.Of(Motion::PickUp);
    const double below1 = t.string.GetSectionUnitWeight(1) * 100 +
                          t.string.GetSectionUnitWeight(2) * 10 + t.string.GetSectionUnitWeight(3);
    const double all = below1 + t.string.GetSectionUnitWeight(0) * 100;
    const std::vector<OverpullMargin> margins =
        OverpullMargins(*study.model, pickUp, yields.sections);
    ASSERT_EQ(margins.size(), 2u);
    EXPECT_NEAR(margins[0].md, 0, 1e-6);
    EXPECT_NEAR(margins[0].tension, all, 1e-6 * all);
    EXPECT_NEAR(margins[0].margin, yields.sections[0].designYield - all, 1e-6 * all);
    EXPECT_NEAR(margins[1].md, 3000, 1e-6);
    EXPECT_NEAR(margins[1].tension, below1, 1e-6 * all);
    // A jar in the collars: the weaker lower pipe limits the pull at surface to its design
    // yield plus the weight of the pipe above it, when that is less than the top's yield.
    const double lower = yields.sections[1].designYield + (all - below1);
    const double expected = std::min(yields.sections[0].designYield, lower);
    EXPECT_NEAR(*PipePullLimit(*study.model, pickUp, yields.sections, 50), expected, 1e-6 * all);
    // A jar above both sections' tops has no pipe with a yield above it.
    EXPECT_FALSE(PipePullLimit(*study.model, pickUp, yields.sections, length).has_value());
    // The smallest limit binds.
    const BindingLimit binding = SmallestPullLimit(500'000, expected, 250'000);
    EXPECT_EQ(binding.limit, PullLimit::HookCapacity);
    EXPECT_EQ(SmallestPullLimit(100'000, expected, std::nullopt).limit, PullLimit::MaxPull);
    EXPECT_EQ(SmallestPullLimit(900'000, expected, std::nullopt).limit, PullLimit::PipeYield);
}

}  // namespace
