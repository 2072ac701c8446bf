#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Units.h"
#include "base/WorkProgress.h"
#include "model/StringPosition.h"

class CPlacementJob;
struct PlacementOutcome;

// What the placement search answers at one weight on bit and mud weight.
struct EnvelopeCell {
    bool placementFound = false;
    bool tensionPlacement = false;  // false when nothing was found
    int sectionIndex = -1;          // these three only when a placement was found
    std::int32_t bottomJointsBelow = 0;
    std::int32_t topJointsBelow = 0;

    static EnvelopeCell From(const PlacementOutcome& outcome);
    friend bool operator==(const EnvelopeCell&, const EnvelopeCell&) = default;
};

// The analysis over a grid of weight on bit (lb) and mud weight (lb/US gal), every other input
// as the job has it; cells[mudIndex * wob.size() + wobIndex].
struct OperatingEnvelope {
    std::vector<double> wob;
    std::vector<double> mud;
    // The same axes as the user gave them: daN and kg/m3 when metric, else lb and lb/US gal.
    std::vector<double> shownWob;
    std::vector<double> shownMud;
    UnitSystem units = Imperial;
    std::vector<EnvelopeCell> cells;
    // The job's own point and what the analysis answers there.
    double jobWob = 0;
    double jobMud = 0;
    EnvelopeCell jobCell;
    // Stopped by its progress (which answered false); the cells are then not to be used, even
    // when the last of them was done as it answered.
    bool cancelled = false;

    const EnvelopeCell& At(std::size_t mudIndex, std::size_t wobIndex) const {
        return cells[mudIndex * wob.size() + wobIndex];
    }
};

// Runs the unchanged placement search for every cell, spread over `threads` threads (0: one
// per core). The axes are in the units given: lb and lb/US gal, or daN and kg/m3 when metric.
// With a progress, the calling thread only reports the cells done: at the start, a few times a
// second and once at the end; the computation stops soon after the progress answers false.
OperatingEnvelope ComputeEnvelope(const CPlacementJob& job, const std::vector<double>& wob,
                                  const std::vector<double>& mud, UnitSystem units = Imperial,
                                  unsigned threads = 0, const WorkProgress& progress = {});

// For one jar position, per mud weight, the weights on bit of the grid between which the
// position stays inside the engine's range: the longest run of neighbouring grid values, or
// none when the position is never inside.
struct WobInterval {
    bool inside = false;
    std::size_t fromIndex = 0;  // into the wob axis
    std::size_t toIndex = 0;
};
std::vector<WobInterval> FixedPositionIntervals(const OperatingEnvelope& envelope, int sectionIndex,
                                                std::int32_t jointsBelow);
