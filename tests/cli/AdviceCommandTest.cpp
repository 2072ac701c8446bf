// zal advise and zal envelope through the real executable on the example jobs.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/JobFixture.h"
#include "cli/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using zaltest::RunResult;
using zaltest::TempFolder;

const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const fs::path kExamples = ZAL_EXAMPLES_DIR;

// Puts the install folder right behind the command's name, so {"advise", job} runs as advise
// --install, the folder, job. The arguments must therefore begin with the command and cannot be
// empty.
RunResult RunZal(const TempFolder& folder, std::vector<std::string> args) {
    args.insert(args.begin() + 1, {"--install", kInstall.string()});
    return zaltest::RunProgram(args, folder.Path(), folder / "none.ini");
}

// Ordered JSON keeps the keys as they were printed, so comparing with this list also fixes their
// order, not just their presence.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

TEST(AdviseCommand, JsonHoldsTheCandidatesFindingsAndRange) {
    TempFolder folder("advise");
    const RunResult run =
        RunZal(folder, {"advise", (kExamples / "vertical-compression.da").string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"placementFound", "candidates",
                                                    "stringFindings", "blow", "recommendedRange"}));
    // Compared as text, which pins the names, their order and the whole numbers in one go.
    EXPECT_EQ(json["recommendedRange"].dump(),
              R"({"firstJointsBelow":3,"lastJointsBelow":7,"sectionIndex":2})");
    const Json& first = json["candidates"][0];
    EXPECT_EQ(Keys(first),
              (std::vector<std::string>{"jointsBelow", "sectionIndex", "jarBottomFeet",
                                        "jarTopFeet", "axialForceAtJarTop", "findings"}));
    EXPECT_EQ(first["jointsBelow"], 1);
    // One 30 ft joint lies between the 7.5417 ft at the bottom and the jar, and the jar itself is
    // 31 ft long. Its bottom is thus at 37.5417 ft and its top at 68.5417 ft.
    EXPECT_NEAR(first["jarBottomFeet"].get<double>(), 7.5417 + 30, 1e-3);
    EXPECT_NEAR(first["jarTopFeet"].get<double>(), 7.5417 + 61, 1e-3);
    const Json& finding = first["findings"][0];
    EXPECT_EQ(Keys(finding),
              (std::vector<std::string>{"rule", "severity", "value", "limit", "text"}));
    EXPECT_EQ(finding["rule"], "bit-distance");
    EXPECT_EQ(finding["severity"], "warning");
    // The jar's bottom at about 37.5 ft is nearer to the bit than 90 ft, hence the warning.
    EXPECT_EQ(finding["limit"], 90.0);
}

TEST(AdviseCommand, TextAndJsonHoldTheBlowOfEveryCandidate) {
    TempFolder folder("advise");
    const std::string job = (kExamples / "vertical-compression.da").string();
    const RunResult run = RunZal(folder, {"advise", job, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    const Json& blow = json["blow"];
    EXPECT_EQ(Keys(blow),
              (std::vector<std::string>{"frictionFromSurvey", "up", "down", "candidates"}));
    EXPECT_EQ(Keys(blow["up"]), (std::vector<std::string>{"tripLoad", "stroke", "skipped",
                                                          "byPeakForce", "byImpulse"}));
    // Both lists hold the same candidates in the same order, which is what allows one index to be
    // used in either below.
    ASSERT_EQ(blow["candidates"].size(), json["candidates"].size());
    for (const char* way : {"up", "down"}) {
        // Counted among the check's candidates, within the recommended range (3 to 7 of 1 to 10).
        const int best = blow[way]["byImpulse"].get<int>();
        // The index must point to the same placement in both lists; if one of them left out a
        // candidate, the joints would differ here.
        EXPECT_EQ(json["candidates"][best]["jointsBelow"], blow["candidates"][best]["jointsBelow"]);
        EXPECT_GE(blow["candidates"][best]["jointsBelow"].get<int>(), 3) << way;
        EXPECT_LE(blow["candidates"][best]["jointsBelow"].get<int>(), 7) << way;
        EXPECT_TRUE(blow["candidates"][best][way]["blow"].get<bool>());
    }
    const Json& finding = blow["candidates"][0]["findings"][1];
    EXPECT_EQ(finding["rule"], "blow-down");
    EXPECT_EQ(finding["severity"], "info");

    const RunResult text = RunZal(folder, {"advise", job});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::size_t recommended = text.out.find("Recommended: 3 to 7 Drill Collars");
    const std::size_t section = text.out.find("Blow at the stuck point (the bit)");
    // Checked before the order of the two texts, since a missing section would give the largest
    // possible position and let the comparison pass.
    ASSERT_NE(section, std::string::npos) << text.out;
    // A missing recommendation fails here as well, because its position would then be the largest
    // value there is.
    EXPECT_LT(recommended, section);
    EXPECT_NE(text.out.find("    info blow-up: Up: strikes "), std::string::npos);
    EXPECT_NE(text.out.find("Largest impulse in the recommended range: up "), std::string::npos);

    const RunResult none =
        RunZal(folder, {"advise", (kExamples / "no-placement.da").string(), "--json"});
    // Without a placement there is no jar to strike a blow, and the key stays in the output with
    // null as its value.
    EXPECT_TRUE(Json::parse(none.out)["blow"].is_null());
}

// The status is 0 with a recommended range, 1 when the job was worked out but gives none, and 2
// when the command could not be carried out, so a script can tell a poor string from a bad call.
TEST(AdviseCommand, ExitStatusSaysWhetherARangeIsRecommended) {
    TempFolder folder("advise");
    const std::string job = (kExamples / "vertical-compression.da").string();
    // Stricter than any candidate can be: no range.
    RunResult run = RunZal(folder, {"advise", job, "--check", "bit-distance=400"});
    // Even ten 30 ft joints put the jar only about 307.5 ft above the bit, short of the 400 ft
    // asked for.
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("Recommended: No recommended range"), std::string::npos) << run.out;
    run = RunZal(folder, {"advise", (kExamples / "no-placement.da").string()});
    EXPECT_EQ(run.status, 1) << run.err;
    run = RunZal(folder, {"advise", job, "--check", "bit-distance=far"});
    // A setting that is not a number is a bad call, not a check that no candidate passes, so the
    // status is 2 and not 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("zal advise: the setting bit-distance takes a distance"),
              std::string::npos)
        << run.err;
    run = RunZal(folder, {"advise", (folder / "missing.da").string()});
    EXPECT_EQ(run.status, 2);
    // A failed run leaves standard output empty, so a reader of the JSON is never given half a
    // result.
    EXPECT_EQ(run.out, "");
}

TEST(EnvelopeCommand, JsonHoldsTheAxesAndACellPerPoint) {
    TempFolder folder("envelope");
    const fs::path csv = folder / "grid.csv";
    // One run gives both the JSON and the table, so the two are checked on the same grid.
    const RunResult run =
        RunZal(folder, {"envelope", (kExamples / "vertical-compression.da").string(), "--wob",
                        "20000:40000:10000", "--mud", "10:11:1", "--json", "--csv", csv.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"wob", "mud", "cells"}));
    // Start, end and step, with both ends included: 20000 to 40000 by 10000 gives three points.
    EXPECT_EQ(json["wob"], Json::parse("[20000.0, 30000.0, 40000.0]"));
    EXPECT_EQ(json["mud"], Json::parse("[10.0, 11.0]"));
    // The outer list follows the mud weights and the inner one the weights on bit, so there are
    // two rows of three cells.
    ASSERT_EQ(json["cells"].size(), 2u);
    ASSERT_EQ(json["cells"][0].size(), 3u);
    // The job's own point: 30000 lb at 10 lb/gal, as `zal analyse` finds it.
    EXPECT_EQ(json["cells"][0][1].dump(),
              R"({"placementFound":true,"tensionPlacement":false,"sectionIndex":2,)"
              R"("bottomJointsBelow":1,"topJointsBelow":10})");
    const std::string table = zaltest::ReadBytes(csv);
    // The line breaks on both sides make this a match of one whole row, and show that the table's
    // lines end in CR and LF.
    EXPECT_NE(table.find("\r\n30000,10,compression,2,1,10,yes\r\n"), std::string::npos) << table;
}

TEST(EnvelopeCommand, RefusesBadGrids) {
    TempFolder folder("envelope");
    const std::string job = (kExamples / "vertical-compression.da").string();
    // The first grid has 501 x 500 = 250500 points, just over the limit. The mud weights from 10
    // to 30 begin well and fail only at their end, so checking the first point alone would not do.
    const struct {
        std::vector<std::string> grid;
        // Only a part of the message is looked for, so the words around it may change without
        // breaking the test.
        const char* message;
    } cases[] = {
        {{"--wob", "0:500:1", "--mud", "0:499:1"}, "more than 250000 cells"},
        {{"--wob", "0:1000:0", "--mud", "10:11:1"}, "the step of \"0:1000:0\" is 0"},
        {{"--wob", "0:1000:100"}, "--wob and --mud are both needed"},
        {{"--wob", "0:1000:100", "--mud", "12:10:1"}, "ends below its start"},
        {{"--wob", "-1000:1000:100", "--mud", "10:10:1"},
         "the grid's weight on bit is -1000 lb; it must be from 0 to 5000000 lb"},
        {{"--wob", "1e15:1e15:1", "--mud", "10:10:1"}, "the grid's weight on bit is 1e+15 lb"},
        {{"--wob", "0:1000:100", "--mud", "-5:30:1"}, "the grid's mud weight is -5 lb/gal"},
        {{"--wob", "0:1000:100", "--mud", "10:30:1"}, "the grid's mud weight is 30 lb/gal"},
        // A fixed position outside the string, once printed as a row at no weight on bit.
        {{"--wob", "0:1000:100", "--mud", "10:11:1", "--position", "99:0"},
         "--position 99:0: the string has "},
        {{"--wob", "0:1000:100", "--mud", "10:11:1", "--position", "0:100000"},
         "--position 0:100000: section 0 has "},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"envelope", job};
        args.insert(args.end(), c.grid.begin(), c.grid.end());
        const RunResult run = RunZal(folder, args);
        EXPECT_EQ(run.status, 2) << c.message;
        // Refused before anything is printed, even when only one point of the grid is bad.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(EnvelopeCommand, RefusesAnOutputThatIsTheJobOrTheOtherOutput) {
    TempFolder folder("envelope");
    const std::filesystem::path job = folder.Path() / "job.da";
    // A copy, so that a failing test overwrites a file in the temporary folder and not the example
    // that other tests read.
    std::filesystem::copy_file(kExamples / "vertical-compression.da", job);
    const std::string before = zaltest::ReadBytes(job);
    const std::string same = (folder.Path() / "same.out").string();
    // The first two would write over the job being read; in the third, the table and the picture
    // would write over each other.
    const std::vector<std::vector<std::string>> outputs = {
        {"--csv", job.string()},
        {"--png", job.string()},
        {"--csv", same, "--png", same},
    };
    for (const auto& output : outputs) {
        std::vector<std::string> args = {"envelope",          job.string(), "--wob",
                                         "20000:30000:10000", "--mud",      "10:10:1"};
        args.insert(args.end(), output.begin(), output.end());
        const RunResult run = RunZal(folder, args);
        EXPECT_EQ(run.status, 2) << output[0];
        EXPECT_EQ(run.out, "");
        // One line break means one message: the command stops at the first conflict and adds no
        // help text.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    EXPECT_EQ(zaltest::ReadBytes(job), before);
    // Neither output was begun, so the refusal comes before any file is opened for writing.
    EXPECT_FALSE(std::filesystem::exists(same));
}

}  // namespace
