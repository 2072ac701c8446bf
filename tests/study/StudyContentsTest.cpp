#include "study/StudyContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/AdviceFixtures.h"
#include "app/ZalJob.h"

namespace {

std::vector<StudyPartKind> Kinds(const StudyContents& contents) {
    std::vector<StudyPartKind> kinds;
    for (const StudyPart& part : contents.parts) {
        kinds.push_back(part.kind);
    }
    return kinds;
}

StudyContents Decide(zaltest::ExampleJob& example, const WellSetup* well = nullptr) {
    StudyRequest request;
    request.placementFound = example.job.RunAnalysis();
    request.dateText = "Thursday, December 31, 2026";
    if (well != nullptr) {
        example.job.SetWell(JobWell{*well, CheckSettings{}});
    }
    return DecideStudyContents(example.job, request);
}

TEST(StudyContents, APlacementGivesTheReportCheckAndEnvelope) {
    zaltest::ExampleJob example("vertical-compression");
    const StudyContents contents = Decide(example);
    ASSERT_EQ(contents.error, "");
    EXPECT_EQ(Kinds(contents),
              (std::vector<StudyPartKind>{StudyPartKind::AnalysisReport, StudyPartKind::TextPages,
                                          StudyPartKind::Envelope}));
    EXPECT_EQ(contents.report.dateText, "Thursday, December 31, 2026");
    ASSERT_TRUE(contents.jarBottomFeet && contents.jarTopFeet);
    EXPECT_LT(*contents.jarBottomFeet, *contents.jarTopFeet);
    EXPECT_EQ(contents.parts[1].title, "Placement check");
    EXPECT_EQ(contents.parts[1].lines.back(), "Recommended: 3 to 7 Drill Collars below the Jar");
    EXPECT_EQ(contents.Drag(), nullptr);
}

TEST(StudyContents, NoPlacementPrintsTheResultsTextAndNoJarMarks) {
    zaltest::ExampleJob example("no-placement");
    const StudyContents contents = Decide(example);
    ASSERT_EQ(contents.error, "");
    ASSERT_FALSE(contents.parts.empty());
    EXPECT_EQ(contents.parts[0].kind, StudyPartKind::TextPages);
    EXPECT_EQ(contents.parts[0].title, "Analysis: no placement");
    const std::vector<std::string>& lines = contents.parts[0].lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No Placement Found"), lines.end());
    EXPECT_FALSE(contents.jarBottomFeet);
}

}  // namespace
