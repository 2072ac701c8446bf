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

#include "PdfTextBoxes.h"
#include "analysis/PlacementEngine.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "cli/AnalyseCommand.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CliSettingsStore.h"
#include "cli/JobCommands.h"
#include "data/JarCatalogue.h"
#include "output/ActivityReport.h"
#include "output/AnalysisReport.h"
#include "output/PdfPrinterSource.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ZAL_SOURCE_DIR;
const fs::path kGoldenDir = fs::path(ZAL_TEST_DATA_DIR) / "report-text-boxes";
constexpr const char* kDate = "Friday, December 18, 2026";

struct Example {
    const char* name;
    bool tk5;
};
constexpr Example kExamples[] = {{"vertical-compression", false}, {"directional", false},
                                 {"horizontal-dogleg", false},    {"tension", false},
                                 {"tk5-specific-loads", true},    {"no-placement", false}};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    std::string Boxes(const Example& example, std::int32_t units) {
        const fs::path da = folder_ / (std::string(example.name) + ".da");
        std::ostringstream out;
        std::ostringstream err;
        const fs::path json = kSourceDir / "examples" / (std::string(example.name) + ".json");
        EXPECT_EQ(RunBuildCommand({json.string(), "-o", da.string()}, out, err), 0) << err.str();

        CCliSettingsStore settings(CCliSettingsStore::DefaultPath());
        CCliPrompts prompts(err);
        CZalJob job(settings, prompts);
        AnalyseOptions options;
        options.installFolder = kSourceDir / "install";
        options.units = units;
        options.jarType = example.tk5 ? kJarTypeTk5 : kJarTypeTk9;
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
            job, units == Metric ? engine.GetLogMetric() : engine.GetLogImperial());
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
        for (const std::int32_t units : {Imperial, Metric}) {
            const std::string file =
                std::string(example.name) + (units == Imperial ? "-imperial" : "-metric") + ".txt";
            SCOPED_TRACE(file);
            const std::string actual = Boxes(example, units);
            ASSERT_FALSE(actual.empty());
            if (out != nullptr) {
                std::ofstream(fs::path(out) / file, std::ios::binary) << actual;
            }
            const std::vector<std::string> expected = Lines(ReadFile(kGoldenDir / file));
            const std::vector<std::string> got = Lines(actual);
            EXPECT_EQ(got, expected);
        }
    }
}

}  // namespace
