/*
 * Checks the drilling parameter record: its range-checked setters, metric copies, buoyancy
 * factors, reset and file format. GoldenParams builds a filled record and GoldenBytes the file
 * image it must give, so storing and loading are compared with fixed bytes and not merely with
 * each other. Store and Load go through the same ArchiveParams call, and the stream given to the
 * archive decides whether it writes or reads. The version tag decides whether the trailing hole
 * type group belongs to the record. Two depth setters depend on the measured depth already held,
 * so the tests set that first.
 */
#include "model/DrillingParams.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "base/Units.h"

namespace {

// NaN compares false with every number, so a check written as "refuse if below 0" would let it
// through. The NaN rows below make sure that the setters refuse it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One parameter set as the current version stores it: the five drilling properties, the
// eleven texts, the date, the hole values, then hole type 2, dog leg flag 1, dog leg depth.
// Written out by hand from the file layout; the last 16 bytes are the hole type group.
const unsigned char kGolden[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x4C, 0xCD, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6A, 0xF8, 0x40,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x25, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x7F, 0x40,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xD3, 0x40, 0x08, 0x4E, 0x6F, 0x72, 0x74, 0x68, 0x20, 0x43,
    0x6F, 0x06, 0x4A, 0x2E, 0x20, 0x44, 0x6F, 0x65, 0x08, 0x35, 0x35, 0x35, 0x2D, 0x30, 0x31, 0x30,
    0x30, 0x08, 0x35, 0x35, 0x35, 0x2D, 0x30, 0x31, 0x30, 0x31, 0x05, 0x52, 0x69, 0x67, 0x20, 0x37,
    0x09, 0x4C, 0x53, 0x44, 0x20, 0x31, 0x2D, 0x32, 0x2D, 0x33, 0x06, 0x57, 0x65, 0x6C, 0x6C, 0x20,
    0x41, 0x06, 0x4B, 0x2E, 0x20, 0x52, 0x6F, 0x65, 0x08, 0x35, 0x35, 0x35, 0x2D, 0x30, 0x31, 0x30,
    0x32, 0x08, 0x35, 0x35, 0x35, 0x2D, 0x30, 0x31, 0x30, 0x33, 0x05, 0x53, 0x4E, 0x20, 0x34, 0x32,
    0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x39, 0x40, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x88, 0xC3, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x94, 0xC1, 0x40, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x40, 0x02, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x88, 0xB3, 0x40,
};
// The older-version test cuts this many bytes off the end of kGolden to get a file without the
// group, so it has to change together with the table.
constexpr std::size_t kHoleGroupBytes = 16;

// The length is passed explicitly because the table holds zero bytes; a string built from the
// pointer alone would stop at the first one.
std::string GoldenBytes() {
    return std::string(reinterpret_cast<const char*>(kGolden), sizeof kGolden);
}

// The record whose stored form is kGolden: a value changed here must change in the table too. The
// setters are checked with EXPECT because gtest's ASSERT macros return without a value and cannot
// stand in a function that returns one. A refused setter still fails the calling test.
CDrillingParams GoldenParams() {
    CDrillingParams p;
    p.SetDrillingProperties(15000, 100000, 10.5, 500, 20000);
    RigInfo texts;
    texts.companyName = "North Co";
    texts.companyRep = "J. Doe";
    texts.repPhone = "555-0100";
    texts.companyFax = "555-0101";
    texts.rigName = "Rig 7";
    texts.legalLocation = "LSD 1-2-3";
    texts.wellName = "Well A";
    texts.rigContact = "K. Roe";
    texts.contactPhone = "555-0102";
    texts.contactFax = "555-0103";
    texts.toolSerialNumber = "SN 42";
    // The date is passed in as seconds, so the stored bytes do not depend on the clock.
    p.SetRigInfo(texts, 1700000000);
    // Measured depth goes first because two later setters are judged against it: vertical depth
    // 9000 may not exceed 10000, and dog leg depth 5000 must lie below it. On a fresh record,
    // whose measured depth is 0, the vertical depth would be refused.
    EXPECT_TRUE(p.SetMeasuredDepth(10000));
    EXPECT_TRUE(p.SetTrueVerticalDepth(9000));
    EXPECT_TRUE(p.SetInclination(25));
    EXPECT_TRUE(p.SetBuildRate(3));
    EXPECT_TRUE(p.SetDogLegAngle(4));
    EXPECT_TRUE(p.SetDogLegDepth(5000));
    p.holeType = Directional;
    p.hasDogLeg = true;
    return p;
}

// Takes a non-const record because ArchiveParams also serves loading and may change the record it
// is called on.
std::string Store(CDrillingParams& p) {
    std::ostringstream out;
    Archive ar(out);
    EXPECT_TRUE(p.ArchiveParams(ar, "ZAL V1.3 V001"));
    // Closing comes before the bytes are taken, so that a failure to finish writing is reported
    // and anything written on closing is part of the result.
    EXPECT_TRUE(ar.Close());
    return out.str();
}

// Hands back the result of ArchiveParams unchecked, since some tests expect the load to fail. The
// tag is the caller's, so the same bytes can be read as different versions.
bool Load(CDrillingParams& p, const std::string& bytes, std::string_view tag) {
    std::istringstream in(bytes);
    Archive ar(in);
    return p.ArchiveParams(ar, tag);
}

}  // namespace

// Runs each row on a fresh record through member pointers: store a known good value, try the row's
// value, then see which of the two is held. Inclination 60 is refused and leaves 5 in place, while
// 59.9 is accepted and replaces it. The rows sit on the limits, so they also fix which ends are
// inclusive: a dog leg angle of 30 passes and 30.01 does not.
TEST(DrillingParams, SettersValidateTheirRangesAndKeepMetricCopies) {
    using Setter = bool (CDrillingParams::*)(double);
    using Getter = double (CDrillingParams::*)() const;
    const struct {
        const char* name;
        Setter set;
        Getter get;
        Getter metric;  // nullptr: no metric copy
        double factor;
        double value;
        bool accepted;
    } cases[] = {
        {"weight on bit", &CDrillingParams::SetWeightOnBit, &CDrillingParams::GetWeightOnBit,
         &CDrillingParams::GetWeightOnBitMetric, LB_TO_DAN, 0, false},
        {"weight on bit", &CDrillingParams::SetWeightOnBit, &CDrillingParams::GetWeightOnBit,
         &CDrillingParams::GetWeightOnBitMetric, LB_TO_DAN, 25000, true},
        {"weight on bit", &CDrillingParams::SetWeightOnBit, &CDrillingParams::GetWeightOnBit,
         &CDrillingParams::GetWeightOnBitMetric, LB_TO_DAN, kNaN, false},
        {"hole drag", &CDrillingParams::SetHoleDrag, &CDrillingParams::GetHoleDrag,
         &CDrillingParams::GetHoleDragMetric, LB_TO_DAN, 0, true},
        {"hole drag", &CDrillingParams::SetHoleDrag, &CDrillingParams::GetHoleDrag,
         &CDrillingParams::GetHoleDragMetric, LB_TO_DAN, -1, false},
        {"hole drag", &CDrillingParams::SetHoleDrag, &CDrillingParams::GetHoleDrag,
         &CDrillingParams::GetHoleDragMetric, LB_TO_DAN, kNaN, false},
        {"overpull", &CDrillingParams::SetMaxOverpull, &CDrillingParams::GetMaxOverpull,
         &CDrillingParams::GetMaxOverpullMetric, LB_TO_DAN, 0, false},
        {"overpull", &CDrillingParams::SetMaxOverpull, &CDrillingParams::GetMaxOverpull,
         &CDrillingParams::GetMaxOverpullMetric, LB_TO_DAN, 150000, true},
        {"mud weight", &CDrillingParams::SetMudWeight, &CDrillingParams::GetMudWeight,
         &CDrillingParams::GetMudWeightMetric, PPG_TO_KGM3, 0, false},
        {"mud weight", &CDrillingParams::SetMudWeight, &CDrillingParams::GetMudWeight,
         &CDrillingParams::GetMudWeightMetric, PPG_TO_KGM3, 8.34, true},
        {"pressure", &CDrillingParams::SetDiffPressure, &CDrillingParams::GetDiffPressure,
         &CDrillingParams::GetDiffPressureMetric, PSI_TO_KPA, 0, true},
        {"pressure", &CDrillingParams::SetDiffPressure, &CDrillingParams::GetDiffPressure,
         &CDrillingParams::GetDiffPressureMetric, PSI_TO_KPA, kNaN, false},
        {"measured depth", &CDrillingParams::SetMeasuredDepth, &CDrillingParams::GetMeasuredDepth,
         &CDrillingParams::GetMeasuredDepthMetric, FT_TO_M, 0, false},
        {"build rate", &CDrillingParams::SetBuildRate, &CDrillingParams::GetBuildRate, nullptr, 0,
         0, false},
        {"build rate", &CDrillingParams::SetBuildRate, &CDrillingParams::GetBuildRate, nullptr, 0,
         3, true},
        {"inclination", &CDrillingParams::SetInclination, &CDrillingParams::GetInclination, nullptr,
         0, 60, false},
        {"inclination", &CDrillingParams::SetInclination, &CDrillingParams::GetInclination, nullptr,
         0, 59.9, true},
        {"inclination", &CDrillingParams::SetInclination, &CDrillingParams::GetInclination, nullptr,
         0, 0, false},
        {"dog leg angle", &CDrillingParams::SetDogLegAngle, &CDrillingParams::GetDogLegAngle,
         nullptr, 0, 0, true},
        {"dog leg angle", &CDrillingParams::SetDogLegAngle, &CDrillingParams::GetDogLegAngle,
         nullptr, 0, 30, true},
        {"dog leg angle", &CDrillingParams::SetDogLegAngle, &CDrillingParams::GetDogLegAngle,
         nullptr, 0, 30.01, false},
        {"dog leg angle", &CDrillingParams::SetDogLegAngle, &CDrillingParams::GetDogLegAngle,
         nullptr, 0, kNaN, false},
        // The depth checks run against a measured depth of 10000 ft.
        {"vertical depth", &CDrillingParams::SetTrueVerticalDepth,
         &CDrillingParams::GetTrueVerticalDepth, &CDrillingParams::GetTrueVerticalDepthMetric,
         FT_TO_M, 10000, true},
        {"vertical depth", &CDrillingParams::SetTrueVerticalDepth,
         &CDrillingParams::GetTrueVerticalDepth, &CDrillingParams::GetTrueVerticalDepthMetric,
         FT_TO_M, 10000.5, false},
        {"vertical depth", &CDrillingParams::SetTrueVerticalDepth,
         &CDrillingParams::GetTrueVerticalDepth, &CDrillingParams::GetTrueVerticalDepthMetric,
         FT_TO_M, 0, false},
        {"dog leg depth", &CDrillingParams::SetDogLegDepth, &CDrillingParams::GetDogLegDepth,
         &CDrillingParams::GetDogLegDepthMetric, FT_TO_M, 10000, false},
        {"dog leg depth", &CDrillingParams::SetDogLegDepth, &CDrillingParams::GetDogLegDepth,
         &CDrillingParams::GetDogLegDepthMetric, FT_TO_M, 9999.5, true},
        {"dog leg depth", &CDrillingParams::SetDogLegDepth, &CDrillingParams::GetDogLegDepth,
         &CDrillingParams::GetDogLegDepthMetric, FT_TO_M, 0, false},
    };
    // It has to satisfy the tightest ranges too: inclination below 60, dog leg angle up to 30, and
    // depths within the 10000 ft set for each record.
    const double before = 5;  // a value every setter accepts
    for (const auto& c : cases) {
        CDrillingParams p;
        ASSERT_TRUE(p.SetMeasuredDepth(10000));
        ASSERT_TRUE((p.*c.set)(before)) << c.name;
        EXPECT_EQ((p.*c.set)(c.value), c.accepted) << c.name << " " << c.value;
        // A refused value must leave the earlier one untouched, so the expected value falls back
        // to 5. This also keeps NaN out of the comparison below, where it would not even equal
        // itself.
        const double held = c.accepted ? c.value : before;
        EXPECT_EQ((p.*c.get)(), held) << c.name << " " << c.value;
        // Exact equality works because the expected value is the same single multiplication. After
        // a refusal the copy must still match the old value, for example 5 * LB_TO_DAN for a
        // weight on bit of 0.
        if (c.metric != nullptr) {
            EXPECT_EQ((p.*c.metric)(), held * c.factor) << c.name << " " << c.value;
        }
        EXPECT_FALSE(p.IsDrillingPropsEntered()) << "single setters leave the flag alone";
    }
}

// The limit is applied when the setter is called and is not kept up afterwards, so the record can
// hold a vertical depth greater than its measured depth. Code that reads both cannot rely on their
// order.
TEST(DrillingParams, VerticalDepthIsCheckedAgainstTheMeasuredDepthOfTheMoment) {
    CDrillingParams p;
    EXPECT_FALSE(p.SetTrueVerticalDepth(8000));
    EXPECT_TRUE(p.SetMeasuredDepth(10000));
    EXPECT_TRUE(p.SetTrueVerticalDepth(8000));
    // A smaller measured depth later does not undo the stored vertical depth.
    EXPECT_TRUE(p.SetMeasuredDepth(5000));
    EXPECT_EQ(p.GetTrueVerticalDepth(), 8000);
    // 6000 is less than the 8000 still stored, yet it is refused, because the check looks at the
    // current measured depth of 5000.
    EXPECT_FALSE(p.SetTrueVerticalDepth(6000));
}

TEST(DrillingParams, BuoyancyFactors) {
    CDrillingParams p;
    ASSERT_TRUE(p.SetMudWeight(8.34));
    // Worked through: 8.34 / 65.37 is about 0.12758, which leaves 0.87242, within 0.0005 of 0.872.
    // The next line pins the same result to the full formula.
    EXPECT_NEAR(p.BuoyancyFactor(), 0.872, 5e-4);
    EXPECT_NEAR(p.BuoyancyFactor(), 1 - 8.34 / 65.37, 1e-15);
    // The metric factor is checked with its own constants. 65.37 * 119.86 is 7835.2482 and not
    // quite 7835.25, so the two factors differ by roughly 3e-8, far more than this tolerance
    // allows; one cannot be swapped for the other.
    EXPECT_NEAR(p.BuoyancyFactorMetric(), 1 - 8.34 * 119.86 / 7835.25, 1e-15);
    // With no mud weight set the formula subtracts nothing, so the string keeps its full weight.
    CDrillingParams dry;
    EXPECT_EQ(dry.BuoyancyFactor(), 1);
}

// The five arguments are all doubles, so a swapped pair would compile. Five different values make
// such a swap show up in the getters. Unlike the single setters, this call also marks the
// properties as entered.
TEST(DrillingParams, DrillingPropertiesAreStoredTogether) {
    CDrillingParams p;
    p.SetDrillingProperties(15000, 100000, 10.5, 500, 20000);
    EXPECT_TRUE(p.IsDrillingPropsEntered());
    EXPECT_EQ(p.GetHoleDrag(), 15000);
    EXPECT_EQ(p.GetMaxOverpull(), 100000);
    EXPECT_EQ(p.GetMudWeight(), 10.5);
    EXPECT_EQ(p.GetDiffPressure(), 500);
    EXPECT_EQ(p.GetWeightOnBit(), 20000);
    EXPECT_EQ(p.GetHoleDragMetric(), 15000 * LB_TO_DAN);
    EXPECT_EQ(p.GetMaxOverpullMetric(), 100000 * LB_TO_DAN);
    EXPECT_EQ(p.GetMudWeightMetric(), 10.5 * PPG_TO_KGM3);
    EXPECT_EQ(p.GetDiffPressureMetric(), 500 * PSI_TO_KPA);
    EXPECT_EQ(p.GetWeightOnBitMetric(), 20000 * LB_TO_DAN);
}

TEST(DrillingParams, ResetClearsEverythingButTheHoleType) {
    // Starting from a record with every value and text filled in means the zeros and "n/a" found
    // below come from the reset and not from construction.
    CDrillingParams p = GoldenParams();
    p.holeType = Horizontal;
    // The clock the job date is read from: std::time may lag it by a tick at a full second.
    const auto SecondsNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    // The reset stamps the current time, which cannot be known exactly, so it is bracketed by two
    // readings. If the second turns over during the call, the date may equal either one.
    const auto before = SecondsNow();
    p.ResetParams();
    const auto after = SecondsNow();
    EXPECT_EQ(p.holeType, Horizontal);
    EXPECT_FALSE(p.hasDogLeg);
    EXPECT_FALSE(p.IsDrillingPropsEntered());
    EXPECT_FALSE(p.IsRigInfoEntered());
    for (double v :
         {p.GetWeightOnBit(), p.GetHoleDrag(), p.GetMaxOverpull(), p.GetMudWeight(),
          p.GetDiffPressure(), p.GetBuildRate(), p.GetTrueVerticalDepth(), p.GetMeasuredDepth(),
          p.GetDogLegAngle(), p.GetDogLegDepth(), p.GetInclination(), p.GetWeightOnBitMetric(),
          p.GetHoleDragMetric(), p.GetMaxOverpullMetric(), p.GetMudWeightMetric(),
          p.GetDiffPressureMetric(), p.GetTrueVerticalDepthMetric(), p.GetMeasuredDepthMetric(),
          p.GetDogLegDepthMetric()}) {
        EXPECT_EQ(v, 0);
    }
    const RigInfo& t = p.GetRigInfo();
    for (const std::string* text :
         {&t.companyName, &t.companyRep, &t.repPhone, &t.companyFax, &t.rigName, &t.legalLocation,
          &t.wellName, &t.rigContact, &t.contactPhone, &t.contactFax, &t.toolSerialNumber}) {
        EXPECT_EQ(*text, "n/a");
    }
    EXPECT_GE(p.GetAnalysisDate(), static_cast<std::int32_t>(before));
    EXPECT_LE(p.GetAnalysisDate(), static_cast<std::int32_t>(after));
}

TEST(DrillingParams, StoresTheGoldenBytesAndReadsThemBack) {
    CDrillingParams original = GoldenParams();
    const std::string golden = GoldenBytes();
    // Stops here on a mismatch, because the load below relies on the table and the writer agreeing
    // on the layout.
    ASSERT_EQ(Store(original), golden);

    CDrillingParams loaded;
    ASSERT_TRUE(Load(loaded, golden, "ZAL V1.3 V001"));
    // Storing the loaded record again compares all stored fields at once, including those without
    // a check of their own below.
    EXPECT_EQ(Store(loaded), golden);
    EXPECT_TRUE(loaded.IsDrillingPropsEntered());
    EXPECT_TRUE(loaded.IsRigInfoEntered());
    EXPECT_EQ(loaded.holeType, Directional);
    EXPECT_TRUE(loaded.hasDogLeg);
    EXPECT_EQ(loaded.GetDogLegDepth(), 5000);
    EXPECT_EQ(loaded.GetRigInfo().legalLocation, "LSD 1-2-3");
    EXPECT_EQ(loaded.GetAnalysisDate(), 1700000000);
    // Metric copies never reach the file: they are made again from the master values.
    EXPECT_EQ(loaded.GetWeightOnBitMetric(), 20000 * LB_TO_DAN);
    EXPECT_EQ(loaded.GetHoleDragMetric(), 15000 * LB_TO_DAN);
    EXPECT_EQ(loaded.GetMaxOverpullMetric(), 100000 * LB_TO_DAN);
    EXPECT_EQ(loaded.GetMudWeightMetric(), 10.5 * PPG_TO_KGM3);
    EXPECT_EQ(loaded.GetDiffPressureMetric(), 500 * PSI_TO_KPA);
    EXPECT_EQ(loaded.GetMeasuredDepthMetric(), 10000 * FT_TO_M);
    EXPECT_EQ(loaded.GetTrueVerticalDepthMetric(), 9000 * FT_TO_M);
    EXPECT_EQ(loaded.GetDogLegDepthMetric(), 5000 * FT_TO_M);
}

// A file from before the hole type group must load fully and leave those three values as the
// record had them. The presets differ from the golden ones, Horizontal against Directional and
// 1234 against 5000, so an overwrite would be noticed.
TEST(DrillingParams, OlderVersionsKeepTheHoleTypeAndDogLeg) {
    const std::string older = GoldenBytes().substr(0, sizeof kGolden - kHoleGroupBytes);
    for (const char* tag : {"ZAL V1.2 V001", "ZAL V1.1"}) {
        CDrillingParams p;
        // The dog leg depth needs a larger measured depth first. 20000 also differs from the 10000
        // in the file, which shows below that the load did replace it.
        ASSERT_TRUE(p.SetMeasuredDepth(20000));
        ASSERT_TRUE(p.SetDogLegDepth(1234));
        p.holeType = Horizontal;
        p.hasDogLeg = true;
        ASSERT_TRUE(Load(p, older, tag)) << tag;
        EXPECT_EQ(p.holeType, Horizontal) << tag;
        EXPECT_TRUE(p.hasDogLeg) << tag;
        EXPECT_EQ(p.GetDogLegDepth(), 1234) << tag;
        EXPECT_EQ(p.GetDogLegDepthMetric(), 1234 * FT_TO_M) << tag;
        EXPECT_EQ(p.GetMeasuredDepth(), 10000) << tag;
        EXPECT_EQ(p.GetMeasuredDepthMetric(), 10000 * FT_TO_M) << tag;
        EXPECT_EQ(p.GetRigInfo().toolSerialNumber, "SN 42") << tag;
    }
}

// Loading is all or nothing: a file cut short may not leave some fields new and others old. Each
// field checked here is either preset to a value unlike the golden one or still at its initial
// state.
TEST(DrillingParams, AReadErrorLeavesTheRecordAsItWas) {
    const std::string golden = GoldenBytes();
    // Tries every truncation, from an empty file to one byte short. At the full size less 16 the
    // bytes form a complete older record, but under the V1.3 tag that still has to fail.
    for (std::size_t size = 0; size < golden.size(); ++size) {
        CDrillingParams p;
        p.holeType = Horizontal;
        ASSERT_TRUE(p.SetWeightOnBit(1000));
        EXPECT_FALSE(Load(p, golden.substr(0, size), "ZAL V1.3 V001")) << size;
        EXPECT_EQ(p.GetWeightOnBit(), 1000) << size;
        EXPECT_EQ(p.GetRigInfo().companyName, "n/a") << size;
        EXPECT_EQ(p.GetMeasuredDepth(), 0) << size;
        EXPECT_EQ(p.holeType, Horizontal) << size;
        EXPECT_FALSE(p.IsRigInfoEntered()) << size;
    }
}
