#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wellpath/SurveyStation.h"

// The default friction factors, cased and open hole.
inline constexpr double kDefaultCasedFriction = 0.25;
inline constexpr double kDefaultOpenFriction = 0.30;

// What the survey view of a job needs beside the job: the survey, where the bit is, the shoe,
// the friction factors and the casing. Depths in ft, diameters in in.
struct WellSetup {
    std::vector<SurveyStation> stations;  // checked (CheckSurveyStations)
    std::string surveySource;             // the file the survey was read from, for display
    std::optional<double> bitDepth;       // default: the last station
    std::optional<double> shoeDepth;      // none: open hole all the way
    std::optional<double> casingInsideDiameter;
    double ffCased = kDefaultCasedFriction;
    double ffOpen = kDefaultOpenFriction;

    bool operator==(const WellSetup&) const = default;
    double BitDepth() const { return bitDepth.value_or(stations.back().md); }
};

// "" when the setup can be used with its (checked) stations, else one message: a bit depth
// outside the survey, a shoe below the bit or above the surface, a friction factor outside 0
// to 1, a casing diameter that is not positive or above 100 in.
std::string CheckWellSetup(const WellSetup& setup);
