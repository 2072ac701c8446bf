#pragma once

#include <cstdint>
#include <string>

#include "data/JarType.h"
#include "model/StringPosition.h"

struct JarRecord;

// How close the candidates of a search came to one of its limits: the candidates tested
// against it, those that broke it, and the value and limit (lb) at the candidate that broke it
// by the least. A candidate keeps the limit when its value is at most the limit.
struct LimitMiss {
    std::int64_t tested = 0;
    std::int64_t broken = 0;
    double value = 0;
    double limit = 0;

    void Record(double candidateValue, double candidateLimit) {
        ++tested;
        if (candidateValue <= candidateLimit) {
            return;
        }
        if (broken == 0 || candidateValue - candidateLimit < value - limit) {
            value = candidateValue;
            limit = candidateLimit;
        }
        ++broken;
    }
};

// The three limits a candidate is tested against, over every section searched: the pull that
// fires the jar up (the weight above it with the drag, plus its lock-up load, less the pump-open
// force) against the Max Pull; the weight hanging below it (plus the pump-open force) against
// its lock-up load; the compression above it (less the pump-open force) against its lock-down
// load, in the compression stage only.
struct SearchLimits {
    LimitMiss overpull;
    LimitMiss weightBelow;
    LimitMiss compression;
    // The candidate nearest to passing, by the sum of what it broke its limits by (lb): its
    // place and its three values and limits (compression only in the compression stage).
    struct Nearest {
        int sectionIndex = -1;
        std::int32_t jointsBelow = 0;
        double shortfall = 0;
        LimitMiss overpull;
        LimitMiss weightBelow;
        LimitMiss compression;
    } nearest;
};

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
    SearchLimits limits;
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
