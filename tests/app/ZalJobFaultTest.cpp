// The analysis of a string whose quantities or values no drill string has: refused in one box
// before the search, instead of claiming memory for every joint or searching nonsense.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/PlacementEngine.h"
#include "app/AbsurdValues.h"
#include "app/JobFixture.h"
#include "app/ZalJob.h"
#include "model/DrillString.h"

namespace {

using zaltest::JobHarness;
using zaltest::TempFolder;

TEST(ZalJobFault, AnalysisRefusesImpossibleQuantities) {
    struct Case {
        std::vector<std::int32_t> quantities;  // of the mixed string's first sections
        std::int64_t padding;                  // joints of full drill pipe sections above
        bool analysed;
    };
    const Case cases[] = {
        {{2'000'000'000}, 0, false},
        {{2'000'000'000, 2'000'000'000}, 0, false},  // more than a 32-bit sum holds
        {{}, 1'000'000 - zaltest::kMixedStringJoints + 1, false},
        {{-5}, 0, false},
        {{}, 1'000'000 - zaltest::kMixedStringJoints, true},
    };
    TempFolder install("job-faults");
    zaltest::WriteCatalogue(install.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padding);
        JobHarness h(install.Path());
        zaltest::BuildMixedString(h.job.GetDrillString());
        zaltest::PadWithDrillPipe(h.job.GetDrillString(), c.padding);
        for (std::size_t i = 0; i < c.quantities.size(); ++i) {
            h.job.GetDrillString().SetSectionQuantity(static_cast<int>(i), c.quantities[i]);
        }
        // Results of an earlier run, which a refused run must not leave in place.
        h.job.GetPlacementEngine().Result().summaryImperial = "stale";
        h.job.RunAnalysis();
        if (c.analysed) {
            EXPECT_TRUE(h.prompts.boxes.empty());
            EXPECT_EQ(h.job.GetPlacementEngine().Result().summaryImperial.find("stale"),
                      std::string::npos);
            ASSERT_NE(h.job.GetPreparedString(), nullptr);
            EXPECT_EQ(h.job.GetPreparedString()->GetJointLengths().size(), 1'000'000u);
            continue;
        }
        ASSERT_EQ(h.prompts.boxes.size(), 1u);
        EXPECT_EQ(h.prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(h.prompts.boxes[0].text, kTooManyJointsText);
        EXPECT_EQ(h.prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_TRUE(h.job.GetPlacementEngine().Result().summaryImperial.empty());
        EXPECT_EQ(h.job.GetPreparedString(), nullptr);
    }
}

TEST(ZalJobFault, AnalysisRefusesAbsurdValuesBeforeTheSearch) {
    TempFolder install("job-faults");
    zaltest::WriteCatalogue(install.Path());
    for (const zaltest::AbsurdValue& absurd : zaltest::AbsurdValues()) {
        SCOPED_TRACE(absurd.name);
        JobHarness h(install.Path());
        zaltest::BuildAbsurdJob(h.job, absurd);
        h.job.GetPlacementEngine().Result().summaryImperial = "stale";
        EXPECT_FALSE(h.job.RunAnalysis());
        ASSERT_EQ(h.prompts.boxes.size(), 1u);
        EXPECT_EQ(h.prompts.boxes[0].title, "ZAL Error");
        EXPECT_EQ(h.prompts.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(h.prompts.boxes[0].text.rfind(kValueOutOfRangeText, 0), 0u)
            << h.prompts.boxes[0].text;
        EXPECT_NE(h.prompts.boxes[0].text.find(absurd.refusal), std::string::npos)
            << h.prompts.boxes[0].text;
        EXPECT_TRUE(h.job.GetPlacementEngine().Result().summaryImperial.empty());
        EXPECT_EQ(h.job.GetPreparedString(), nullptr);
    }
}

}  // namespace
