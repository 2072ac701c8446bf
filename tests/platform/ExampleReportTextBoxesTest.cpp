// The text boxes of the example jobs' printed reports, compared with the committed boxes in
// tests/data/report-text-boxes. A text that fits its box keeps its place on the page to the
// hundredth of a point; only the texts listed below, which did not fit, may differ.
// To write the boxes again after an intended change, run this test with ZAL_TEXT_BOX_OUT set
// to a folder: it writes each example's boxes there, to be reviewed and copied over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/PlacementEngine.h"
#include "app/NoSettings.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/JobCommands.h"
#include "data/JarCatalogue.h"
#include "drawing/ActivityReport.h"
#include "drawing/AnalysisReport.h"
#include "platform/PdfPrinterSource.h"
#include "platform/PdfTextBoxes.h"
#include "study/JobReportInput.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ZAL_SOURCE_DIR;
const fs::path kGoldenDir = fs::path(ZAL_TEST_DATA_DIR) / "report-text-boxes";
constexpr const char* kDate = "Friday, December 18, 2026";

// A box of a report page in points from the paper's top left corner, whose text did not fit
// the earlier layout and is laid out anew.
struct Region {
    const char* report;  // "report" or "activity"
    double left, top, right, bottom;
    const char* what;
};
// The left text column and the gap beside it: in metric the connection names were cut at the
// column's right edge (the PDF's text still holds the words cut off).
constexpr Region kLeftColumn{"report", 324, 108, 540, 486, "left column"};
// The company and rig cells (1.25 in wide, 0.2 in high), row and column from the top left.
constexpr Region CompanyCell(int row, int column) {
    return Region{"report",           378.0 + 90 * column, 504 + 14.4 * row, 468.0 + 90 * column,
                  518.4 + 14.4 * row, "company cell"};
}
constexpr Region kLegalLocation = CompanyCell(3, 0);  // "LSD ..." was cut at both ends
constexpr Region kCompanyName = CompanyCell(0, 0);
// Beside the string: the jar note covered the label of the 1-joint collar below it.
constexpr Region kDirectionalJarNote{"report", 117, 385, 333, 416, "jar note and collar label"};
// The jar note touched the stabilizer's label below it, and the heavy weight's label was
// clipped to its short section.
constexpr Region kTensionJarNote{"report", 117, 362, 333, 412, "jar note and heavy weight label"};
// The neutral point lies in the jewellery band and was marked at the band's top.
constexpr Region kTensionDimension{"report", 36, 440, 72, 520, "neutral point dimension"};
// The activity report's company name cell: a name a little wider than the cell was cut.
constexpr Region kActivityCompany{"activity", 63, 99, 213, 115, "company name"};
// The activity report dropped a company name wider than a third of the page, and printed
// the representative in its place.
constexpr Region kActivityCompanyCells{"activity", 63, 99, 381, 115, "company cells"};
// Below the body, new on every page: "Page N of M".
constexpr Region kPageNumber{"activity", 63, 701, 549, 712, "page number"};

struct Example {
    const char* name;
    bool tk5;
    std::vector<Region> changed;  // in both unit systems
};
const Example kExamples[] = {
    {"vertical-compression", false, {kLegalLocation, kActivityCompany}},
    {"directional", false, {kLegalLocation, kDirectionalJarNote}},
    {"horizontal-dogleg", false, {kLegalLocation}},
    {"tension", false, {kLegalLocation, kTensionJarNote, kTensionDimension}},
    {"tk5-specific-loads", true, {kLegalLocation, kCompanyName, kActivityCompanyCells}},
    {"no-placement", false, {}},
};

// The lines only one of the two sorted lists has, each marked "-" (only in the first) or "+".
std::string Difference(const std::vector<std::string>& first,
                       const std::vector<std::string>& second) {
    std::vector<std::string> onlyFirst;
    std::vector<std::string> onlySecond;
    std::set_difference(first.begin(), first.end(), second.begin(), second.end(),
                        std::back_inserter(onlyFirst));
    std::set_difference(second.begin(), second.end(), first.begin(), first.end(),
                        std::back_inserter(onlySecond));
    std::string text;
    for (const std::string& line : onlyFirst) {
        text += "- " + line + "\n";
    }
    for (const std::string& line : onlySecond) {
        text += "+ " + line + "\n";
    }
    return text;
}

// The words that lie in none of the regions.
std::vector<std::string> OutsideRegions(const std::vector<std::string>& lines,
                                        const std::vector<Region>& regions) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string report;
        int page = 0;
        double x0 = 0;
        double y0 = 0;
        double x1 = 0;
        double y1 = 0;
        in >> report >> page >> x0 >> y0 >> x1 >> y1;
        const double y = (y0 + y1) / 2;
        const bool inside = std::any_of(regions.begin(), regions.end(), [&](const Region& r) {
            return report == r.report && x1 > r.left && x0 < r.right && y >= r.top && y <= r.bottom;
        });
        if (!inside) {
            kept.push_back(line);
        }
    }
    return kept;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines sorted, so that the order in which pdftotext reads the page does not count.
std::string Sorted(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    std::sort(lines.begin(), lines.end());
    std::string sorted;
    for (const std::string& line : lines) {
        sorted += line + "\n";
    }
    return sorted;
}

class ExampleReportTextBoxes : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zal-text-boxes-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        setenv("ZAL_SETTINGS", (folder_ / "none.ini").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // The words of both reports of the example in the given units, each line beginning with
    // "report" or "activity".
    std::string Boxes(const Example& example, UnitSystem units) {
        const fs::path da = folder_ / (std::string(example.name) + ".da");
        std::ostringstream out;
        std::ostringstream err;
        const fs::path json = kSourceDir / "examples" / (std::string(example.name) + ".json");
        NoSettings settings;
        EXPECT_EQ(RunBuildCommand({json.string(), "-o", da.string()}, {settings}, out, err), 0)
            << err.str();

        CliPrompts prompts(err);
        CZalJob job(settings, prompts);
        AnalyseOptions options;
        options.installFolder = kSourceDir / "install";
        options.units = units;
        options.jarType = example.tk5 ? JarType::Tk5 : JarType::Tk9;
        options.file = da;
        std::string error;
        EXPECT_TRUE(LoadJobForAnalysis(options, job, error)) << error;
        const bool found = job.RunAnalysis();

        std::string boxes;
        if (found) {
            const fs::path pdf = folder_ / "report.pdf";
            AnalysisReportInput in = MakeAnalysisReportInput(
                job, units, ComposeResultsText(job, true, units).stringListing, kDate);
            in.path = std::string(example.name) + ".da";  // not the test's own folder
            PdfPrinterSource target(pdf);
            EXPECT_TRUE(DrawAnalysisReport(*target.AskPrinter(PageOrientation::Landscape), in));
            for (const std::string& line : Lines(FormatPdfWords(ReadPdfWords(pdf.string())))) {
                boxes += "report " + line + "\n";
            }
        }
        const CPlacementEngine& engine = job.GetPlacementEngine();
        ActivityReportInput activity = MakeActivityReportInput(
            job.GetDrillingParams(),
            units == Metric ? engine.GetLogMetric() : engine.GetLogImperial());
        activity.dateText = kDate;
        const fs::path pdf = folder_ / "activity.pdf";
        PdfPrinterSource target(pdf);
        EXPECT_TRUE(DrawActivityReport(*target.AskPrinter(PageOrientation::Portrait), activity));
        for (const std::string& line : Lines(FormatPdfWords(ReadPdfWords(pdf.string())))) {
            boxes += "activity " + line + "\n";
        }
        return Sorted(boxes);
    }

    fs::path folder_;
};

TEST_F(ExampleReportTextBoxes, TextsThatFitStayWhereTheyWere) {
    const char* out = std::getenv("ZAL_TEXT_BOX_OUT");
    for (const Example& example : kExamples) {
        for (const UnitSystem units : {Imperial, Metric}) {
            const std::string file =
                std::string(example.name) + (units == Imperial ? "-imperial" : "-metric") + ".txt";
            SCOPED_TRACE(file);
            const std::string actual = Boxes(example, units);
            ASSERT_FALSE(actual.empty());
            if (out != nullptr) {
                std::ofstream(fs::path(out) / file, std::ios::binary) << actual;
            }
            std::vector<Region> changed = example.changed;
            changed.push_back(kPageNumber);
            if (units == Metric && std::string_view(example.name) != "no-placement") {
                changed.push_back(kLeftColumn);
            }
            const std::vector<std::string> expected = Lines(zaltest::ReadBytes(kGoldenDir / file));
            const std::vector<std::string> got = Lines(actual);
            EXPECT_EQ(Difference(OutsideRegions(got, changed), OutsideRegions(expected, changed)),
                      "");
            // The texts that did not fit are all still there (a company name that was dropped
            // now shows), and the page number's four words ("Page 1 of 1") are new.
            EXPECT_GE(got.size(), expected.size() + 4);
        }
    }
}

}  // namespace
