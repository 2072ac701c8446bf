// The analysis of a string whose quantities no drill string has: refused in one box instead of
// claiming memory for every joint.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/PlacementEngine.h"
#include "app/JobFixture.h"
#include "app/ZalJob.h"
#include "model/DrillString.h"

namespace {

using zaltest::JobHarness;
using zaltest::TempFolder;

TEST(ZalJobFault, AnalysisRefusesImpossibleQuantities) {
    struct Case {
        std::vector<std::int32_t> quantities;  // of the mixed string's first sections
        bool analysed;
    };
    // The other five sections of the mixed string hold 22 pieces and joints.
    const Case cases[] = {
        {{2'000'000'000}, false},
        {{2'000'000'000, 2'000'000'000}, false},  // more than a 32-bit sum holds
        {{600'000, 1'000'000 - 600'000 - 22 + 1}, false},
        {{-5}, false},
        {{600'000, 1'000'000 - 600'000 - 22}, true},
    };
    TempFolder install("job-faults");
    zaltest::WriteCatalogue(install.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantities[0]);
        JobHarness h(install.Path());
        zaltest::BuildMixedString(h.job.GetDrillString());
        for (std::size_t i = 0; i < c.quantities.size(); ++i) {
            h.job.GetDrillString().SetSectionQuantity(static_cast<int>(i), c.quantities[i]);
        }
        // Results of an earlier run, which a refused run must not leave in place.
        h.job.GetPlacementEngine().summaryImperial = "stale";
        h.job.RunAnalysis();
        if (c.analysed) {
            EXPECT_TRUE(h.prompts.boxes.empty());
            EXPECT_EQ(h.job.GetPlacementEngine().summaryImperial.find("stale"), std::string::npos);
            EXPECT_EQ(h.job.GetDrillString().GetJointLengths().size(), 1'000'000u);
            continue;
        }
        ASSERT_EQ(h.prompts.boxes.size(), 1u);
        EXPECT_EQ(h.prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(h.prompts.boxes[0].text, kTooManyJointsText);
        EXPECT_EQ(h.prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_TRUE(h.job.GetPlacementEngine().summaryImperial.empty());
        EXPECT_TRUE(h.job.GetDrillString().GetJointLengths().empty());
    }
}

}  // namespace
