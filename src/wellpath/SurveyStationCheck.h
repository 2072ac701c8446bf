#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wellpath/SurveyStation.h"

// The deepest measured depth a survey may hold (ft): far beyond any well drilled, and small
// enough that every product of the calculations stays finite.
inline constexpr double kMaxSurveyDepthFt = 100000;

// Stations closer than this (ft) are one station taken twice or a fault of the file: no
// dog-leg severity between them means anything.
inline constexpr double kMinStationSpacingFt = 0.01;
// No hole bends faster than this (degrees per 100 ft); a survey that says so is wrong.
inline constexpr double kMaxDogLegSeverity = 300;

// Checks stations read from a file and takes every azimuth modulo 360 degrees. `where` names
// the station of an index for a message ("line 7", "station 3"). True when the survey can be
// used, else false with one message in `error`: a depth outside 0 to kMaxSurveyDepthFt or less than
// kMinStationSpacingFt deeper than the station before, an inclination outside 0 to 180
// degrees, a value that is not finite, fewer than two stations, a turn of 180 degrees between
// two stations (no arc joins them) or a dog-leg severity above kMaxDogLegSeverity.
bool CheckSurveyStations(std::vector<SurveyStation>& stations,
                         const std::function<std::string(std::size_t)>& where, std::string& error);
