/*
 * Checks that a job's well travels with the job: it is set on the job, stored in a study file
 * beside the job file, and read again when that job file is loaded. The fixture runs a CZalJob
 * over in-memory settings and recording prompts, with two example jobs copied into a temporary
 * folder, so storing and loading go through real files. The StudyFile tests leave the job out and
 * call StudyFileText and ParseStudyFile directly, for round trips and for texts that must be
 * refused with a given reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/JobFixture.h"
#include "app/io/StudyFile.h"
#include "wellpath/io/WellFile.h"

namespace {

namespace fs = std::filesystem;
using zaltest::TempFolder;

// Each call builds an equal setup, so a test can compare what was read from a file with a fresh
// one.
WellSetup SmallSetup() {
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {1000, 10, 45, {}}, {5000, 30, 47.5, {}}};
    setup.surveySource = "survey.csv";
    setup.shoeDepth = 2500;
    return setup;
}

// One limit gets a number and one rule is switched off, so both kinds of check setting must
// survive the file. The expectation is not an ASSERT, because a fatal assertion needs a function
// that returns void.
JobWell SmallWell() {
    JobWell well{SmallSetup(), CheckSettings{}};
    std::string error;
    EXPECT_TRUE(SetCheckSettings(well.check, "bit-distance=62.5,drill-pipe-distance=off", error));
    return well;
}

// A job with its well files, working on job files in a folder of its own.
class JobWellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        job.installFolder = fs::path(ZAL_SOURCE_DIR) / "install";
        job.Initialise();
        job.SetWellFiles(&files);
        // Working on copies keeps the examples unchanged when a test stores over a.da. The stem
        // matters too: the well files of a.da are a.study.json and a.well.json.
        fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "directional.da", folder / "a.da");
        fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da", folder / "b.da");
    }

    // Declaration order counts: store and prompts must exist before job is constructed from them,
    // and since members are destroyed in reverse, job goes first and the folder is removed last.
    TempFolder folder{"job-well"};
    FakeSettingsStore store;
    RecordingPrompts prompts;
    StudyFiles files;
    CZalJob job{store, prompts};
};

TEST_F(JobWellTest, TheWellIsWrittenBesideTheJobFileAndReadWithIt) {
    ASSERT_TRUE(job.LoadAssemblyFile(folder / "a.da").IsOk());
    EXPECT_TRUE(job.Well().IsDefault());
    // Cleared by hand, so that the next check sees only what SetWell does to the flag.
    job.SetModified(false);
    job.SetWell(SmallWell());
    EXPECT_TRUE(job.IsModified()) << "a changed well is a change of the job";
    job.SetModified(false);
    // SmallWell builds a new object here, so the job has to compare wells by value to see no
    // change.
    job.SetWell(SmallWell());
    EXPECT_FALSE(job.IsModified()) << "the same well again is no change";
    JobWell withBlow = SmallWell();
    withBlow.blow.strokeUp = 5.5;
    job.SetWell(withBlow);
    EXPECT_TRUE(job.IsModified()) << "a changed blow setting is a change of the job";

    fs::create_directories(folder / "saved");
    ASSERT_TRUE(job.StoreAssemblyFile(folder / "saved" / "job.da").ok);
    // Beside the job file, whatever the working folder.
    ASSERT_TRUE(fs::exists(folder / "saved" / "job.study.json"));
    EXPECT_EQ(job.AssemblyPath(), folder / "saved" / "job.da");

    // Another job in its place brings its own (none); the saved one comes back with its file.
    ASSERT_TRUE(job.LoadAssemblyFile(folder / "b.da").IsOk());
    // A default well here shows that the well of the job before was not carried over.
    EXPECT_TRUE(job.Well().IsDefault());
    ASSERT_TRUE(job.LoadAssemblyFile(folder / "saved" / "job.da").IsOk());
    EXPECT_EQ(job.Well(), withBlow);
    EXPECT_TRUE(job.WellProblem().empty());

    // A job without a well leaves no file behind.
    ASSERT_TRUE(job.LoadAssemblyFile(folder / "b.da").IsOk());
    ASSERT_TRUE(job.StoreAssemblyFile(folder / "c.da").ok);
    EXPECT_FALSE(fs::exists(folder / "c.study.json"));
}

TEST_F(JobWellTest, AnOldWellFileIsReadAndNeverWritten) {
    std::string error;
    ASSERT_TRUE(WriteWellFile(folder / "a.well.json", SmallSetup(), error)) << error;
    // The bytes are kept, not just the parsed setup, so even a rewrite with equal content but
    // other formatting would be noticed.
    const std::string old = zaltest::ReadBytes(folder / "a.well.json");
    ASSERT_TRUE(job.LoadAssemblyFile(folder / "a.da").IsOk());
    ASSERT_TRUE(job.Well().setup);
    EXPECT_EQ(*job.Well().setup, SmallSetup());
    // The old file was written from a setup alone, so the check settings stay at their defaults.
    EXPECT_EQ(job.Well().check, CheckSettings{});
    ASSERT_TRUE(job.StoreAssemblyFile(folder / "a.da").ok);
    EXPECT_EQ(zaltest::ReadBytes(folder / "a.well.json"), old);
    EXPECT_TRUE(fs::exists(folder / "a.study.json"));
}

TEST_F(JobWellTest, AnUnreadableStudyFileOpensTheJobWithoutItAndIsLeftAlone) {
    // The JSON, format and version are all acceptable; the single limit of -5 is enough to have
    // the whole file refused.
    zaltest::WriteBytes(folder / "a.study.json",
                        "{\"format\": \"ZAL study\", \"version\": 1, "
                        "\"check\": {\"limits\": {\"bit-distance\": -5}}}");
    const std::string bad = zaltest::ReadBytes(folder / "a.study.json");
    ASSERT_TRUE(job.OpenAssemblyPath(folder / "a.da"));
    EXPECT_TRUE(job.Well().IsDefault());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("bit-distance takes a distance"), std::string::npos)
        << prompts.boxes[0].text;
    EXPECT_NE(prompts.boxes[0].text.find("a.study.json"), std::string::npos);
    // The job now has a default well, yet storing must neither overwrite nor remove the study file
    // that could not be read.
    ASSERT_TRUE(job.StoreAssemblyFile(folder / "a.da").ok);
    EXPECT_EQ(zaltest::ReadBytes(folder / "a.study.json"), bad) << "nothing of it is lost";
}

// Blow settings that set every field, at values no default has.
BlowSettings EveryBlowSetting() {
    BlowSettings blow;
    blow.tripLoadUp = 61000.5;
    blow.tripLoadDown = 42000;
    blow.strokeUp = 7.25;
    blow.strokeDown = 6.5;
    blow.residual = 1500;
    blow.stuckDepth = 8123.4;
    blow.accelerator = AcceleratorSpec{2500, 12000, 9, 180};
    return blow;
}

TEST(StudyFile, ReadsBackWhatItWritesAndRefusesWhatItCannotUse) {
    // This needs a well of its own, because a file that gives both a stuck depth and stuckAtJar is
    // refused, as a case below shows.
    JobWell stuckAtJar;
    stuckAtJar.blow.stuckAtJar = true;
    for (const JobWell& well :
         {SmallWell(), JobWell{}, JobWell{std::nullopt, SmallWell().check},
          JobWell{SmallSetup(), SmallWell().check, EveryBlowSetting()}, stuckAtJar}) {
        const std::string text = StudyFileText(well);
        const JobWellRead read = ParseStudyFile(text);
        ASSERT_TRUE(read.IsOk()) << read.error << "\n" << text;
        ASSERT_TRUE(read.well);
        EXPECT_EQ(*read.well, well) << text;
        // Writing the well again must give the same text, which also catches differences that
        // equality of wells would not show.
        EXPECT_EQ(StudyFileText(*read.well), text);
        EXPECT_EQ(text.find("\"blow\"") != std::string::npos, !well.blow.IsDefault())
            << "default blow settings leave the file as it was before them";
    }
    struct Case {
        const char* text;
        // A fragment to be found in the reason, not the whole message.
        const char* error;
    };
    // Each text is right up to the point it tests: the version 2 case, for example, has the proper
    // format name, so only its version can be the cause.
    const Case cases[] = {
        {"[1, 2", "not readable JSON"},
        {R"({"format": "ZAL well", "version": 1})", "not a ZAL study file"},
        {R"({"format": "ZAL study", "version": 2})", "version this program does not read"},
        {R"({"format": "ZAL study", "version": 1, "check": {"limits": {"speed": 3}}})",
         "unknown limit \"speed\""},
        {R"({"format": "ZAL study", "version": 1, "check": {"limits": {"crossover": 1.5}}})",
         "crossover takes a number of joints"},
        {R"({"format": "ZAL study", "version": 1, "check": {"off": ["jar-length"]}})",
         "names no rule"},
        {R"({"format": "ZAL study", "version": 1, "well": {"survey": 3}})", "\"well\": "},
        {R"({"format": "ZAL study", "version": 1, "blow": {"tripLoadUp": -5}})",
         "\"blow\": The trip load must be more than 0."},
        {R"({"format": "ZAL study", "version": 1, "blow": {"strokeDown": 0}})",
         "free stroke must be more than 0"},
        {R"({"format": "ZAL study", "version": 1, "blow": {"residual": "none"}})",
         "\"residual\" is not a number"},
        {R"({"format": "ZAL study", "version": 1, "blow": {"hammer": 3}})",
         "unknown setting \"hammer\""},
        {R"({"format": "ZAL study", "version": 1, "blow": {"stuckDepth": 900, "stuckAtJar": true}})",
         "either at a depth or at the jar"},
        {R"({"format": "ZAL study", "version": 1, "blow": {"accelerator": {"stiffness": 1}}})",
         "\"accelerator\" lacks \"precharge\""},
        {R"({"format": "ZAL study", "version": 1,
             "blow": {"accelerator": {"stiffness": 0, "precharge": 0, "stroke": 5, "distance": 9}}})",
         "accelerator needs a stiffness"},
    };
    for (const Case& c : cases) {
        const JobWellRead read = ParseStudyFile(c.text);
        // A refusal gives no well at all, not one filled in as far as the fault.
        EXPECT_FALSE(read.well) << c.text;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.text << ": " << read.error;
    }
}

// Nesting deeper than any study file holds is refused before the text is parsed: a "well" of
// millions of open brackets once overflowed the stack as it was written back to text.
TEST(StudyFile, RefusesDeepNestingBeforeParsing) {
    // Three million brackets each way make a text of about 6 MB. They are balanced, so depth and
    // not broken syntax has to be the reason given.
    const std::size_t depth = 3'000'000;
    for (const char* member : {"well", "check"}) {
        const std::string text = std::string(R"({"format": "ZAL study", "version": 1, ")")
                                     .append(member)
                                     .append("\": ")
                                     .append(depth, '[')
                                     .append(depth, ']')
                                     .append("}");
        const JobWellRead read = ParseStudyFile(text);
        EXPECT_FALSE(read.well);
        EXPECT_EQ(read.error, "not valid JSON for a study file: it nests deeper than 100 levels");
    }
}

}  // namespace
