#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "base/WorkProgress.h"

// How far long work has come, on one line of a terminal rewritten in place ("zal envelope: 1200
// of 250000 cells"), wiped when the work ends so that what follows starts on a clean line. On
// a stream that is not a terminal it writes nothing at all, so a log or a pipe gets no noise.
// Interrupting the program is the way to stop the work; its outputs are written whole or not.
class CProgressLine {
  public:
    CProgressLine(std::ostream& err, std::string prefix, std::string unit, bool terminal);
    ~CProgressLine();
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    // A progress that writes this line; empty (nothing followed) when not on a terminal.
    WorkProgress Follow();

  private:
    bool Show(std::size_t done, std::size_t total);

    std::ostream& err_;
    std::string prefix_;
    std::string unit_;
    bool terminal_;
    std::size_t shownLength_ = 0;
};

// Whether the program's standard error is a terminal.
bool StandardErrorIsTerminal();
