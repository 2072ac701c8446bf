#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wellpath/FrictionCalibration.h"
#include "wellpath/MeasuredWeightsReader.h"
#include "wellpath/StringLimits.h"
#include "wellpath/Trip.h"

class CDrillString;
class CDrillingParams;

// The jar as the analysis placed it, for the fire-up against the limits: the tops of the
// candidate positions (ft above the bit) and the firing loads, as the placement check takes
// them.
struct JarPull {
    std::vector<double> jarTopsFeet;
    JarFiringLoads loads;
};

struct TripStudyInput {
    const CDrillString& string;
    const CDrillingParams& params;
    const WellSetup& setup;
    bool usePressure = false;
    TripSettings trip{};  // the limits are the setup's
    std::vector<MeasuredPoint> measured{};
    std::optional<JarPull> jar{};
};

// The tension along the string at the deepest bit depth, picking up, against the design
// yield of the pipe there (none for a piece without a yield).
struct TensionPoint {
    double md = 0;
    double tension = 0;
    std::optional<double> designYield;
};

// A limit of the hookload drawn over the trip: its name and its value (lb at the hook, the
// block weight included).
struct HookloadLimit {
    std::string name;
    double hookload = 0;
};

// The trip, the measured weights with their implied factors and fit, and the string's limits
// at the deepest bit depth with the well's own factors. Forces in lb, depths in ft.
struct TripStudy {
    TripResult trip;
    std::vector<MeasuredPoint> measured;
    std::optional<Calibration> calibration;  // with measured data
    StringLimitsSetup limitsSetup;
    SectionYields yields;
    double deepest = 0;
    std::vector<OverpullMargin> margins;
    std::vector<TensionPoint> alongString;
    std::optional<FireUpLimits> fireUp;  // with a jar
    std::string error;                   // one line; then nothing else is filled

    bool IsOk() const { return error.empty(); }
    // The hook capacity and the design yield of the top drill pipe section (with the block
    // weight), for the broomstick chart.
    std::vector<HookloadLimit> HookloadLimits() const;
};

TripStudy RunTripStudy(const TripStudyInput& input);
