#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "wellpath/FrictionCalibration.h"
#include "wellpath/MeasuredWeightsReader.h"
#include "wellpath/StringLimits.h"
#include "wellpath/Trip.h"

// The tension along the string at the deepest bit depth, picking up, against the design
// yield of the pipe there (none for a piece without a yield).
struct TensionPoint {
    double md = 0;
    double tension = 0;
    std::optional<double> designYield;
};

// Everything `zal trip` prints, in ft, lb and ft lb.
struct TripReport {
    TripResult trip;
    std::vector<MeasuredPoint> measured;
    std::optional<Calibration> calibration;  // with measured data
    StringLimitsSetup limitsSetup;
    SectionYields yields;
    double deepest = 0;
    std::vector<OverpullMargin> margins;  // at the deepest depth, the well's factors
    std::vector<TensionPoint> alongString;
    std::optional<FireUpLimits> fireUp;  // when a placement was found
};

// The report as the JSON object of `zal trip --json`.
std::string TripReportJson(const TripReport& report);
// The report as text, depths and forces in the given units.
std::string TripReportText(const TripReport& report, UnitSystem units);
// The trip as comma-separated values: one row per bit depth and factor, imperial units.
std::string TripReportCsv(const TripReport& report);
