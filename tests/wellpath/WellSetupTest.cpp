#include "wellpath/WellSetup.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisFixtures.h"
#include "wellpath/DragStudy.h"

namespace {

// The check's message, "" when the setup is accepted.
std::string SetupError(const WellSetup& setup) {
    std::string error;
    const bool ok = CheckWellSetup(setup, Imperial, error);
    EXPECT_EQ(ok, error.empty()) << error;
    return error;
}

TEST(WellSetup, ABitDepthAtTheLastStationIsAccepted) {
    // 20 collars over a 1 ft bit: 601 ft, and a survey ending there.
    CDrillString string;
    fixtures::AddCollars(string, 20, 100);
    fixtures::AddBit(string, 12, 0);
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {300, 10, 45, {}}, {601, 20, 45, {}}};
    struct Case {
        double bitDepth;
        bool accepted;
    };
    const Case cases[] = {{601, true}, {600.99, true}, {0, false}, {-601, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitDepth);
        setup.bitDepth = c.bitDepth;
        std::string error;
        EXPECT_EQ(CheckWellSetup(setup, Imperial, error), c.accepted) << error;
    }
    // Beyond the last station the survey runs on along it, so the bit may be deeper; beyond the
    // deepest survey depth accepted it is refused in one line.
    setup.bitDepth = 601.01;
    EXPECT_EQ(SetupError(setup), "");
    setup.bitDepth = 200000;
    EXPECT_EQ(SetupError(setup), "bit depth 200000 ft must be above 0 and at most 100000 ft");
    setup.bitDepth = 601;
    const DragStudy study = RunDragStudy(string, fixtures::Params({}), setup, false, Imperial);
    ASSERT_TRUE(study.IsOk()) << study.error;
    EXPECT_DOUBLE_EQ(study.model->BitDepth(), 601);
}

// The messages state the range the check applies: above 0, up to the end.
TEST(WellSetup, RefusalsStateTheRangeChecked) {
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {1000, 10, 0, {}}};
    setup.bitDepth = 0.0;
    EXPECT_EQ(SetupError(setup), "bit depth 0 ft must be above 0 and at most 100000 ft");
    setup.bitDepth = 1000.0;
    EXPECT_EQ(SetupError(setup), "");
    setup.casingInsideDiameter = 0.0;
    EXPECT_EQ(SetupError(setup), "casing inside diameter 0 in must be above 0 and at most 100 in");
}

}  // namespace
