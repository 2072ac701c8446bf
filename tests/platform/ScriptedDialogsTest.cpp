/*
 * Checks that scripted answers come out in order, as paths or as cancellations, and start over
 * after the last.
 */
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ScriptedDialogs, AnswersLineByLineCancellingOnEmptyLinesAndStartingOver) {
    ScriptedDialogs script({"/tmp/monkey/job 1.da", "", "cancel", "/tmp/monkey/Jöb.da"});
    EXPECT_EQ(script.NextPath(), std::filesystem::path("/tmp/monkey/job 1.da"));
    EXPECT_EQ(script.NextPath(), std::nullopt);
    // The word "cancel" cancels just as the empty line before it does.
    EXPECT_EQ(script.NextPath(), std::nullopt);
    EXPECT_EQ(script.NextPath(), std::filesystem::path(u8"/tmp/monkey/Jöb.da"));
    EXPECT_EQ(script.NextPath(), std::filesystem::path("/tmp/monkey/job 1.da"));

    // Without lines there is nothing to start over with, so the answer is a cancellation.
    ScriptedDialogs empty({});
    EXPECT_EQ(empty.NextPath(), std::nullopt);
}
