/*
 * Checks the results page text, which is composed from a drill string, a summary in each unit
 * system, the contact lines, and whether a placement was found. With a placement the text runs
 * header, string listing, summary, closing; without one the listing gives way to a contact block
 * after the summary. The first two tests pass these parts in directly, and the last one takes them
 * from a job that has run its analysis.
 */
#include "app/ResultsText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "app/JobFixture.h"

namespace {

const std::string kHeader = "Halcyn Tool Inc. \r\n\r\nZal Results... \r\n\r\n";
const std::string kClosing = "Thank you for using ZAL... ";
// The two summaries differ in wording, so a comparison shows which one was chosen.
const std::string kImperialSummary = "\r\nNeutral Point measured as \r\n1200 feet ...\r\n";
const std::string kMetricSummary = "\r\nNeutral Point measured as \r\n365 meters ...\r\n";
const std::vector<std::string> kContact = {"Tel. 555-0199", "or", "Desk", "Firm", "a@b.example"};

TEST(ResultsText, PlacementListsTheSectionsInTheChosenUnits) {
    CDrillString s;
    zaltest::AddPipe(s, DrillPipe, 150, "4 1/2\" - 16.60 lb/ft", 4.5, 16.6, 6.25, "Drill Pipe");
    zaltest::AddPipe(s, DrillCollar, 18, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    struct Case {
        UnitSystem units;
        UnitSystem names;
        const std::string& summary;
    };
    // Any value other than imperial shows the metric texts, as the page does.
    for (const Case c :
         {Case{Imperial, Imperial, kImperialSummary}, Case{Metric, Metric, kMetricSummary},
          Case{static_cast<UnitSystem>(7), Metric, kMetricSummary}}) {
        SCOPED_TRACE(c.units);
        // The placement flag is true, so kContact must leave no trace in the text.
        const ResultsText r =
            ComposeResultsText(s, kImperialSummary, kMetricSummary, kContact, true, c.units);
        // Each section gives one line of quantity, name and connection, in string order: "150 - ",
        // the name in the chosen units, then " - NC 46". The listing includes the header, so the
        // full text below does not add it again.
        const std::string listing = kHeader + "String Analyzed: \r\n" + "150 - " +
                                    s.GetSectionName(0, c.names) + " - NC 46\r\n" + "18 - " +
                                    s.GetSectionName(1, c.names) + " - NC 46\r\n";
        EXPECT_EQ(r.stringListing, listing);
        EXPECT_EQ(r.text, listing + c.summary + kClosing);
    }
    // If both unit systems gave the same name, the loop above could not notice a listing in the
    // wrong units.
    EXPECT_NE(s.GetSectionName(0, Imperial), s.GetSectionName(0, Metric));
}

TEST(ResultsText, NoPlacementShowsTheSummaryAndTheContactBlock) {
    CDrillString s;
    zaltest::AddPipe(s, DrillCollar, 18, "6 1/2\" - 91.00 lb/ft", 6.5, 91.0, 6.5, "Drill Collar");
    for (const UnitSystem units : {Imperial, Metric}) {
        SCOPED_TRACE(units);
        const ResultsText r =
            ComposeResultsText(s, kImperialSummary, kMetricSummary, kContact, false, units);
        const std::string& summary = units == Imperial ? kImperialSummary : kMetricSummary;
        // Each contact line is followed by a space and CRLF, so "or" becomes "or \r\n". The string
        // has a collar section, yet no listing appears, because the flag decides this and not the
        // string's content.
        EXPECT_EQ(r.text, kHeader + summary +
                              " \r\nPlease Contact Halcyn Tool Inc.\r\nfor more information \r\n"
                              "Tel. 555-0199 \r\nor \r\nDesk \r\nFirm \r\na@b.example \r\n" +
                              kClosing);
        EXPECT_TRUE(r.stringListing.empty());
    }
}

TEST(ResultsText, EmptyStringAfterAnAnalysisShowsTheInstallationsContactLines) {
    zaltest::TempFolder install("results");
    std::filesystem::create_directories(install / "Data");
    zaltest::WriteBytes(install / "Data" / "contact.txt",
                        "[contact]\nTel. 555-0111\nor\nField Desk\nFirm\ndesk@firm.example\n");
    zaltest::JobHarness h(install.Path());
    const bool found = h.job.RunAnalysis();
    // The string is empty, so no placement is found, but the engine still leaves a summary for the
    // page to show.
    ASSERT_FALSE(found);
    const CPlacementEngine& engine = h.job.GetPlacementEngine();
    EXPECT_FALSE(engine.Result().summaryImperial.empty());
    // These lines differ from kContact and stand in the folder's contact.txt, which proves that
    // the job overload reads the installation's file.
    const std::string tail =
        "Tel. 555-0111 \r\nor \r\nField Desk \r\nFirm \r\ndesk@firm.example \r\n" + kClosing;
    const ResultsText r = ComposeResultsText(h.job, found, Imperial);
    EXPECT_EQ(r.text.substr(0, kHeader.size() + engine.Result().summaryImperial.size()),
              kHeader + engine.Result().summaryImperial);
    EXPECT_EQ(r.text.substr(r.text.size() - tail.size()), tail);
    // No second analysis is needed for the other units, since one run fills both summaries.
    const ResultsText metric = ComposeResultsText(h.job, found, Metric);
    EXPECT_EQ(metric.text.substr(kHeader.size(), engine.Result().summaryMetric.size()),
              engine.Result().summaryMetric);
}

}  // namespace
