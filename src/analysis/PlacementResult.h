#pragma once

#include <cstdint>
#include <string>

#include "data/JarType.h"
#include "model/StringPosition.h"

struct JarRecord;

// What one run of the placement search found, readable until the next run.
struct PlacementResult {
    bool placementFound = false;
    // After a run that found a placement: it is a tension placement. During the search: the
    // search is in its tension stage.
    bool tensionPlacement = false;
    StringPosition neutralPoint;    // {0, 0, -1, -1} when none
    StringPosition topOfJewellery;  // section -1 when none
    // The lowest and the highest joint position of the jar range; set only when a placement
    // was found.
    StringPosition jarRangeBottom;
    StringPosition jarRangeTop;
    // The lock loads, lb: the given ones with specific settings, else those of the catalogue
    // jar of the last section that had one (the given ones when none had).
    double lockUpLoad = 0.0;
    double lockDownLoad = 0.0;
    // The jar looked up for the last section searched; null when that lookup found none.
    const JarRecord* chosenJar = nullptr;
    // For the last section searched: some candidate may not have enough weight above the jar
    // to close it, or to fire it down (TK9 only).
    bool warnNoClose = false;
    bool warnNoFireDown = false;
    // The placement summary and the step-by-step log, each in imperial and metric units.
    std::string summaryImperial;
    std::string summaryMetric;
    std::string logImperial;
    std::string logMetric;
};

// The search's choices besides the string, its parameters and the catalogue.
struct PlacementRequest {
    JarType jarType = JarType::Tk9;
    // True: the lock loads below are the jar's; otherwise the catalogue's are used.
    bool useSpecificSettings = false;
    double lockUpLoad = 0.0;    // lb
    double lockDownLoad = 0.0;  // lb
    bool forceTension = false;  // the user asked for a tension placement
};
