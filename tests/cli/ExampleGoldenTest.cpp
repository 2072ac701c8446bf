// The command line's text and JSON for each example job, compared byte for byte with the
// committed outputs in tests/data/golden/analyse (written once by the program before the
// placement engine was split into its steps). When a change of output is intended, regenerate
// them with: zal analyse --install install [--json] build/.../examples/NAME.da > NAME.txt|.json

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/ProgramRun.h"

namespace fs = std::filesystem;

namespace {

using zaltest::ReadBytes;
using zaltest::TempFolder;

#ifdef ZAL_EXAMPLES_DIR
TEST(ExampleGolden, AnalyseTextAndJsonAreThoseCommitted) {
    const fs::path install = fs::path(ZAL_SOURCE_DIR) / "install";
    const fs::path golden = fs::path(ZAL_TEST_DATA_DIR) / "golden" / "analyse";
    const char* examples[] = {"directional", "horizontal-dogleg",  "no-placement",
                              "tension",     "tk5-specific-loads", "vertical-compression"};
    struct Form {
        const char* suffix;
        std::vector<std::string> options;
    };
    const Form forms[] = {
        {".txt", {}}, {"-metric.txt", {"--units", "metric"}}, {".json", {"--json"}}};
    TempFolder folder("golden");
    for (const char* name : examples) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(name) + form.suffix);
            std::vector<std::string> args = {"analyse", "--install", install.string()};
            args.insert(args.end(), form.options.begin(), form.options.end());
            args.push_back((fs::path(ZAL_EXAMPLES_DIR) / (std::string(name) + ".da")).string());
            const zaltest::RunResult run =
                zaltest::RunProgram(args, folder.Path(), folder / "none.ini");
            const std::string expected = ReadBytes(golden / (std::string(name) + form.suffix));
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(run.status, std::string(name) == "no-placement" ? 1 : 0) << run.err;
            EXPECT_EQ(run.out, expected);
        }
    }
}
#endif

}  // namespace
