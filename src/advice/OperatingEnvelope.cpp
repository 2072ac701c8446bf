/*
 * Runs the placement search for each pair of weight on bit and mud weight on a grid, then reads
 * from the stored cells over which weights on bit a fixed jar position stays within the found
 * range. ComputeEnvelope turns the axes into lb and lb/US gal, sizes the cell array and hands it
 * to ComputeCells, whose threads claim blocks of it through a shared atomic counter.
 * FixedPositionIntervals runs no search and needs an envelope that was not cancelled.
 */
#include "advice/OperatingEnvelope.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "advice/PlacementJob.h"
#include "analysis/PlacementEngine.h"

// Without a placement the three position fields keep their defaults, so leftover numbers cannot
// make two such cells compare unequal.
EnvelopeCell EnvelopeCell::From(const PlacementOutcome& outcome) {
    EnvelopeCell cell;
    cell.placementFound = outcome.placementFound;
    cell.tensionPlacement = outcome.tensionPlacement;
    if (outcome.placementFound) {
        cell.sectionIndex = outcome.rangeBottom.sectionIndex;
        cell.bottomJointsBelow = outcome.rangeBottom.jointsBelow;
        cell.topJointsBelow = outcome.rangeTop.jointsBelow;
    }
    return cell;
}

namespace {

std::vector<double> Scaled(const std::vector<double>& values, double factor) {
    std::vector<double> scaled;
    scaled.reserve(values.size());
    for (double value : values) {
        scaled.push_back(value * factor);
    }
    return scaled;
}

// The cells, computed by `threads` threads of which the calling thread is one, or with a
// progress only reports while the others compute.
void ComputeCells(const CPlacementJob& job, OperatingEnvelope& envelope, unsigned threads,
                  const WorkProgress& progress) {
    const std::vector<double>& wob = envelope.wob;
    const std::vector<double>& mud = envelope.mud;
    const std::size_t count = envelope.cells.size();
    // Each thread takes the next block of cells not yet taken and keeps one engine for all of
    // them; every cell is written by one thread only.
    constexpr std::size_t kBlock = 16;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stop{false};
    const auto work = [&] {
        CPlacementEngine engine;
        // fetch_add gives each thread a block of its own; the counter may run past count, which
        // just ends the loop. The stop flag is read between blocks, so after a cancel a thread
        // still finishes the block it holds, up to 16 cells.
        for (std::size_t start = next.fetch_add(kBlock); start < count && !stop;
             start = next.fetch_add(kBlock)) {
            const std::size_t end = std::min(start + kBlock, count);
            for (std::size_t k = start; k < end; ++k) {
                // The weight on bit varies fastest: with 40 weights on bit, cell 83 takes wob[3]
                // and mud[2], which matches the index in At.
                const double w = wob[k % wob.size()];
                const double m = mud[k / wob.size()];
                envelope.cells[k] = EnvelopeCell::From(job.RunWith(engine, w, m));
            }
            done += end - start;
        }
    };
    std::vector<std::thread> pool;
    // Without a progress the calling thread computes too, hence one helper fewer. threads must be
    // at least 1 here, or the subtraction would wrap.
    const unsigned helpers = progress ? threads : threads - 1;
    pool.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) {
        pool.emplace_back(work);
    }
    if (progress) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point reported = Clock::now();
        stop = !progress(0, count);
        while (done < count && !stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (Clock::now() - reported >= std::chrono::milliseconds(100)) {
                reported = Clock::now();
                stop = !progress(done, count);
            }
        }
    } else {
        work();
    }
    // The threads use this function's locals by reference and write into the cells, so they must
    // all have ended before it returns.
    for (std::thread& thread : pool) {
        thread.join();
    }
    envelope.cancelled = stop;
    if (progress && !stop) {
        progress(count, count);
    }
}

}  // namespace

OperatingEnvelope ComputeEnvelope(const CPlacementJob& job, const std::vector<double>& shownWob,
                                  const std::vector<double>& shownMud, UnitSystem units,
                                  unsigned threads, const WorkProgress& progress) {
    OperatingEnvelope envelope;
    envelope.units = units;
    envelope.shownWob = shownWob;
    envelope.shownMud = shownMud;
    const bool metric = units == Metric;
    envelope.wob = metric ? Scaled(shownWob, DAN_TO_LB_DRILLING_PROPS) : shownWob;
    envelope.mud = metric ? Scaled(shownMud, KGM3_TO_PPG) : shownMud;
    envelope.jobWob = job.Params().GetWeightOnBit();
    envelope.jobMud = job.Params().GetMudWeight();
    // Computed before the return for an empty grid, so the job's own cell is filled in even then.
    envelope.jobCell = EnvelopeCell::From(job.Run());
    const std::size_t count = envelope.wob.size() * envelope.mud.size();
    envelope.cells.resize(count);
    if (count == 0) {
        return envelope;
    }
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    // No more threads than cells; count is above 0 here, so at least one thread remains.
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));
    ComputeCells(job, envelope, threads, progress);
    return envelope;
}

std::vector<WobInterval> FixedPositionIntervals(const OperatingEnvelope& envelope, int sectionIndex,
                                                std::int32_t jointsBelow) {
    std::vector<WobInterval> intervals(envelope.mud.size());
    for (std::size_t m = 0; m < envelope.mud.size(); ++m) {
        std::size_t bestStart = 0;
        std::size_t bestLength = 0;
        std::size_t runStart = 0;
        // The extra step at w == wob.size() counts as outside and so closes a run that reaches the
        // last value. With six values and the position inside at 2, 3 and 4, step 5 finds length 3
        // and the interval becomes 2 to 4.
        for (std::size_t w = 0; w <= envelope.wob.size(); ++w) {
            bool inside = false;
            if (w < envelope.wob.size()) {
                const EnvelopeCell& cell = envelope.At(m, w);
                inside = cell.placementFound && cell.sectionIndex == sectionIndex &&
                         cell.bottomJointsBelow <= jointsBelow &&
                         jointsBelow <= cell.topJointsBelow;
            }
            if (inside) {
                continue;
            }
            // Strictly longer, so the first of equally long runs is kept.
            if (w - runStart > bestLength) {
                bestLength = w - runStart;
                bestStart = runStart;
            }
            runStart = w + 1;
        }
        if (bestLength > 0) {
            intervals[m] = {true, bestStart, bestStart + bestLength - 1};
        }
    }
    return intervals;
}
