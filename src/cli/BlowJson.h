#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "advice/BlowStudy.h"
#include "base/Units.h"

// What the blow command reports besides each position's results.
struct BlowReportInputs {
    BlowDirection direction = BlowDirection::Up;
    double tripLoad = 0;          // lb
    double strokeInches = 0;      // in
    bool history = false;         // add the first candidate's histories
    UnitSystem units = Imperial;  // of the readable table; the JSON and CSV stay in lb, ft, in
};

// One position's blow: blow, impactTime, impactVelocity, peakForceAtJar,
// peakForceAtStuckPoint, impulse, pulseStart, pulseEnd.
nlohmann::ordered_json BlowResultJson(const BlowResult& result);

// One JSON object: the inputs, every candidate, the best by peak force and by impulse.
std::string BlowStudyJson(const BlowStudyResult& result, const BlowReportInputs& inputs);
// The readable table of the same.
std::vector<std::string> BlowStudyText(const BlowStudyResult& result,
                                       const BlowReportInputs& inputs);
// One row per candidate, or with history the first candidate's histories.
std::string BlowStudyCsv(const BlowStudyResult& result, const BlowReportInputs& inputs);
