#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/PlacementResult.h"
#include "analysis/StringSums.h"
#include "data/JarType.h"
#include "model/StringPosition.h"

class CPreparedString;
class CDrillingParams;
class CJarCatalogue;
struct JarRecord;

// Decides where in the string the jar goes: from the lowest point at which a jar may be placed
// it walks up section by section and tests every candidate joint against the jar's lock loads,
// first below the neutral point (compression), then above it (tension). Each run writes a
// step-by-step log and a placement summary, each in imperial and metric units.
class CPlacementEngine {
  public:
    // Runs the search on a string prepared with these parameters (the weight on bit and the mud
    // weight may differ) and keeps its result.
    const PlacementResult& Run(const CPreparedString& prepared, const CDrillingParams& params,
                               const CJarCatalogue& catalogue, const PlacementRequest& request);

    // Run with the job's fields: jarRangeTop and jarRangeBottom are written only when a
    // placement is found; lockUpLoad and lockDownLoad are read when useSpecificSettings is set
    // and written otherwise; forceTension is the one last set. Answers true when a placement
    // was found.
    bool RunPlacement(const CPreparedString& prepared, const CDrillingParams& params,
                      const CJarCatalogue& catalogue, StringPosition& jarRangeTop,
                      StringPosition& jarRangeBottom, JarType jarType, bool useSpecificSettings,
                      double& lockUpLoad, double& lockDownLoad);

    // The weights at a candidate jar position, lb. WeightAboveJar with pulling is the load above
    // the jar when pulling up; without, the weight available to set down on it. WeightBelowJar
    // is the load hanging below the jar when pulling. CompressionAboveJar is the string's
    // buoyed weight between the jar and the neutral point of the last run.
    double WeightAboveJar(const CPreparedString& prepared, const CDrillingParams& params,
                          const StringPosition& p, bool pulling) const;
    double WeightBelowJar(const CPreparedString& prepared, const CDrillingParams& params,
                          const StringPosition& p) const;
    double CompressionAboveJar(const CPreparedString& prepared, const CDrillingParams& params,
                               const StringPosition& p) const;

    // The result of the last run. A caller may take its texts, or put a result in place as a
    // run would (the diagram and the reports are drawn from it).
    const PlacementResult& Result() const { return result_; }
    PlacementResult& Result() { return result_; }

    const StringPosition& GetNeutralPoint() const { return result_.neutralPoint; }
    const StringPosition& GetTopOfJewellery() const { return result_.topOfJewellery; }
    const std::string& GetSummaryImperial() const { return result_.summaryImperial; }
    const std::string& GetSummaryMetric() const { return result_.summaryMetric; }
    const std::string& GetLogImperial() const { return result_.logImperial; }
    const std::string& GetLogMetric() const { return result_.logMetric; }
    bool IsTensionPlacement() const { return result_.tensionPlacement; }
    const JarRecord* GetChosenJar() const { return result_.chosenJar; }
    // The user asked for a tension placement; copied in by the job before each run.
    void SetForceTension(bool value) { forceTension_ = value; }
    bool IsForceTension() const { return forceTension_; }

  private:
    PlacementResult result_;
    bool forceTension_ = false;
    CStringSums sums_;
};
