#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "wellpath/StringLimits.h"
#include "wellpath/SurveyStation.h"

// The default friction factors, cased and open hole.
inline constexpr double kDefaultCasedFriction = 0.25;
inline constexpr double kDefaultOpenFriction = 0.30;

// What the survey view of a job needs beside the job: the survey, where the bit is, the shoe,
// the friction factors, the casing and the torque on bit. Depths in ft, diameters in in,
// torque in ft lb.
struct WellSetup {
    std::vector<SurveyStation> stations;  // checked (CheckSurveyStations)
    std::string surveySource;             // the file the survey was read from, for display
    std::optional<double> bitDepth;       // default: the string's length
    std::optional<double> shoeDepth;      // none: open hole all the way
    std::optional<double> casingInsideDiameter;
    double ffCased = kDefaultCasedFriction;
    double ffOpen = kDefaultOpenFriction;
    std::optional<double> torqueOnBit;  // drilling; none given counts as 0
    // The drill pipe's grades, the design factor, the hook's capacity and the make-up torque
    // the string's limits are checked against (no grade: the pipe's yield is not checked).
    StringLimitsSetup limits{};

    bool operator==(const WellSetup&) const = default;
    double BitDepth(double stringLength) const { return bitDepth.value_or(stringLength); }
};

// The largest torque on bit accepted, ft lb: far above any bit's.
inline constexpr double kMaxTorqueOnBit = 1e6;
// The largest casing inside diameter accepted, in.
inline constexpr double kMaxCasingInsideDiameter = 100;

// True when the setup can be used with its (checked) stations, else false with one message in
// `error`, its depths, torque and diameter in `units`: a bit depth not above 0 or beyond the
// deepest survey depth, a shoe above the surface or below a bit depth given, a friction factor
// outside 0 to 1, a casing diameter that is not positive or above kMaxCasingInsideDiameter, a
// torque on bit below 0 or above kMaxTorqueOnBit.
bool CheckWellSetup(const WellSetup& setup, UnitSystem units, std::string& error);
// The message for a shoe below the bit, its depths in `units`.
std::string ShoeBelowBit(double shoeDepth, double bitDepth, UnitSystem units);
