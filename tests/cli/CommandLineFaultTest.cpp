// Damaged data through the real executable: a jar catalogue that ends early, a job file with an
// absurd quantity or value, and a job JSON holding what the job file cannot each give one line
// on stderr and exit status 2, never a crash.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AbsurdValues.h"
#include "app/JobFixture.h"
#include "cli/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ReadBytes;
using zaltest::TempFolder;
using zaltest::WriteBytes;

const fs::path kInstall = fs::path(ZAL_SOURCE_DIR) / "install";

using zaltest::RunResult;

RunResult RunZal(const TempFolder& folder, const std::vector<std::string>& args) {
    return zaltest::RunProgram(args, folder.Path(), folder / "none.ini");
}

#ifdef ZAL_EXAMPLES_DIR
const fs::path kJob = fs::path(ZAL_EXAMPLES_DIR) / "vertical-compression.da";

TEST(CommandLineFault, ACatalogueThatEndsEarlyIsReported) {
    TempFolder folder("cli-faults");
    const fs::path install = folder / "install";
    fs::copy(kInstall, install, fs::copy_options::recursive);
    const fs::path catalogue = install / "Data" / "TK.zjar";
    const std::string whole = ReadBytes(catalogue);
    ASSERT_GT(whole.size(), 100u);
    WriteBytes(catalogue, whole.substr(0, whole.size() / 2));

    const RunResult run = RunZal(folder, {"analyse", "--install", install.string(), kJob.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zal analyse: The jar catalogue \"" + catalogue.string() +
                           "\" ends early or is damaged: no jar was read from it.\n");
}

TEST(CommandLineFault, AnAbsurdQuantityIsRefusedBeforeTheAnalysis) {
    TempFolder folder("cli-faults");
    std::string bytes = ReadBytes(kJob);
    // The first section's quantity follows the tag (14 bytes), the count and its kind.
    constexpr std::size_t kQuantityOffset = 14 + 4 + 4;
    const std::int32_t joints = 2'000'000'000;
    std::memcpy(bytes.data() + kQuantityOffset, &joints, sizeof joints);
    const fs::path job = folder / "huge.da";
    WriteBytes(job, bytes);

    for (const char* command : {"analyse", "dump"}) {
        SCOPED_TRACE(command);
        std::vector<std::string> args = {command, job.string()};
        if (std::string(command) == "analyse") {
            args = {command, "--install", kInstall.string(), job.string()};
        }
        const RunResult run = RunZal(folder, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("more than 1000000 joints in all"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}
#endif

TEST(CommandLineFault, AJobFileWithAnAbsurdValueIsRefusedInOneLine) {
    TempFolder folder("cli-faults");
    const fs::path job = folder / "absurd.da";
    for (const zaltest::AbsurdValue& absurd : zaltest::AbsurdValues()) {
        SCOPED_TRACE(absurd.name);
        zaltest::JobHarness writer(folder.Path());
        zaltest::BuildAbsurdJob(writer.job, absurd);
        ASSERT_TRUE(writer.job.SaveAssemblyPath(job));
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"analyse", "--install", kInstall.string(), job.string()},
              std::vector<std::string>{"dump", job.string()}}) {
            SCOPED_TRACE(args[0]);
            const RunResult run = RunZal(folder, args);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(absurd.refusal), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
}

TEST(CommandLineFault, BuildRefusesWhatTheJobFileCannotHold) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    const Case cases[] = {
        {"\"hasDogLeg\": 0", "\"hasDogLeg\": 2",
         "drillingParams.hasDogLeg is 2; it must be from 0 to 1"},
        {"\"mudWeight\": 10.0", "\"mudWeight\": -1.5",
         "drillingParams.mudWeight is -1.5 lb/gal; it must be from 0 to 25 lb/gal"},
        {"\"holeType\": 1", "\"holeType\": 0",
         "drillingParams.holeType is 0; it must be from 1 to 3"},
        {"\"mudWeight\": 10.0", "\"mudWeight\": \"NaN\"", "drillingParams.mudWeight is NaN"},
        {"\"weightPerFoot\": 91.0", "\"weightPerFoot\": -1.08e307",
         "sections[2].pipe.weightPerFoot is -1.08e+307 lb/ft"},
        {"\"quantity\": 300", "\"quantity\": 5001", "sections[0].quantity is 5001"},
        {"\"lockDownLoad\": 0.0", "\"lockDownLoad\": \"Infinity\"", "lockDownLoad is infinity"},
    };
    TempFolder folder("cli-faults");
    const std::string json =
        ReadBytes(fs::path(ZAL_SOURCE_DIR) / "examples" / "vertical-compression.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string spoiled = json;
        const std::size_t at = spoiled.find(c.from);
        ASSERT_NE(at, std::string::npos);
        spoiled.replace(at, std::strlen(c.from), c.to);
        const fs::path input = folder / "spoiled.json";
        const fs::path output = folder / "spoiled.da";
        WriteBytes(input, spoiled);
        const RunResult run = RunZal(folder, {"build", input.string(), "-o", output.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_FALSE(fs::exists(output));
    }
}

}  // namespace
