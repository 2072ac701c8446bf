/*
 * Builds small WITSML documents as strings and checks how ReadSurveyWitsml turns them into
 * stations in feet and degrees, or into an error. Two helpers do the wrapping: Station makes one
 * station element from its body, and Trajectory puts the joined stations inside a complete
 * document. The tests then vary units, missing or bad values and nesting depth. Each test skips
 * itself in a build without pugixml.
 */
#include <gtest/gtest.h>

#include <string>

#include "wellpath/io/SurveyWitsmlReader.h"

namespace {

// The elements carry a w: prefix and the well name and azimuth reference come before the stations,
// so a reader must cope with both. Several tests put unprefixed md, incl and azi inside these
// prefixed stations, which works only if names are matched without their prefix. The line break
// after the XML declaration matters too: the nesting test cuts the text there.
std::string Trajectory(const std::string& stations) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<w:trajectorys xmlns:w=\"http://www.witsml.org/schemas/1series\" "
           "version=\"1.4.1.1\">\n"
           " <w:trajectory uidWell=\"W1\" uidWellbore=\"B1\" uid=\"T1\">\n"
           "  <w:nameWell>Test</w:nameWell>\n  <w:aziRef>grid north</w:aziRef>\n" +
           stations + " </w:trajectory>\n</w:trajectorys>\n";
}

// The body goes in as it stands, unescaped, so callers pass finished XML. An empty uid still
// writes the attribute, and errors then name the station by its number alone.
std::string Station(const std::string& uid, const std::string& body) {
    return "  <w:trajectoryStation uid=\"" + uid + "\">" + body + "</w:trajectoryStation>\n";
}

// Units belong to each value, not to the document: metres, feet, degrees and radians are mixed in
// one trajectory. The second station is 30.48 m with blanks around the number, which is 100 ft,
// and its azimuth of -90 becomes 270. Elements the checks don't use, such as dls, must not upset
// the reading.
TEST(SurveyWitsmlReader, ReadsStationsWithTheirUnits) {
#if !ZAL_HAVE_PUGIXML
    GTEST_SKIP() << "built without pugixml";
#endif
    const std::string text = Trajectory(
        Station("s1",
                "<w:md uom=\"m\">0</w:md><w:tvd uom=\"m\">0</w:tvd>"
                "<w:incl uom=\"dega\">0</w:incl><w:azi uom=\"dega\">0</w:azi>") +
        Station("s2",
                "<w:typeTrajStation>MWD</w:typeTrajStation><w:md uom=\"m\"> 30.48 </w:md>"
                "<w:incl uom=\"rad\">0.1</w:incl><w:azi uom=\"dega\">-90</w:azi>"
                "<w:dls uom=\"dega/30m\">3</w:dls>") +
        Station("s3",
                "<w:md uom=\"ft\">2<!-- a comment -->00</w:md><w:incl uom=\"dega\">10</w:incl>"
                "<w:azi uom=\"dega\">270</w:azi>"));
    const SurveyReadResult result = ReadSurveyWitsml(text);
    ASSERT_TRUE(result.IsOk()) << result.error;
    ASSERT_EQ(result.stations.size(), 3u);
    EXPECT_NEAR(result.stations[1].md, 100, 1e-9);
    EXPECT_NEAR(result.stations[1].inc, 0.1 * 57.29577951308232, 1e-9);
    EXPECT_NEAR(result.stations[1].azi, 270, 1e-12);
    // The fallback of -1 makes a missing vertical depth fail the comparison, where 0 would hide
    // it.
    EXPECT_DOUBLE_EQ(result.stations[0].tvd.value_or(-1), 0);
    EXPECT_FALSE(result.stations[2].tvd.has_value());
    EXPECT_DOUBLE_EQ(result.stations[2].md, 200);  // the text on both sides of the comment
}

TEST(SurveyWitsmlReader, EveryLengthUnitIsConvertedToFeet) {
#if !ZAL_HAVE_PUGIXML
    GTEST_SKIP() << "built without pugixml";
#endif
    // A US survey foot is 1200/3937 m, an international foot 0.3048 m.
    struct Case {
        const char* uom;
        double feet;  // of 10,000 of the unit
    };
    // The two feet differ by about 2 parts in a million, so a depth of 10,000 is needed to show
    // it: 0.02 ft, far above the 1e-8 tolerance below. Treating ftUS as ft would therefore fail.
    const Case cases[] = {
        {"ft", 10000},
        {"m", 10000 / 0.3048},
        {"ftUS", 10000 * 1200.0 / 3937 / 0.3048},  // 10,000.02 ft
        {"usft", 10000 * 1200.0 / 3937 / 0.3048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uom);
        const std::string uom = std::string("uom=\"") + c.uom + "\"";
        const SurveyReadResult result = ReadSurveyWitsml(Trajectory(
            Station("a",
                    "<md " + uom + ">0</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>") +
            Station("b", "<md " + uom + ">10000</md><tvd " + uom +
                             ">10000</tvd><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>")));
        ASSERT_TRUE(result.IsOk()) << result.error;
        ASSERT_EQ(result.stations.size(), 2u);
        EXPECT_NEAR(result.stations[1].md, c.feet, 1e-8);
        EXPECT_NEAR(result.stations[1].tvd.value_or(-1), c.feet, 1e-8);
    }
    // Checks the expected figure itself, not the reader, so that the table's arithmetic is known
    // to tell the two feet apart.
    EXPECT_NEAR(10000 * 1200.0 / 3937 / 0.3048, 10000.02, 1e-4);
    // A unit outside the table is refused by name instead of being read as feet.
    const SurveyReadResult inches = ReadSurveyWitsml(Trajectory(
        Station("a", "<md uom=\"in\">0</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>") +
        Station("b",
                "<md uom=\"in\">100</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>")));
    EXPECT_FALSE(inches.IsOk());
    EXPECT_NE(inches.error.find("unit \"in\""), std::string::npos) << inches.error;
}

TEST(SurveyWitsmlReader, RefusesBadTrajectoriesNamingTheStation) {
#if !ZAL_HAVE_PUGIXML
    GTEST_SKIP() << "built without pugixml";
#endif
    // A valid first station, so that in the cases built on it the fault lies in the second
    // station, or in there being no second one.
    const std::string good =
        Station("a", "<md uom=\"ft\">0</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>");
    struct Case {
        std::string text;
        const char* message;
    };
    // The first two cases separate text that isn't XML from sound XML without a trajectory. In
    // "1O0" the middle character is the letter O, so a reader that stopped at the first bad
    // character would take it as 1. A missing uom is reported as an empty unit, not taken as
    // degrees.
    const Case cases[] = {
        {"<trajectorys><trajectory>", "not readable XML"},
        {"<wells><well/></wells>", "holds no WITSML trajectory"},
        {Trajectory(good), "the survey has 1 station"},
        {Trajectory(good + Station("b", "<md uom=\"ft\">100</md><azi uom=\"dega\">0</azi>")),
         "station 2 (uid \"b\"): has no incl"},
        {Trajectory(good + Station("b",
                                   "<md uom=\"ft\">1O0</md><incl uom=\"dega\">1</incl>"
                                   "<azi uom=\"dega\">0</azi>")),
         "station 2 (uid \"b\"): md \"1O0\" is not a number"},
        {Trajectory(good + Station("b",
                                   "<md uom=\"yd\">100</md><incl uom=\"dega\">1</incl>"
                                   "<azi uom=\"dega\">0</azi>")),
         "md has unit \"yd\""},
        {Trajectory(good + Station("b",
                                   "<md uom=\"ft\">100</md><incl>1</incl>"
                                   "<azi uom=\"dega\">0</azi>")),
         "incl has unit \"\""},
        {Trajectory(good + Station("",
                                   "<md uom=\"ft\">0</md><incl uom=\"dega\">1</incl>"
                                   "<azi uom=\"dega\">0</azi>")),
         "station 2: measured depth 0 ft is not deeper"},
        {Trajectory(good + Station("b",
                                   "<md uom=\"ft\">100</md><incl uom=\"dega\">200</incl>"
                                   "<azi uom=\"dega\">0</azi>")),
         "station 2 (uid \"b\"): inclination 200 degrees"},
    };
    for (const Case& c : cases) {
        const SurveyReadResult result = ReadSurveyWitsml(c.text);
        EXPECT_FALSE(result.IsOk()) << c.text;
        EXPECT_TRUE(result.stations.empty());
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << c.message << " not in \"" << result.error << "\"";
    }
}

// A million levels would overflow the stack of a reader that recursed once per level.
TEST(SurveyWitsmlReader, DeepNestingIsRefusedInOneLineOrPassedOver) {
#if !ZAL_HAVE_PUGIXML
    GTEST_SKIP() << "built without pugixml";
#endif
    // Each level takes 7 characters, 3 to open and 4 to close, so the text is about 7 MB.
    const std::size_t levels = 1'000'000;
    std::string nested;
    for (std::size_t i = 0; i < levels; ++i) {
        nested += "<a>";
    }
    for (std::size_t i = 0; i < levels; ++i) {
        nested += "</a>";
    }
    // With nothing but the nesting in the document, the whole error is compared, so it must stay
    // one short line without any of the input in it.
    const SurveyReadResult deep = ReadSurveyWitsml(nested);
    EXPECT_EQ(deep.error, "the XML is nested deeper than 1000 levels");

    const std::string stations =
        Station("a", "<md uom=\"ft\">0</md><incl uom=\"dega\">0</incl><azi uom=\"dega\">0</azi>") +
        Station("b", "<md uom=\"ft\">100</md><incl uom=\"dega\">1</incl><azi uom=\"dega\">0</azi>");
    const std::string trajectory = Trajectory(stations);
    // An XML declaration is allowed only at the very start of a document, so the text up to the
    // first line break is dropped before the trajectory goes inside root. The nesting follows the
    // trajectory as its sibling.
    const std::string before =
        "<root>" + trajectory.substr(trajectory.find('\n')) + nested + "</root>";
    const SurveyReadResult read = ReadSurveyWitsml(before);
    // The same million levels do not refuse the survey here: both stations are read although the
    // nesting is still in the document.
    EXPECT_TRUE(read.IsOk()) << read.error;
    EXPECT_EQ(read.stations.size(), 2u);
}

}  // namespace
