#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// How many threads ParallelFor runs count items on when asked for `threads` (0: one per core).
inline unsigned ParallelThreads(std::size_t count, unsigned threads) {
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(count, 1)));
}

// Calls work(i, thread) for every i below count, spread over ParallelThreads(count, threads)
// threads; `thread` numbers the thread that runs it, so that work can keep one buffer per
// thread. Each thread takes the next index not yet taken, so uneven work still shares out;
// work(i, thread) must write only what belongs to i and to its thread.
template <typename Work>
void ParallelForThreads(std::size_t count, unsigned threads, const Work& work) {
    if (count == 0) {
        return;
    }
    threads = ParallelThreads(count, threads);
    std::atomic<std::size_t> next{0};
    const auto run = [&](unsigned thread) {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            work(i, thread);
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(run, t);
    }
    run(0);
    for (std::thread& thread : pool) {
        thread.join();
    }
}

// Calls work(i) for every i below count, as ParallelForThreads does.
template <typename Work>
void ParallelFor(std::size_t count, unsigned threads, const Work& work) {
    ParallelForThreads(count, threads, [&](std::size_t i, unsigned) { work(i); });
}
