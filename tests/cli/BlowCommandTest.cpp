// zal blow through the real executable on the examples.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/Units.h"
#include "cli/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The paths hang off folders given as macros when the tests are compiled, so the tests find their
// input whatever the working directory is.
const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const fs::path kVertical = fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da";
const fs::path kHorizontal = fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da";
const fs::path kSurvey = fs::path(ZAL_TEST_DATA_DIR) / "surveys" / "horizontal-dogleg.csv";

// GoogleTest builds a new fixture object for each test, so a job or study file written into the
// folder by one test is not seen by the next.
class BlowCommand : public ::testing::Test {
  protected:
    zaltest::TempFolder folder_{"blow-command"};

    // The options follow the job path on the command line, so a test lists only what differs from
    // a plain run. No test here writes no-settings.ini, which keeps a developer's own settings out
    // of the figures.
    zaltest::RunResult Run(std::vector<std::string> options, const fs::path& job = kVertical) {
        std::vector<std::string> args{"blow", "--install", kInstall.string(), job.string()};
        args.insert(args.end(), options.begin(), options.end());
        return zaltest::RunProgram(args, folder_.Path(), folder_ / "no-settings.ini");
    }
};

TEST_F(BlowCommand, EveryCandidateWithTheJobsLoadsAndTheCataloguesStroke) {
    const zaltest::RunResult blow = Run({"--json"});
    ASSERT_EQ(blow.status, 0) << blow.err;
    const Json json = Json::parse(blow.out);
    // The trip load expected below is not written down here: it is read from a second run, zal
    // analyse on the same job and install folder. Changing the example job therefore doesn't break
    // the comparison, as long as both commands work out the same lock-up load.
    const zaltest::RunResult analyse = zaltest::RunProgram(
        {"analyse", "--install", kInstall.string(), kVertical.string(), "--json"}, folder_.Path(),
        folder_ / "no-settings.ini");
    ASSERT_EQ(analyse.status, 0) << analyse.err;
    EXPECT_EQ(json["tripLoad"], Json::parse(analyse.out)["lockUpLoad"]);
    EXPECT_EQ(json["direction"], "up");
    EXPECT_GT(json["stroke"].get<double>(), 0);
    EXPECT_EQ(json["frictionFromSurvey"], false);
    const Json& candidates = json["candidates"];
    // Stops the test on an empty list, where the loop below would pass without checking anything.
    ASSERT_GT(candidates.size(), 1u);
    double largest = 0;
    for (const Json& c : candidates) {
        // The checks after this one are about the figures of a blow, so the test stops at the
        // first candidate without one and prints it.
        ASSERT_TRUE(c["blow"].get<bool>()) << c.dump();
        EXPECT_GT(c["jarTopFeet"].get<double>(), c["jarBottomFeet"].get<double>());
        EXPECT_GT(c["impactVelocity"].get<double>(), 0);
        EXPECT_GT(c["peakForceAtStuckPoint"].get<double>(), json["tripLoad"].get<double>());
        EXPECT_GT(c["pulseEnd"].get<double>(), c["pulseStart"].get<double>());
        // Together with the line above this fixes the order of times: impact, then the start of
        // the pulse, then its end. The comparisons are strict, so a pulse of no length fails.
        EXPECT_GT(c["pulseStart"].get<double>(), c["impactTime"].get<double>());
        largest = std::max(largest, c["impulse"].get<double>());
    }
    // The value is an index into candidates, not an impulse. It can also be null, when no
    // candidate gives a blow, and reading null as a number throws, so the type is checked before
    // the index is used.
    ASSERT_TRUE(json["byImpulse"].is_number_integer());
    EXPECT_LE(candidates[json["byImpulse"].get<std::size_t>()]["impulse"].get<double>(), largest);

    // Without --json the same run prints the table. Its note on the missing survey is the text
    // form of frictionFromSurvey being false above.
    const zaltest::RunResult text = Run({});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("compare positions with each other"), std::string::npos);
    EXPECT_NE(text.out.find("no survey, so no friction"), std::string::npos);
}

TEST_F(BlowCommand, OnePositionsHistoriesReachTheStrokeAtImpact) {
    // The position is written as section index, colon, joints below the jar: 2:4 must come back as
    // sectionIndex 2 and jointsBelow 4. The stroke is in inches and returns unchanged in the JSON.
    const zaltest::RunResult blow =
        Run({"--json", "--position", "2:4", "--history", "--direction", "down", "--stroke", "6"});
    ASSERT_EQ(blow.status, 0) << blow.err;
    const Json json = Json::parse(blow.out);
    // Naming a position narrows the list to that one candidate, so index 0 below is the position
    // asked for.
    ASSERT_EQ(json["candidates"].size(), 1u);
    const Json& c = json["candidates"][0];
    EXPECT_EQ(c["sectionIndex"], 2);
    EXPECT_EQ(c["jointsBelow"], 4);
    EXPECT_EQ(json["stroke"], 6.0);
    const Json& h = json["history"];
    const std::vector<double> t = h["t"].get<std::vector<double>>();
    const std::vector<double> travel = h["travel"].get<std::vector<double>>();
    // A history of only a few samples could pass the loop below by having almost nothing to
    // compare.
    ASSERT_GT(t.size(), 100u);
    // The series are parallel arrays: entry i of each belongs to the time t[i], so their lengths
    // must agree.
    for (const char* key : {"forceAtJar", "forceAtStuckPoint", "velocityAbove", "velocityBelow"}) {
        EXPECT_EQ(h[key].size(), t.size()) << key;
    }
    const double impact = c["impactTime"].get<double>();
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Travel stays under the stroke until the impact and is held at the stroke just after it.
        // A band of 0.001 on either side of the impact is left out, because a sample there may
        // fall on either side. With an impact at 0.050, samples before 0.049 must be below 6,
        // those between 0.051 and 0.055 must equal 6, and later ones are not checked.
        if (t[i] < impact - 1e-3) {
            EXPECT_LT(travel[i], 6.0);
        } else if (t[i] > impact + 1e-3 && t[i] < impact + 5e-3) {
            EXPECT_DOUBLE_EQ(travel[i], 6.0);
        }
    }
}

// The table follows --units, in the daN the check writes; the JSON keeps lb, ft and in.
TEST_F(BlowCommand, TheTableIsInTheUnitsAskedFor) {
    // The JSON run is the reference for both unit systems. It is made once, without --units, and
    // its figures are scaled by the factors below before they are compared with the table.
    const Json json = Json::parse(Run({"--json", "--position", "2:4"}).out);
    const Json& c = json["candidates"][0];
    ASSERT_TRUE(c["blow"].get<bool>()) << json.dump();
    // Each case holds the factors that turn the JSON's feet and pounds into the table's units, and
    // the words that must name those units. The imperial factors are 1, so that case checks the
    // printing alone.
    const struct {
        const char* units;
        double length;  // per foot
        double force;   // per pound
        const char* header;
        const char* trip;
    } cases[] = {
        {"imperial", 1.0, 1.0, "vel ft/s  peak at jar lb", " lb, free stroke "},
        {"metric", FT_TO_M, LB_TO_DAN, "vel m/s  peak at jar daN", " daN, free stroke "},
    };
    for (const auto& u : cases) {
        SCOPED_TRACE(u.units);
        const zaltest::RunResult text = Run({"--units", u.units, "--position", "2:4"});
        ASSERT_EQ(text.status, 0) << text.err;
        std::istringstream lines(text.out);
        // The order of these reads is the layout of the output: the line with the trip load, a
        // note, the column header, then the row of the single position. A line added above the
        // table shifts them all.
        std::string first, note, header, row;
        std::getline(lines, first);
        std::getline(lines, note);
        std::getline(lines, header);
        std::getline(lines, row);
        EXPECT_NE(first.find(u.trip), std::string::npos) << first;
        EXPECT_NE(header.find(u.header), std::string::npos) << header;
        std::istringstream fields(row);
        std::string position;
        // The jar's bottom and top are printed as a range. Reading the dash into a char of its own
        // keeps it from being taken as the sign of the top: from 120.5-151.0 the reads give 120.5,
        // the dash and 151.0.
        double bottom = 0, top = 0, impact = 0, velocity = 0, atJar = 0, atStuck = 0, impulse = 0;
        char dash = 0;
        fields >> position >> bottom >> dash >> top >> impact >> velocity >> atJar >> atStuck >>
            impulse;
        ASSERT_FALSE(fields.fail()) << row;
        EXPECT_EQ(position, "2:4");
        // The tolerances allow for the rounding in the table with a little to spare: 0.06 covers
        // one decimal, where rounding costs up to 0.05, 0.006 covers two decimals and 0.6 covers
        // whole numbers.
        EXPECT_NEAR(bottom, c["jarBottomFeet"].get<double>() * u.length, 0.06) << row;
        EXPECT_NEAR(top, c["jarTopFeet"].get<double>() * u.length, 0.06) << row;
        EXPECT_NEAR(impact, c["impactTime"].get<double>(), 1e-4) << row;
        // A velocity takes the length factor alone, as the second is the same in both systems. The
        // impulse below takes the force factor alone for the same reason.
        EXPECT_NEAR(velocity, c["impactVelocity"].get<double>() * u.length, 0.006) << row;
        EXPECT_NEAR(atJar, c["peakForceAtJar"].get<double>() * u.force, 0.6) << row;
        EXPECT_NEAR(atStuck, c["peakForceAtStuckPoint"].get<double>() * u.force, 0.6) << row;
        EXPECT_NEAR(impulse, c["impulse"].get<double>() * u.force, 0.06) << row;
    }
}

TEST_F(BlowCommand, AStrokeTooLongForTheStringGivesNoBlow) {
    // 2000 in is about 167 ft of free travel. The command still finishes and prints its JSON, so
    // the status is 1, not the 2 of a refused option.
    const zaltest::RunResult blow = Run({"--json", "--stroke", "2000"});
    EXPECT_EQ(blow.status, 1) << blow.err;
    const Json json = Json::parse(blow.out);
    for (const Json& c : json["candidates"]) {
        EXPECT_FALSE(c["blow"].get<bool>());
    }
    // Null rather than 0, because 0 would point at the first candidate.
    EXPECT_TRUE(json["byImpulse"].is_null());
    EXPECT_TRUE(json["byPeakForce"].is_null());
}

TEST_F(BlowCommand, RefusalsAreOneLineWithStatus2) {
    // The words are only a part of the expected message, enough to tell which rule refused the
    // options. The cases cover malformed options, values out of range, options that need or
    // exclude each other, and depths that don't fit the string.
    const struct {
        std::vector<std::string> options;
        const char* words;
    } cases[] = {
        {{"--stuck-depth", "100"}, "stuck point must lie below the jar"},
        {{"--stroke", "-1"}, "free stroke must be more than 0"},
        {{"--trip-load", "-5"}, "trip load must be more than 0"},
        {{"--trip-load", "1e30"}, "at most 5000000 lb"},
        {{"--accelerator", "3000:10000:10:99999"}, "accelerator must lie in the string"},
        {{"--accelerator", "3000:10000"}, "--accelerator takes K:PRECHARGE:STROKE:DISTANCE"},
        {{"--history"}, "--history needs --position"},
        {{"--direction", "sideways"}, "--direction takes up or down"},
        {{"--stuck-at-jar", "--stuck-depth", "9000"}, "exclude each other"},
        {{"--position", "9:0"}, "is not a joint of the string"},
        {{"--stuck-depth", "99999"}, "below the bit"},
    };
    for (const auto& c : cases) {
        const zaltest::RunResult blow = Run(c.options);
        EXPECT_EQ(blow.status, 2) << c.words;
        EXPECT_EQ(blow.out, "") << c.words;
        EXPECT_NE(blow.err.find(c.words), std::string::npos) << blow.err;
        // The first newline must be the last character, which means exactly one line. An empty
        // text would pass as well, since npos equals 0 - 1 in an unsigned size, but the search for
        // the words just above has already failed in that case.
        EXPECT_EQ(blow.err.find('\n'), blow.err.size() - 1) << blow.err;
    }
}

TEST_F(BlowCommand, TheSurveyGivesFriction) {
    // A jar in the lateral, where the string lies on the low side.
    const std::vector<std::string> position{"--json", "--position", "2:36", "--shoe", "2000"};
    std::vector<std::string> withSurvey = position;
    withSurvey.insert(withSurvey.end(), {"--survey", kSurvey.string()});
    const zaltest::RunResult rubbing = Run(withSurvey, kHorizontal);
    ASSERT_EQ(rubbing.status, 0) << rubbing.err;
    const Json json = Json::parse(rubbing.out);
    EXPECT_EQ(json["frictionFromSurvey"], true);
    // The same job and jar position, now without survey and shoe, give the speed to compare with.
    const zaltest::RunResult free = Run({"--json", "--position", "2:36"}, kHorizontal);
    ASSERT_EQ(free.status, 0) << free.err;
    // Friction only takes energy from the stroke: the mandrel arrives slower.
    EXPECT_LT(json["candidates"][0]["impactVelocity"].get<double>(),
              Json::parse(free.out)["candidates"][0]["impactVelocity"].get<double>());
}

TEST_F(BlowCommand, TheJobsBlowSettingsComeFromBesideItAndTheOptionsGoFirst) {
    // The settings are found by name: the study of job.da is job.study.json in the same folder.
    // The job is copied so that the study can be written beside it without touching the examples.
    const fs::path job = folder_ / "job.da";
    fs::copy_file(kVertical, job);
    zaltest::WriteBytes(folder_ / "job.study.json",
                        R"({"format": "ZAL study", "version": 1, "well": null,
                            "blow": {"tripLoadUp": 50000, "strokeUp": 5, "residual": 800}})");
    // The status is checked with EXPECT because GoogleTest's ASSERT macros return without a value,
    // which doesn't compile in a lambda that returns one.
    const auto candidate = [](const zaltest::RunResult& run) {
        EXPECT_EQ(run.status, 0) << run.err;
        return Json::parse(run.out)["candidates"][0];
    };
    const zaltest::RunResult saved = Run({"--json", "--position", "2:4"}, job);
    const Json json = Json::parse(saved.out);
    EXPECT_EQ(json["tripLoad"], 50000.0);
    EXPECT_EQ(json["stroke"], 5.0);
    // The whole candidate must be equal whether the three settings come from the study or from
    // options. This is also what shows that the residual of 800 is used, as it is not read back
    // from the JSON on its own.
    EXPECT_EQ(candidate(saved), candidate(Run({"--json", "--position", "2:4", "--trip-load",
                                               "50000", "--stroke", "5", "--residual", "800"})));
    // An option replaces only its own setting: the stroke becomes 6 while the trip load stays at
    // the 50000 of the study.
    const zaltest::RunResult given = Run({"--json", "--position", "2:4", "--stroke", "6"}, job);
    EXPECT_EQ(Json::parse(given.out)["stroke"], 6.0);
    EXPECT_EQ(Json::parse(given.out)["tripLoad"], 50000.0);
    // The settings are the up blow's: down takes the job's lock-down load.
    const zaltest::RunResult down =
        Run({"--json", "--position", "2:4", "--direction", "down"}, job);
    EXPECT_NE(Json::parse(down.out)["tripLoad"], 50000.0);

    // Overwrites the study with a negative stroke. A setting read from the file must be refused in
    // the same words as --stroke -1 on the command line.
    zaltest::WriteBytes(folder_ / "job.study.json",
                        R"({"format": "ZAL study", "version": 1, "blow": {"strokeUp": -2}})");
    const zaltest::RunResult bad = Run({"--json"}, job);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("free stroke must be more than 0"), std::string::npos) << bad.err;
}

// A job's blow settings give the same blows from zal blow as from the check of zal advise, to
// the last bit, with and without a survey: the check reads them from beside the job too.
TEST_F(BlowCommand, TheJobsBlowSettingsGiveAdviseTheBlowsOfZalBlow) {
    struct Case {
        const char* name;
        fs::path job;
        const char* blow;  // the study file's blow settings
        std::vector<std::string> survey;
    };
    // The survey options are not part of the study, so they are kept apart and added to the
    // command lines of both programs. The accelerator's four values are the ones --accelerator
    // takes as K:PRECHARGE:STROKE:DISTANCE.
    const Case cases[] = {
        {"a shorter stroke and trip loads",
         kVertical,
         R"({"tripLoadUp": 60000, "strokeUp": 5, "tripLoadDown": 40000, "strokeDown": 4})",
         {}},
        {"a stuck depth, a residual and an accelerator",
         kVertical,
         R"({"stuckDepth": 9970, "residual": 700,
             "accelerator": {"stiffness": 3000, "precharge": 10000, "stroke": 10,
                             "distance": 90}})",
         {}},
        {"friction from a survey and a stuck depth",
         kHorizontal,
         R"({"strokeUp": 6, "stuckDepth": 9900})",
         {"--survey", kSurvey.string(), "--shoe", "2000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path job = folder_ / "job.da";
        // Every case reuses the name job.da, and copy_file fails when the target exists. In the
        // first round there is nothing to remove, which fs::remove doesn't treat as an error.
        fs::remove(job);
        fs::copy_file(c.job, job);
        zaltest::WriteBytes(
            folder_ / "job.study.json",
            std::string(R"({"format": "ZAL study", "version": 1, "blow": )") + c.blow + "}");
        std::vector<std::string> advise{"advise", "--install", kInstall.string(), job.string(),
                                        "--json"};
        advise.insert(advise.end(), c.survey.begin(), c.survey.end());
        const zaltest::RunResult check =
            zaltest::RunProgram(advise, folder_.Path(), folder_ / "no-settings.ini");
        // Status 1 is accepted too, but its output must still be JSON with a blow part, since it
        // is parsed next.
        ASSERT_LE(check.status, 1) << check.err;
        const Json blow = Json::parse(check.out)["blow"];
        const Json settings = Json::parse(c.blow);
        // Only the settings given in the case are compared, so the check may report others beside
        // them. Numbers compare by value, so 60000 in the case equals 60000.0 in the output.
        for (const auto& [key, value] : settings.items()) {
            EXPECT_EQ(blow["settings"][key], value) << key;
        }
        // zal blow works out one direction for each run, while the check holds both under up and
        // down, so each case needs two runs against one check.
        for (const char* way : {"up", "down"}) {
            std::vector<std::string> options{"--json", "--direction", way};
            options.insert(options.end(), c.survey.begin(), c.survey.end());
            const zaltest::RunResult run = Run(options, job);
            ASSERT_EQ(run.status, 0) << way << ": " << run.err;
            const Json single = Json::parse(run.out);
            EXPECT_EQ(single["tripLoad"], blow[way]["tripLoad"]) << way;
            EXPECT_EQ(single["stroke"], blow[way]["stroke"]) << way;
            EXPECT_EQ(single["byImpulse"], blow[way]["byImpulse"]) << way;
            EXPECT_EQ(single["byPeakForce"], blow[way]["byPeakForce"]) << way;
            // The loop below indexes both lists with one counter, so unequal lengths have to stop
            // the test here.
            ASSERT_EQ(single["candidates"].size(), blow["candidates"].size()) << way;
            for (std::size_t i = 0; i < blow["candidates"].size(); ++i) {
                // A copy, because the position is taken out of it. zal blow gives the position and
                // the figures in one object, whereas the check keeps the figures of each direction
                // in an object of their own. With the four position keys gone the two must be
                // equal as a whole, so a key found on one side only fails too.
                Json figures = single["candidates"][i];
                for (const char* key :
                     {"sectionIndex", "jointsBelow", "jarBottomFeet", "jarTopFeet"}) {
                    figures.erase(key);
                }
                EXPECT_EQ(figures, blow["candidates"][i][way]) << way << " " << i;
            }
        }
    }
}

}  // namespace
