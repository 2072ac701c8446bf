#include "analysis/PlacementEngine.h"
#include "analysis/PreparedString.h"
#include "analysis/StringWeights.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/AnalysisFixtures.h"
#include "base/Units.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"

using fixtures::AddBit;
using fixtures::AddCollars;
using fixtures::AddGauge;
using fixtures::AddPipe;
using fixtures::AddTk5;
using fixtures::AddTk9;
using fixtures::Drilling;
using fixtures::Params;

namespace {

const std::string kNeutralFound =
    "Search for Neutral Point\r\nNeutral Point found successfully\r\n\r\n";
const std::string kLowestFound =
    "Search for Top of Jewellery\r\nLowest Point found successfully (Top of Jewellery)\r\n\r\n";
const std::string kFromLowest = "Start our search from the Lowest Point (Top of Jewellery)\r\n\r\n";
const std::string kNoPlacementHeader =
    "No placement was found in this section\r\nfor all of the following reasons:\r\n\r\n";
const std::string kCompressive =
    "Too much Compressive Weight Above the Jar.\r\nThis may cause accidental firing down.\r\n\r\n";
const std::string kBelow =
    "Too much Weight Below the Jar.\r\nThis may cause accidental firing\r\nwhen making up "
    "connections\r\nor when tripping.\r\n\r\n";
const std::string kOverpull =
    "Too much Weight Above Jar for Overpull.\r\nThis will prevent you from firing the Jar.\r\n\r\n";
const std::string kNoClose =
    "May not be enough Weight above the Jar to close the Jar.\r\nThis will prevent you from "
    "re-firing the Jar.\r\n\r\n";
const std::string kNoFireDown = "May not be enough Weight above the Jar to Fire Down.\r\n\r\n";
const std::string kEndOfCompression =
    "End of Compression Stage\r\nNow looking for Tension Placement\r\n\r\n";
const std::string kNoRoom = "Section does not have enough room for a Jar\r\n\r\n";
const std::string kFound = "Placement found in current Section\r\n";
const std::string kTensionWarning = "Warning: This is a\r\nTension Placement\r\n";
const std::string kRecommendation =
    "This will work fine, however, Halcyn\r\nrecommends compression placements\r\n\r\n";
const std::string kNoPlacementFound = "\r\nNo Placement Found\r\n";

// The imperial log lines of a section whose 6.50 in jar was found.
std::string SectionWithJar(const std::string& name) {
    return "Section: " + name + "\r\n\r\nSearching for 6.50\" Jar.\r\n6.50\" Jar Found\r\n\r\n";
}

std::string NeutralSummary(int feet, const std::string& name) {
    return "\r\nNeutral Point measured as \r\n" + std::to_string(feet) +
           " feet from the bit. \r\n" + "In the " + name + " \r\n";
}

std::string PlacementSummary(const std::string& jar, const std::string& section,
                             const std::string& counts) {
    return "\r\nZAL has determined that the\r\n" + jar + "\r\nshould be placed in the\r\n" +
           section + "\r\nCounting from the bottom\r\n" + counts + "\r\n\r\n";
}

const std::string kCollars = "6.50 Drill Collar";
const std::string kHeavyWeights = "5.00 Heavy Weight";
const StringPosition kUntouched{-7, -7, -7, -7};

class PlacementTest : public ::testing::Test {
  protected:
    // Twenty 6.5 in collars of 100 lb/ft (3000 lb a joint) on a 1 ft bit weighing nothing:
    // 15000 lb on the bit put the neutral point at the top of the fifth collar (151 ft).
    void CollarsOnBit(std::int32_t collars = 20) {
        AddCollars(string, collars);
        AddBit(string, 12, 0);
    }

    bool Run(const Drilling& drilling, JarType jarType = JarType::Tk9,
             bool useSpecificSettings = false) {
        params = Params(drilling);
        prepared = std::make_unique<CPreparedString>(string, params, false);
        return engine.RunPlacement(*prepared, params, catalogue, rangeTop, rangeBottom, jarType,
                                   useSpecificSettings, lockUpLoad, lockDownLoad);
    }

    CDrillString string;
    CDrillingParams params;
    std::unique_ptr<CPreparedString> prepared;  // by the last Run
    CJarCatalogue catalogue;
    CPlacementEngine engine;
    StringPosition rangeTop = kUntouched;
    StringPosition rangeBottom = kUntouched;
    double lockUpLoad = 1;
    double lockDownLoad = 2;
};

TEST_F(PlacementTest, CompressionPlacementBelowTheNeutralPoint) {
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);  // lock up 15000, lock down 7500
    ASSERT_TRUE(Run({}));

    // Candidates 1 to 4 below the neutral point: 1 and 2 carry 12000 and 9000 lb of compression.
    EXPECT_EQ(rangeBottom, (StringPosition{91, 3, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{121, 4, DrillCollar, 0}));
    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{151, 5, DrillCollar, 0}));
    EXPECT_EQ(engine.GetTopOfJewellery(), (StringPosition{1, 0, DrillCollar, 0}));
    EXPECT_FALSE(engine.IsTensionPlacement());
    EXPECT_EQ(lockUpLoad, 15000);
    EXPECT_EQ(lockDownLoad, 7500);
    ASSERT_NE(engine.GetChosenJar(), nullptr);
    EXPECT_EQ(engine.GetChosenJar(), catalogue.GetTk9Jars()[0].get());

    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound + kFromLowest + SectionWithJar(kCollars) + kFound);
    EXPECT_EQ(engine.GetSummaryImperial(),
              NeutralSummary(151, kCollars) +
                  PlacementSummary("TK9 6.50 in", "20 - " + kCollars,
                                   "3 Drill Collars below to\r\n4 Drill Collars below the Jar"));

    // Metric: 151 ft = 1812 in = 46.02 m; sizes in millimetres.
    const std::string metricName = string.GetSectionName(0, Metric);
    EXPECT_EQ(engine.GetLogMetric(), kNeutralFound + kLowestFound + kFromLowest +
                                         "Section: " + metricName +
                                         "\r\n\r\nSearching for 165.1mm Jar.\r\n165.1mm Jar "
                                         "Found\r\n\r\n" +
                                         kFound);
    EXPECT_EQ(engine.GetSummaryMetric(),
              "\r\nNeutral Point measured as \r\n46 meters from the bit. \r\nIn the " + metricName +
                  " \r\n" +
                  PlacementSummary("TK9 165.1mm", "20 - " + metricName,
                                   "3 Drill Collars below to\r\n4 Drill Collars below the Jar"));
}

TEST_F(PlacementTest, TensionStageAboveTheNeutralPointInItsSection) {
    // 12000 lb on the bit: neutral point at joint 4. The compression pass tests joints 1 to 3,
    // all too compressed for a lock down of 1500 lb; the second pass starts at joint 5.
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 20000, 20000, 1000, 1000);  // lock up 30000, lock down 1500
    ASSERT_TRUE(Run({.weightOnBit = 12000}));

    EXPECT_EQ(rangeBottom, (StringPosition{151, 5, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{301, 10, DrillCollar, 0}));  // joint 11 holds 33000 lb
    EXPECT_TRUE(engine.IsTensionPlacement());
    EXPECT_EQ(engine.GetLogImperial(), kNeutralFound + kLowestFound + kFromLowest +
                                           SectionWithJar(kCollars) + kNoPlacementHeader +
                                           kCompressive + kEndOfCompression +
                                           SectionWithJar(kCollars) + kFound + kTensionWarning);
    EXPECT_EQ(engine.GetSummaryImperial(),
              NeutralSummary(121, kCollars) +
                  PlacementSummary("TK9 6.50 in", "20 - " + kCollars,
                                   "5 Drill Collars below to\r\n10 Drill Collars below the Jar") +
                  kTensionWarning + kRecommendation);
}

TEST_F(PlacementTest, NeutralPointAtTheBottomOfTheLowestSection) {
    // 100 lb on the bit: the neutral point is 2 ft up the first collar, joints below 0.
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    ASSERT_TRUE(Run({.weightOnBit = 100}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{2, 0, DrillCollar, 0}));
    EXPECT_EQ(rangeBottom, (StringPosition{31, 1, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{151, 5, DrillCollar, 0}));
    EXPECT_TRUE(engine.IsTensionPlacement());
    // The first pass has no candidate at all and ends the compression stage.
    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound +
                  "Neutral Point above Lowest Point (Tension Placement)\r\n" + kFromLowest +
                  SectionWithJar(kCollars) + kNoPlacementHeader + kEndOfCompression +
                  SectionWithJar(kCollars) + kFound + kTensionWarning);
    EXPECT_EQ(engine.GetSummaryImperial(),
              NeutralSummary(2, kCollars) +
                  PlacementSummary("TK9 6.50 in", "20 - " + kCollars,
                                   "1 Drill Collar below to\r\n5 Drill Collars below the Jar") +
                  kTensionWarning + kRecommendation);
}

TEST_F(PlacementTest, NeutralPointBelowTheLowestPointSection) {
    // Heavy weight, a stabilizer, ten collars and the bit: the neutral point lies in the
    // collars, below the stabilizer, so the search runs in tension from the start.
    AddPipe(string, HeavyWeight, 20, 5, 50);  // 1500 lb a joint, 6.5 in connection
    AddGauge(string, Stabilizer, 1, 60, 1000);
    CollarsOnBit(10);
    AddTk9(catalogue, 6.5, 28000, 28000, 5000, 5000);  // lock up 42000
    ASSERT_TRUE(Run({}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{151, 5, DrillCollar, 2}));
    EXPECT_EQ(engine.GetTopOfJewellery(), (StringPosition{306, 0, HeavyWeight, 0}));
    // 31000 lb below the heavy weight: seven of its joints keep the weight below at 41500 lb.
    EXPECT_EQ(rangeBottom, (StringPosition{336, 1, HeavyWeight, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{516, 7, HeavyWeight, 0}));
    EXPECT_TRUE(engine.IsTensionPlacement());
    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound +
                  "Neutral Point above Lowest Point (Tension Placement)\r\n" + kFromLowest +
                  SectionWithJar(kHeavyWeights) + kFound + kTensionWarning);
    EXPECT_EQ(engine.GetSummaryImperial(),
              NeutralSummary(151, kCollars) +
                  PlacementSummary("TK9 6.50 in", "20 - " + kHeavyWeights,
                                   "1 Heavy Weight below to\r\n7 Heavy Weights below the Jar") +
                  kTensionWarning + kRecommendation);
}

TEST_F(PlacementTest, ForcedTensionStartsAboveTheNeutralPoint) {
    AddPipe(string, HeavyWeight, 20, 5, 50);
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 50000, 40000, 5000, 5000);  // lock up 67500
    engine.SetForceTension(true);
    ASSERT_TRUE(Run({}));

    // Collar joints 6 to 19 all leave too much weight above for the overpull; the heavy
    // weight is searched from its first joint.
    EXPECT_EQ(rangeBottom, (StringPosition{631, 1, HeavyWeight, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{751, 5, HeavyWeight, 0}));
    EXPECT_TRUE(engine.IsTensionPlacement());
    EXPECT_EQ(lockUpLoad, 67500);
    EXPECT_EQ(lockDownLoad, 7500);
    EXPECT_EQ(engine.GetLogImperial(),
              "User has selected a Tension Placement\r\n" + kNeutralFound + kLowestFound +
                  "Start our search from the Neutral Point\r\n\r\n" + SectionWithJar(kCollars) +
                  kNoPlacementHeader + kOverpull + SectionWithJar(kHeavyWeights) + kFound +
                  kTensionWarning);
    EXPECT_EQ(engine.GetSummaryImperial(),
              NeutralSummary(151, kCollars) +
                  PlacementSummary("TK9 6.50 in", "20 - " + kHeavyWeights,
                                   "1 Heavy Weight below to\r\n5 Heavy Weights below the Jar") +
                  kTensionWarning + kRecommendation);
}

TEST_F(PlacementTest, OneJointSectionHasNoRoom) {
    AddCollars(string, 20);
    AddCollars(string, 1);
    AddGauge(string, Stabilizer, 1, 60, 1000);
    AddBit(string, 12, 0);
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    ASSERT_TRUE(Run({}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{146, 3, DrillCollar, 0}));
    EXPECT_EQ(engine.GetTopOfJewellery(), (StringPosition{6, 0, DrillCollar, 1}));
    EXPECT_EQ(rangeBottom, (StringPosition{66, 1, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{96, 2, DrillCollar, 0}));
    EXPECT_FALSE(engine.IsTensionPlacement());
    EXPECT_EQ(engine.GetLogImperial(), kNeutralFound + kLowestFound + kFromLowest +
                                           SectionWithJar(kCollars) + kNoPlacementHeader + kNoRoom +
                                           SectionWithJar(kCollars) + kFound);
}

TEST_F(PlacementTest, EveryReasonIsListedAndNothingIsWrittenWithoutAPlacement) {
    // User lock loads 8000 up, 7500 down. Compression pass (joints 1 to 4): joints 1 and 2 too
    // compressed, joint 1 also too heavy above for 64000 lb of overpull, joints 3 and 4 too
    // heavy below. Tension pass (6 to 19): all too heavy below; near the top too little weight
    // above to close (under 15000 lb) and to fire down (under 7500 lb).
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    lockUpLoad = 8000;
    lockDownLoad = 7500;
    EXPECT_FALSE(Run({.maxOverpull = 64000}, JarType::Tk9, true));

    EXPECT_EQ(engine.GetLogImperial(), kNeutralFound + kLowestFound + kFromLowest +
                                           SectionWithJar(kCollars) + kNoPlacementHeader +
                                           kCompressive + kBelow + kOverpull + kEndOfCompression +
                                           SectionWithJar(kCollars) + kNoPlacementHeader + kBelow +
                                           kNoClose + kNoFireDown + kNoPlacementFound);
    EXPECT_EQ(engine.GetSummaryImperial(), NeutralSummary(151, kCollars) + kNoPlacementFound);
    EXPECT_TRUE(engine.GetSummaryMetric().ends_with(kNoPlacementFound));
    EXPECT_TRUE(engine.GetLogMetric().ends_with(kNoFireDown + kNoPlacementFound));
    EXPECT_EQ(rangeTop, kUntouched);
    EXPECT_EQ(rangeBottom, kUntouched);
    EXPECT_EQ(lockUpLoad, 8000);
    EXPECT_EQ(lockDownLoad, 7500);
}

TEST_F(PlacementTest, Tk5WithoutSpecificSettings) {
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 1000, 1000, 1000, 1000);
    AddTk5(catalogue, 6.5, 10000, 10000);  // lock up 15000, also the compression limit
    ASSERT_TRUE(Run({}, JarType::Tk5));

    EXPECT_EQ(rangeBottom, (StringPosition{31, 1, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{121, 4, DrillCollar, 0}));
    EXPECT_EQ(lockUpLoad, 15000);
    EXPECT_EQ(lockDownLoad, 0);
    ASSERT_NE(engine.GetChosenJar(), nullptr);
    EXPECT_EQ(engine.GetChosenJar()->displayName, "TK5 6.50 in");
    EXPECT_NE(engine.GetSummaryMetric().find("\r\nTK5 165.1mm\r\n"), std::string::npos);
}

TEST_F(PlacementTest, Tk5CompressionLimitIsTheLockUpLoad) {
    // With the user's lock up of 8000 lb joint 2 (9000 lb of compression) fails, although the
    // lock down load given would allow it; a TK5 jar gets no TK9 warnings.
    CollarsOnBit();
    AddTk5(catalogue, 6.5, 10000, 10000);
    lockUpLoad = 8000;
    lockDownLoad = 20000;
    EXPECT_FALSE(Run({.maxOverpull = 64000}, JarType::Tk5, true));

    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound + kFromLowest + SectionWithJar(kCollars) +
                  kNoPlacementHeader + kCompressive + kBelow + kOverpull + kEndOfCompression +
                  SectionWithJar(kCollars) + kNoPlacementHeader + kBelow + kNoPlacementFound);
    EXPECT_EQ(lockUpLoad, 8000);
    EXPECT_EQ(lockDownLoad, 20000);
}

TEST_F(PlacementTest, RangeEndsBeforeTheFirstFailureAfterAPass) {
    struct Case {
        const char* name;
        double weightOnBit;
        double lockUp;
        double lockDown;
        double diffPressure;
        double pumpOpenArea;
        StringPosition bottom;
        StringPosition top;
    };
    const Case cases[] = {
        // Neutral point at joint 7: joint 1 has 18000 lb of compression, joint 2 exactly the
        // 15000 lb limit, joint 5 15000 lb below it for a lock up of 14000 lb.
        {"candidates 2 to 4 of 6", 21000, 14000, 15000, 0, 0, {61, 2, 3, 0}, {121, 4, 3, 0}},
        {"only the last candidate", 15000, 15000, 4000, 0, 0, {121, 4, 3, 0}, {121, 4, 3, 0}},
        {"no pump open force without pressure",
         15000,
         15000,
         7500,
         0,
         1000,
         {91, 3, 3, 0},
         {121, 4, 3, 0}},
        // 2 psi on 1000 in^2: 2000 lb off the compression of joint 2, whatever the pressure
        // option of the neutral point search.
        {"pump open force", 15000, 15000, 7500, 2, 1000, {61, 2, 3, 0}, {121, 4, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDrillString collars;
        AddCollars(collars, 20);
        AddBit(collars, 12, 0);
        CJarCatalogue jars;
        AddTk9(jars, 6.5, 1, 1, 1, 1, c.pumpOpenArea);
        double lockUp = c.lockUp;
        double lockDown = c.lockDown;
        const CDrillingParams drilling =
            Params({.weightOnBit = c.weightOnBit, .diffPressure = c.diffPressure});
        const CPreparedString collarsPrepared(collars, drilling, false);
        ASSERT_TRUE(engine.RunPlacement(collarsPrepared, drilling, jars, rangeTop, rangeBottom,
                                        JarType::Tk9, 1, lockUp, lockDown));
        EXPECT_EQ(rangeBottom, c.bottom);
        EXPECT_EQ(rangeTop, c.top);
        EXPECT_FALSE(engine.IsTensionPlacement());
    }
}

TEST_F(PlacementTest, CannotCloseWhenTheSetDownIsShortOfTheCloseWeightAndThePumpOpenForce) {
    // One joint of 5 in pipe (no jar of its size) over five 3000 lb collars: 14000 lb on the
    // bit put the neutral point in the top collar, so candidates 1 to 3 are tested, all refused
    // for the weight below (a lock up load of 1 lb). The least set-down is at candidate 3: two
    // collars and the pipe, 6000 lb + 30 ft of the pipe's weight per foot.
    struct Case {
        double pipeWeightPerFoot;
        double diffPressure;  // psi, on the jar's 90 in2: 900 lb at 10 psi
        bool warns;
    };
    const Case cases[] = {
        {299, 0, true},   // 14970 lb, short of the 15000 lb close weight
        {300, 0, false},  // exactly the close weight
        {301, 0, false},
        {300, 10, true},   // between the close weight and it plus the pump-open force
        {329, 10, true},   // 15870 lb
        {330, 10, false},  // exactly 15900 lb
        {331, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pipeWeightPerFoot << " lb/ft, " << c.diffPressure << " psi");
        CDrillString pipeOverCollars;
        AddPipe(pipeOverCollars, DrillPipe, 1, 5.0, c.pipeWeightPerFoot);
        AddCollars(pipeOverCollars, 5);
        AddBit(pipeOverCollars, 12, 0);
        CJarCatalogue jars;
        AddTk9(jars, 6.5, 10000, 10000, 5000, 5000, 90);
        double lockUp = 1;
        double lockDown = 1;
        const CDrillingParams drilling =
            Params({.weightOnBit = 14000, .diffPressure = c.diffPressure});
        const CPreparedString preparedString(pipeOverCollars, drilling, false);
        EXPECT_FALSE(engine.RunPlacement(preparedString, drilling, jars, rangeTop, rangeBottom,
                                         JarType::Tk9, 1, lockUp, lockDown));
        const std::string& log = engine.GetLogImperial();
        EXPECT_NE(log.find(kBelow), std::string::npos) << log;
        EXPECT_EQ(log.find(kNoClose) != std::string::npos, c.warns) << log;
    }
}

TEST_F(PlacementTest, NeutralPointSectionWithoutJarEndsTheCompressionStage) {
    // The neutral point lies in 8 in collars, for which there is no jar: the heavy weight above
    // is searched as a tension placement, without the compression test.
    AddPipe(string, HeavyWeight, 20, 5, 50);
    AddCollars(string, 20, 100, 8);
    AddBit(string, 12, 0);
    AddTk9(catalogue, 6.5, 50000, 40000, 5000, 5000);  // lock up 67500
    ASSERT_TRUE(Run({}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{151, 5, DrillCollar, 1}));
    EXPECT_EQ(rangeBottom, (StringPosition{631, 1, HeavyWeight, 0}));
    EXPECT_EQ(rangeTop, (StringPosition{751, 5, HeavyWeight, 0}));
    EXPECT_TRUE(engine.IsTensionPlacement());
    const std::string noJar =
        "Section: 8.00 Drill Collar\r\n\r\nSearching for 8.00\" Jar.\r\nCouldn't Find 8.00\" "
        "Jar\r\n\r\n";
    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound + kFromLowest + noJar + kNoPlacementHeader +
                  kEndOfCompression + SectionWithJar(kHeavyWeights) + kFound + kTensionWarning);
    EXPECT_NE(engine.GetLogMetric().find(
                  "Searching for 203.2mm Jar.\r\nCouldn't Find 203.2mm Jar\r\n\r\n" +
                  kNoPlacementHeader + kEndOfCompression),
              std::string::npos);
    EXPECT_TRUE(engine.GetSummaryImperial().ends_with(kTensionWarning + kRecommendation));
}

TEST_F(PlacementTest, SectionWithoutJarBelowTheNeutralPointIsSkipped) {
    // 40000 lb on the bit: the 8 in collars (30000 lb) lie below the neutral point, which is
    // at joint 3 of the 6.5 in collars above them.
    AddPipe(string, HeavyWeight, 20, 5, 50);
    AddCollars(string, 10);
    AddCollars(string, 10, 100, 8);
    AddBit(string, 12, 0);
    AddTk9(catalogue, 6.5, 24000, 24000, 5000, 5000);  // lock up 36000
    ASSERT_TRUE(Run({.weightOnBit = 40000}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{401, 3, DrillCollar, 1}));
    EXPECT_EQ(rangeBottom, (StringPosition{331, 1, DrillCollar, 1}));
    EXPECT_EQ(rangeTop, (StringPosition{361, 2, DrillCollar, 1}));
    EXPECT_FALSE(engine.IsTensionPlacement());
    EXPECT_EQ(engine.GetLogImperial(),
              kNeutralFound + kLowestFound + kFromLowest +
                  "Section: 8.00 Drill Collar\r\n\r\nSearching for 8.00\" Jar.\r\nCouldn't Find "
                  "8.00\" Jar\r\n\r\n" +
                  kNoPlacementHeader + SectionWithJar(kCollars) + kFound);
}

TEST_F(PlacementTest, NoNeutralPoint) {
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    EXPECT_FALSE(Run({.weightOnBit = 100000}));

    EXPECT_EQ(engine.GetNeutralPoint(), (StringPosition{0, 0, -1, -1}));
    const std::string log =
        "Search for Neutral Point\r\nNeutral Point not found\r\n\r\n" + kLowestFound;
    EXPECT_EQ(engine.GetLogImperial(), log);
    EXPECT_EQ(engine.GetLogMetric(), log);
    EXPECT_EQ(engine.GetSummaryImperial(), "Unable to calculate Neutral Point\r\n");
    EXPECT_EQ(engine.GetSummaryMetric(), "Unable to calculate Neutral Point\r\n");
    EXPECT_EQ(rangeTop, kUntouched);
    EXPECT_EQ(lockUpLoad, 1);
    EXPECT_EQ(lockDownLoad, 2);
    EXPECT_EQ(engine.GetChosenJar(), nullptr);
}

TEST_F(PlacementTest, NoLowestPoint) {
    AddGauge(string, Stabilizer, 1, 60, 1000);
    CollarsOnBit(10);
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    EXPECT_FALSE(Run({}));

    const std::string log = kNeutralFound +
                            "Search for Top of Jewellery\r\nLowest Point not found\r\n\r\n"
                            "Neutral Point above Lowest Point (Tension Placement)\r\n" +
                            kFromLowest + kNoPlacementFound;
    EXPECT_EQ(engine.GetLogImperial(), log);
    EXPECT_EQ(engine.GetLogMetric(), log);
    EXPECT_EQ(engine.GetSummaryImperial(), NeutralSummary(151, kCollars) + kNoPlacementFound);
    EXPECT_EQ(rangeTop, kUntouched);
}

TEST_F(PlacementTest, SecondRunGivesTheSameResults) {
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 20000, 20000, 1000, 1000);
    ASSERT_TRUE(Run({.weightOnBit = 12000}));
    const CPlacementEngine first = engine;
    const StringPosition top = rangeTop;
    const StringPosition bottom = rangeBottom;
    rangeTop = kUntouched;
    rangeBottom = kUntouched;

    ASSERT_TRUE(Run({.weightOnBit = 12000}));
    EXPECT_EQ(engine.GetLogImperial(), first.GetLogImperial());
    EXPECT_EQ(engine.GetLogMetric(), first.GetLogMetric());
    EXPECT_EQ(engine.GetSummaryImperial(), first.GetSummaryImperial());
    EXPECT_EQ(engine.GetSummaryMetric(), first.GetSummaryMetric());
    EXPECT_EQ(engine.IsTensionPlacement(), first.IsTensionPlacement());
    EXPECT_EQ(rangeTop, top);
    EXPECT_EQ(rangeBottom, bottom);
}

TEST_F(PlacementTest, OverpullEqualToTheLoadAboveThePassesAndOnePoundLessDoesNot) {
    // Joint 4 carries 48000 lb above it and the lock up load is 15000 lb: 63000 lb of overpull
    // is just enough there (joint 3 needs 66000 lb). One pound less leaves no candidate: above
    // the neutral point every joint has too much weight below it.
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    ASSERT_TRUE(Run({.maxOverpull = 63000}));
    EXPECT_EQ(rangeBottom, (StringPosition{121, 4, DrillCollar, 0}));
    EXPECT_EQ(rangeTop, rangeBottom);
    EXPECT_FALSE(engine.IsTensionPlacement());

    EXPECT_FALSE(Run({.maxOverpull = 62999}));
    EXPECT_NE(engine.GetLogImperial().find(kOverpull), std::string::npos);
}

TEST_F(PlacementTest, WeightsAtACandidate) {
    // Mud of 8.34 lb/gal and 5000 lb of drag: dry weights are buoyed, drag is added when
    // pulling and taken off when setting down.
    CollarsOnBit();
    AddTk9(catalogue, 6.5, 10000, 10000, 5000, 5000);
    Run({.holeDrag = 5000, .mudWeight = 8.34});
    const double bf = 1 - 8.34 / 65.37;
    const StringPosition p{0, 3, DrillCollar, 0};
    const double dragBelow = prepared->DragBelow(p);
    ASSERT_GT(dragBelow, 0);
    const double tolerance = 1e-9;
    EXPECT_NEAR(engine.WeightAboveJar(*prepared, params, p, true), 51000 * bf + (5000 - dragBelow),
                tolerance);
    EXPECT_NEAR(engine.WeightAboveJar(*prepared, params, p, false), 51000 * bf - (5000 - dragBelow),
                tolerance);
    EXPECT_NEAR(engine.WeightBelowJar(*prepared, params, p), 9000 * bf + dragBelow, tolerance);
    const StringPosition np = engine.GetNeutralPoint();
    EXPECT_NEAR(engine.CompressionAboveJar(*prepared, params, p),
                (DryWeightBelow(string, np) - 9000) * bf, tolerance);
}

}  // namespace
