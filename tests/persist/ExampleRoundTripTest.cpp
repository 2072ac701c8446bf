// Every example job opened into a job and saved again is the same file, byte for byte.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/FaultFixture.h"
#include "app/JobFixture.h"

namespace fs = std::filesystem;

// Walks the example folder given at compile time, opens each .da file in a fresh job harness,
// saves it under the same name in a temporary folder and compares the two files' bytes; without
// that folder the test is skipped.
TEST(ExampleJobs, OpenAndSaveRoundTripEveryExample) {
#ifndef ZAL_EXAMPLES_DIR
    GTEST_SKIP() << "the example jobs are not built";
#else
    zaltest::TempFolder folder("example-round-trip");
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(ZAL_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".da") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++examples;
        zaltest::JobHarness h(folder.Path());
        ASSERT_TRUE(h.job.OpenAssemblyPath(entry.path()));
        const fs::path saved = folder.Path() / entry.path().filename();
        ASSERT_TRUE(h.job.SaveAssemblyPath(saved));
        EXPECT_EQ(zaltest::ReadBytes(saved), zaltest::ReadBytes(entry.path()));
        EXPECT_TRUE(h.prompts.boxes.empty());
    }
    // An empty folder would run no comparison and still pass, so the count must reach six.
    EXPECT_GE(examples, 6);
#endif
}
