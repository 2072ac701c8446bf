// The job files of the two older versions in tests/data/golden/jobs, written field by field by
// make-old-jobs.py rather than by this program, read back with hand-written expectations.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "model/BitItem.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/GaugeItem.h"
#include "model/ItemKind.h"
#include "model/PipeItem.h"
#include "persist/AssemblyFile.h"

namespace fs = std::filesystem;

namespace {

// Reads one job file per older version through ReadAssemblyFile and compares the sections, items,
// parameters and lock loads with fixed numbers. The parameters from CurrentParams go in with the
// path, so the test can tell values taken from the file from values carried over. One test body
// serves both versions: a row supplies the file, its version tag and its rig name, and the other
// expectations are shared.
constexpr double kTol = 1e-9;

struct OldJob {
    const char* file;
    const char* tag;
    const char* rigName;
};

class OldVersionGolden : public ::testing::TestWithParam<OldJob> {};

// Parameters as they stand before the open: the hole condition the older files lack must keep
// these values, the rest must be replaced by the file's.
CDrillingParams CurrentParams() {
    CDrillingParams p;
    p.SetDrillingProperties(1.0, 2.0, 3.0, 4.0, 5.0);
    p.holeType = Horizontal;
    p.hasDogLeg = true;
    // Differs from the 9000 expected after the read, so a measured depth left over from before the
    // open fails the test.
    p.SetMeasuredDepth(5000.0);
    // The result is checked here so that a refused depth shows up at its source, not later as a
    // wrong carried-over value.
    EXPECT_TRUE(p.SetDogLegDepth(3210.0));
    return p;
}

TEST_P(OldVersionGolden, ReadsTheHandWrittenFile) {
    const OldJob& job = GetParam();
    const fs::path path = fs::path(ZAL_TEST_DATA_DIR) / "golden" / "jobs" / job.file;
    AssemblyContents contents;
    const AssemblyReadResult read = ReadAssemblyFile(path, CurrentParams(), contents);
    // Fatal, as are the null checks below, because the rest of the test dereferences what the read
    // delivers.
    ASSERT_TRUE(read.IsOk()) << read.message;
    EXPECT_EQ(contents.versionTag, job.tag);
    ASSERT_NE(contents.drillString, nullptr);
    ASSERT_NE(contents.drillingParams, nullptr);

    const CDrillString& s = *contents.drillString;
    // The loop and the fixed indices below rely on exactly four sections.
    ASSERT_EQ(s.GetSectionCount(), 4);
    const std::int32_t kinds[] = {DrillPipe, DrillCollar, Stabilizer, DrillingBit};
    const std::int32_t quantities[] = {150, 18, 1, 1};
    // Whole sections, not single joints: 150 joints making 4500 ft are 30 ft each, and so are 18
    // making 540 ft.
    const double lengthsFt[] = {4500.0, 540.0, 5.0, 1.0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.GetSectionKind(i), kinds[i]);
        EXPECT_EQ(s.GetSectionQuantity(i), quantities[i]);
        EXPECT_NEAR(s.GetSectionLength(i), lengthsFt[i], kTol);
        ASSERT_NE(s.GetSectionConnection(i), nullptr);
    }
    EXPECT_EQ(s.GetSectionLabel(1), "Drill Collar");
    EXPECT_EQ(s.GetSectionConnectionName(3), "4 1/2 Reg");
    EXPECT_DOUBLE_EQ(s.GetSectionConnection(0)->GetMinOD(), 6.0);
    EXPECT_DOUBLE_EQ(s.GetSectionConnection(0)->GetMaxOD(), 6.5);

    // The cast gives null if the section holds another item type. The bore checked below follows
    // from the weight: 91 / (12 * 0.2836) is 26.74 sq in of steel, the 6.5 in circle has 33.18,
    // and the 6.44 left over is a 2.864 in bore.
    const auto* collar = dynamic_cast<const CPipeItem*>(s.GetSectionItem(1));
    ASSERT_NE(collar, nullptr);
    EXPECT_DOUBLE_EQ(collar->GetOutsideDiameter(), 6.5);
    EXPECT_DOUBLE_EQ(collar->GetNominalWeight(), 91.0);
    EXPECT_DOUBLE_EQ(collar->GetConnectionOD(), 6.5);
    // Bore from the steel area of 91 lb/ft at 0.2836 lb/in^3, worked by hand: 2.8643 in.
    EXPECT_NEAR(collar->GetInsideDiameter(), 2.86429, 1e-5);

    const auto* stabilizer = dynamic_cast<const CGaugeItem*>(s.GetSectionItem(2));
    ASSERT_NE(stabilizer, nullptr);
    EXPECT_EQ(stabilizer->GetVariant(), 2);
    EXPECT_DOUBLE_EQ(stabilizer->GetGaugeDiameter(), 8.5);
    EXPECT_DOUBLE_EQ(stabilizer->GetInsideDiameter(), 2.8125);
    EXPECT_DOUBLE_EQ(stabilizer->GetPieceWeight(), 1200.0);

    const auto* bit = dynamic_cast<const CBitItem*>(s.GetSectionItem(3));
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->GetVariant(), 1);
    EXPECT_DOUBLE_EQ(bit->GetHoleSize(), 8.5);
    // In inches, where the section length above is in feet: 12 in for the single bit is the 1.0
    // expected there.
    EXPECT_DOUBLE_EQ(bit->GetPieceLength(), 12.0);
    EXPECT_DOUBLE_EQ(bit->GetPieceWeight(), 150.0);
    EXPECT_DOUBLE_EQ(bit->GetConnectionOD(), 6.0);

    const CDrillingParams& p = *contents.drillingParams;
    EXPECT_DOUBLE_EQ(p.GetHoleDrag(), 5000.0);
    EXPECT_DOUBLE_EQ(p.GetMaxOverpull(), 400000.0);
    EXPECT_DOUBLE_EQ(p.GetMudWeight(), 10.5);
    EXPECT_DOUBLE_EQ(p.GetDiffPressure(), 250.0);
    EXPECT_DOUBLE_EQ(p.GetWeightOnBit(), 25000.0);
    EXPECT_DOUBLE_EQ(p.GetInclination(), 12.5);
    EXPECT_DOUBLE_EQ(p.GetMeasuredDepth(), 9000.0);
    EXPECT_DOUBLE_EQ(p.GetTrueVerticalDepth(), 8500.0);
    EXPECT_DOUBLE_EQ(p.GetDogLegAngle(), 4.0);
    EXPECT_EQ(p.GetAnalysisDate(), 1700000000);
    EXPECT_EQ(p.GetRigInfo().companyName, "Prairie Energy");
    EXPECT_EQ(p.GetRigInfo().rigName, job.rigName);
    EXPECT_EQ(p.GetRigInfo().toolSerialNumber, "TK9-0042");
    // The older versions hold no hole condition: the values before the open stay.
    EXPECT_EQ(p.holeType, Horizontal);
    EXPECT_TRUE(p.hasDogLeg);
    // Stays at 3210 although the measured depth went from 5000 to 9000.
    EXPECT_DOUBLE_EQ(p.GetDogLegDepth(), 3210.0);

    EXPECT_TRUE(contents.lockLoads.useSpecificSettings);
    EXPECT_DOUBLE_EQ(contents.lockLoads.lockUpLoad, 61234.5);
    EXPECT_DOUBLE_EQ(contents.lockLoads.lockDownLoad, 30250.25);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldVersionGolden,
                         ::testing::Values(OldJob{"v1.1.da", "ZAL V1.1", "Rig 7"},
                                           OldJob{"v1.2.da", "ZAL V1.2 V001", "Rig 8"}),
                         [](const ::testing::TestParamInfo<OldJob>& info) {
                             // Character 3 is the digit after the dot: "v1.1.da" gives V11,
                             // anything else V12. Test names must be unique within a suite, so a
                             // third row needs another case here.
                             return info.param.file[3] == '1' ? "V11" : "V12";
                         });

}  // namespace
