#pragma once

#include <cstdint>
#include <string>

#include "data/JarType.h"
#include "model/StringPosition.h"

class CPreparedString;
class CDrillingParams;
class CJarCatalogue;
class CPlacementEngine;
struct JarRecord;

// The job-wide choices one analysis runs with, besides the string and the parameters.
struct PlacementChoices {
    JarType jarType = JarType::Tk9;
    bool forceTension = false;
    bool usePressure = true;
    bool useSpecificSettings = false;
    double lockUpLoad = 0.0;    // lb
    double lockDownLoad = 0.0;  // lb
};

// What one run of the placement search answers, read from the engine in one place so that
// the check and the envelope do not depend on how the engine hands its results out.
struct PlacementOutcome {
    bool placementFound = false;
    // The job's value after the run: false when nothing was found.
    bool tensionPlacement = false;
    StringPosition neutralPoint;
    StringPosition topOfJewellery;
    StringPosition rangeBottom;  // meaningful only when a placement was found
    StringPosition rangeTop;
    const JarRecord* chosenJar = nullptr;
    double lockUpLoad = 0.0;
    double lockDownLoad = 0.0;
    std::string summaryImperial;  // kept only when asked for
    std::string summaryMetric;
};

// Runs the unchanged placement search on a string prepared for these parameters (the weight on
// bit and the mud weight may differ) with the run's pressure choice, as the job's analysis
// call does. The
// engine may be one that has run before: each run starts afresh, as the job's own engine does
// on every analysis.
PlacementOutcome RunPlacementSearch(CPlacementEngine& engine, const CPreparedString& prepared,
                                    const CDrillingParams& params, const CJarCatalogue& catalogue,
                                    const PlacementChoices& choices, bool keepSummaries);
