// Real strings on paper (tests/data/jobs): a long string of 41 sections, many of them one to
// three joints, in imperial with a TK9 jar and in metric with a TK5 jar, and a job whose
// company and rig texts are 255 characters long. Read back from the PDF files (pdftotext
// -bbox-layout), no two words overlap, every line of the results text is there whole and in order
// in its column, and every label beside the string is there whole, in order, left of the text
// column.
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
#include "base/TextFormat.h"
#include "cli/CliOptions.h"
#include "cli/CliPrompts.h"
#include "cli/CommandContext.h"
#include "cli/CommandJob.h"
#include "cli/JobCommands.h"
#include "data/JarCatalogue.h"
#include "drawing/ActivityReport.h"
#include "drawing/AnalysisReport.h"
#include "drawing/ColumnPages.h"
#include "drawing/TextLines.h"
#include "platform/PdfPrinterSource.h"
#include "platform/PdfTextBoxes.h"
#include "study/JobReportInput.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ZAL_SOURCE_DIR;
constexpr const char* kDate = "Wednesday, September 30, 2026";

// Columns of the analysis report in points: the labels from L + 1.125 in up to the left text
// column at x = 4.5 in; the two text columns.
constexpr double kLabelLeft = 117;
constexpr double kLabelRight = 324;
constexpr double kLeftColumnRight = 504;
constexpr double kRightColumnLeft = 540;
constexpr double kRightColumnRight = 720;
constexpr double kColumnTop = 108;
constexpr double kColumnBottom = 486;

// The characters of a text without blanks and line breaks, for comparing the order of texts.
std::string Packed(std::string_view text) {
    std::string packed;
    for (const char c : text) {
        if (c != ' ' && c != '\r' && c != '\n') {
            packed.push_back(c);
        }
    }
    return packed;
}

// The words whose boxes start within x0 ... x1 (and y0 ... y1), read page by page, top to
// bottom and left to right, packed.
std::string PackedWordsIn(std::vector<PdfWord> words, double x0, double x1, double y0, double y1) {
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page) {
            return a.page < b.page;
        }
        if (std::abs(a.yMin - b.yMin) > 1.0) {
            return a.yMin < b.yMin;
        }
        return a.xMin < b.xMin;
    });
    std::string packed;
    for (const PdfWord& w : words) {
        if (w.xMin >= x0 - 0.5 && w.xMin < x1 && w.yMin >= y0 - 1 && w.yMax <= y1 + 1) {
            packed += w.text;
        }
    }
    return packed;
}

std::string WithoutContinuations(std::string packed) {
    const std::string marker = Packed(kContinuedLine);
    for (std::size_t at = packed.find(marker); at != std::string::npos; at = packed.find(marker)) {
        packed.erase(at, marker.size());
    }
    return packed;
}

// The words without the maker's name at the top of the title block. Its box (B - 1 in to
// B - 0.75 in) reaches 0.07 in into the address block's (from B - 0.82 in): the boxes of the
// two texts overlap, but the capitals stand on their baseline above the address lines.
std::vector<PdfWord> WithoutMakerName(std::vector<PdfWord> words) {
    std::erase_if(words, [](const PdfWord& w) {
        return w.yMin > 500 && w.xMin > 556 &&
               (w.text == "HALCYN" || w.text == "TOOL" || w.text == "INC.");
    });
    return words;
}

struct Job {
    const char* file;  // in tests/data/jobs
    UnitSystem units;
    bool tk5;
};

class LongReportTextBoxes : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zal-long-report-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        setenv("ZAL_SETTINGS", (folder_ / "none.ini").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Builds and analyses the job, and prints both reports.
    void Print(const Job& job, CZalJob& zal, AnalysisReportInput& input) {
        const fs::path json = fs::path(ZAL_TEST_DATA_DIR) / "jobs" / job.file;
        const fs::path da = folder_ / "job.da";
        std::ostringstream out;
        std::ostringstream err;
        NoSettings none;
        ASSERT_EQ(RunBuildCommand({json.string(), "-o", da.string()}, {none}, out, err), 0)
            << err.str();
        AnalyseOptions options;
        options.installFolder = kSourceDir / "install";
        options.units = job.units;
        options.jarType = job.tk5 ? JarType::Tk5 : JarType::Tk9;
        options.file = da;
        std::string error;
        ASSERT_TRUE(LoadJobForAnalysis(options, zal, error)) << error;
        ASSERT_TRUE(zal.RunAnalysis()) << "no placement in " << job.file;
        input = MakeAnalysisReportInput(
            zal, job.units, ComposeResultsText(zal, true, job.units).stringListing, kDate);
        PdfPrinterSource report(Report());
        ASSERT_TRUE(DrawAnalysisReport(*report.AskPrinter(PageOrientation::Landscape), input));
        const CPlacementEngine& engine = zal.GetPlacementEngine();
        ActivityReportInput activity = MakeActivityReportInput(
            zal.GetDrillingParams(),
            job.units == Metric ? engine.GetLogMetric() : engine.GetLogImperial());
        activity.dateText = kDate;
        PdfPrinterSource log(Activity());
        ASSERT_TRUE(DrawActivityReport(*log.AskPrinter(PageOrientation::Portrait), activity));
    }

    std::string Report() const { return (folder_ / "report.pdf").string(); }
    std::string Activity() const { return (folder_ / "activity.pdf").string(); }

    fs::path folder_;
};

TEST_F(LongReportTextBoxes, NothingLostNothingOverprinted) {
    const Job jobs[] = {
        {"long-string.json", Imperial, false},
        {"long-string.json", Metric, true},
        {"long-texts.json", Imperial, false},
        {"long-texts.json", Metric, true},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(std::string(job.file) + (job.units == Metric ? " metric" : " imperial"));
        NoSettings settings;
        std::ostringstream quiet;
        CliPrompts prompts(quiet);
        CZalJob zal(settings, prompts);
        AnalysisReportInput input;
        Print(job, zal, input);
        if (HasFatalFailure()) {
            return;
        }
        const std::vector<PdfWord> words = ReadPdfWords(Report());
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(OverlappingWords(WithoutMakerName(words), 0.1), std::vector<std::string>{});

        // The text columns, on as many pages as they take, whole and in order.
        EXPECT_EQ(WithoutContinuations(PackedWordsIn(words, kLeftColumnRight - 180,
                                                     kLeftColumnRight, kColumnTop, kColumnBottom)),
                  Packed(ComposeReportLeftColumn(input)));
        EXPECT_EQ(WithoutContinuations(PackedWordsIn(words, kRightColumnLeft, kRightColumnRight,
                                                     kColumnTop, kColumnBottom)),
                  Packed(ComposeReportRightColumn(input)));
        for (const PdfWord& w : words) {
            const bool leftColumn =
                w.xMin >= kLabelRight && w.xMin < kLeftColumnRight && w.yMax <= kColumnBottom + 1;
            EXPECT_FALSE(leftColumn && w.xMax > kLeftColumnRight + 0.5) << w.text;
            const bool label = w.page == 1 && w.xMin >= kLabelLeft && w.xMin < kLabelRight;
            EXPECT_FALSE(label && w.xMax > kLabelRight + 0.5) << w.text;
        }

        // The labels beside the string, top to bottom, the jar note in its section's place.
        const ReportStringInput& drawing = input.drawing;
        std::string labels;
        const int drawn = static_cast<int>(drawing.sections.size()) - (drawing.hasBit ? 1 : 0);
        for (int i = 0; i < drawn; ++i) {
            const ReportStringSection& s = drawing.sections[i];
            if (i == drawing.jarRangeBottom.sectionIndex) {
                labels += zal::Format("%s to %s can be placed below the %s Jar",
                                      CountLabel(drawing.jarRangeBottom.jointsBelow, s.label),
                                      CountLabel(drawing.jarRangeTop.jointsBelow, s.label),
                                      drawing.jarDisplayName);
            } else {
                labels += zal::Format("%i - %s", s.quantity, s.name);
            }
        }
        const std::string onPage = PackedWordsIn(std::vector<PdfWord>(words.begin(), words.end()),
                                                 kLabelLeft, kLabelRight, 0, 612);
        EXPECT_EQ(onPage.substr(0, Packed(labels).size()), Packed(labels));

        // The activity report: no overprinting, and every page numbered.
        const std::vector<PdfWord> logWords = ReadPdfWords(Activity());
        EXPECT_EQ(OverlappingWords(logWords, 0.1), std::vector<std::string>{});
        const int pages = logWords.empty() ? 0 : logWords.back().page;
        std::string numbers;
        for (const PdfLine& line : ReadPdfLines(Activity())) {
            if (line.text.rfind("Page ", 0) == 0) {
                numbers += line.text + "\n";
            }
        }
        std::string expected;
        for (int p = 1; p <= pages; ++p) {
            expected += zal::Format("Page %i of %i\n", p, pages);
        }
        EXPECT_EQ(numbers, expected);
    }
}

}  // namespace
