/*
 * Exercises the job object that ties together settings, drill string, drilling parameters,
 * reference data and placement analysis. Settings tests build a job on a fake store and scripted
 * prompts, then compare the job's fields, the store's content and the boxes shown. The other tests
 * mostly use a harness over a temporary installation folder, whose files decide which reference
 * data loads. The order of calls matters: settings are read before the job is initialised, and the
 * string and parameters are filled in before an analysis.
 */
#include "app/ZalJob.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "analysis/PlacementEngine.h"
#include "app/JobFixture.h"
#include "data/ItemDatabase.h"

namespace {

using zaltest::JobHarness;
using zaltest::TempFolder;

// One row of the settings table. An empty optional means that the entry is left out of the store;
// the fields from result onwards are what the job must hold after reading.
struct SettingsCase {
    const char* name;
    std::optional<std::string> program;
    std::optional<std::int32_t> unitsValue;
    std::optional<std::int32_t> holeTypeValue;
    std::optional<std::int32_t> usePressureValue;
    std::optional<std::string> lastLocationValue;
    SettingsReadResult result;
    UnitSystem units;
    std::int32_t holeType;
    bool usePressure;
    std::string lastLocation;
};

TEST(ZalJobSettings, ReadsTheStoreWithItsDefaults) {
    // Units 0 is metric and 1 imperial; 7 and -1 fall back to imperial without an error. Use
    // Pressure counts as on for any nonzero value tried here, so 5 gives true. A missing Program
    // entry changes the result but does not stop the reading: in the last row Units 0 still gives
    // metric.
    const SettingsCase cases[] = {
        {"all absent", "/opt/zal", {}, {}, {}, {}, SettingsReadResult::Ok, Imperial, 1, true, ""},
        {"metric", "/opt/zal", 0, 3, 0, "/home/j", SettingsReadResult::Ok, Metric, 3, false,
         "/home/j"},
        {"imperial", "/opt/zal", 1, 2, 5, {}, SettingsReadResult::Ok, Imperial, 2, true, ""},
        {"units out of range",
         "/opt/zal",
         7,
         {},
         {},
         {},
         SettingsReadResult::Ok,
         Imperial,
         1,
         true,
         ""},
        {"negative units",
         "/opt/zal",
         -1,
         {},
         {},
         {},
         SettingsReadResult::Ok,
         Imperial,
         1,
         true,
         ""},
        {"no program", {}, 0, {}, {}, {}, SettingsReadResult::ProgramMissing, Metric, 1, true, ""},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettingsStore store;
        RecordingPrompts prompts;
        // Absent values are not stored at all, so the job has to take its own default and not a
        // stored zero.
        if (c.program) {
            store.values["Program"] = *c.program;
        }
        if (c.unitsValue) {
            store.values["Units"] = *c.unitsValue;
        }
        if (c.holeTypeValue) {
            store.values["Hole Type"] = *c.holeTypeValue;
        }
        if (c.usePressureValue) {
            store.values["Use Pressure"] = *c.usePressureValue;
        }
        if (c.lastLocationValue) {
            store.values["Last Location"] = *c.lastLocationValue;
        }
        CZalJob job(store, prompts);
        EXPECT_EQ(job.ReadSettings(), c.result);
        EXPECT_EQ(job.installFolder, std::filesystem::path(c.program.value_or("")));
        EXPECT_EQ(job.units, c.units);
        EXPECT_EQ(job.defaultHoleType, c.holeType);
        EXPECT_EQ(job.usePressure, c.usePressure);
        EXPECT_EQ(job.lastLocation, c.lastLocation);
        // The store must be closed again on each path, including the one that reports a missing
        // program.
        EXPECT_FALSE(store.isOpen);
        // Defaults used for absent entries are not written back to the store.
        EXPECT_EQ(store.writeCount, 0);
        EXPECT_TRUE(prompts.boxes.empty());
    }
}

TEST(ZalJobSettings, UnopenableStoreIsReportedAndLeavesDefaults) {
    FakeSettingsStore store;
    RecordingPrompts prompts;
    store.values["Program"] = std::string("/opt/zal");
    // Metric is stored here so that finding imperial afterwards proves that nothing was taken from
    // the store.
    store.values["Units"] = 0;
    store.openable = false;
    CZalJob job(store, prompts);
    EXPECT_EQ(job.ReadSettings(), SettingsReadResult::StoreUnavailable);
    EXPECT_TRUE(job.installFolder.empty());
    EXPECT_EQ(job.units, Imperial);
    EXPECT_TRUE(job.usePressure);
    EXPECT_EQ(kSettingsProblemText,
              "Problem with ZAL Registry entries.\nPlease re-run the setup program.");
}

TEST(ZalJobSettings, SetUnitsAcceptsOnlyMetricAndImperial) {
    struct Case {
        std::int32_t value;
        bool accepted;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.value);
        FakeSettingsStore store;
        RecordingPrompts prompts;
        CZalJob job(store, prompts);
        // The job starts in the other unit system, so an accepted value shows as a change. For the
        // refused values 2 and -1 it starts in imperial and has to stay there.
        job.units = c.value == Imperial ? Metric : Imperial;
        const UnitSystem before = job.units;
        job.SetUnits(static_cast<UnitSystem>(c.value));
        if (c.accepted) {
            EXPECT_EQ(job.units, c.value);
            EXPECT_EQ(store.Int("Units"), c.value);
            EXPECT_TRUE(prompts.boxes.empty());
        } else {
            EXPECT_EQ(job.units, before);
            // A refused value must not reach the store either, or the next run would read it back.
            EXPECT_FALSE(store.Int("Units").has_value());
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
            EXPECT_EQ(prompts.boxes[0].text, "Error in iUnits\nContact Halcyn!!!");
            EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
        }
        EXPECT_FALSE(store.isOpen);
        // Changing the units does not mark the job as modified, unlike the use pressure and
        // default hole type settings tested below.
        EXPECT_FALSE(job.IsModified());
    }
}

TEST(ZalJobSettings, SetUnitsWithoutStoreHoldsForThisRunOnly) {
    FakeSettingsStore store;
    RecordingPrompts prompts;
    store.openable = false;
    CZalJob job(store, prompts);
    // The choice takes effect although it cannot be stored, and the user is not told.
    // SetUsePressure does show a box in the same situation.
    job.SetUnits(Metric);
    EXPECT_EQ(job.units, Metric);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(ZalJobSettings, SetUsePressureReportsAFailedWrite) {
    struct Case {
        const char* name;
        bool openable;
        bool writable;
        bool value;
        bool expected;
    };
    // A store that opens but refuses the write and a store that does not open at all must end
    // alike: false returned and one box shown.
    const Case cases[] = {
        {"written", true, true, true, true},
        {"written off", true, true, false, true},
        {"unwritable", true, false, false, false},
        {"unopenable", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettingsStore store;
        RecordingPrompts prompts;
        store.openable = c.openable;
        store.writable = c.writable;
        CZalJob job(store, prompts);
        // Starting from the opposite value makes the change in memory visible in each row.
        job.usePressure = !c.value;
        EXPECT_EQ(job.SetUsePressure(c.value), c.expected);
        // The new value is kept even when storing it fails, so the job and the store can differ
        // until a later write succeeds.
        EXPECT_EQ(job.usePressure, c.value);
        EXPECT_TRUE(job.IsModified());
        // A failed write must still close the store.
        EXPECT_FALSE(store.isOpen);
        if (c.expected) {
            EXPECT_EQ(store.Int("Use Pressure"), c.value ? 1 : 0);
            EXPECT_TRUE(prompts.boxes.empty());
        } else {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].title, "ZAL Error");
            EXPECT_EQ(prompts.boxes[0].text,
                      "Error in Registry (use pressure)\nRe-install or Contact Halcyn!!!");
            EXPECT_EQ(prompts.boxes[0].icon, MessageIcon::Error);
            EXPECT_EQ(prompts.boxes[0].buttons, MessageButtons::Ok);
        }
    }
}

TEST(ZalJobSettings, SetDefaultHoleTypeWritesSilentlyAndMarksModified) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        FakeSettingsStore store;
        RecordingPrompts prompts;
        store.writable = writable;
        CZalJob job(store, prompts);
        job.SetDefaultHoleType(Horizontal);
        EXPECT_EQ(job.defaultHoleType, Horizontal);
        EXPECT_TRUE(job.IsModified());
        // The entry exists exactly when the store was writable, so with writable false the write
        // fails and the job goes on without a word.
        EXPECT_EQ(store.Int("Hole Type").has_value(), writable);
        EXPECT_TRUE(prompts.boxes.empty());
        // The flag can also be cleared from outside, with no save involved.
        job.SetModified(false);
        EXPECT_FALSE(job.IsModified());
    }
}

TEST(ZalJobInitialise, SetsTheJobDefaultsAndTheDefaultHoleType) {
    TempFolder install("init");
    zaltest::WriteCatalogue(install.Path());
    FakeSettingsStore store;
    RecordingPrompts prompts;
    store.values["Program"] = install.Path().string();
    store.values["Hole Type"] = Horizontal;
    CZalJob job(store, prompts);
    // This has to come before Initialise, which loads the catalogue from the install folder and
    // copies the default hole type into the drilling parameters. Both values come from the
    // settings.
    job.ReadSettings();
    // These fields are set away from their defaults first, so the checks below show a real reset
    // and not values left from construction.
    job.lockUpLoad = 5.0;
    job.jarType = JarType::Tk5;
    job.fileVersion = "ZAL V1.1";
    job.modified = true;
    job.assemblyFileName = "old.da";
    job.Initialise();

    EXPECT_EQ(job.fileVersion, "none");
    EXPECT_EQ(job.currentVersion, "ZAL V1.3 V001");
    EXPECT_FALSE(job.loadedFromFile);
    EXPECT_EQ(job.GetDrillString().GetSectionCount(), 0);
    // The stored hole type wins over the default of the fresh drilling parameters, because
    // Initialise applies it.
    EXPECT_EQ(job.GetDrillingParams().holeType, Horizontal);
    EXPECT_EQ(job.lockUpLoad, 0.0);
    EXPECT_EQ(job.lockDownLoad, 0.0);
    EXPECT_FALSE(job.useSpecificSettings);
    EXPECT_EQ(job.jarType, JarType::Tk9);
    EXPECT_FALSE(job.forceTension);
    EXPECT_FALSE(job.IsModified());
    EXPECT_TRUE(job.assemblyFileName.empty());
    EXPECT_FALSE(job.tensionPlacement);
    // WriteCatalogue supplies one jar of each type, so both counts also prove that the file was
    // found through the Program setting.
    EXPECT_EQ(job.GetJarCatalogue().GetTk9Count(), 1);
    EXPECT_EQ(job.GetJarCatalogue().GetTk5Count(), 1);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(ZalJobInitialise, RecordsMissingAndDamagedReferenceData) {
    TempFolder install("refdata");
    const std::filesystem::path catalogue = install / "Data" / "TK.zjar";
    {
        // The harness has loaded the reference data by the time it is constructed, so each state
        // of the folder below needs a new one.
        JobHarness h(install.Path());  // no Data folder at all
        const auto& problems = h.job.ReferenceDataProblems();
        // One problem is recorded for the catalogue and one for each item table slot, with the
        // catalogue first. The checks on entries 0 and 1 rely on that order.
        ASSERT_EQ(problems.size(), 1u + CItemDatabase::kSlotCount);
        EXPECT_NE(problems[0].find("jar catalogue \"" + catalogue.string() + "\""),
                  std::string::npos);
        EXPECT_NE(problems[0].find("could not be opened"), std::string::npos);
        EXPECT_NE(problems[1].find("component table"), std::string::npos);
        EXPECT_EQ(h.job.GetJarCatalogue().GetTk9Count(), 0);
    }
    zaltest::WriteCatalogue(install.Path());
    const std::string whole = zaltest::ReadBytes(catalogue);
    // Dropping the last three bytes leaves a file that opens and starts normally but stops inside
    // its data.
    zaltest::WriteBytes(catalogue, whole.substr(0, whole.size() - 3));
    {
        JobHarness h(install.Path());
        const auto& problems = h.job.ReferenceDataProblems();
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems[0].find("ends early"), std::string::npos);
        // A catalogue that ends early yields no jars at all, not even those that stand before the
        // cut. A partial list could otherwise pass for a complete one in an analysis.
        EXPECT_EQ(h.job.GetJarCatalogue().GetTk9Count(), 0);
        EXPECT_EQ(h.job.GetJarCatalogue().GetTk5Count(), 0);
    }
    zaltest::WriteBytes(catalogue, whole);
    {
        JobHarness h(install.Path());
        // The item tables are still absent, so the list is not expected to be empty; it just must
        // not mention the catalogue.
        for (const std::string& problem : h.job.ReferenceDataProblems()) {
            EXPECT_EQ(problem.find("jar catalogue"), std::string::npos) << problem;
        }
    }
}

TEST(ZalJobInitialise, ReadsTheShippedInstallation) {
    const std::filesystem::path shipped = std::filesystem::path(ZAL_SOURCE_DIR) / "install";
    if (!std::filesystem::exists(shipped / "Data" / "TK.zjar")) {
        GTEST_SKIP() << "the installation's catalogue is generated by the build";
    }
    JobHarness h(shipped);
    // Unlike the temporary folders, the shipped one has to supply the catalogue and the item
    // tables together, so no problem of either kind is accepted.
    EXPECT_TRUE(h.job.ReferenceDataProblems().empty());
    EXPECT_GT(h.job.GetJarCatalogue().GetTk9Count(), 0);
    EXPECT_GT(h.job.GetItemDatabase().GetRecordCount(), 0);
}

TEST(ZalJob, ResetAssemblyKeepsTheJarChoices) {
    TempFolder install("reset");
    JobHarness h(install.Path());
    CZalJob& job = h.job;
    zaltest::BuildMixedString(job.GetDrillString());
    zaltest::SetSampleParams(job.GetDrillingParams());
    // All of these differ from the values that Initialise gives, so a reset that went too far
    // would show in the checks.
    job.loadedFromFile = true;
    job.fileVersion = "ZAL V1.2 V001";
    job.jarType = JarType::Tk5;
    job.useSpecificSettings = true;
    job.lockUpLoad = 61000.0;
    job.lockDownLoad = 30000.0;
    job.forceTension = true;

    job.ResetAssembly();

    EXPECT_EQ(job.GetDrillString().GetSectionCount(), 0);
    // A freshly built object provides the expected values, so the test follows the class if its
    // defaults change.
    const CDrillingParams defaults;
    EXPECT_EQ(job.GetDrillingParams().GetWeightOnBit(), defaults.GetWeightOnBit());
    EXPECT_EQ(job.GetDrillingParams().GetMudWeight(), defaults.GetMudWeight());
    EXPECT_EQ(job.GetDrillingParams().GetRigInfo().companyName, defaults.GetRigInfo().companyName);
    EXPECT_EQ(job.GetDrillingParams().hasDogLeg, defaults.hasDogLeg);
    EXPECT_FALSE(job.GetDrillingParams().IsRigInfoEntered());
    EXPECT_FALSE(job.loadedFromFile);
    // The version text stays although loadedFromFile is cleared, so the two do not have to agree
    // after a reset.
    EXPECT_EQ(job.fileVersion, "ZAL V1.2 V001");
    EXPECT_EQ(job.jarType, JarType::Tk5);
    EXPECT_TRUE(job.useSpecificSettings);
    EXPECT_EQ(job.lockUpLoad, 61000.0);
    EXPECT_EQ(job.lockDownLoad, 30000.0);
    EXPECT_TRUE(job.forceTension);
}

// Gives each analysis test its own folder with a jar catalogue but no item tables. GoogleTest
// builds a new fixture object for each test, so files saved by one test are not seen by another.
// The catalogue is written in the constructor because a harness loads it when it is created.
class ZalJobAnalysis : public ::testing::Test {
  protected:
    ZalJobAnalysis() : install_("analysis") { zaltest::WriteCatalogue(install_.Path()); }

    TempFolder install_;
};

TEST_F(ZalJobAnalysis, ComputedLockLoadsAreKeptAndSaved) {
    for (const JarType jarType : {JarType::Tk9, JarType::Tk5}) {
        SCOPED_TRACE(static_cast<int>(jarType));
        JobHarness h(install_.Path());
        CZalJob& job = h.job;
        zaltest::BuildMixedString(job.GetDrillString());
        zaltest::SetSampleParams(job.GetDrillingParams());
        job.SetJarType(jarType);
        // These placeholders have to be replaced, since useSpecificSettings is off and the loads
        // then come from the chosen jar.
        job.lockUpLoad = 1.0;
        job.lockDownLoad = 2.0;

        ASSERT_TRUE(job.RunAnalysis()) << job.GetPlacementEngine().Result().logImperial;
        // The record belongs to the engine's result, so it is read before anything runs the
        // analysis again.
        const JarRecord* jar = job.GetPlacementEngine().Result().chosenJar;
        ASSERT_NE(jar, nullptr);
        // The lock load is three quarters of the sum of the jar's two loads: loads of 40000 and
        // 60000 would give 75000. The down load follows the same rule for Tk9, while Tk5 gets 0.
        EXPECT_DOUBLE_EQ(job.lockUpLoad, 0.75 * (jar->upLoad1 + jar->upLoad2));
        EXPECT_DOUBLE_EQ(job.lockDownLoad,
                         jarType == JarType::Tk9 ? 0.75 * (jar->downLoad1 + jar->downLoad2) : 0.0);
        EXPECT_EQ(job.tensionPlacement, job.GetPlacementEngine().Result().tensionPlacement);
        EXPECT_GE(job.jarRangeBottom.sectionIndex, 0);
        // The range where the jar may sit lies within one section of the string.
        EXPECT_EQ(job.jarRangeTop.sectionIndex, job.jarRangeBottom.sectionIndex);

        const std::filesystem::path file = install_ / "computed.da";
        ASSERT_TRUE(job.SaveAssemblyPath(file));
        // A second job reads the file, so the values compared can come from nowhere but the file.
        JobHarness reader(install_.Path());
        ASSERT_TRUE(reader.job.OpenAssemblyPath(file));
        EXPECT_FALSE(reader.job.useSpecificSettings);
        // The loads are compared exactly, so saving must not round them.
        EXPECT_EQ(reader.job.lockUpLoad, job.lockUpLoad);
        EXPECT_EQ(reader.job.lockDownLoad, job.lockDownLoad);
    }
}

TEST_F(ZalJobAnalysis, SpecificSettingsAreUsedUnchanged) {
    JobHarness h(install_.Path());
    CZalJob& job = h.job;
    zaltest::BuildMixedString(job.GetDrillString());
    zaltest::SetSampleParams(job.GetDrillingParams());
    job.useSpecificSettings = true;
    job.lockUpLoad = 65000.0;
    job.lockDownLoad = 35000.0;
    // The return value is left unchecked because the test concerns the loads, which must stay as
    // entered and not be computed from the jar.
    job.RunAnalysis();
    EXPECT_EQ(job.lockUpLoad, 65000.0);
    EXPECT_EQ(job.lockDownLoad, 35000.0);
}

TEST_F(ZalJobAnalysis, PassesThePressureAndTensionChoices) {
    JobHarness h(install_.Path());
    CZalJob& job = h.job;
    zaltest::BuildMixedString(job.GetDrillString());
    zaltest::SetSampleParams(job.GetDrillingParams());
    job.usePressure = false;
    job.forceTension = true;
    ASSERT_TRUE(job.RunAnalysis());
    ASSERT_NE(job.GetPreparedString(), nullptr);
    // This tells how the string was prepared in the last run, which is separate from the job's
    // current usePressure choice.
    EXPECT_FALSE(job.PreparedWithPressure());
    EXPECT_TRUE(job.GetPlacementEngine().IsForceTension());
    EXPECT_TRUE(job.tensionPlacement);
    // The second run reuses the same job, so both choices must be passed on again and not
    // remembered from the first run.
    job.usePressure = true;
    job.forceTension = false;
    job.RunAnalysis();
    EXPECT_TRUE(job.PreparedWithPressure());
    EXPECT_FALSE(job.GetPlacementEngine().IsForceTension());
}

TEST_F(ZalJobAnalysis, NoPlacementLeavesRangeAndTensionFlag) {
    JobHarness h(install_.Path());
    CZalJob& job = h.job;
    // The positions hold distinct values that an empty string could not produce, so any write to
    // the range during the run would be noticed.
    const StringPosition top{1234, 5, DrillCollar, 4};
    const StringPosition bottom{1100, 1, DrillCollar, 4};
    job.jarRangeTop = top;
    job.jarRangeBottom = bottom;
    job.tensionPlacement = true;
    job.lockUpLoad = 1.5;
    job.lockDownLoad = 2.5;

    EXPECT_FALSE(job.RunAnalysis());  // an empty string has no neutral point

    // The range, the tension flag and the lock loads are taken over from the engine when a
    // placement is found. After a failed run they still describe the earlier state, so callers
    // must look at the return value first.
    EXPECT_EQ(job.jarRangeTop, top);
    EXPECT_EQ(job.jarRangeBottom, bottom);
    EXPECT_TRUE(job.tensionPlacement);
    EXPECT_EQ(job.lockUpLoad, 1.5);
    EXPECT_EQ(job.lockDownLoad, 2.5);
}

TEST_F(ZalJobAnalysis, ReloadItemDatabaseReplacesTheDatabase) {
    JobHarness h(install_.Path());
    const CItemDatabase* before = &h.job.GetItemDatabase();
    // The item tables were missing at the start too, so this count already includes their
    // problems.
    const std::size_t problems = h.job.ReferenceDataProblems().size();
    EXPECT_FALSE(h.job.ReloadItemDatabase());  // no tables in this installation
    // The reload installs a new object even when it fails, so a reference obtained earlier does
    // not refer to the current database.
    EXPECT_NE(&h.job.GetItemDatabase(), before);
    // Failing again must not list the same missing tables a second time.
    EXPECT_EQ(h.job.ReferenceDataProblems().size(), problems);
}

}  // namespace
