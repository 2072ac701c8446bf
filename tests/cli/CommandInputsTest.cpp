// No command writes over what it reads: the job, the survey, the installation's catalogue and
// item tables, the settings file. Through the real executable, on a copy of the installation.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "cli/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using zaltest::ReadBytes;
using zaltest::RunResult;
using zaltest::TempFolder;

// Each case names as its output a file that the same command reads, and expects status 2 with the
// file's bytes unchanged.
TEST(CommandInputs, NoOutputMayBeTheCatalogueATableOrTheSettings) {
    TempFolder folder("inputs");
    const fs::path install = folder / "install";
    fs::create_directories(install);
    // The catalogue and table cases aim at this copy, so a program that did write over them would
    // not harm the source tree.
    fs::copy(fs::path(ZAL_SOURCE_DIR) / "install" / "Data", install / "Data",
             fs::copy_options::recursive);
    const fs::path settings = folder / "settings.ini";
    // The settings name the copied installation, which is how the cases without --install reach
    // its catalogue.
    zaltest::WriteBytes(settings, "[General]\nProgram=\"" + install.generic_string() + "\"\n");
    const fs::path job = folder / "job.da";
    fs::copy_file(fs::path(ZAL_EXAMPLES_DIR) / "horizontal-dogleg.da", job);
    const std::string survey =
        (fs::path(ZAL_SOURCE_DIR) / "tests" / "data" / "surveys" / "horizontal-dogleg.csv")
            .string();
    const std::string catalogue = (install / "Data" / "TK.zjar").string();
    const std::string table = (install / "Data" / "ds.ztab").string();
    const std::string source =
        (fs::path(ZAL_SOURCE_DIR) / "examples" / "horizontal-dogleg.json").string();
    // Each option and its value is an element of its own because the program receives them as
    // separate arguments.
    const std::vector<std::string> grid = {"--wob", "20000:30000:10000", "--mud", "10:10:1"};

    struct Case {
        std::vector<std::string> args;
        std::string target;
    };
    const std::string i = install.string();
    std::vector<Case> cases = {
        {{"envelope", "--install", i, job.string(), grid[0], grid[1], grid[2], grid[3], "--csv",
          catalogue},
         catalogue},
        {{"report", "--install", i, job.string(), "--pdf", catalogue}, catalogue},
        {{"study", "--install", i, job.string(), "--pdf", table}, table},
        {{"tnd", "--install", i, job.string(), "--survey", survey, "--csv", survey}, survey},
    };
#ifdef ZAL_PROGRAM_PRINTS
    // A program without its drawing layer refuses --png before it looks at the path.
    cases.push_back({{"envelope", "--install", i, job.string(), grid[0], grid[1], grid[2], grid[3],
                      "--png", table},
                     table});
#endif
#ifdef ZAL_PROGRAM_READS_SETTINGS
    // The settings file, and the installation the settings name.
    cases.push_back(
        {{"report", "--install", i, job.string(), "--pdf", settings.string()}, settings.string()});
    // There is no --install here, so the installation comes from the very settings file that is
    // named as the output.
    cases.push_back(
        {{"tnd", job.string(), "--survey", survey, "--csv", settings.string()}, settings.string()});
    // The command line does not show the catalogue to be an input: build is given only a JSON
    // source. The program has to find it through the installation that the settings name.
    cases.push_back({{"build", source, "-o", catalogue}, catalogue});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " writing " + c.target);
        const std::string before = ReadBytes(c.target);
        // An empty target would let the comparison after the run succeed without proving anything,
        // so the test stops here.
        ASSERT_FALSE(before.empty());
        const RunResult run = zaltest::RunProgram(c.args, folder.Path(), settings);
        EXPECT_EQ(run.status, 2);
        // Status 2 is also given for other refusals, so the message has to show that this rule was
        // the one that stopped the command.
        EXPECT_NE(run.err.find("is an input of the command and is not written over"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(ReadBytes(c.target), before);
    }
    // An output beside the inputs is written.
    const RunResult csv = zaltest::RunProgram(
        {"envelope", "--install", install.string(), job.string(), grid[0], grid[1], grid[2],
         grid[3], "--csv", (install / "Data" / "envelope.csv").string()},
        folder.Path(), settings);
    // This output lies in the same Data folder as the catalogue, which shows that the refusal
    // concerns the input files themselves and not the folder they are in.
    EXPECT_EQ(csv.status, 0) << csv.err;
}

}  // namespace
