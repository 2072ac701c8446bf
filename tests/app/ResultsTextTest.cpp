#include "app/ResultsText.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/PlacementEngine.h"
#include "app/JobFixture.h"

namespace {

const std::string kHeader = "Halcyn Tool Inc. \r\n\r\nZal Results... \r\n\r\n";
const std::string kClosing = "Thank you for using ZAL... ";
const std::string kImperialSummary = "\r\nNeutral Point measured as \r\n1200 feet ...\r\n";
const std::string kMetricSummary = "\r\nNeutral Point measured as \r\n365 meters ...\r\n";

TEST(ResultsText, PlacementListsTheSectionsInTheChosenUnits) {
    CDrillString s;
    zaltest::AddPipe(s, DrillPipe, 150, "4 1/2\" - 16.60 lb/ft", 4.5, 16.6, 6.25, "Drill Pipe");
    zaltest::AddPipe(s, DrillCollar, 18, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    struct Case {
        std::int32_t units;
        UnitSystem names;
        const std::string& summary;
    };
    // Any value other than imperial shows the metric texts, as the page does.
    for (const Case c : {Case{Imperial, Imperial, kImperialSummary},
                         Case{Metric, Metric, kMetricSummary}, Case{7, Metric, kMetricSummary}}) {
        SCOPED_TRACE(c.units);
        const ResultsText r =
            ComposeResultsText(s, kImperialSummary, kMetricSummary, true, c.units);
        const std::string listing = kHeader + "String Analyzed: \r\n" + "150 - " +
                                    s.GetSectionName(0, c.names) + " - NC 46\r\n" + "18 - " +
                                    s.GetSectionName(1, c.names) + " - NC 46\r\n";
        EXPECT_EQ(r.stringListing, listing);
        EXPECT_EQ(r.text, listing + c.summary + kClosing);
    }
    EXPECT_NE(s.GetSectionName(0, Imperial), s.GetSectionName(0, Metric));
}

TEST(ResultsText, NoPlacementShowsTheSummaryAndTheContactBlock) {
    CDrillString s;
    zaltest::AddPipe(s, DrillCollar, 18, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    for (const std::int32_t units : {Imperial, Metric}) {
        SCOPED_TRACE(units);
        const ResultsText r = ComposeResultsText(s, kImperialSummary, kMetricSummary, false, units);
        const std::string& summary = units == Imperial ? kImperialSummary : kMetricSummary;
        const std::string start =
            kHeader + summary + " \r\nPlease Contact Halcyn Tool Inc.\r\nfor more information \r\n";
        ASSERT_EQ(r.text.substr(0, start.size()), start);
        const std::string contact = r.text.substr(start.size());
        ASSERT_GE(contact.size(), kClosing.size());
        EXPECT_EQ(contact.substr(contact.size() - kClosing.size()), kClosing);
        // Five contact lines, the second the word "or", each ending in a blank and CR LF.
        const std::string block = contact.substr(0, contact.size() - kClosing.size());
        int lines = 0;
        for (std::size_t at = 0; at < block.size(); ++lines) {
            const std::size_t end = block.find("\r\n", at);
            ASSERT_NE(end, std::string::npos);
            ASSERT_GT(end, at);
            EXPECT_EQ(block[end - 1], ' ');
            if (lines == 1) {
                EXPECT_EQ(block.substr(at, end - at), "or ");
            }
            at = end + 2;
        }
        EXPECT_EQ(lines, 5);
        EXPECT_EQ(r.text.find("String Analyzed"), std::string::npos);
        EXPECT_TRUE(r.stringListing.empty());
    }
}

TEST(ResultsText, EmptyStringAfterAnAnalysis) {
    zaltest::TempFolder install("results");
    zaltest::JobHarness h(install.Path());
    const bool found = h.job.RunAnalysis();
    ASSERT_FALSE(found);
    const CPlacementEngine& engine = h.job.GetPlacementEngine();
    const ResultsText r = ComposeResultsText(h.job.GetDrillString(), engine, found, Imperial);
    EXPECT_EQ(r.text.substr(0, kHeader.size() + engine.summaryImperial.size()),
              kHeader + engine.summaryImperial);
    EXPECT_FALSE(engine.summaryImperial.empty());
    const ResultsText metric = ComposeResultsText(h.job.GetDrillString(), engine, found, Metric);
    EXPECT_EQ(metric.text.substr(kHeader.size(), engine.summaryMetric.size()),
              engine.summaryMetric);
}

}  // namespace
