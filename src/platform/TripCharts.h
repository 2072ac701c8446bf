#pragma once

#include <filesystem>
#include <string>

#include "platform/WellPathCharts.h"

class QChart;
struct TripStudy;

// The charts of the trip, made fresh each time (the caller owns them), in the given units.
// Bit depth grows downwards.
// The broomstick: hookload against bit depth, picking up and slacking off for each open-hole
// factor and rotating off bottom, the measured weights over them and the hookload limits.
QChart* MakeBroomstickChart(const TripStudy& study, const ChartUnits& units = {});
// Surface torque rotating off bottom for each factor, drilling for the well's factor closest
// to the middle, and the measured torque.
QChart* MakeTripTorqueChart(const TripStudy& study, const ChartUnits& units = {});
// The friction factor each measured weight implies, against bit depth.
QChart* MakeImpliedFrictionChart(const TripStudy& study, const ChartUnits& units = {});

// The broomstick chart as a PNG picture; false with a one-line error. Needs a QApplication.
bool WriteBroomstickPng(const TripStudy& study, const ChartUnits& units,
                        const std::filesystem::path& path, std::string& error);
