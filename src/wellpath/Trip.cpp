/*
 * Runs the drag study over a range of bit depths and open-hole friction factors and gathers the
 * hookloads and torques into one TripRun per factor. RunTrip settles the range, has CheckTrip
 * refuse bad input before any work, and lays out the depths with TripDepths. It then sizes every
 * result vector and runs the depth and factor pairs in parallel, each pair writing only to its own
 * entries, so no lock is needed. Stops and failures are looked at after the parallel part, and
 * either one replaces the whole result.
 */
#include "wellpath/Trip.h"

#include <algorithm>
#include <cmath>

#include "base/ParallelFor.h"
#include "base/ParallelProgress.h"
#include "model/DrillString.h"
#include "model/PhysicalBounds.h"
#include "wellpath/DragAtBitDepth.h"
#include "wellpath/MessageUnits.h"

namespace {

constexpr std::size_t kMaxTripDepths = 10'000;
// A last depth this close to the one before it is that depth (rounding of the step).
constexpr double kSameDepth = 1e-6;

// Returns the first reason to refuse the trip, or an empty string. The range tests are written as
// negated conditions so that NaN, for which every comparison is false, is refused too.
std::string CheckTrip(double from, double to, double deepest, const WellSetup& setup,
                      const TripSettings& settings) {
    const UnitSystem units = settings.units;
    if (std::string error; !CheckWellSetup(setup, units, error)) {
        return error;
    }
    if (!(from > 0 && from <= to && to <= deepest)) {
        return "the trip from " + MessageDepth(from, units) + " to " + MessageDepth(to, units) +
               " is not inside the well (0 to " + MessageDepth(deepest, units) + ")";
    }
    // A step of 0 or less would keep TripDepths from ever reaching its end, and the quotient
    // bounds the memory and the number of runs.
    if (!(settings.step > 0) || (to - from) / settings.step > kMaxTripDepths) {
        return "the step " + MessageDepth(settings.step, units) +
               " is not positive or gives more than 10000 bit depths";
    }
    if (settings.ffOpen.empty()) {
        return "no open-hole friction factor given";
    }
    for (double ff : settings.ffOpen) {
        if (!(ff >= 0 && ff <= 1)) {
            return "open-hole friction factor " + BoundsNumberText(ff) + " is outside 0 to 1";
        }
    }
    if (!(settings.blockWeight >= 0 && IsSane(Quantity::Load, settings.blockWeight))) {
        return "block weight " + BoundsNumberText(settings.blockWeight) + " lb is outside " +
               RangeText(Quantity::Load);
    }
    return {};
}

}  // namespace

double DefaultTripStep(UnitSystem units) {
    return units == Metric ? 30 * M_TO_FT : kDefaultTripStepFeet;
}

// From 1000 to 1250 by 100 this gives 1000, 1100, 1200 and 1250; when from equals to, just the one
// depth. The step must be positive.
std::vector<double> TripDepths(double from, double to, double step) {
    std::vector<double> depths;
    for (std::size_t i = 0;; ++i) {
        // Multiplied out from the start and not summed up, so rounding errors do not build up
        // along the trip.
        const double depth = from + static_cast<double>(i) * step;
        // Leaves out a depth that reaches the end or falls a rounding error short of it, as the
        // exact end is added after the loop.
        if (depth > to - kSameDepth) {
            break;
        }
        depths.push_back(depth);
    }
    depths.push_back(to);
    return depths;
}

// Section 0 is the top one. A string of one section has nothing below it, so the trip starts with
// one joint in the hole: 3000 ft in 100 joints gives 30 ft. Without a joint count it is the whole
// length, and for an empty string 0, which CheckTrip refuses.
double TripStartDepth(const CDrillString& string) {
    if (string.GetSectionCount() == 0) {
        return 0;
    }
    const double below = string.GetTotalLength() - string.GetSectionLength(0);
    if (below > 0) {
        return below;
    }
    const int joints = string.GetSectionQuantity(0);
    return joints > 0 ? string.GetSectionLength(0) / joints : string.GetTotalLength();
}

TripResult RunTrip(const CDrillString& string, const CDrillingParams& params,
                   const WellSetup& setup, bool usePressure, const TripSettings& settings) {
    TripResult trip;
    // The bit depth of zal tnd, and the survey runs on to it along its last station.
    const double bitDepth = setup.BitDepth(string.GetTotalLength());
    const double deepest =
        std::max(bitDepth, setup.stations.empty() ? 0 : setup.stations.back().md);
    const double to = settings.to.value_or(bitDepth);
    // The default start is held to the end of the trip: with 900 ft below the top section and an
    // end at 600 ft, the trip is the single depth 600 ft.
    const double from = settings.from.value_or(std::min(TripStartDepth(string), to));
    trip.error = CheckTrip(from, to, deepest, setup, settings);
    if (!trip.IsOk()) {
        return trip;
    }
    trip.bitDepths = TripDepths(from, to, settings.step);
    trip.blockWeight = settings.blockWeight;
    const std::size_t depths = trip.bitDepths.size();
    const std::size_t factors = settings.ffOpen.size();
    for (double ff : settings.ffOpen) {
        TripRun run;
        run.ffOpen = ff;
        run.ffCased = setup.ffCased;
        for (std::vector<double>* values : {&run.pickUp, &run.slackOff, &run.rotating,
                                            &run.torqueRotating, &run.torqueDrilling}) {
            // Sized before the threads start, since growing a vector while others write to it
            // would move its entries.
            values->assign(depths, 0);
        }
        if (!settings.yields.empty()) {
            run.overpullMargin.assign(depths, std::nullopt);
        }
        trip.runs.push_back(std::move(run));
    }
    std::vector<std::string> errors(depths * factors);
    // One study per thread, run into again and again: its memory is reused.
    std::vector<DragStudy> studies(ParallelThreads(depths * factors, settings.threads));
    const auto runOne = [&](std::size_t k, unsigned thread) {
        // The factors of one depth are neighbours in k: with 5 factors, k = 12 is the depth at
        // index 2 and the factor at index 2.
        const std::size_t d = k / factors;
        TripRun& run = trip.runs[k % factors];
        DragStudy& study = studies[thread];
        RunDragAtBitDepth(string, params, setup, usePressure, trip.bitDepths[d], run.ffCased,
                          run.ffOpen, settings.units, study);
        if (!study.IsOk()) {
            // Kept in a slot of its own until all runs are over. The zeros left in the run's
            // entries are not seen, as an error discards the trip.
            errors[k] = study.error;
            return;
        }
        run.pickUp[d] = study.Of(Motion::PickUp).hookload + settings.blockWeight;
        run.slackOff[d] = study.Of(Motion::SlackOff).hookload + settings.blockWeight;
        run.rotating[d] = study.Of(Motion::Rotating).hookload + settings.blockWeight;
        run.torqueRotating[d] = study.Of(Motion::Rotating).surfaceTorque;
        run.torqueDrilling[d] = study.Of(Motion::Drilling).surfaceTorque;
        if (!settings.yields.empty()) {
            // Worked out from the study's own pick-up result, to which the block weight has not
            // been added.
            run.overpullMargin[d] = SmallestMargin(
                OverpullMargins(*study.model, study.Of(Motion::PickUp), settings.yields));
        }
    };
    CParallelProgress runs(settings.progress, depths * factors);
    ParallelForThreads(depths * factors, settings.threads, [&](std::size_t k, unsigned thread) {
        // After a stop the remaining indices still come through here, but without running a study.
        if (!runs.Stopped()) {
            runOne(k, thread);
        }
        runs.Done(thread);
    });
    runs.End();
    // Looked at before the errors, so a stopped trip is reported as cancelled even when a run had
    // failed. The partly filled vectors are dropped.
    if (runs.Stopped()) {
        TripResult stopped;
        stopped.error = "stopped before every bit depth was run";
        stopped.cancelled = true;
        return stopped;
    }
    // Goes by index and not by which thread failed first, so of several failures the one at the
    // shallowest depth is reported.
    for (std::size_t k = 0; k < errors.size(); ++k) {
        if (!errors[k].empty()) {
            return {{},
                    {},
                    0,
                    "at bit depth " + MessageDepth(trip.bitDepths[k / factors], settings.units) +
                        ": " + errors[k]};
        }
    }
    return trip;
}
