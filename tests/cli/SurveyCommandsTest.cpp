// zal survey and zal tnd through the real executable, on the example jobs, the test surveys
// and the shipped installation folder. The settings file is always a temporary one.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/ProgramRun.h"
#include "wellpath/io/SurveyFile.h"
#include "wellpath/io/WellFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The roots of these paths are macros supplied at compile time. The tests read from these folders
// and write their own files to the temporary folder.
const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const fs::path kSurveys = fs::path(ZAL_TEST_DATA_DIR) / "surveys";
const fs::path kHorizontalJob = fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da";

// Shared by the tests below: each runs the program as a separate process and judges it by exit
// status, standard output and standard error. GoogleTest builds a new fixture for each test, so
// files written by one test are not there for the next.
class SurveyCommands : public ::testing::Test {
  protected:
    zaltest::TempFolder folder_{"survey-commands"};

    // The settings path names a file that no test here creates, so units and other preferences
    // come from the arguments or the program's defaults, not from the machine the tests run on.
    zaltest::RunResult Run(const std::vector<std::string>& args) {
        return zaltest::RunProgram(args, folder_.Path(), folder_ / "no-settings.ini");
    }
    // Puts the command, the install folder and the horizontal job first and the caller's options
    // after them. The caller has to include --survey or --well, because tnd refuses a job without
    // a survey.
    zaltest::RunResult Tnd(std::vector<std::string> options) {
        std::vector<std::string> args{"tnd", "--install", kInstall.string(),
                                      kHorizontalJob.string()};
        args.insert(args.end(), options.begin(), options.end());
        return Run(args);
    }
};

// Feeds one well path in two formats and two units and expects the same feet from both, checked
// against the circular arc worked out by hand rather than against stored output.
TEST_F(SurveyCommands, SurveyPrintsStationsInFeetWhateverTheFilesUnits) {
    // The same build in feet (text) and in metres (WITSML).
    zaltest::WriteBytes(folder_ / "feet.txt",
                        "MD (ft)  Inc (deg)  Azi (deg)\n0 0 0\n"
                        "1000 0 0\n2000 30 90\n");
    // The foot is exactly 0.3048 m. std::to_string keeps six decimals, which is enough here: 1000
    // ft becomes 304.800000 and 2000 ft becomes 609.600000, so the file carries no rounding that
    // could reach the 1e-6 tolerance on depth.
    const double m = 0.3048;
    zaltest::WriteBytes(
        folder_ / "metres.xml",
        "<trajectorys version=\"1.4.1.1\"><trajectory uid=\"t\">"
        "<trajectoryStation><md uom=\"m\">0</md><incl uom=\"dega\">0</incl>"
        "<azi uom=\"dega\">0</azi></trajectoryStation><trajectoryStation><md uom=\"m\">" +
            std::to_string(1000 * m) +
            "</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi></trajectoryStation>"
            "<trajectoryStation><md uom=\"m\">" +
            std::to_string(2000 * m) +
            "</md><incl uom=\"dega\">30</incl><azi uom=\"dega\">90</azi></trajectoryStation>"
            "</trajectory></trajectorys>");
#if ZAL_HAVE_PUGIXML
    // WITSML is XML, so the metric file takes part only in a build that has the XML parser; the
    // text file is checked in either build.
    const std::vector<std::string> names{"feet.txt", "metres.xml"};
#else
    const std::vector<std::string> names{"feet.txt"};
#endif
    for (const std::string& name : names) {
        const zaltest::RunResult run = Run({"survey", (folder_ / name).string(), "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const Json json = Json::parse(run.out);
        ASSERT_EQ(json.size(), 1u);
        // The third station is the end of the build, the one place where inclination, azimuth and
        // all three coordinates have been put to use.
        const Json& last = json["stations"].at(2);
        std::vector<std::string> keys;
        for (const auto& item : last.items()) {
            keys.push_back(item.key());
        }
        // nlohmann::json keeps object keys in alphabetical order by default, so the expected list
        // is alphabetical whatever order the program adds them in. Comparing the whole list also
        // catches an added or renamed key.
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"azi", "dls", "east", "inc", "md", "north", "tvd"}));
        // An arc of 30 degrees over 1000 ft: R = 1000 / (pi/6).
        const double R = 1000 / (3.14159265358979 / 6);
        EXPECT_NEAR(last["md"].get<double>(), 2000, 1e-6) << name;
        EXPECT_NEAR(last["east"].get<double>(), R * (1 - std::cos(3.14159265358979 / 6)), 1e-3);
        EXPECT_NEAR(last["tvd"].get<double>(), 1000 + R * 0.5, 1e-3);
        EXPECT_NEAR(last["north"].get<double>(), 0, 1e-9);
        EXPECT_NEAR(last["dls"].get<double>(), 3, 1e-9);
    }
    const zaltest::RunResult table = Run({"survey", (folder_ / "feet.txt").string()});
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("DLS deg/100ft"), std::string::npos);
}

// Compares the complete table, so column widths, headings and decimals are fixed along with the
// numbers. A change to the layout has to be carried into this text.
TEST_F(SurveyCommands, SurveyTableInMetricUnits) {
    zaltest::WriteBytes(folder_ / "feet.txt",
                        "MD (ft)  Inc (deg)  Azi (deg)\n0 0 0\n"
                        "1000 0 0\n2000 30 90\n");
    // By hand: 1000 ft = 304.80 m. The arc of 30 degrees over 1000 ft has R = 1909.86 ft:
    // TVD 1000 + R / 2 = 1954.93 ft = 595.86 m, east R (1 - cos 30) = 255.87 ft = 77.99 m;
    // 3 deg/100 ft = 3 x 30 / 30.48 = 2.953 deg/30 m.
    const zaltest::RunResult run =
        Run({"survey", (folder_ / "feet.txt").string(), "--units", "metric"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "       MD m   Inc deg   Azi deg      TVD m    North m     East m   DLS deg/30m\n"
              "       0.00     0.000     0.000       0.00       0.00       0.00          0.000\n"
              "     304.80     0.000     0.000     304.80       0.00       0.00          0.000\n"
              "     609.60    30.000    90.000     595.86       0.00      77.99          2.953\n");
    // Naming imperial prints exactly what leaving --units out prints, which fixes feet as the
    // default when no settings file says otherwise.
    EXPECT_EQ(Run({"survey", (folder_ / "feet.txt").string(), "--units", "imperial"}).out,
              Run({"survey", (folder_ / "feet.txt").string()}).out);
    const zaltest::RunResult bad =
        Run({"survey", (folder_ / "feet.txt").string(), "--units", "si"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--units takes imperial or metric, not \"si\""), std::string::npos)
        << bad.err;
}

// Checks the shape of the JSON and the order the physics demands between operations, not exact
// loads, then shows that a well file and the equivalent options lead to the same text.
TEST_F(SurveyCommands, TndPrintsTheFiveOperationsAndTheFiringChecks) {
    const zaltest::RunResult run = Tnd({"--survey", (kSurveys / "horizontal-dogleg.csv").string(),
                                        "--json", "--csv", (folder_ / "profiles.csv").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = Json::parse(run.out);
    ASSERT_EQ(json.size(), 5u);
    // The torque note is expected last, so a note appended after it in the program would fail
    // here.
    EXPECT_EQ(json["notes"].back(), "no torque on bit given");
    EXPECT_GT(json["firingPositions"].get<int>(), 1);
    for (const char* key : {"pickUp", "slackOff", "rotating", "drilling", "sliding"}) {
        const Json& operation = json["operations"].at(key);
        // The size together with the member names below makes the set exact: five members, these
        // five. The profile points are held to their eight the same way.
        ASSERT_EQ(operation.size(), 5u) << key;
        for (const char* member :
             {"hookload", "lockedUp", "surfaceTorque", "neutralPoints", "profile"}) {
            EXPECT_TRUE(operation.contains(member)) << key << " " << member;
        }
        const Json& first = operation["profile"].at(0);
        EXPECT_EQ(first.size(), 8u);
        for (const char* member :
             {"md", "tvd", "inc", "azi", "axialForce", "torque", "sideForce", "buckling"}) {
            EXPECT_TRUE(first.contains(member)) << member;
        }
    }
    const Json& operations = json["operations"];
    // Friction opposes the motion of the string: it adds to the hookload when pulling up and takes
    // from it when lowering. Rotating has neither effect along the axis, so its hookload must lie
    // between the two.
    EXPECT_GT(operations["pickUp"]["hookload"].get<double>(),
              operations["rotating"]["hookload"].get<double>());
    EXPECT_GT(operations["rotating"]["hookload"].get<double>(),
              operations["slackOff"]["hookload"].get<double>());
    EXPECT_GT(operations["drilling"]["surfaceTorque"].get<double>(), 0);
    // Sliding carries the weight on bit against friction: its neutral point is higher.
    EXPECT_GT(operations["sliding"]["neutralPoints"].at(0).get<double>(),
              operations["drilling"]["neutralPoints"].at(0).get<double>() + 500);
    // Either answer is accepted for firing up; only the type is fixed. Firing down is held to a
    // definite no.
    EXPECT_TRUE(json["fireUp"]["fires"].is_boolean());
    // Along this lateral the jar cannot be fired down: no slack-off hookload fires it, so there
    // is none (the model's figure past the helix's lock-up is a bound of millions of lb).
    EXPECT_FALSE(json["fireDown"]["fires"].get<bool>());
    EXPECT_TRUE(json["fireDown"]["hookload"].is_null()) << json["fireDown"];
    // The set-down needed at the jar is still reported although no hookload at surface can deliver
    // it, so a reader of this JSON must treat the two values separately.
    EXPECT_GT(json["fireDown"]["setDownAtJar"].get<double>(), 0);
    const std::string csv = zaltest::ReadBytes(folder_ / "profiles.csv");
    // A search backwards limited to position 0 is a prefix test: the header must be the very start
    // of the file. The next check looks for a row that begins with the operation's name.
    EXPECT_EQ(csv.rfind("operation,md_ft,", 0), 0u);
    EXPECT_NE(csv.find("\nsliding,"), std::string::npos);

    // The same setup through a well file prints the same.
    const std::vector<std::string> options{"--shoe", "2000", "--ff-open", "0.35"};
    std::vector<std::string> withSurvey{"--survey", (kSurveys / "horizontal-dogleg.csv").string()};
    withSurvey.insert(withSurvey.end(), options.begin(), options.end());
    const zaltest::RunResult direct = Tnd(withSurvey);
    ASSERT_EQ(direct.status, 0) << direct.err;
    // Only the stations, the shoe and the open-hole friction are set. The other fields stay at the
    // defaults of WellSetup, so the equality below also requires those defaults to match what tnd
    // assumes when an option is left out.
    WellSetup setup;
    setup.stations = ReadSurveyFile(kSurveys / "horizontal-dogleg.csv").stations;
    setup.shoeDepth = 2000;
    setup.ffOpen = 0.35;
    std::string error;
    ASSERT_TRUE(WriteWellFile(folder_ / "job.well.json", setup, error)) << error;
    const zaltest::RunResult viaFile = Tnd({"--well", (folder_ / "job.well.json").string()});
    ASSERT_EQ(viaFile.status, 0) << viaFile.err;
    EXPECT_EQ(viaFile.out, direct.out);
    EXPECT_NE(direct.out.find("sliding"), std::string::npos);
    // Guards the comparison above: had both routes ignored the shoe and the friction, their texts
    // would still have been equal. Without the two options the text must differ.
    EXPECT_NE(direct.out, Tnd({"--survey", (kSurveys / "horizontal-dogleg.csv").string()}).out);
}

// Runs the same job twice, first as JSON to prove that the hookload really is negative, then as
// text to see how it is worded. Without the first run, a change in the model could leave the
// wording unexercised.
TEST_F(SurveyCommands, AHookloadBelowZeroIsSaidInWords) {
    // The directional job along the horizontal well: it cannot slide, and the hook would have
    // to push the string down by some 267 klb to give the weight on bit.
    const std::vector<std::string> args{"tnd",
                                        "--install",
                                        kInstall.string(),
                                        (fs::path(ZAL_EXAMPLES_DIR) / "directional.da").string(),
                                        "--well",
                                        (kSurveys / "horizontal-dogleg.well.json").string()};
    std::vector<std::string> json = args;
    json.push_back("--json");
    const zaltest::RunResult numbers = Run(json);
    ASSERT_EQ(numbers.status, 0) << numbers.err;
    ASSERT_LT(Json::parse(numbers.out)["operations"]["sliding"]["hookload"].get<double>(), 0);

    const zaltest::RunResult text = Run(args);
    ASSERT_EQ(text.status, 0) << text.err;
    const std::size_t sliding = text.out.find("\nsliding ");
    ASSERT_NE(sliding, std::string::npos) << text.out;
    // The search hit is the newline before the row, hence the + 1 to start and the - 1 in the
    // length. With that newline at 10 and the next at 60, the row starts at 11 and is 60 - 10 - 1
    // = 49 characters long.
    const std::string line =
        text.out.substr(sliding + 1, text.out.find('\n', sliding + 1) - sliding - 1);
    EXPECT_NE(line.find("hookload    below zero  surface torque"), std::string::npos) << line;
    // No minus sign may appear anywhere in the row, so the words replace the negative figure
    // instead of standing beside it.
    EXPECT_EQ(line.find('-'), std::string::npos) << line;
    EXPECT_NE(text.out.find(": it cannot slide"), std::string::npos);
}

TEST_F(SurveyCommands, TndCountsThePumpOpenForceWithThePressureEffect) {
    // The pump-open force helps firing up and resists firing down: with the pressure effect on
    // both hookloads come out lower than with it off. At an open-hole friction of 0.10, where
    // the helix does not lock the drill pipe up along the lateral as it does at 0.20 and above.
    Json firing[2];
    for (int on = 0; on < 2; ++on) {
        const zaltest::RunResult run =
            Tnd({"--survey", (kSurveys / "horizontal-dogleg.csv").string(), "--ff-open", "0.10",
                 "--pressure", on == 1 ? "on" : "off", "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        firing[on] = Json::parse(run.out);
        // Needed before the hookloads are read below: when the jar cannot be fired down the
        // hookload is null, and asking null for a double throws.
        ASSERT_TRUE(firing[on]["fireDown"]["fires"].get<bool>()) << on;
    }
    const double force = firing[1]["fireUp"]["pumpOpenForce"].get<double>();
    EXPECT_GT(force, 0);
    // The same force is reported for both directions, and 0 when the effect is off. Its opposite
    // influence on firing up and down shows in the hookloads, not in its sign.
    EXPECT_EQ(firing[1]["fireDown"]["pumpOpenForce"].get<double>(), force);
    EXPECT_EQ(firing[0]["fireUp"]["pumpOpenForce"].get<double>(), 0);
    // Asking for a drop of more than half the force keeps a small numerical difference from
    // passing as the effect, without demanding that the whole force reach the hook unchanged.
    EXPECT_LT(firing[1]["fireUp"]["hookload"].get<double>(),
              firing[0]["fireUp"]["hookload"].get<double>() - 0.5 * force);
    EXPECT_LT(firing[1]["fireDown"]["hookload"].get<double>(),
              firing[0]["fireDown"]["hookload"].get<double>() - 0.5 * force);
}

TEST_F(SurveyCommands, AdviseTakesTheSurveyOptions) {
    const std::string survey = (kSurveys / "horizontal-dogleg.csv").string();
    const zaltest::RunResult plain =
        Run({"advise", "--install", kInstall.string(), kHorizontalJob.string(), "--json"});
    const zaltest::RunResult surveyed =
        Run({"advise", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", survey,
             "--json"});
    // Status 2 is how the commands refuse their input. Other statuses are let through, because
    // this test is about which findings appear and not about the verdict on the job.
    ASSERT_NE(surveyed.status, 2) << surveyed.err;
    // The firing findings depend on the survey: the same job advised without one must not mention
    // them. This shows that the findings below come from the added option.
    EXPECT_EQ(plain.out.find("fire-up"), std::string::npos);
    EXPECT_NE(surveyed.out.find("\"fire-up\""), std::string::npos);
    EXPECT_NE(surveyed.out.find("\"fire-down\""), std::string::npos);
    // A bit above the string's length: the drill pipe is shortened, and advise says by how much.
    const zaltest::RunResult shorter =
        Run({"advise", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", survey,
             "--bit-depth", "9000"});
    ASSERT_NE(shorter.status, 2) << shorter.err;
    EXPECT_NE(shorter.out.find("top section shortened by "), std::string::npos) << shorter.out;
}

// The survey options are read in the job's units, as the trip's own options are: 2743.2 m is
// 9000 ft (0.3048 m to the ft), 2711.6358966628 N m is 2000 ft lb (1.3558179483314 N m to the
// ft lb). The torque on bit is where drilling's surface torque starts from at the bit.
TEST_F(SurveyCommands, TheSurveyOptionsFollowTheJobsUnits) {
    const std::string survey = (kSurveys / "horizontal-dogleg.csv").string();
    // Returns null when the run fails, after recording the failure. ASSERT macros need a function
    // returning void and so cannot be used in this lambda; the check after the four runs stops the
    // test before a null result is indexed.
    const auto json = [&](const std::vector<std::string>& options) {
        std::vector<std::string> args{"--survey", survey, "--json"};
        args.insert(args.end(), options.begin(), options.end());
        const zaltest::RunResult run = Tnd(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? Json::parse(run.out) : Json();
    };
    const Json feet = json({"--bit-depth", "9000", "--bit-torque", "2000"});
    // Adds a casing diameter and a shoe so that these two options are converted as well: 224.409
    // mm is 8.835 in and 609.6 m is 2000 ft. Its imperial counterpart is therefore feetCased and
    // not feet.
    const Json metres = json({"--units", "metric", "--bit-depth", "2743.2", "--bit-torque",
                              "2711.6358966628", "--casing-id", "224.409", "--shoe", "609.6"});
    const Json feetCased = json(
        {"--bit-depth", "9000", "--bit-torque", "2000", "--casing-id", "8.835", "--shoe", "2000"});
    const Json noTorque = json({"--units", "metric", "--bit-depth", "2743.2"});
    ASSERT_FALSE(feet.is_null() || metres.is_null() || feetCased.is_null() || noTorque.is_null());
    // The string is 9959.04 ft long, so a bit at 9000 ft takes away 959.04 ft, which is 292.3 m.
    // The torque is rounded to a whole number, 2711.6 to 2712. The two escaped bytes are the UTF-8
    // form of the middle dot.
    EXPECT_EQ(metres["notes"], Json::array({"top section shortened by 292.3 m to reach surface",
                                            "torque on bit 2712 N\xC2\xB7m"}));
    EXPECT_EQ(feet["notes"], Json::array({"top section shortened by 959 ft to reach surface",
                                          "torque on bit 2000 ft lb"}));
    const auto drillingTorque = [](const Json& j) {
        return j["operations"]["drilling"]["surfaceTorque"].get<double>();
    };
    // The JSON numbers stay in imperial units whatever --units says, while the notes follow the
    // job. That is why the results are compared here with no conversion.
    EXPECT_NEAR(drillingTorque(metres), drillingTorque(feetCased), 1e-6);
    // These two runs differ in the bit torque and in the units their depth was typed in. A
    // difference of exactly 2000 ft lb shows that the torque is added once at the bit and that
    // both depths were read alike.
    EXPECT_NEAR(drillingTorque(feet) - drillingTorque(noTorque), 2000, 1e-6);
    for (const char* operation : {"pickUp", "slackOff", "sliding"}) {
        EXPECT_NEAR(metres["operations"][operation]["hookload"].get<double>(),
                    feetCased["operations"][operation]["hookload"].get<double>(), 1e-4)
            << operation;
    }
}

// The text of a metric job is in m, daN and N·m throughout, the same numbers as the imperial
// text's converted (0.3048 m to the ft, 0.4451 daN to the lb).
TEST_F(SurveyCommands, TndTextFollowsTheJobsUnits) {
    const std::string survey = (kSurveys / "horizontal-dogleg.csv").string();
    const zaltest::RunResult feet = Tnd({"--survey", survey, "--units", "imperial"});
    const zaltest::RunResult metres = Tnd({"--survey", survey, "--units", "metric"});
    ASSERT_EQ(feet.status, 0) << feet.err;
    ASSERT_EQ(metres.status, 0) << metres.err;
    // The imperial text must contain each of these, which proves that the search strings are
    // spelled as the program prints them. Otherwise their absence from the metric text would mean
    // nothing.
    for (const char* imperialOnly : {" ft", " lb", "ft lb"}) {
        EXPECT_EQ(metres.out.find(imperialOnly), std::string::npos) << imperialOnly;
        EXPECT_NE(feet.out.find(imperialOnly), std::string::npos) << imperialOnly;
    }
    // fire up   (jar top H ft above the bit): hookload F lb, ...
    const std::regex fireUp(R"(fire up   \(jar top ([0-9.]+) (ft|m) above the bit\): hookload )"
                            R"(([0-9]+) (lb|daN), max pull ([0-9]+))");
    std::smatch f;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(feet.out, f, fireUp)) << feet.out;
    ASSERT_TRUE(std::regex_search(metres.out, m, fireUp)) << metres.out;
    EXPECT_EQ(f[2], "ft");
    EXPECT_EQ(m[2], "m");
    EXPECT_NEAR(std::stod(m[1]), std::stod(f[1]) * 0.3048, 0.2);
    EXPECT_EQ(m[4], "daN");
    EXPECT_NEAR(std::stod(m[3]), std::stod(f[3]) * 0.44509982, 1);
    EXPECT_NEAR(std::stod(m[5]), std::stod(f[5]) * 0.44509982, 1);
    // One line per operation, in the same place.
    EXPECT_EQ(std::count(metres.out.begin(), metres.out.end(), '\n'),
              std::count(feet.out.begin(), feet.out.end(), '\n'));
    EXPECT_NE(metres.out.find("\nsliding   hookload "), std::string::npos);
}

// The refusals of the commands with a survey quote depths and diameters in the job's units.
TEST_F(SurveyCommands, RefusalsQuoteTheJobsUnits) {
    const std::string survey = (kSurveys / "horizontal-dogleg.csv").string();
    // The first element of each argument list is the command and the rest are its options. The
    // loop puts the job, the survey and --units between them.
    struct Case {
        std::vector<std::string> imperial;
        std::vector<std::string> metric;
        std::string imperialMessage;
        std::string metricMessage;
    };
    // Each metric input is the imperial one converted where it is a depth: 5000 ft is 1524 m and
    // 12000 ft is 3657.6 m. The limits are converted too, 9959.04 ft to 3035.52 m and 100 in to
    // 2540 mm. The 0 and the -5 are typed alike in both, and must be quoted back in the unit the
    // job uses.
    const std::vector<Case> cases = {
        {{"tnd", "--bit-depth", "5000"},
         {"tnd", "--bit-depth", "1524"},
         "zal tnd: the bit depth (5000 ft) needs more than the whole top section taken away for "
         "the string to reach surface\n",
         "zal tnd: the bit depth (1524 m) needs more than the whole top section taken away for "
         "the string to reach surface\n"},
        {{"advise", "--shoe", "12000"},
         {"advise", "--shoe", "3657.6"},
         "zal advise: shoe depth 12000 ft is not between the surface and the bit (9959.04 ft)\n",
         "zal advise: shoe depth 3657.6 m is not between the surface and the bit (3035.52 m)\n"},
        {{"trip", "--from", "5000", "--to", "4000"},
         {"trip", "--from", "1524", "--to", "1219.2"},
         "zal trip: the trip from 5000 ft to 4000 ft is not inside the well (0 to 9959.04 ft)\n",
         "zal trip: the trip from 1524 m to 1219.2 m is not inside the well (0 to 3035.52 m)\n"},
        {{"blow", "--casing-id", "0"},
         {"blow", "--casing-id", "0"},
         "zal blow: casing inside diameter 0 in must be above 0 and at most 100 in\n",
         "zal blow: casing inside diameter 0 mm must be above 0 and at most 2540 mm\n"},
        {{"tnd", "--bit-torque", "-5"},
         {"tnd", "--bit-torque", "-5"},
         "zal tnd: torque on bit -5 ft lb is outside 0 to 1000000 ft lb\n",
         "zal tnd: torque on bit -5 N m is outside 0 to 1355818 N m\n"},
    };
    for (const Case& c : cases) {
        for (const bool metric : {false, true}) {
            const std::vector<std::string>& given = metric ? c.metric : c.imperial;
            std::vector<std::string> args{
                given[0],   "--install", kInstall.string(), kHorizontalJob.string(),
                "--survey", survey,      "--units",         metric ? "metric" : "imperial"};
            args.insert(args.end(), given.begin() + 1, given.end());
            const zaltest::RunResult run = Run(args);
            EXPECT_EQ(run.status, 2) << run.err;
            // Compares the whole error text, final newline included, so a second line or a stray
            // unit would fail.
            EXPECT_EQ(run.err, metric ? c.metricMessage : c.imperialMessage);
        }
    }
}

// --survey-format reads the file in the format named instead of the one its text suggests.
TEST_F(SurveyCommands, SurveyFormatOptionChoosesTheReader) {
    const std::string csv = (kSurveys / "horizontal-dogleg.csv").string();
    const std::string xml = (kSurveys / "horizontal-dogleg.xml").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;  // in the error, when the status is not 0
    };
    // The format names are witsml and text: a comma-separated file is read as text, and the word
    // csv is itself refused. Choosing a format together with --well is refused as well. The rows
    // that need the XML reader are compiled in only with it, while reading the XML file as text
    // needs no such reader and stays outside the condition.
    const std::vector<Case> cases = {
        {{"survey", csv, "--survey-format", "text"}, 0, ""},
        {{"survey", csv, "--survey-format", "csv"},
         2,
         "--survey-format takes witsml or text, not \"csv\""},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", csv,
          "--survey-format", "text", "--json"},
         0,
         ""},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--well",
          (kSurveys / "horizontal-dogleg.well.json").string(), "--survey-format", "text"},
         2,
         "--survey-format cannot be given with it"},
        // The WITSML file taken for a text list finds no header it knows.
        {{"survey", xml, "--survey-format", "text"}, 2, "horizontal-dogleg.xml"},
#if ZAL_HAVE_PUGIXML
        {{"survey", xml, "--survey-format", "witsml"}, 0, ""},
        {{"survey", csv, "--survey-format", "witsml"}, 2, "horizontal-dogleg.csv"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", csv,
          "--survey-format", "witsml"},
         2,
         "horizontal-dogleg.csv"},
#endif
    };
    for (const Case& c : cases) {
        const zaltest::RunResult run = Run(c.args);
        // The second argument and the last one are printed on failure, which is enough to tell the
        // rows apart.
        EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args.back() << ": " << run.err;
        if (c.status == 0) {
            EXPECT_FALSE(run.out.empty());
            continue;
        }
        // A refusal leaves standard output empty and puts exactly one line on standard error, so a
        // script reading the output does not receive half a result.
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Named or detected, the same stations.
    EXPECT_EQ(Run({"survey", csv, "--survey-format", "text"}).out, Run({"survey", csv}).out);
#if ZAL_HAVE_PUGIXML
    EXPECT_EQ(Run({"survey", xml, "--survey-format", "witsml"}).out, Run({"survey", xml}).out);
#endif
}

TEST_F(SurveyCommands, RefuseBadUsageAndBadSurveysInOneLine) {
    zaltest::WriteBytes(folder_ / "bad.csv", "MD,Inc,Azi\n0,0,0\n100,200,0\n");
    const std::string bad = (folder_ / "bad.csv").string();
    const std::string good = (kSurveys / "horizontal-dogleg.csv").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The rows cover a missing argument, unreadable content, bad option values, options that
    // exclude each other, and outputs that would overwrite inputs. The last two rows aim --csv at
    // the real survey and example job in the source folders, so the refusal has to come before the
    // file is opened for writing. A program that wrote first would damage the inputs of the other
    // tests too.
    const std::vector<Case> cases = {
        {{"survey"}, "one survey file expected"},
        {{"survey", bad}, "line 3: inclination 200 degrees"},
        {{"survey", (folder_ / "none.csv").string()}, "cannot be read"},
        {{"survey", good, "--depth-unit", "yd"}, "--depth-unit takes ft or m"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string()}, "no survey given"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", good,
          "--bit-depth", "deep"},
         "--bit-depth takes a number"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", good,
          "--bit-depth", "5000"},
         "needs more than the whole top section"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--well", good, "--shoe",
          "100"},
         "--shoe cannot be given with it"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--well", good},
         "not readable JSON"},
        // An output that is an input would destroy it.
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", good, "--csv",
          good},
         "--csv"},
        {{"tnd", "--install", kInstall.string(), kHorizontalJob.string(), "--survey", good, "--csv",
          kHorizontalJob.string()},
         "--csv"},
    };
    for (const Case& c : cases) {
        const zaltest::RunResult run = Run(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_TRUE(run.out.empty()) << c.message;
        // The message is searched for as a fragment, which leaves the wording around it and the
        // temporary path free to change. The exact count of newlines still holds the refusal to
        // one line.
        EXPECT_NE(run.err.find(c.message), std::string::npos)
            << c.message << " not in \"" << run.err << "\"";
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
