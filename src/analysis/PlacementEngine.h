#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/StringSums.h"
#include "model/StringPosition.h"

class CDrillString;
class CDrillingParams;
class CJarCatalogue;
struct JarRecord;

// Decides where in the string the jar goes: from the lowest point at which a jar may be placed
// it walks up section by section and tests every candidate joint against the jar's lock loads,
// first below the neutral point (compression), then above it (tension). Each run writes a
// step-by-step log and a placement summary, each in imperial and metric units.
class CPlacementEngine {
  public:
    // Runs the search. The string's per-joint arrays must have been prepared with these
    // parameters. jarRangeTop and jarRangeBottom are written only when a placement is found;
    // lockUpLoad and lockDownLoad are read when useSpecificSettings is 1 and written otherwise.
    // Answers true when a placement was found.
    bool RunPlacement(const CDrillString& string, const CDrillingParams& params,
                      const CJarCatalogue& catalogue, StringPosition& jarRangeTop,
                      StringPosition& jarRangeBottom, std::int32_t jarType,
                      std::int32_t useSpecificSettings, double& lockUpLoad, double& lockDownLoad);

    // The weights at a candidate jar position, lb. WeightAboveJar with pulling is the load above
    // the jar when pulling up; without, the weight available to set down on it. WeightBelowJar
    // is the load hanging below the jar when pulling. CompressionAboveJar is the string's
    // buoyed weight between the jar and the neutral point of the last run.
    double WeightAboveJar(const CDrillString& string, const CDrillingParams& params,
                          const StringPosition& p, bool pulling) const;
    double WeightBelowJar(const CDrillString& string, const CDrillingParams& params,
                          const StringPosition& p) const;
    double CompressionAboveJar(const CDrillString& string, const CDrillingParams& params,
                               const StringPosition& p) const;

    const StringPosition& GetNeutralPoint() const { return neutralPoint; }
    const StringPosition& GetTopOfJewellery() const { return topOfJewellery; }
    const std::string& GetSummaryImperial() const { return summaryImperial; }
    const std::string& GetSummaryMetric() const { return summaryMetric; }
    const std::string& GetLogImperial() const { return logImperial; }
    const std::string& GetLogMetric() const { return logMetric; }
    bool IsTensionPlacement() const { return tensionPlacement; }
    // The jar looked up for the last section searched; null when that lookup found none.
    const JarRecord* GetChosenJar() const { return chosenJar; }
    void SetForceTension(bool value) { forceTension = value; }

    // Results of the last run, readable until the next one.
    StringPosition neutralPoint;    // {0, 0, -1, -1} when none
    StringPosition topOfJewellery;  // section -1 when none
    std::string summaryImperial;
    std::string summaryMetric;
    std::string logImperial;
    std::string logMetric;
    // Input: the user asked for a tension placement; copied in by the job before each run.
    bool forceTension = false;
    // The search is in its tension stage; after a successful run, the placement is a tension
    // placement.
    bool tensionPlacement = false;
    // For the section being searched: some candidate may not have enough weight above the jar
    // to close it, or to fire it down (TK9 only).
    bool warnNoClose = false;
    bool warnNoFireDown = false;
    const JarRecord* chosenJar = nullptr;

  private:
    void Log(std::string_view text);
    void Log(std::string_view imperial, std::string_view metric);
    void Summarise(std::string_view text);

    CStringSums sums_;
};
