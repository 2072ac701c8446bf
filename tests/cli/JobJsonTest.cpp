// The job JSON reader through the real executable.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/JobFixture.h"
#include "cli/ProgramRun.h"

namespace {

// A text of nothing but open brackets would make the parser keep a value per level: it is
// refused before it is parsed.
TEST(JobJson, DeepNestingIsRefusedBeforeItIsParsed) {
    zaltest::TempFolder folder("job-json");
    const std::filesystem::path json = folder / "deep.json";
    zaltest::WriteBytes(json, "{\"sections\": " + std::string(1'000'000, '[') + "\n");
    const zaltest::RunResult run =
        zaltest::RunProgram({"build", json.string(), "-o", (folder / "x.da").string()},
                            folder.Path(), folder / "none.ini");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("nests arrays and objects deeper than 100 levels"), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "x.da"));
}

}  // namespace
