// The command line through the real executable, on the example jobs and the shipped
// installation folder. The settings file is always a temporary one.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analysis/PlacementEngine.h"
#include "app/FakeSettingsStore.h"
#include "app/RecordingPrompts.h"
#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "base/Archive.h"
#include "base/Utf8Path.h"
#include "cli/JsonText.h"
#include "cli/ProgramRun.h"
#include "persist/AssemblyFile.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The installation is used in place by most tests and copied only where its location matters, so a
// test must not write into it.
const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";
const fs::path kExampleSources = fs::path(ZAL_SOURCE_DIR) / "examples";
// An example has the same name in both folders: the JSON source is in kExampleSources and the job
// file with the .da ending is here.
const fs::path kExampleJobs = ZAL_EXAMPLES_DIR;

using zaltest::ReadBytes;
using zaltest::RunResult;
using zaltest::WriteBytes;

// Why a test of the settings' values cannot run: the core-only build has no settings store,
// and on Windows the settings are the registry, which the tests do not touch.
[[maybe_unused]] constexpr const char* kNoSettingsReader =
    "this program reads no settings file named by ZAL_SETTINGS (built without a settings store, "
    "or on Windows, where the settings are the registry)";

// Counts line feeds, not pieces of text: an empty string gives 0, and "a\nb" gives 1 because its
// last line is not ended.
std::size_t LineCount(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// The tests share one temporary folder and run the program through these helpers. Files stay there
// until the whole suite ends, so a test that needs a file to be absent must use a name that no
// other test writes. The default "no-settings.ini" is such a name.
class CommandLine : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time apart. A folder left by an
        // earlier process with the same id is removed first, so the suite starts empty.
        folder_ = fs::temp_directory_path() / ("zal-cli-test-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // Only builds the path; nothing is created, so it also serves for files that are meant to be
    // missing.
    static fs::path Temp(const std::string& name) { return folder_ / name; }
    static fs::path Job(const std::string& example) { return kExampleJobs / (example + ".da"); }

    // Runs the program with the settings file given (which need not exist).
    static RunResult Run(const std::vector<std::string>& args,
                         const fs::path& settings = Temp("no-settings.ini")) {
        // The default settings path is worked out at each call, not when the class is defined, so
        // it lies in the folder that SetUpTestSuite has chosen by then.
        return zaltest::RunProgram(args, folder_, settings);
    }

    // The options go between the installation and the job file. With {"--jar", "TK5"} the program
    // gets analyse --install DIR --jar TK5 and then the job's path.
    static RunResult Analyse(const std::string& example, std::vector<std::string> options) {
        std::vector<std::string> args{"analyse", "--install", kInstall.string()};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(Job(example).string());
        return Run(args);
    }

    // Output that is not JSON gives a discarded value instead of an exception. Such a value is not
    // an object, so a caller can check is_object() and show the output that was wrong.
    static Json Parsed(const RunResult& run) {
        return Json::parse(run.out, nullptr, /*allow_exceptions=*/false);
    }

    // Set once in SetUpTestSuite, before the first test; the paths from Temp have no meaning
    // earlier than that.
    static inline fs::path folder_;
};

// The same job run in this process through the job's own operations.
struct DirectRun {
    FakeSettingsStore settings;
    RecordingPrompts prompts;
    // Must stay below settings and prompts: members are built in the order of their declaration,
    // and the job's constructor is handed both. They are also destroyed in reverse order, so the
    // job goes first.
    CZalJob job{settings, prompts};
    bool found = false;

    // Follows the order of a real session: the folder, Initialise, the jar type, the file and then
    // the analysis. The load is checked with EXPECT because gtest's ASSERT macros return from the
    // function, which a constructor does not allow. After a failed load the analysis therefore
    // still runs.
    DirectRun(const fs::path& file, JarType jarType) {
        job.installFolder = kInstall;
        job.Initialise();
        job.SetJarType(jarType);
        EXPECT_TRUE(job.LoadAssemblyFile(file).IsOk());
        found = job.RunAnalysis();
    }
};

// One row is both the input of a run and its expected result. The text test uses the status, the
// range section and keyText; the JSON test compares the numbers and the jar name.
struct ExampleCase {
    const char* example;
    std::vector<std::string> options;
    // 0 when a placement is found and 1 when the analysis ran but found none; the refusals tested
    // further down give 2.
    int status;
    bool tensionPlacement;
    int rangeSection;  // -1: no placement
    // The bottom and the top of the range are joint counts in the one section given by
    // rangeSection. The directional example has 1 and 23 in section 1.
    int rangeBottom;
    int rangeTop;
    const char* jar;  // the jar looked up last
    // Expected even where no placement is found: the no-placement row still has 56250 and 27750.
    double lockUpLoad;
    double lockDownLoad;
    // The line breaks are CR LF, as in the printed text, so a part that spans lines has to contain
    // them.
    const char* keyText;  // a part of the printed text
};

// The table is built at the first call and kept until the program ends, so the reference stays
// valid for both tests that loop over it. The first example is listed twice, the second time in
// metric units.
const std::vector<ExampleCase>& ExampleCases() {
    static const std::vector<ExampleCase> cases = {
        {"vertical-compression",
         {},
         0,
         false,
         2,
         1,
         10,
         "TK9 6 1/2\"",
         93750,
         45000,
         "18 - 6 1/2\" - 91.00 lb/ft Drill Collar\r\nCounting from the bottom\r\n"
         "1 Drill Collar below to\r\n10 Drill Collars below the Jar\r\n"},
        {"vertical-compression",
         {"--units", "metric"},
         0,
         false,
         2,
         1,
         10,
         "TK9 6 1/2\"",
         93750,
         45000,
         "Neutral Point measured as \r\n105 meters from the bit. \r\n"},
        {"directional",
         {},
         0,
         false,
         1,
         1,
         23,
         "TK9 6 1/2\"",
         93750,
         45000,
         "24 - 5\" - 49.30 lb/ft Heavy Weight\r\nCounting from the bottom\r\n"},
        {"horizontal-dogleg",
         {},
         0,
         false,
         2,
         34,
         123,
         "TK9 7\"",
         112500,
         52500,
         "34 Drill Pipes below to\r\n123 Drill Pipes below the Jar\r\n"},
        {"tension",
         {},
         0,
         true,
         2,
         1,
         11,
         "TK9 4 3/4\"",
         56250,
         27750,
         "Warning: This is a\r\nTension Placement\r\n"},
        {"tk5-specific-loads",
         {"--jar", "TK5"},
         0,
         false,
         2,
         1,
         6,
         "TK5 8\"",
         40000,
         25000,
         "TK5 8\"\r\nshould be placed in the\r\n"},
        {"no-placement",
         {},
         1,
         false,
         -1,
         0,
         0,
         "TK9 4 3/4\"",
         56250,
         27750,
         "\r\nNo Placement Found\r\n \r\nPlease Contact Halcyn Tool Inc.\r\n"},
    };
    return cases;
}

// Each output is checked in two ways: against a fixed piece of text, and whole against the text
// composed in this process. The fixed piece is needed because the program and the test use the
// same analysis, and an error in it would change both alike.
TEST_F(CommandLine, AnalysesEachExampleAsTheResultsPageDoes) {
    for (const ExampleCase& c : ExampleCases()) {
        // The last option tells apart rows with the same example: the second row is traced as
        // "vertical-compression metric".
        SCOPED_TRACE(c.example + (c.options.empty() ? std::string() : " " + c.options.back()));
        const RunResult text = Analyse(c.example, c.options);
        EXPECT_EQ(text.status, c.status);
        EXPECT_EQ(text.err, "");
        EXPECT_NE(text.out.find(c.keyText), std::string::npos) << text.out;

        // Only a row with exactly one option and its value is recognised here. A row with more
        // options would be run directly as TK9 in imperial units, so these two lines have to
        // change along with such a row.
        const bool tk5 = c.options.size() == 2 && c.options[1] == "TK5";
        const bool metric = c.options.size() == 2 && c.options[1] == "metric";
        DirectRun direct(Job(c.example), tk5 ? JarType::Tk5 : JarType::Tk9);
        EXPECT_EQ(direct.found, c.rangeSection >= 0);
        const ResultsText expected =
            ComposeResultsText(direct.job, direct.found, metric ? Metric : Imperial);
        // The program ends its output with one line feed after the composed text; everything
        // before it must match byte for byte.
        EXPECT_EQ(text.out, expected.text + "\n");
    }
}

TEST_F(CommandLine, PrintsTheDocumentedJsonOfEachExample) {
    // The found keys are compared with this set as a whole, so a key added to the output fails the
    // test just as a missing one does.
    const std::set<std::string> keys = {
        "placementFound", "tensionPlacement", "neutralPoint", "topOfJewellery", "jarRangeBottom",
        "jarRangeTop",    "lockUpLoad",       "lockDownLoad", "chosenJar",      "summaryImperial",
        "summaryMetric",  "logImperial",      "logMetric"};
    for (const ExampleCase& c : ExampleCases()) {
        SCOPED_TRACE(c.example);
        // The table is shared and constant, so --json is added to a copy of the row's options.
        std::vector<std::string> options = c.options;
        options.push_back("--json");
        const RunResult run = Analyse(c.example, options);
        EXPECT_EQ(run.status, c.status);
        const Json json = Parsed(run);
        // Stops the test when the output is no object, since the lookups by key below depend on
        // one.
        ASSERT_TRUE(json.is_object()) << run.out;
        std::set<std::string> found;
        for (const auto& item : json.items()) {
            found.insert(item.key());
        }
        EXPECT_EQ(found, keys);

        const bool placed = c.rangeSection >= 0;
        EXPECT_EQ(json["placementFound"], placed);
        EXPECT_EQ(json["tensionPlacement"], c.tensionPlacement);
        // Without a placement both ends of the range must be present as null, not left out: the
        // key set above still asks for them. The chosen jar and the two loads are checked in
        // either case.
        if (placed) {
            EXPECT_EQ(json["jarRangeBottom"]["sectionIndex"], c.rangeSection);
            EXPECT_EQ(json["jarRangeTop"]["sectionIndex"], c.rangeSection);
            EXPECT_EQ(json["jarRangeBottom"]["jointsBelow"], c.rangeBottom);
            EXPECT_EQ(json["jarRangeTop"]["jointsBelow"], c.rangeTop);
        } else {
            EXPECT_TRUE(json["jarRangeBottom"].is_null());
            EXPECT_TRUE(json["jarRangeTop"].is_null());
        }
        EXPECT_EQ(json["chosenJar"]["displayName"], c.jar);
        EXPECT_DOUBLE_EQ(json["lockUpLoad"].get<double>(), c.lockUpLoad);
        EXPECT_DOUBLE_EQ(json["lockDownLoad"].get<double>(), c.lockDownLoad);

        // The texts exactly as the analysis built them, line breaks included.
        const bool tk5 = c.options.size() == 2 && c.options[1] == "TK5";
        // Only the jar type has to be carried over. The units make no difference here because the
        // JSON holds the imperial and the metric texts side by side.
        DirectRun direct(Job(c.example), tk5 ? JarType::Tk5 : JarType::Tk9);
        const CPlacementEngine& engine = direct.job.GetPlacementEngine();
        // The engine keeps its texts in Latin-1 while JSON is UTF-8, so they are converted before
        // the comparison.
        EXPECT_EQ(json["summaryImperial"], Latin1ToUtf8(engine.Result().summaryImperial));
        EXPECT_EQ(json["summaryMetric"], Latin1ToUtf8(engine.Result().summaryMetric));
        EXPECT_EQ(json["logImperial"], Latin1ToUtf8(engine.Result().logImperial));
        EXPECT_EQ(json["logMetric"], Latin1ToUtf8(engine.Result().logMetric));
        // Compared exactly and not within a tolerance, so the printed number must read back as the
        // very value the engine computed.
        EXPECT_EQ(json["neutralPoint"]["feetFromBit"], engine.Result().neutralPoint.feetFromBit);
        EXPECT_EQ(json["topOfJewellery"]["sectionIndex"],
                  engine.Result().topOfJewellery.sectionIndex);
    }
}

// Takes each job file to JSON and back. Equal bytes show that neither direction loses or alters a
// value, and the comparison with the source JSON shows that the dump also names the values
// correctly, which a round trip alone would not reveal.
TEST_F(CommandLine, DumpThenBuildGivesBackTheSameBytes) {
    for (const char* example : {"vertical-compression", "directional", "horizontal-dogleg",
                                "tension", "tk5-specific-loads", "no-placement"}) {
        SCOPED_TRACE(example);
        const RunResult dump = Run({"dump", Job(example).string()});
        ASSERT_EQ(dump.status, 0) << dump.err;
        const fs::path json = Temp(std::string(example) + ".json");
        const fs::path rebuilt = Temp(std::string(example) + ".da");
        WriteBytes(json, dump.out);
        const RunResult build = Run({"build", json.string(), "-o", rebuilt.string()});
        ASSERT_EQ(build.status, 0) << build.err;
        EXPECT_EQ(ReadBytes(rebuilt), ReadBytes(Job(example)));

        // The dump holds every value of the example's source.
        Json source = Json::parse(ReadBytes(kExampleSources / (std::string(example) + ".json")));
        // The description belongs to the source alone and is not in a dump, so it is taken out
        // before the two are compared.
        source.erase("description");
        // Compares the parsed values, so the order of the keys and the layout of the text do not
        // matter.
        EXPECT_EQ(Json::parse(dump.out), source);
    }
}

// Names beyond ASCII (and beyond Latin-1) reach the files unchanged, given and shown as UTF-8.
TEST_F(CommandLine, ReadsAndWritesFilesWithNamesBeyondAscii) {
    // The folder's name holds a u with umlaut, which Latin-1 has, and a Greek capital omega, which
    // it does not. A conversion through Latin-1 anywhere on the way would lose the second.
    const fs::path folder = folder_ / Utf8Path("Bohrstrang \xC3\xBC \xCE\xA9");
    fs::create_directories(folder);
    const fs::path json = folder / Utf8Path("J\xC3\xB6rg.json");
    const fs::path job = folder / Utf8Path("J\xC3\xB6rg.da");
    const RunResult dump = Run({"dump", Job("tension").string()});
    ASSERT_EQ(dump.status, 0) << dump.err;
    WriteBytes(json, dump.out);

    const RunResult build = Run({"build", json.string(), "-o", job.string()});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(ReadBytes(job), ReadBytes(Job("tension")));
    // The names on disk, as UTF-8 whatever the system's own encoding of names.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // u8string gives char8_t characters, which do not convert to std::string, so the bytes are
        // copied one by one.
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // Exactly these two names may be there, which also shows that build left no other file beside
    // its output.
    EXPECT_EQ(names, (std::vector<std::string>{"J\xC3\xB6rg.da", "J\xC3\xB6rg.json"}));

    const RunResult analyse = Run({"analyse", "--install", kInstall.string(), job.string()});
    EXPECT_EQ(analyse.status, 0) << analyse.err;
    // The name of a file that cannot be opened must come through unchanged in the message too.
    const fs::path missing = folder / Utf8Path("fehlt-\xC3\xBC.da");
    const RunResult refused = Run({"dump", missing.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(missing.string()), std::string::npos) << refused.err;
}

// Installed as a package installs it, the program needs no setting: the installation folder
// beside it serves, and the settings are still not written.
TEST_F(CommandLine, WithoutTheProgramSettingUsesTheInstallationBesideIt) {
    const fs::path prefix = Temp("prefix");
    const fs::path program = prefix / "bin" / fs::path(ZAL_EXECUTABLE).filename();
    fs::create_directories(program.parent_path());
    // The program is copied into a bin folder of its own so that the test decides what lies beside
    // it.
    fs::copy_file(ZAL_EXECUTABLE, program);
    const std::string job = Job("vertical-compression").string();
    const fs::path settings = Temp("never-written.ini");

    // This run comes before the installation is copied. It shows that the program finds none from
    // here, so the success further down must be due to the share folder.
    const RunResult alone = zaltest::RunProgram({"analyse", job}, folder_, settings, program);
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("give --install DIR"), std::string::npos) << alone.err;

    fs::create_directories(prefix / "share");
    // From prefix/bin the program has to find prefix/share/zal.
    fs::copy(kInstall, prefix / "share" / "zal", fs::copy_options::recursive);
    const RunResult installed = zaltest::RunProgram({"analyse", job}, folder_, settings, program);
    EXPECT_EQ(installed.status, 0) << installed.err;
    // The reference run names the shipped installation with --install, so equal output means that
    // the folder that was found served just as well.
    EXPECT_EQ(installed.out, Run({"analyse", "--install", kInstall.string(), job}).out);
    EXPECT_FALSE(fs::exists(settings));
}

// Without --install and without an installation beside the program, the message says what
// the settings lacked; a settings file is never changed.
TEST_F(CommandLine, SaysWhyTheSettingsGiveNoInstallationFolder) {
    const std::string job = Job("vertical-compression").string();
    struct Case {
        const char* file;
        const char* bytes;  // null: no such file
        // Used only where the program reads settings. A build without them must give one and the
        // same message for all three files.
        const char* reason;
    };
    const Case cases[] = {
        {"missing.ini", nullptr, "cannot be read"},
        // A group header without its closing bracket: the settings store refuses the file.
        {"damaged.ini", "[General\nProgram=/opt/zal\n", "cannot be read"},
        {"no-program.ini", "[General]\nUnits=0\n", "holds no \"Program\" value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path settings = Temp(c.file);
        // For a null entry no file is written, and the settings path leads nowhere.
        if (c.bytes != nullptr) {
            WriteBytes(settings, c.bytes);
        }
        const RunResult run = Run({"analyse", job}, settings);
        EXPECT_EQ(run.status, 2);
#ifdef ZAL_PROGRAM_READS_SETTINGS
        // Compared whole, so the file's name, the reason and the advice must all be there and
        // nothing besides.
        EXPECT_EQ(run.err, "zal analyse: no installation folder: the settings file \"" +
                               settings.string() + "\" " + c.reason + "; give --install DIR\n");
#else
        EXPECT_EQ(run.err,
                  "zal analyse: no installation folder: this program reads no "
                  "settings; give --install DIR\n");
#endif
        // The file must exist afterwards just when it did before: a missing one is not created and
        // a damaged one is not removed.
        EXPECT_EQ(fs::exists(settings), c.bytes != nullptr);
        if (c.bytes != nullptr) {
            EXPECT_EQ(ReadBytes(settings), c.bytes);
        }
    }
}

// zal settings-path names the file the settings come from, as ZAL_SETTINGS chooses it.
TEST_F(CommandLine, SettingsPathNamesTheSettingsFile) {
    // The space in the name shows that the path is passed on and printed whole, without quotes.
    const fs::path settings = Temp("chosen settings.ini");
    const RunResult run = Run({"settings-path"}, settings);
#ifdef ZAL_PROGRAM_READS_SETTINGS
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, settings.string() + "\n");
    EXPECT_EQ(run.err, "");
    // Asking for the path must not create the file.
    EXPECT_FALSE(fs::exists(settings));
#else
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zal settings-path: this program was built without a settings store (no Qt) and "
              "reads no settings\n");
#endif
    // Outside the conditional part because both builds must refuse an extra argument in the same
    // way.
    const RunResult extra = Run({"settings-path", "now"}, settings);
    EXPECT_EQ(extra.status, 2);
    EXPECT_EQ(extra.err, "zal settings-path: no arguments expected (usage: zal settings-path)\n");
}

TEST_F(CommandLine, TakesItsDefaultsFromTheSettingsWithoutWritingThem) {
#ifndef ZAL_PROGRAM_READS_SETTINGS
    GTEST_SKIP() << kNoSettingsReader;
#endif
    const fs::path settings = Temp("settings.ini");
    // Forward slashes: a backslash is an escape in the settings file.
    const std::string ini = "[General]\nProgram=\"" + kInstall.generic_string() +
                            "\"\nUnits=0\nHole%20Type=2\nUse%20Pressure=0\n";
    // In the keys %20 stands for a space, as Qt writes it in ini files: Hole%20Type is the setting
    // "Hole Type".
    WriteBytes(settings, ini);
    const std::string job = Job("vertical-compression").string();

    const RunResult text = Run({"analyse", job}, settings);
    EXPECT_EQ(text.status, 0) << text.err;
    // Units=0 selects metric, and no --units option is given, so the word "meters" can only come
    // from the settings file.
    EXPECT_NE(text.out.find(" meters from the bit. "), std::string::npos);

    // "Use Pressure" 0 analyses as --pressure off does, which moves the neutral point.
    const RunResult fromSettings = Run({"analyse", "--json", job}, settings);
    const RunResult off = Run({"analyse", "--json", "--pressure", "off", job}, settings);
    const RunResult on = Run({"analyse", "--json", "--pressure", "on", job}, settings);
    EXPECT_EQ(Parsed(fromSettings)["neutralPoint"], Parsed(off)["neutralPoint"]);
    // Gives the line above its meaning: if on and off led to the same neutral point, agreeing with
    // off would not show that the setting was read.
    EXPECT_NE(Parsed(on)["neutralPoint"], Parsed(off)["neutralPoint"]);
    EXPECT_EQ(ReadBytes(settings), ini);
}

// A "Program" setting naming a folder beyond ASCII reaches the file system as it is (UTF-8 in
// the settings file and on disk), as the same folder given with --install does.
TEST_F(CommandLine, TheProgramSettingMayNameAFolderBeyondAscii) {
#ifndef ZAL_PROGRAM_READS_SETTINGS
    GTEST_SKIP() << kNoSettingsReader;
#endif
    // The first name is written as two literals because a hexadecimal escape takes in every hex
    // digit that follows. The f of "fung" is one and would become part of the escape before it.
    const fs::path install = folder_ /
                             Utf8Path(
                                 "Pr\xC3\xBC"
                                 "fung \xC3\xBC") /
                             "install";
    fs::create_directories(install.parent_path());
    fs::copy(kInstall, install, fs::copy_options::recursive);
    const fs::path settings = Temp("utf8-program.ini");
    const std::string ini = "[General]\nProgram=\"" + install.generic_string() + "\"\n";
    WriteBytes(settings, ini);
    const std::string job = Job("vertical-compression").string();

    const RunResult fromSettings = Run({"analyse", job}, settings);
    EXPECT_EQ(fromSettings.status, 0) << fromSettings.err;
    // No settings file exists for this run, so its installation comes from the option alone, and
    // equal output shows that both ways lead to the same folder.
    const RunResult given = Run({"analyse", "--install", install.string(), job});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(fromSettings.out, given.out);
    EXPECT_EQ(ReadBytes(settings), ini);
}

// The directional example as a "ZAL V1.1" file, which stores no hole type: the tag is
// replaced and the three hole-condition values (16 bytes before the last 20) dropped.
fs::path WriteOldDirectionalFile(const fs::path& oldFile) {
    // The file starts with a length byte and the 13 characters of the tag, so the body begins at
    // byte 14. Of the last 36 bytes the first 16 are dropped and the final 20 kept. The new tag
    // has 8 characters, hence the length byte 8, and the result is 16 + 5 = 21 bytes shorter than
    // the current file.
    const std::string current = ReadBytes(kExampleJobs / "directional.da");
    const std::string tag = "ZAL V1.3 V001";
    // The cuts below count on this tag and its length; a change to the example's format shows up
    // here first.
    EXPECT_EQ(current.substr(1, tag.size()), tag);
    const std::size_t body = 1 + tag.size();
    const std::string old = std::string(1, '\x08') + "ZAL V1.1" +
                            current.substr(body, current.size() - body - 36) +
                            current.substr(current.size() - 20);
    WriteBytes(oldFile, old);
    return oldFile;
}

TEST_F(CommandLine, OlderFilesTakeTheDefaultHoleType) {
    const fs::path oldFile = WriteOldDirectionalFile(Temp("directional-v11.da"));

    // The lambda returns the JSON by value, so the neutral point is copied out before the parsed
    // document, a temporary, is destroyed.
    const auto neutralPoint = [&](const std::string& file, const char* holeType) {
        const RunResult run = Run({"analyse", "--install", kInstall.string(), "--json",
                                   "--default-hole-type", holeType, file});
        EXPECT_EQ(run.status, 0) << run.err;
        return Parsed(run)["neutralPoint"];
    };
    // The current file is given hole type 1 and must ignore it, since it stores its own. The old
    // file takes the option: with 2 it gives the same neutral point as the current file, and with
    // 1 a different one.
    EXPECT_EQ(neutralPoint(oldFile.string(), "2"), neutralPoint(Job("directional").string(), "1"));
    EXPECT_NE(neutralPoint(oldFile.string(), "1"), neutralPoint(Job("directional").string(), "1"));
}

TEST_F(CommandLine, OlderFilesTakeTheHoleTypeSetting) {
#ifndef ZAL_PROGRAM_READS_SETTINGS
    GTEST_SKIP() << kNoSettingsReader;
#endif
    const fs::path oldFile = WriteOldDirectionalFile(Temp("directional-v11-setting.da"));
    const fs::path settings = Temp("hole-type.ini");
    WriteBytes(settings, "[General]\nHole%20Type=3\n");
    const RunResult dump = Run({"dump", oldFile.string()}, settings);
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The value 3 is given nowhere but in the settings file, so finding it in the dump shows where
    // it came from.
    EXPECT_EQ(Json::parse(dump.out)["drillingParams"]["holeType"], 3);
    // The dump keeps the version of the file it read and does not raise it to the current one.
    EXPECT_EQ(Json::parse(dump.out)["version"], "ZAL V1.1");
}

// First writes inputs that are each spoiled in one way, then runs a table of commands. Each must
// give status 2, nothing on stdout and a single line on stderr with the expected words, and must
// leave the files as they were.
TEST_F(CommandLine, RefusesBadUsageAndUnreadableInputInOneLine) {
    const std::string job = Job("vertical-compression").string();
    const std::string install = kInstall.string();
    const std::string bytes = ReadBytes(job);
    WriteBytes(Temp("truncated.da"), bytes.substr(0, bytes.size() / 2));
    {
        // The block ends the stream's life, so the file is closed and complete before the program
        // opens it.
        std::ofstream out(Temp("v10.da"), std::ios::binary);
        Archive ar(out);
        ar.StoreText("ZAL 2000 V1.0");
        ar.StoreInt(0);
        ar.Close();
    }
    // A sound job from which the variants below are made. Each changes one thing, so a refusal can
    // be traced to that change.
    const Json source = Json::parse(ReadBytes(kExampleSources / "tension.json"));
    WriteBytes(Temp("bad.json"), "{\"version\": \"ZAL V1.3 V001\", \"sections\": [");
    Json missing = source;
    missing["sections"][0].erase("quantity");
    WriteBytes(Temp("missing.json"), missing.dump());
    Json wide = source;
    // U+0100 is the first character past the end of Latin-1, which stops at U+00FF, so this tests
    // the very edge of what a job file can hold.
    wide["drillingParams"]["wellName"] = "Well \xC4\x80";  // U+0100
    WriteBytes(Temp("wide.json"), wide.dump());
    Json version = source;
    version["version"] = "ZAL 2000 V1.0";
    WriteBytes(Temp("version.json"), version.dump());
    Json kind = source;
    kind["sections"][1]["kind"] = 13;
    WriteBytes(Temp("kind.json"), kind.dump());
    // Shared by all the build cases that should fail on their input, so the file must not exist
    // after any of them.
    const std::string built = Temp("built.da").string();

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Some cases name kind.json as both input and output; its bytes are kept here to prove that it
    // was not touched.
    const std::string kindJson = ReadBytes(Temp("kind.json"));
    const Case cases[] = {
        {{"frobnicate"}, "unknown command \"frobnicate\""},
        {{"catalogue"},
         "zal catalogue: expected one of its commands (usage: zal catalogue build FILE.csv -o "
         "TK.zjar | zal catalogue dump TK.zjar)"},
        {{"catalogue", "dump"}, "one catalogue file expected"},
        {{"analyse"}, "no job file given"},
        {{"analyse", "--install", install, job, job}, "one job file expected"},
        {{"analyse", "--frobnicate", job}, "unknown option --frobnicate"},
        {{"analyse", "--jar", "TK7", job}, "--jar takes TK9 or TK5, not \"TK7\""},
        {{"analyse", "--pressure", "maybe", job}, "--pressure takes on or off"},
        {{"analyse", "--default-hole-type", "4", job}, "--default-hole-type takes 1, 2 or 3"},
        {{"analyse", "--units", "furlongs", job}, "--units takes imperial or metric"},
        {{"analyse", "--json", "--json", job}, "option --json given twice"},
        {{"analyse", "--install"}, "option --install needs a value"},
        {{"analyse", job}, "no installation folder"},
        {{"analyse", "--install", Temp("nowhere").string(), job}, "jar catalogue"},
        {{"analyse", "--install", install, Temp("missing.da").string()}, "could not be opened"},
        {{"analyse", "--install", install, Temp("truncated.da").string()}, "damaged"},
        {{"analyse", "--install", install, Temp("v10.da").string()}, "generated by Version 1.0"},
        {{"dump"}, "one job file expected"},
        {{"dump", Temp("missing.da").string()}, "could not be opened"},
        {{"build", Temp("missing.json").string()}, "an output file expected"},
        {{"build", Temp("nothing.json").string(), "-o", built}, "could not be opened"},
        {{"build", Temp("bad.json").string(), "-o", built}, "not valid JSON"},
        {{"build", Temp("missing.json").string(), "-o", built}, "sections[0].quantity is missing"},
        {{"build", Temp("wide.json").string(), "-o", built},
         "drillingParams.wellName holds a character beyond Latin-1"},
        {{"build", Temp("version.json").string(), "-o", built}, "is not a version this program"},
        {{"build", Temp("kind.json").string(), "-o", built}, "13 is not a component kind"},
        // An output that is the input, or no regular file, is never written over.
        {{"build", Temp("kind.json").string(), "-o", Temp("kind.json").string()},
         "-o \"" + Temp("kind.json").string() + "\" is an input of the command"},
        {{"build", Temp("kind.json").string(), "-o", Temp(".").string()}, "is not a regular file"},
        {{"catalogue", "build", Temp("kind.json").string(), "-o", Temp("kind.json").string()},
         "is an input of the command"},
    };
    for (const Case& c : cases) {
        // The whole command is put into the trace, since many of the cases differ only in their
        // last arguments.
        std::string shown;
        for (const std::string& arg : c.args) {
            shown += arg + " ";
        }
        SCOPED_TRACE(shown);
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // One line feed means one message: neither a usage text nor a second error may follow it.
        EXPECT_EQ(LineCount(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(built));
        // Checked after every case, so the first command that alters the file is the one reported.
        EXPECT_EQ(ReadBytes(Temp("kind.json")), kindJson);
    }

    // A job that cannot be written is refused too, and leaves nothing behind.
    const RunResult unwritable = Run({"build", (kExampleSources / "tension.json").string(), "-o",
                                      Temp("nowhere/x.da").string()});
    // The parent folder of the output does not exist. The program must refuse and not create it,
    // which the last check confirms.
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(LineCount(unwritable.err), 1u) << unwritable.err;
    EXPECT_FALSE(fs::exists(Temp("nowhere")));
}

}  // namespace
