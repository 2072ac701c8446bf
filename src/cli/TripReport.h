#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "wellpath/TripStudy.h"

// The report as the JSON object of `zal trip --json`.
std::string TripReportJson(const TripStudy& report);
// The report as text, depths and forces in the given units.
std::string TripReportText(const TripStudy& report, UnitSystem units);
// The trip as comma-separated values: one row per bit depth and factor, imperial units.
std::string TripReportCsv(const TripStudy& report);
