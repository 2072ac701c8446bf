#pragma once

#include <cstdint>
#include <vector>

#include "advice/Finding.h"
#include "base/Units.h"
#include "data/JarType.h"

class AxialForceProfile;
class CStringLayout;
struct CheckSettings;
struct PlacementOutcome;

struct StringCheckInput {
    const CStringLayout& layout;
    const CheckSettings& settings;
    const AxialForceProfile& drilling;
    const PlacementOutcome& outcome;
    JarType jarType = JarType::Tk9;
    UnitSystem units = Imperial;
};

// The findings about the string as a whole: drill-pipe-in-compression (the neutral point lies
// in drill pipe) and jar-family (a note on the family for the kind of placement).
std::vector<Finding> CheckString(const StringCheckInput& input);
