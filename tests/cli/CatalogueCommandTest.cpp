/*
 * Tests turning a CSV table of jars into the binary catalogue and back, and what happens when the
 * table or the command line is bad. Some tests run the whole program and look at its status and
 * output; others call RunCatalogueBuildCommand directly, with string streams in place of the
 * console. Catalogues are then compared byte for byte, or loaded through Archive into a
 * CJarCatalogue and read field by field. The shipped and golden catalogues are only read, and what
 * the tests write goes to the temporary folder. An edit to catalogue/jars.csv therefore has to be
 * followed by new shipped and golden files.
 */
#include "cli/CatalogueCommands.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Archive.h"
#include "cli/ProgramRun.h"
#include "data/JarCatalogue.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ReadBytes;
using zaltest::RunResult;
using zaltest::WriteBytes;

// Gives each test an empty folder of its own, which one test below relies on when it lists every
// file left there.
class CatalogueCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("zal-catalogue-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    // GoogleTest calls this after a failed ASSERT as well, so the folder goes away in that case
    // too.
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the real program with the given arguments.
    RunResult Run(const std::vector<std::string>& args) const {
        return zaltest::RunProgram(args, folder_, std::nullopt);
    }

    fs::path Path(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
};

// A build wants exactly this line before the first jar; only comments and blank lines may come
// earlier. The names are also used in the error messages, so renaming a column changes the texts
// expected below.
constexpr const char* kHeader =
    "family,display name,outside diameter (in),jar length (ft),up load 1 (lb),up load 2 (lb),"
    "down load 1 (lb),down load 2 (lb),pump open area (in^2),aux load (lb)";
// Starts with a comma because it is appended to kHeader, making twelve columns of ten. A table may
// leave the pair out.
constexpr const char* kStrokeColumns = ",free stroke up (in),free stroke down (in)";

TEST(CatalogueCommandShipped, ShippedCatalogueIsBuiltFromItsSource) {
    // A plain TEST without the fixture, so it makes and removes its own temporary file further
    // down.
    const std::filesystem::path source = ZAL_SOURCE_DIR;
    const std::string shipped = ReadBytes(source / "install" / "Data" / "TK.zjar");
    ASSERT_FALSE(shipped.empty()) << "install/Data/TK.zjar is missing";

    CJarCatalogue catalogue;
    std::istringstream in(shipped);
    Archive ar(in);
    ASSERT_TRUE(catalogue.LoadCatalogue(ar));
    for (JarType jarType : {JarType::Tk9, JarType::Tk5}) {
        // The sizes that must be present in both families. Dropping one of them from the table
        // fails here, even when the shipped file has been rebuilt to match.
        for (double od : {4.75, 6.25, 6.5, 7.0, 8.0, 9.5}) {
            const JarRecord* jar = catalogue.LookupJar(od, jarType);
            ASSERT_NE(jar, nullptr) << od << " type " << static_cast<int>(jarType);
            // Exact equality, so a lookup that answered with a neighbouring size would not pass.
            EXPECT_EQ(jar->outsideDiameter, od);
            // The lock-up load is three quarters of the sum of the two up loads: 55000 and 70000
            // lb give 93750 lb. It must be above 0 for the jar to be of use.
            const double lockUp = 0.75 * (jar->upLoad1 + jar->upLoad2);
            EXPECT_GT(lockUp, 0) << jar->displayName;
            // Only the TK9 family is checked, since a TK5 jar has no down loads.
            if (jarType == JarType::Tk9) {
                EXPECT_GT(jar->downLoad1 + jar->downLoad2, 0) << jar->displayName;
            }
        }
    }

    std::random_device random;
    // The rebuilt catalogue goes to the temporary folder, so the shipped one is compared and never
    // overwritten.
    const std::filesystem::path rebuilt =
        std::filesystem::temp_directory_path() / ("zal-jars-" + std::to_string(random()) + ".zjar");
    std::ostringstream out;
    std::ostringstream err;
    // The arguments start after the words catalogue build, as the command is called directly here
    // and not through the program.
    const int status = RunCatalogueBuildCommand(
        {(source / "catalogue" / "jars.csv").string(), "-o", rebuilt.string()}, out, err);
    // The file is read and removed before the status is asserted, because a failing ASSERT leaves
    // the test at once and the file would stay behind.
    const std::string built = ReadBytes(rebuilt);
    std::filesystem::remove(rebuilt);
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(built, shipped) << "install/Data/TK.zjar is out of date";
}

}  // namespace

TEST_F(CatalogueCommand, BuildThenDumpRoundTrips) {
    // Comments, blank lines, a CRLF line, blanks around fields and a quoted name with a comma.
    const std::string csv = std::string("# jars for the test\n") + kHeader +
                            "\n"
                            "\n"
                            "TK9,6 1/2\" TK9 Jar,6.5,31,55000,70000,25000,35000,12.5,160000\r\n"
                            "  # an indented comment\n"
                            "TK9, \"8\"\" TK9, long\" ,8,32.25,80000,110000,35000,50000,22,3e5\n"
                            "TK5,4 3/4\" TK5 Jar,4.75,30.5,15000,25000,,0,7.5,95000";
    WriteBytes(Path("jars.csv"), csv);
    const RunResult build =
        Run({"catalogue", "build", Path("jars.csv").string(), "-o", Path("TK.zjar").string()});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_EQ(build.err, "");

    // The dump writes one fixed form whatever the source looked like. Blanks around fields go, 3e5
    // becomes 300000, a TK5 jar's down loads are left empty, and quotes are put only around the
    // name that has a comma in it, with its inner quote doubled.
    const RunResult dump = Run({"catalogue", "dump", Path("TK.zjar").string()});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.err, "");
    // A table without the free strokes still builds; the dump gives them as 0.
    EXPECT_EQ(dump.out,
              std::string(kHeader) + kStrokeColumns +
                  "\n"
                  "# TK9 jars: 2\n"
                  "TK9,6 1/2\" TK9 Jar,6.5,31,55000,70000,25000,35000,12.5,160000,0,0\n"
                  "TK9,\"8\"\" TK9, long\",8,32.25,80000,110000,35000,50000,22,300000,0,0\n"
                  "# TK5 jars: 1\n"
                  "TK5,4 3/4\" TK5 Jar,4.75,30.5,15000,25000,,,7.5,95000,0,0\n");

    // The dump is itself a catalogue source: building it gives the same bytes again.
    WriteBytes(Path("dumped.csv"), dump.out);
    // The count lines of the dump start with # and so are skipped as comments. The dump has the
    // stroke columns, which the first table lacked, so equal bytes also show that a missing stroke
    // and a stroke of 0 are stored alike.
    ASSERT_EQ(
        Run({"catalogue", "build", Path("dumped.csv").string(), "-o", Path("again.zjar").string()})
            .status,
        0);
    EXPECT_EQ(ReadBytes(Path("again.zjar")), ReadBytes(Path("TK.zjar")));
}

TEST_F(CatalogueCommand, FreeStrokesGoThroughBuildAndDump) {
    const std::string csv = std::string(kHeader) + kStrokeColumns +
                            "\n"
                            "TK9,6 1/2\" TK9 Jar,6.5,31,55000,70000,25000,35000,12.5,160000,8,7.5\n"
                            "TK5,4 3/4\" TK5 Jar,4.75,30.5,15000,25000,,,7.5,95000,6.25,\n";
    // The second row ends in a comma: its stroke down is present but empty, which is read as 0 and
    // dumped as 0 below.
    WriteBytes(Path("jars.csv"), csv);
    ASSERT_EQ(Run({"catalogue", "build", Path("jars.csv").string(), "-o", Path("TK.zjar").string()})
                  .status,
              0);
    const RunResult dump = Run({"catalogue", "dump", Path("TK.zjar").string()});
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The search takes in the columns before the strokes and the newline after them, so it matches
    // only at the end of the right row.
    EXPECT_NE(dump.out.find("12.5,160000,8,7.5\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("7.5,95000,6.25,0\n"), std::string::npos) << dump.out;

    // A negative stroke is refused with the column named, just as a negative load is.
    WriteBytes(Path("bad.csv"), std::string(kHeader) + kStrokeColumns +
                                    "\nTK9,A,6.5,31,55000,70000,25000,35000,12.5,160000,-8,7\n");
    const RunResult bad =
        Run({"catalogue", "build", Path("bad.csv").string(), "-o", Path("bad.zjar").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("free stroke up (in) must not be negative"), std::string::npos)
        << bad.err;
}

TEST_F(CatalogueCommand, BadUsageAndUnreadableInputGiveOneLineAndStatus2) {
    WriteBytes(Path("jars.csv"), std::string(kHeader) + "\n");
    // The length is passed because the bytes contain zeros. Without it the string would end at the
    // first zero and hold a single byte. Five bytes are too few for a catalogue, so the dump must
    // refuse the file.
    WriteBytes(Path("short.zjar"), std::string("\x02\x00\x00\x00\x03", 5));
    const std::vector<std::vector<std::string>> cases = {
        {"catalogue"},
        {"catalogue", "frob"},
        {"catalogue", "build"},
        {"catalogue", "build", Path("jars.csv").string()},
        {"catalogue", "build", Path("jars.csv").string(), "-o"},
        {"catalogue", "build", "-o", Path("out.zjar").string()},
        {"catalogue", "build", Path("jars.csv").string(), "extra", "-o", Path("o.zjar").string()},
        {"catalogue", "build", Path("missing.csv").string(), "-o", Path("out.zjar").string()},
        {"catalogue", "build", folder_.string(), "-o", Path("out.zjar").string()},
        {"catalogue", "build", Path("jars.csv").string(), "-o",
         Path("no-such-folder/TK.zjar").string()},
        {"catalogue", "dump"},
        {"catalogue", "dump", Path("a.zjar").string(), Path("b.zjar").string()},
        {"catalogue", "dump", Path("missing.zjar").string()},
        {"catalogue", "dump", folder_.string()},
        {"catalogue", "dump", Path("short.zjar").string()},
    };
    for (const auto& args : cases) {
        // Joins the arguments into one text, so that a failure says which command line it came
        // from.
        std::string shown;
        for (const auto& a : args) {
            shown += a + " ";
        }
        const RunResult result = Run(args);
        EXPECT_EQ(result.status, 2) << shown;
        // Counting newlines checks for one line exactly, so a usage text of several lines would
        // fail.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
            << shown << ": " << result.err;
        // rfind with position 0 can match only at the start, which makes this a test of the
        // prefix.
        EXPECT_EQ(result.err.rfind("zal catalogue", 0), 0u) << shown << ": " << result.err;
        EXPECT_EQ(result.out, "") << shown;
    }
    // Some of the refused builds named these files as their target. A refusal must come before the
    // target is created.
    EXPECT_FALSE(fs::exists(Path("out.zjar")));
    EXPECT_FALSE(fs::exists(Path("o.zjar")));
}

TEST_F(CatalogueCommand, AMalformedRowIsNamedByItsLineAndWritesNothing) {
    // A valid row, put before a bad one to show that the line number moves along with it, and used
    // twice to make a duplicate.
    const std::string good = "TK9,6 1/2\" TK9,6.5,31,55000,70000,25000,35000,12.5,160000\n";
    const struct {
        std::string csv;
        std::string message;
    } cases[] = {
        {"", "no header line"},
        {"# only a comment\n\n", "no header line"},
        {good, "line 1: expected the header line"},
        {std::string(kHeader) + "\n" + good + "TK9,short,6.5,31\n",
         "line 3: expected 10 fields, found 4"},
        {std::string(kHeader) + "\n\n# c\nTK7,x,6.5,31,1,2,3,4,5,6\n",
         "line 4: the family must be TK9 or TK5, not \"TK7\""},
        {std::string(kHeader) + "\nTK9,,6.5,31,1,2,3,4,5,6\n", "line 2: the display name is empty"},
        {std::string(kHeader) + "\nTK9,x,6.5in,31,1,2,3,4,5,6\n",
         "line 2: outside diameter (in) is not a number: \"6.5in\""},
        {std::string(kHeader) + "\nTK9,x,6.5,31,1,2,,4,5,6\n",
         "line 2: down load 1 (lb) is not a number: \"\""},
        {std::string(kHeader) + "\nTK9,x,0,31,1,2,3,4,5,6\n",
         "line 2: outside diameter (in) must be greater than 0"},
        {std::string(kHeader) + "\nTK9,x,6.5,31,-1,2,3,4,5,6\n",
         "line 2: up load 1 (lb) must not be negative"},
        {std::string(kHeader) + "\nTK9,x,6.5,31,1,2,3,4,5,1e999\n",
         "line 2: aux load (lb) is out of range"},
        {std::string(kHeader) + "\nTK5,x,6.5,31,1,2,0,1000,5,6\n",
         "line 2: a TK5 jar has no down loads; leave down load 2 (lb) empty or 0"},
        {std::string(kHeader) + "\n" + good + "TK9,\"open,6.5,31,1,2,3,4,5,6\n",
         "line 3: a quoted field is not closed"},
        {std::string(kHeader) + "\nTK9,\"x\"y,6.5,31,1,2,3,4,5,6\n",
         "line 2: text after a closing quote"},
        {std::string(kHeader) + "\n", "the table holds no jar"},
        {std::string(kHeader) + "\nTK9,x,6.5,0,1,2,3,4,5,6\n",
         "line 2: jar length (ft) must be greater than 0"},
        {std::string(kHeader) + "\nTK9,x,6.5,31,1e308,2,3,4,5,6\n",
         "line 2: up load 1 (lb) is 1e+308 lb; it must be from 0 to 5000000 lb"},
        {std::string(kHeader) + "\nTK9,x,61,31,1,2,3,4,5,6\n",
         "line 2: outside diameter (in) is 61 in; it must be from 0 to 60 in"},
        {std::string(kHeader) + "\n" + good + "TK5,6 1/2\" TK9,6.5,31,1,2,,,5,6\n" + good,
         "line 4: a TK9 jar named \"6 1/2\" TK9\" is already on line 2"},
    };
    const std::string target = Path("TK.zjar").string();
    // The target exists beforehand, so a build that opened or emptied it before checking the table
    // would be noticed.
    WriteBytes(target, "old");
    for (const auto& c : cases) {
        WriteBytes(Path("bad.csv"), c.csv);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCatalogueBuildCommand({Path("bad.csv").string(), "-o", target}, out, err), 2)
            << c.message;
        const std::string message = err.str();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out.str(), "");
    }
    // The old target is untouched and no temporary file is left beside it.
    EXPECT_EQ(ReadBytes(target), "old");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        left.push_back(entry.path().filename().string());
    }
    // directory_iterator gives the entries in no fixed order, so they are sorted before the
    // comparison. Capitals sort before small letters, which puts TK.zjar first.
    std::sort(left.begin(), left.end());
    // bad.csv is the source that each case wrote over, so these two names are all that may remain.
    EXPECT_EQ(left, (std::vector<std::string>{"TK.zjar", "bad.csv"}));
}

// A catalogue without a jar of the family asked for is named as the reason, not "No Placement
// Found".
TEST_F(CatalogueCommand, AnAnalysisWithoutAJarOfTheFamilySaysSo) {
    const fs::path install = folder_ / "tk5-only";
    fs::create_directories(install);
    // The whole Data folder is copied, so the install differs from the real one in its jar table
    // only and nothing else can cause the refusal.
    fs::copy(fs::path(ZAL_SOURCE_DIR) / "install" / "Data", install / "Data",
             fs::copy_options::recursive);
    WriteBytes(Path("tk5.csv"), std::string(kHeader) + "\nTK5,x,6.5,31,1000,2000,,,5,6\n");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        RunCatalogueBuildCommand(
            {Path("tk5.csv").string(), "-o", (install / "Data" / "TK.zjar").string()}, out, err),
        0)
        << err.str();
    const zaltest::RunResult run =
        zaltest::RunProgram({"analyse", "--install", install.string(),
                             (fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da").string()},
                            folder_, folder_ / "none.ini");
    // Reported as a refusal with status 2 and no output, not as an analysis that found no place
    // for the jar.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("TK.zjar\" holds no TK9 jar to place"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// tests/data/golden/TK.zjar is packed from catalogue/jars.csv by make-catalogue.py, not by
// this program; the catalogue built from the same table must match it byte for byte.
TEST_F(CatalogueCommand, BuildMatchesTheGoldenCatalogue) {
    const fs::path golden = fs::path(ZAL_TEST_DATA_DIR) / "golden" / "TK.zjar";
    const std::string goldenBytes = ReadBytes(golden);
    ASSERT_FALSE(goldenBytes.empty()) << golden;

    // The golden file is loaded and checked field by field before the byte comparison. Equal bytes
    // alone would show that two writers agree, not that the reader puts each value in the right
    // field.
    CJarCatalogue catalogue;
    std::istringstream in(goldenBytes, std::ios::binary);
    Archive ar(in);
    ASSERT_TRUE(catalogue.LoadCatalogue(ar));
    const JarRecord* tk9 = catalogue.LookupJar(6.5, JarType::Tk9);
    ASSERT_NE(tk9, nullptr);
    // The values of this jar all differ from each other, so two fields read in the wrong order
    // can't go unnoticed.
    EXPECT_EQ(tk9->displayName, "TK9 6 1/2\"");
    EXPECT_EQ(tk9->outsideDiameter, 6.5);
    EXPECT_EQ(tk9->jarLength, 31.0);
    EXPECT_EQ(tk9->upLoad1, 55000.0);
    EXPECT_EQ(tk9->upLoad2, 70000.0);
    EXPECT_EQ(tk9->downLoad1, 25000.0);
    EXPECT_EQ(tk9->downLoad2, 35000.0);
    EXPECT_EQ(tk9->pumpOpenArea, 12.5);
    EXPECT_EQ(tk9->auxLoad, 160000.0);
    const JarRecord* tk5 = catalogue.LookupJar(8.0, JarType::Tk5);
    ASSERT_NE(tk5, nullptr);
    EXPECT_EQ(tk5->displayName, "TK5 8\"");
    EXPECT_EQ(tk5->outsideDiameter, 8.0);
    EXPECT_EQ(tk5->upLoad1, 40000.0);
    EXPECT_EQ(tk5->upLoad2, 50000.0);
    // The down loads a TK5 row leaves out are read as 0, not as a missing value.
    EXPECT_EQ(tk5->downLoad1, 0.0);
    EXPECT_EQ(tk5->downLoad2, 0.0);
    EXPECT_EQ(tk5->auxLoad, 300000.0);
    EXPECT_EQ(tk9->freeStrokeUp, 8.0);
    EXPECT_EQ(tk9->freeStrokeDown, 7.0);
    EXPECT_EQ(tk5->freeStrokeUp, 9.0);
    EXPECT_EQ(tk5->freeStrokeDown, 8.0);

    const fs::path source = ZAL_SOURCE_DIR;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCatalogueBuildCommand(
        {(source / "catalogue" / "jars.csv").string(), "-o", Path("TK.zjar").string()}, out, err);
    ASSERT_EQ(status, 0) << err.str();
    // Doubles and text lengths must be stored in the same way by both writers, so a change to the
    // file's layout has to be made in the script as well.
    EXPECT_EQ(ReadBytes(Path("TK.zjar")), goldenBytes);
}

// The original form, without the free strokes, as the same script packs it: it still reads,
// with no strokes, and the same jars otherwise.
TEST_F(CatalogueCommand, TheCatalogueWithoutStrokesStillReads) {
    const fs::path golden = fs::path(ZAL_TEST_DATA_DIR) / "golden";
    // The stream and the archive live only for the call; the jars stay in the catalogue passed by
    // reference. Each file gets a stream of its own, so neither load depends on where the other
    // stopped.
    const auto load = [](const std::string& bytes, CJarCatalogue& catalogue) {
        std::istringstream in(bytes, std::ios::binary);
        Archive ar(in);
        return catalogue.LoadCatalogue(ar);
    };
    CJarCatalogue old;
    CJarCatalogue current;
    ASSERT_TRUE(load(ReadBytes(golden / "TK-without-strokes.zjar"), old));
    ASSERT_TRUE(load(ReadBytes(golden / "TK.zjar"), current));
    // Equal counts come first, because the loop uses the index of one catalogue to reach into the
    // other. It also relies on both files holding the jars in the same order.
    ASSERT_EQ(old.GetTk9Count(), current.GetTk9Count());
    ASSERT_EQ(old.GetTk5Count(), current.GetTk5Count());
    for (int i = 0; i < old.GetTk9Count(); ++i) {
        const JarRecord& a = *old.GetTk9Jars()[static_cast<std::size_t>(i)];
        const JarRecord& b = *current.GetTk9Jars()[static_cast<std::size_t>(i)];
        EXPECT_EQ(a.displayName, b.displayName);
        EXPECT_EQ(a.upLoad1, b.upLoad1);
        // The strokes are exactly 0 when the file has none, the same value an empty column gives.
        EXPECT_EQ(a.freeStrokeUp, 0.0);
        EXPECT_EQ(a.freeStrokeDown, 0.0);
        // The current file has real strokes for the same jars, so the zeros above come from the
        // older form and not from the table.
        EXPECT_GT(b.freeStrokeUp, 0.0);
    }
}
