// zal trip through the real executable on the horizontal example and its well file.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const fs::path kSurvey = fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.csv";
const fs::path kHorizontalJob = fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da";

// Runs trip and tnd with the same job, survey, shoe and casing, so that the results of one can be
// held against the other.
class TripCommand : public ::testing::Test {
  protected:
    zaltest::TempFolder folder_{"trip-command"};

    // The command is a parameter because both commands must receive identical well data. A setting
    // that affects loads belongs in this shared list or in the options of both calls; given to one
    // alone, it would make the comparisons fail for a reason outside the code under test.
    zaltest::RunResult Run(const std::string& command, std::vector<std::string> options) {
        std::vector<std::string> args{
            command,       "--install",      kInstall.string(), kHorizontalJob.string(),
            "--survey",    kSurvey.string(), "--shoe",          "2000",
            "--casing-id", "8.835"};
        args.insert(args.end(), options.begin(), options.end());
        return zaltest::RunProgram(args, folder_.Path(), folder_ / "no-settings.ini");
    }
};

// A depth inside the trip and the deepest, the well's bit depth (the string's length, just
// past the survey's end), each as zal tnd gives it with the bit there and the same settings.
TEST_F(TripCommand, ItsDepthsAreWhatTndGivesWithTheBitThere) {
    // The pipe grade is given to trip and not to the tnd runs below, so the equality also shows
    // that the grade leaves the hookloads and torques alone. It serves the yield limits checked
    // further down.
    const zaltest::RunResult trip = Run("trip", {"--json", "--step", "1000", "--ff", "0.2,0.35",
                                                 "--pipe-grade", "G-105", "--bit-torque", "4000"});
    ASSERT_EQ(trip.status, 0) << trip.err;
    const Json json = Json::parse(trip.out);
    const Json& depths = json["bitDepths"];
    ASSERT_EQ(depths.size(), 6u);
    EXPECT_NEAR(depths.back().get<double>(), 9959.04, 0.01);
    ASSERT_EQ(json["runs"].size(), 2u);
    // There is one run for each friction factor in the --ff list, here 0.2 and 0.35, and each
    // array in a run is indexed like bitDepths.
    for (const Json& run : json["runs"]) {
        for (const std::size_t d : {std::size_t{2}, depths.size() - 1}) {
            // The depth as the JSON wrote it, which reads back to the same number.
            const zaltest::RunResult tnd =
                Run("tnd", {"--json", "--ff-open", run["ffOpen"].dump(), "--bit-depth",
                            depths[d].dump(), "--bit-torque", "4000"});
            ASSERT_EQ(tnd.status, 0) << tnd.err;
            const Json tndJson = Json::parse(tnd.out);
            const Json& operations = tndJson["operations"];
            // Pairs the name of an array in the trip's run with the value from tnd it must equal.
            // Trip keeps flat arrays per quantity, whereas tnd nests the values under each
            // operation.
            const std::pair<const char*, Json> expected[] = {
                {"pickUp", operations["pickUp"]["hookload"]},
                {"slackOff", operations["slackOff"]["hookload"]},
                {"rotating", operations["rotating"]["hookload"]},
                {"torqueRotating", operations["rotating"]["surfaceTorque"]},
                {"torqueDrilling", operations["drilling"]["surfaceTorque"]}};
            for (const auto& [key, value] : expected) {
                // Exact equality of doubles is intended. The friction and the depth travel as text
                // that reads back to the same bits, so both commands start from equal inputs and a
                // difference means that they calculate differently.
                EXPECT_EQ(run[key][d].get<double>(), value.get<double>())
                    << key << " at " << depths[d];
            }
        }
        EXPECT_EQ(run["overpullMargin"].size(), depths.size());
    }
    const Json& limits = json["limits"];
    ASSERT_EQ(limits["sections"].size(), 2u);  // the two drill pipe sections
    // The expected value is 0.9 x 436,150 = 392,535, and the tolerance of 3 allows for rounding in
    // the figure 436,150.
    EXPECT_NEAR(limits["sections"][0]["designYield"].get<double>(), 0.9 * 436'150, 3);
    EXPECT_EQ(limits["sections"][0]["wallFrom"], "API table");
    // The fire-up at the worst position of the range with the well's factors, as tnd finds it.
    const zaltest::RunResult tnd = Run("tnd", {"--json"});
    ASSERT_EQ(tnd.status, 0) << tnd.err;
    const double tndFireUp = Json::parse(tnd.out)["fireUp"]["hookload"].get<double>();
    EXPECT_NEAR(limits["fireUp"]["hookload"].get<double>(), tndFireUp, 1e-6 * tndFireUp);
    EXPECT_TRUE(limits["fireUp"]["fires"].is_boolean());
    // Without --measured there is nothing to fit, and the member is present as null.
    EXPECT_TRUE(json["calibration"].is_null());
}

// The horizontal example with the shoe of its well file.
// Measurements written from the trip's own hookloads at 0.3 imply 0.3 and fit 0.3.
TEST_F(TripCommand, MeasuredWeightsFromTheModelGiveItsFactorBack) {
    // A round trip in two runs: the first produces loads at a known friction, which are written
    // out as if measured on the rig, and the second must recover that friction from them. The
    // second repeats the options of the first and adds the file, because a different depth range
    // or block weight would describe another job.
    const zaltest::RunResult trip = Run("trip", {"--json", "--from", "6000", "--step", "500",
                                                 "--ff", "0.3", "--block-weight", "30000"});
    ASSERT_EQ(trip.status, 0) << trip.err;
    const Json json = Json::parse(trip.out);
    const Json& run = json["runs"][0];
    std::string csv = "Bit Depth (ft),PU (klb),SO (klb),Torque (ft-lb)\n";
    const std::vector<double> depths = json["bitDepths"].get<std::vector<double>>();
    for (std::size_t d = 0; d < depths.size(); ++d) {
        char line[160];
        // The loads are divided by 1000 because the header declares klb. Nine decimals of a klb
        // are a millionth of a lb, so the text adds no error that matters against the tolerance of
        // 1e-3 on the factor.
        std::snprintf(line, sizeof line, "%.6f,%.9f,%.9f,%.6f\n", depths[d],
                      run["pickUp"][d].get<double>() / 1000,
                      run["slackOff"][d].get<double>() / 1000,
                      run["torqueRotating"][d].get<double>());
        csv += line;
    }
    zaltest::WriteBytes(folder_ / "rig.csv", csv);
    const zaltest::RunResult measured =
        Run("trip", {"--json", "--from", "6000", "--step", "500", "--ff", "0.3", "--block-weight",
                     "30000", "--measured", (folder_ / "rig.csv").string()});
    ASSERT_EQ(measured.status, 0) << measured.err;
    const Json result = Json::parse(measured.out);
    // Each row of the file must come back as a point; a row silently dropped would otherwise go
    // unnoticed, since the loop below checks just the points it finds.
    ASSERT_EQ(result["measured"].size(), depths.size());
    for (const Json& point : result["measured"]) {
        EXPECT_EQ(point["impliedFf"]["hole"], "open");  // the shoe is at 2,000 ft
        EXPECT_NEAR(point["impliedFf"]["pickUp"].get<double>(), 0.3, 1e-3) << point["md"];
        EXPECT_NEAR(point["impliedFf"]["torque"].get<double>(), 0.3, 1e-3) << point["md"];
    }
    const Json& fit = result["calibration"];
    EXPECT_NEAR(fit["ffOpenPickUp"].get<double>(), 0.3, 1e-3);
    EXPECT_NEAR(fit["ffOpenSlackOff"].get<double>(), 0.3, 1e-3);
    // The shallowest measured depth is 6000 ft, well below the shoe, yet the casing's factor is
    // not fitted: it is null rather than a number invented from open-hole points.
    EXPECT_TRUE(fit["ffCasedPickUp"].is_null());
    EXPECT_LT(fit["rmsPickUp"].get<double>(), 20);
}

TEST_F(TripCommand, RefusesInOneLine) {
    // The last value ends in the letter O and not a zero, a typing slip that a lenient number
    // parser would read as 12. The whole cell has to be a number.
    zaltest::WriteBytes(folder_ / "bad.csv", "MD,PU (klb)\n4000,120\n5000,12O\n");
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    // The message quotes the column heading in lower case although the file has capitals. The last
    // row names the survey itself as the output, so it must be refused before anything is written.
    const Case cases[] = {
        {{"--measured", (folder_ / "bad.csv").string()},
         "bad.csv\": line 3: \"12O\" in column \"pu (klb)\" is not a number"},
        {{"--measured", (folder_ / "missing.csv").string()}, "missing.csv\" cannot be opened"},
        {{"--ff", "0.1,,0.3"}, "--ff \"0.1,,0.3\" is not a comma-separated list of numbers"},
        {{"--pipe-grade", "P-110"}, "--pipe-grade \"P-110\" is not GRADE"},
        {{"--step", "-5"}, "the step -5 ft is not positive"},
        {{"--to", "20000"}, "to 20000 ft is not inside the well (0 to 9959.04 ft)"},
        {{"--csv", kSurvey.string()}, "--csv"},
    };
    for (const Case& c : cases) {
        const zaltest::RunResult run = Run("trip", c.options);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.out.empty()) << c.message;
        EXPECT_EQ(run.err.rfind("zal trip: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The first newline must also be the last character, which means exactly one line and
        // properly ended. Empty text would pass this comparison, as both sides would be npos, so
        // the two checks before it are what demand that something was said.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
