#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "base/WorkProgress.h"

// How far long work has come, on one line of a terminal rewritten in place ("zal envelope: 1200
// of 250000 cells", "zal study: the envelope, 1200 of 1025 cells"), wiped when the work ends
// so that what follows starts on a clean line. On a stream that is not a terminal it writes
// nothing at all, so a log or a pipe gets no noise.
class CProgressLine {
  public:
    CProgressLine(std::ostream& err, std::string prefix, std::string unit, bool terminal);
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    // A progress that writes this line; empty (nothing followed) when not on a terminal.
    WorkProgress Follow();
    // Shows one step of a job of several: "the envelope, 120 of 1025 cells", or "the drag
    // study..." for a step of no count (a total of 0).
    void ShowStep(std::string_view step, std::string_view unit, std::size_t done,
                  std::size_t total);

  private:
    bool Show(std::size_t done, std::size_t total);
    void Write(std::string line);

    std::ostream& err_;
    std::string prefix_;
    std::string unit_;
    bool terminal_;
    std::size_t shownLength_ = 0;
};

// Whether the program's standard error is a terminal.
bool StandardErrorIsTerminal();
