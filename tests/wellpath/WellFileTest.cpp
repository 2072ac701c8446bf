/*
 * Checks that a well setup turned into JSON text and parsed back keeps its values, and that
 * damaged text is refused with a message naming the trouble. The tests start from Sample(), whose
 * text is compared, edited or written to disk. Parsing and reading return a result holding both a
 * setup and an error, so each test asks IsOk() before relying on the values. Edits to the text
 * match the writer's exact spacing and number format, so a change of layout there breaks them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/JobFixture.h"
#include "wellpath/io/WellFile.h"

namespace {

// Only the second station carries a true vertical depth, so both a given and an absent one go
// through the file. The source name holds a two-byte UTF-8 character, which has to come back
// unchanged.
WellSetup Sample() {
    WellSetup setup;
    setup.stations = {{0, 0, 0, {}}, {1000, 12.5, 271.25, 990.0}, {2500.5, 48, 300, {}}};
    setup.surveySource = "Caf\xc3\xa9 survey.csv";
    setup.bitDepth = 2400;
    setup.shoeDepth = 800;
    setup.casingInsideDiameter = 8.835;
    setup.ffCased = 0.2;
    setup.ffOpen = 0.35;
    setup.torqueOnBit = 5000;
    return setup;
}

TEST(WellFile, WritesReadsAndWritesTheSameBytes) {
    const std::string text = WellFileText(Sample());
    const WellFileResult read = ParseWellFile(text);
    // ASSERT stops the test here, because a refused text leaves the station list empty and
    // stations[1] below would be out of range.
    ASSERT_TRUE(read.IsOk()) << read.error;
    EXPECT_EQ(WellFileText(read.setup), text);
    // Equal texts can't reveal a value the writer drops, since both would lack it, so single
    // values are checked too. value_or(0) makes a lost value fail the comparison.
    EXPECT_EQ(read.setup.stations[1].tvd.value_or(0), 990);
    EXPECT_EQ(read.setup.shoeDepth.value_or(0), 800);
    EXPECT_NE(text.find("\"format\": \"ZAL well\""), std::string::npos);

    // Without the optional values they are written as null and read back as absent.
    WellSetup bare;
    bare.stations = Sample().stations;
    const WellFileResult bareRead = ParseWellFile(WellFileText(bare));
    ASSERT_TRUE(bareRead.IsOk()) << bareRead.error;
    EXPECT_FALSE(bareRead.setup.bitDepth || bareRead.setup.shoeDepth ||
                 bareRead.setup.casingInsideDiameter);
    // The bare setup never sets ffOpen, so 0.30 is the default, not the 0.35 of Sample().
    EXPECT_DOUBLE_EQ(bareRead.setup.ffOpen, 0.30);
}

TEST(WellFile, VersionTwoKeepsTheTorqueOnBitAndVersionOneStillReads) {
    const std::string text = WellFileText(Sample());
    EXPECT_NE(text.find("\"version\": 2"), std::string::npos);
    EXPECT_NE(text.find("\"torqueOnBit\": 5000.0"), std::string::npos);
    EXPECT_EQ(ParseWellFile(text).setup.torqueOnBit.value_or(0), 5000);
    // A version 1 file written by hand from that format: no torque on bit.
    const WellFileResult one = ParseWellFile(R"({"format": "ZAL well", "version": 1,
        "survey": {"source": "a.csv", "stations": [{"md": 0, "inc": 0, "azi": 0},
                                                   {"md": 1000, "inc": 10, "azi": 45}]},
        "bitDepth": null, "shoeDepth": 300, "casingInsideDiameter": null,
        "frictionFactors": {"cased": 0.2, "open": 0.3}})");
    ASSERT_TRUE(one.IsOk()) << one.error;
    // A key that version 1 lacks must read as absent, not as an error or as zero.
    EXPECT_FALSE(one.setup.torqueOnBit);
    EXPECT_EQ(one.setup.shoeDepth.value_or(0), 300);
    EXPECT_EQ(one.setup.stations.size(), 2u);
}

TEST(WellFile, GoesBesideTheJobAndSurvivesAFileRoundTrip) {
    // The job's extension is replaced, while its folder and the space in its name stay.
    EXPECT_EQ(WellFilePathFor("/jobs/Well 7.da"), "/jobs/Well 7.well.json");
    zaltest::TempFolder folder("well-file");
    std::string error;
    ASSERT_TRUE(WriteWellFile(folder / "a.well.json", Sample(), error)) << error;
    const WellFileResult read = ReadWellFile(folder / "a.well.json");
    ASSERT_TRUE(read.IsOk()) << read.error;
    EXPECT_EQ(read.setup.stations.size(), 3u);
    // The distance from a fresh iterator to the default-constructed end iterator counts the
    // folder's entries.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left beside it
    // The writer doesn't create the absent folder; it reports failure.
    EXPECT_FALSE(WriteWellFile(folder / "missing" / "a.well.json", Sample(), error));
    EXPECT_NE(ReadWellFile(folder / "none.json").error.find("cannot be read"), std::string::npos);
}

TEST(WellFile, RefusesDamagedFilesWithOneMessage) {
    const std::string good = WellFileText(Sample());
    // Edits the first match in a copy, so every case starts from the same good text. EXPECT is
    // used because ASSERT can't appear in a lambda that returns a value.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        const char* message;
    };
    // Stations are counted from 1 in the messages: 12.5 and 1000.0 belong to stations[1], reported
    // as station 2. Setting its depth to 0 equals the first station's depth and is refused, so
    // depths must strictly increase.
    const Case cases[] = {
        {"", "not readable JSON"},
        {good.substr(0, good.size() / 2), "not readable JSON"},
        {"[1, 2]", "not a ZAL well file"},
        {replaced("\"ZAL well\"", "\"ZAL job\""), "not a ZAL well file"},
        {replaced("\"format\": \"ZAL well\"", "\"format\": 7"), "not a ZAL well file"},
        {replaced("\"version\": 2", "\"version\": 3"), "version 3 is not one this program reads"},
        {replaced("\"version\": 2", "\"version\": 0"), "version 0 is not one this program reads"},
        {replaced("\"version\": 2", "\"version\": \"2\""), "version \"2\""},
        {replaced("\"torqueOnBit\": 5000.0", "\"torqueOnBit\": -1"), "torque on bit -1 ft lb"},
        {replaced("\"inc\": 12.5", "\"inc\": \"12.5\""), "station 2: \"inc\" is not a number"},
        {replaced("\"inc\": 12.5", "\"inc\": 190"), "station 2: inclination 190 degrees"},
        {replaced("\"md\": 1000.0", "\"md\": 0"), "station 2: measured depth 0 ft is not deeper"},
        {replaced("\"md\": 1000.0", "\"mdx\": 1000.0"), "station 2: \"md\" is missing"},
        {replaced("\"bitDepth\": 2400.0", "\"bitDepth\": 200000"),
         "bit depth 200000 ft must be above 0"},
        {replaced("\"shoeDepth\": 800.0", "\"shoeDepth\": [800]"), "\"shoeDepth\" is not a number"},
        {replaced("\"cased\": 0.2", "\"cased\": -0.2"), "cased-hole friction factor -0.2"},
        {replaced("\"open\": 0.35", "\"shut\": 0.35"), "\"frictionFactors\": \"open\" is missing"},
        {replaced("\"stations\": [", "\"stations\": 5, \"x\": ["), "no \"stations\" list"},
    };
    for (const Case& c : cases) {
        const WellFileResult read = ParseWellFile(c.text);
        EXPECT_FALSE(read.IsOk());
        // A refusal must not hand back a partly filled setup, even when the fault comes after the
        // stations, as with the friction factors.
        EXPECT_TRUE(read.setup.stations.empty());
        EXPECT_NE(read.error.find(c.message), std::string::npos)
            << c.message << " not in \"" << read.error << "\"";
    }
}

}  // namespace

namespace {

// The pipe limits are kept when given and leave no key when not.
TEST(WellFile, KeepsThePipeLimits) {
    WellSetup setup = Sample();
    EXPECT_EQ(WellFileText(setup).find("pipeLimits"), std::string::npos);
    setup.limits.designFactor = 0.85;
    setup.limits.hookCapacity = 500000;
    // One entry leaves its last value empty and the other gives 0.337, so both forms are covered.
    setup.limits.pipes = {{-1, PipeGrade::G105, PipeClass::Premium, {}},
                          {2, PipeGrade::S135, PipeClass::New, 0.337}};
    const std::string text = WellFileText(setup);
    const WellFileResult read = ParseWellFile(text);
    ASSERT_TRUE(read.IsOk()) << read.error;
    EXPECT_EQ(read.setup.limits, setup.limits);
    EXPECT_EQ(WellFileText(read.setup), text);
    // Only the grade name changes and the JSON stays well formed, so the refusal comes from the
    // grade check and not from the JSON parser.
    const std::string bad = [&] {
        std::string t = text;
        t.replace(t.find("S-135"), 5, "P-110");
        return t;
    }();
    EXPECT_EQ(ParseWellFile(bad).error,
              "\"pipeLimits\" grade 2: \"grade\" is not E-75, X-95, G-105 or S-135");
}

}  // namespace
