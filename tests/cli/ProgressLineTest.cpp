/*
 * Drives the progress line through string streams and compares the exact bytes written, since the
 * carriage returns and blanks are the behaviour under test. Each line lives in an inner block
 * because its destructor writes the final wipe, so the stream is read after the block closes.
 */
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ProgressLine, RewritesOneLineOnATerminalAndNothingElsewhere) {
    std::ostringstream log;
    {
        // With the terminal flag false, Follow returns an empty callback, so a job given it has
        // nothing to call.
        CProgressLine line(log, "zal envelope: ", "cells", false);
        EXPECT_FALSE(line.Follow());
    }
    EXPECT_EQ(log.str(), "");

    std::ostringstream terminal;
    {
        CProgressLine line(terminal, "zal envelope: ", "cells", true);
        const WorkProgress progress = line.Follow();
        ASSERT_TRUE(progress);
        EXPECT_TRUE(progress(1200, 250000));
        EXPECT_TRUE(progress(250000, 250000));
    }
    const std::string first = "zal envelope: 1200 of 250000 cells";
    const std::string last = "zal envelope: 250000 of 250000 cells";
    EXPECT_EQ(terminal.str(),
              "\r" + first + "\r" + last + "\r" + std::string(last.size(), ' ') + "\r");
    EXPECT_EQ(terminal.str().find('\n'), std::string::npos);
}

// A job of several steps: each shown with its count, or with dots when it has none; nothing
// off a terminal.
TEST(ProgressLine, ShowsEachStepOfALongerJob) {
    std::ostringstream log;
    {
        CProgressLine line(log, "zal study: ", {}, false);
        line.ShowStep("the envelope", "cells", 1, 2);
    }
    EXPECT_EQ(log.str(), "");

    std::ostringstream terminal;
    {
        CProgressLine line(terminal, "zal study: ", {}, true);
        line.ShowStep("the envelope", "cells", 120, 1025);
        line.ShowStep("the trip", {}, 0, 0);
    }
    const std::string first = "zal study: the envelope, 120 of 1025 cells";
    const std::string second = "zal study: the trip...";
    // The shorter second text is padded by 42 - 22 = 20 blanks to cover the first one's tail. The
    // closing wipe is 42 wide, the longest text shown, not the last.
    EXPECT_EQ(terminal.str(), "\r" + first + "\r" + second +
                                  std::string(first.size() - second.size(), ' ') + "\r" +
                                  std::string(first.size(), ' ') + "\r");
}

}  // namespace
