// Damaged data through the real executable: a jar catalogue that ends early and a job file
// with an absurd quantity each give one line on stderr and exit status 2, never a crash.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
