/*
 * Checks what the program answers when a message box or file dialog is asked for: a box becomes
 * one line on the error stream and returns a fixed answer, while a file dialog returns no path and
 * prints nothing.
 */
#include "cli/CliPrompts.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CliPrompts, EveryBoxIsOneLineAnsweredWithItsMostCautiousButton) {
    struct Case {
        MessageButtons buttons;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Cancel},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        CliPrompts prompts(err);
        // The icon is the same in each case, so the answer can depend only on the buttons.
        EXPECT_EQ(prompts.Message("Z.A.L. Notice", "First line.\r\n\r\nSecond line.", c.buttons,
                                  MessageIcon::Question),
                  c.answer);
        // The two CR LF pairs between the sentences must shrink to a single space.
        EXPECT_EQ(err.str(), "zal: Z.A.L. Notice: First line. Second line.\n");
    }
}

TEST(CliPrompts, FileDialogsAreCancelled) {
    std::ostringstream err;
    CliPrompts prompts(err);
    EXPECT_FALSE(prompts.AskOpenPath(OpenFileRequest{}).has_value());
    EXPECT_FALSE(prompts.AskSavePath(SaveFileRequest{}).has_value());
    EXPECT_TRUE(err.str().empty());
}

}  // namespace
