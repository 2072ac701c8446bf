#pragma once

#include <csignal>

// While one lives, Ctrl-C (SIGINT) asks the command's long work to stop instead of ending the
// program at once: Requested() turns true, the work's progress answers false, and the command
// leaves its outputs as they were. A second Ctrl-C ends the program as it would without one.
// A program started with SIGINT ignored (in the background of a script) keeps ignoring it.
class CInterruption {
  public:
    CInterruption();
    ~CInterruption();
    CInterruption(const CInterruption&) = delete;
    CInterruption& operator=(const CInterruption&) = delete;

    static bool Requested();

  private:
    void (*previous_)(int) = SIG_DFL;
};
