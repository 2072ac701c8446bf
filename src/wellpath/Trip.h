#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "base/WorkProgress.h"
#include "wellpath/StringLimits.h"
#include "wellpath/WellSetup.h"

class CDrillString;
class CDrillingParams;

inline constexpr double kDefaultTripStepFeet = 100;

// The step between bit depths unless one is given, ft: a round one in the units the user reads,
// 100 ft, or 30 m in metric.
double DefaultTripStep(UnitSystem units);

// What the trip along the bit depth is asked for. Depths in ft, forces in lb.
struct TripSettings {
    std::optional<double> from{};  // default: the assembly below the drill pipe just in the hole
    std::optional<double> to{};    // default: the setup's bit depth (the string's length)
    double step = kDefaultTripStepFeet;
    std::vector<double> ffOpen{0.1, 0.2, 0.3, 0.4, 0.5};  // the cased factor stays the setup's
    double blockWeight = 0;              // the travelling equipment the hook load sensor carries
    unsigned threads = 0;                // 0: one per core
    std::vector<SectionYield> yields{};  // when given, the margin of overpull along the trip
    // Told of the runs done (bit depths times factors), on the calling thread, a few times a
    // second; answering false stops the trip between runs.
    WorkProgress progress{};
    UnitSystem units = Imperial;  // of the depths the refusals quote: the job's
};

// One open-hole friction factor along the bit depths: hookloads (block weight included) and
// surface torques, one entry per bit depth.
struct TripRun {
    double ffOpen = 0;
    double ffCased = 0;
    std::vector<double> pickUp;
    std::vector<double> slackOff;
    std::vector<double> rotating;
    std::vector<double> torqueRotating;
    std::vector<double> torqueDrilling;
    // The smallest margin of overpull of the drill pipe in the hole (lb), when the settings
    // give yields; else empty.
    std::vector<std::optional<double>> overpullMargin;
};

struct TripResult {
    std::vector<double> bitDepths;
    std::vector<TripRun> runs;  // one per factor of TripSettings::ffOpen
    double blockWeight = 0;     // lb, in every hookload
    std::string error;          // why there are no results; empty when there are
    bool cancelled = false;     // stopped by the settings' progress (with an error)

    bool IsOk() const { return error.empty(); }
};

// The bit depths from `from` to `to` every `step`, the last always included.
std::vector<double> TripDepths(double from, double to, double step);

// The bit depth at which everything below the top section (the drill pipe) is in the hole.
double TripStartDepth(const CDrillString& string);

// The trip: at each bit depth the drag study of the setup with the bit there (the string's
// top section shortened to reach surface, the setup's shoe, casing and torque on bit), one
// five-operation run for each open-hole factor; the depths run in parallel. Refuses a depth
// range outside the well (the surface to the deeper of the survey's last station and the
// setup's bit depth), a step that is not positive or would give more than 10,000 depths, a
// factor outside 0 to 1.
TripResult RunTrip(const CDrillString& string, const CDrillingParams& params,
                   const WellSetup& setup, bool usePressure, const TripSettings& settings);
