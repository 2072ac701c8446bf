/*
 * Turns the first Ctrl-C into a flag for long work to poll; the handler then restores the default
 * action, so a second one ends the program.
 */
#include "cli/Interruption.h"

namespace {

// A signal handler may write only a few kinds of object, this being one.
volatile std::sig_atomic_t gRequested = 0;

void OnInterrupt(int) {
    gRequested = 1;
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace

CInterruption::CInterruption() {
    gRequested = 0;
    previous_ = std::signal(SIGINT, OnInterrupt);
    if (previous_ == SIG_IGN) {
        std::signal(SIGINT, SIG_IGN);
    }
}

CInterruption::~CInterruption() {
    std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_);
}

bool CInterruption::Requested() {
    return gRequested != 0;
}
