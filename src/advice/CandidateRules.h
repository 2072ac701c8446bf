#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "advice/Finding.h"
#include "base/Units.h"

class AxialForceProfile;
class CStringLayout;
struct CheckSettings;

// One candidate jar position and what the rules may read about it. Heights are feet above the
// bit; the jar's bottom is the top of joint jointsBelow of the section.
struct CandidateContext {
    const CStringLayout& layout;
    const CheckSettings& settings;
    const AxialForceProfile& drilling;  // axial force while drilling
    bool tensionPlacement = false;
    double weightOnBit = 0;  // lb, as entered
    double jarOD = 0;        // in; 0 when no jar was found
    int section = -1;
    std::int32_t jointsBelow = 0;
    double jarBottomFeet = 0;
    double jarTopFeet = 0;
    UnitSystem units = Imperial;  // of the texts
};

// A rule over one candidate: a finding when the position breaks it, else none.
struct CandidateRule {
    std::string_view name;
    std::function<std::optional<Finding>(const CandidateContext&)> evaluate;
};

// neutral-point-margin, bit-distance, stabilizer-distance, shock-tool, drill-pipe-distance,
// crossover and neighbour-od, in that order.
std::vector<CandidateRule> DefaultCandidateRules();
