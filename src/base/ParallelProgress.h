#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>

#include "base/WorkProgress.h"

// The progress of items worked on by several threads of which the calling one (thread 0) is
// one: told from that thread only, at the start, at most ten times a second as it finishes its
// items, and at the end. Once it answers false, Stopped() is true and every thread is to skip
// the items left.
class CParallelProgress {
  public:
    CParallelProgress(const WorkProgress& progress, std::size_t total)
        : progress_(progress), total_(total) {
        Tell(0);
    }
    bool Stopped() const { return stop_; }
    // One item done by that thread.
    void Done(unsigned thread) {
        const std::size_t done = ++done_;
        if (thread == 0 && Clock::now() - told_ >= std::chrono::milliseconds(100)) {
            Tell(done);
        }
    }
    // On the calling thread once every thread has ended.
    void End() { Tell(total_); }

  private:
    using Clock = std::chrono::steady_clock;
    void Tell(std::size_t done) {
        told_ = Clock::now();
        if (progress_ && !stop_ && !progress_(done, total_)) {
            stop_ = true;
        }
    }

    const WorkProgress& progress_;
    std::size_t total_;
    std::atomic<std::size_t> done_{0};
    std::atomic<bool> stop_{false};
    Clock::time_point told_;
};
