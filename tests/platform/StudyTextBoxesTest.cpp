// The placement study's PDF read as its text boxes: every page after the first identified, no
// text of the study's own pages under 8 pt or over another word, the first page holding the
// recommendation, and a metric study free of pounds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/NoSettings.h"
#include "cli/CommandContext.h"
#include "cli/JobCommands.h"
#include "cli/StudyCommand.h"
#include "platform/OffscreenOutput.h"
#include "platform/PdfTextBoxes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ZAL_SOURCE_DIR;

// 8 pt text gives boxes 8.9 pt high (the running header's Arial at 8 pt measures so).
constexpr double kSmallestBox = 8.8;

struct StudyCase {
    const char* json;  // under the source folder
    const char* units;
    bool placement;
    const char* well;  // a well file under tests/data/surveys, or null
};

const StudyCase kCases[] = {
    {"examples/vertical-compression.json", "imperial", true, nullptr},
    {"examples/vertical-compression.json", "metric", true, nullptr},
    {"examples/directional.json", "imperial", true, nullptr},
    {"examples/tension.json", "imperial", true, nullptr},
    {"examples/tk5-specific-loads.json", "metric", true, nullptr},
    {"examples/no-placement.json", "imperial", false, nullptr},
    {"examples/no-placement.json", "metric", false, nullptr},
    {"examples/horizontal-dogleg.json", "imperial", true, "horizontal-dogleg.well.json"},
    {"examples/horizontal-dogleg.json", "metric", true, "horizontal-dogleg.well.json"},
    {"tests/data/jobs/long-string.json", "imperial", true, nullptr},
    {"tests/data/jobs/long-texts.json", "metric", true, nullptr},
};

using Pages = std::map<int, std::vector<PdfWord>>;

Pages ByPage(const std::vector<PdfWord>& words) {
    Pages pages;
    for (const PdfWord& w : words) {
        pages[w.page].push_back(w);
    }
    return pages;
}

std::string PageText(const std::vector<PdfWord>& words) {
    std::string text;
    for (const PdfWord& w : words) {
        text += w.text + " ";
    }
    return text;
}

// The analysis report keeps its own frame and type: it is the page that names itself so.
bool IsAnalysisReport(const std::vector<PdfWord>& words) {
    return PageText(words).find("Z.A.L. Report") != std::string::npos;
}

// A word set upright is as high as its type; a rotated one (an axis title) as wide.
double TypeSize(const PdfWord& w) {
    const double width = w.xMax - w.xMin;
    const double height = w.yMax - w.yMin;
    return w.text.size() >= 4 && height > 1.5 * width ? width : height;
}

class StudyTextBoxes : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zal-study-boxes-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        setenv("ZAL_SETTINGS", (folder_ / "none.ini").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // The study of the case as `zal study` writes it; the file's name is the job's.
    std::vector<PdfWord> Study(const StudyCase& c, const std::string& name) {
        const fs::path da = folder_ / (name + ".da");
        const fs::path pdf = folder_ / (name + ".pdf");
        std::ostringstream out;
        std::ostringstream err;
        NoSettings none;
        EXPECT_EQ(
            RunBuildCommand({(kSourceDir / c.json).string(), "-o", da.string()}, {none}, out, err),
            0)
            << err.str();
        std::vector<std::string> args = {"--install", (kSourceDir / "install").string(),
                                         "--units",   c.units,
                                         da.string(), "--pdf",
                                         pdf.string()};
        if (std::string(c.json).find("tk5") != std::string::npos) {
            args.insert(args.begin(), {"--jar", "TK5"});
        }
        if (c.well != nullptr) {
            args.insert(args.end(),
                        {"--well", (fs::path(ZAL_TEST_DATA_DIR) / "surveys" / c.well).string()});
        }
        OffscreenOutput printer(err, "zal study: ");
        const int status = RunStudyCommand(args, {none, &printer}, out, err);
        EXPECT_EQ(status, c.placement ? 0 : 1) << err.str();
        return ReadPdfWords(pdf.string());
    }

    fs::path folder_;
};

TEST_F(StudyTextBoxes, EveryPageIdentifiedLegibleAndClear) {
    int n = 0;
    for (const StudyCase& c : kCases) {
        const std::string name = "job" + std::to_string(++n);
        SCOPED_TRACE(std::string(c.json) + " " + c.units + (c.well ? " with a well" : ""));
        const Pages pages = ByPage(Study(c, name));
        ASSERT_GE(pages.size(), 3u);
        const int total = pages.rbegin()->first;
        for (const auto& [page, words] : pages) {
            SCOPED_TRACE("page " + std::to_string(page));
            const std::string text = PageText(words);
            if (page > 1) {
                EXPECT_NE(
                    text.find("Page " + std::to_string(page) + " of " + std::to_string(total)),
                    std::string::npos);
                EXPECT_NE(text.find(name + ".da"), std::string::npos);
            }
            if (IsAnalysisReport(words)) {
                continue;
            }
            for (const PdfWord& w : words) {
                EXPECT_GE(TypeSize(w), kSmallestBox) << "\"" << w.text << "\"";
            }
            EXPECT_EQ(OverlappingWords(words, 0.1), std::vector<std::string>{});
            if (std::string(c.units) == "metric") {
                EXPECT_EQ(std::count_if(words.begin(), words.end(),
                                        [](const PdfWord& w) {
                                            return w.text == "lb" || w.text == "lb," ||
                                                   w.text.rfind("lb/gal", 0) == 0;
                                        }),
                          0)
                    << text;
            }
        }
        const std::string first = PageText(pages.begin()->second);
        if (c.placement) {
            // The recommended position's depths, unless the check left no range.
            if (first.find("No recommended range") == std::string::npos) {
                EXPECT_NE(first.find("Lowest position"), std::string::npos);
                EXPECT_TRUE(std::regex_search(
                    first, std::regex("top at [0-9,.]+ (ft|m) MD, bottom at [0-9,.]+ (ft|m) MD")))
                    << first;
            }
            EXPECT_NE(first.find("The rules at the recommended positions"), std::string::npos);
            EXPECT_NE(first.find("bit-distance"), std::string::npos);
        } else {
            // The binding limit with both of its numbers.
            EXPECT_TRUE(std::regex_search(
                first,
                std::regex("The limit that binds .*[0-9,]+ (lb|daN) against [0-9,]+ (lb|daN)")))
                << first;
        }
    }
}

}  // namespace
