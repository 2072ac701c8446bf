#include "wellpath/io/SurveyFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "app/JobFixture.h"
#include "support/FileBytes.h"

namespace {

const std::string kCsv = "MD,Inc,Azi\n0,0,0\n100,5,45\n";
const std::string kXml =
    "<trajectorys><trajectory>"
    "<trajectoryStation><md uom=\"ft\">0</md><incl uom=\"dega\">0</incl>"
    "<azi uom=\"dega\">0</azi></trajectoryStation>"
    "<trajectoryStation><md uom=\"ft\">100</md><incl uom=\"dega\">5</incl>"
    "<azi uom=\"dega\">45</azi></trajectoryStation>"
    "</trajectory></trajectorys>";

// The text as UTF-16, little-endian with its byte order mark.
std::string Utf16(const std::string& text) {
    std::string wide = "\xff\xfe";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

// Every format is read into the one result, whether detected or told; a byte order mark does
// not hide XML, and UTF-16 text is refused by name.
TEST(SurveyFile, DetectsOrIsToldTheFormat) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<SurveyFormat> told;
        SurveyFormat format;
        const char* error;  // null when the survey reads
    };
    const Case cases[] = {
        {"text", kCsv, {}, SurveyFormat::Text, nullptr},
        {"XML", "\n  " + kXml, {}, SurveyFormat::Witsml, nullptr},
        {"XML after a UTF-8 byte order mark",
         "\xef\xbb\xbf" + kXml,
         {},
         SurveyFormat::Witsml,
         nullptr},
        {"UTF-16 XML",
         Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kXml),
         {},
         SurveyFormat::Witsml,
         nullptr},
        {"UTF-16 text", Utf16(kCsv), {}, SurveyFormat::Text, "the file is UTF-16 text"},
        {"text told to be XML", kCsv, SurveyFormat::Witsml, SurveyFormat::Witsml,
         "not readable XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
#if !ZAL_HAVE_PUGIXML
        if (c.format == SurveyFormat::Witsml) {
            continue;  // this build reads no XML
        }
#endif
        const SurveyFileResult result = ReadSurveyText(c.text, c.told);
        EXPECT_EQ(result.format, c.format);
        if (c.error == nullptr) {
            ASSERT_TRUE(result.IsOk()) << result.error;
            ASSERT_EQ(result.stations.size(), 2u);
            EXPECT_DOUBLE_EQ(result.stations[1].azi, 45);
        } else {
            EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
            EXPECT_TRUE(result.stations.empty());
        }
    }
    EXPECT_EQ(ReadSurveyText(kCsv).columns.header.size(), 3u);
}

#ifndef _WIN32
// Only a regular file is read; anything else is named for what it is. (Windows has no pipes
// in its file system to show it with.)
TEST(SurveyFile, ReadsRegularFilesOnly) {
    zaltest::TempFolder folder("survey-file");
    const std::filesystem::path fifo = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    zaltest::WriteBytes(folder / "ok.csv", kCsv);
    const struct {
        std::filesystem::path path;
        const char* error;
    } cases[] = {
        {fifo, "pipe.csv\" is not a regular file"},
        {folder.Path(), "is a folder, not a file"},
        {folder / "none.csv", "none.csv\" cannot be read: No such file or directory"},
    };
    for (const auto& c : cases) {
        const SurveyFileResult result = ReadSurveyFile(c.path);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    EXPECT_TRUE(ReadSurveyFile(folder / "ok.csv").IsOk());
}
#endif

}  // namespace
