#pragma once

#include <memory>

#include "advice/PlacementOutcome.h"
#include "model/DrillingParams.h"

class CDrillString;
class CPreparedString;
class CJarCatalogue;
class CPlacementEngine;

// A private copy of a job's string and parameters, prepared once for the analysis, from which
// any number of placement searches can run, also at once on several threads: each run reads
// the prepared string and writes only into its own engine.
//
// The per-joint arrays depend on the string and the hole condition, not on the weight on bit
// or the mud weight, so one preparation serves every run that changes only those two.
class CPlacementJob {
  public:
    // Copies the string through its archive form (what a job file holds) and prepares it.
    CPlacementJob(const CDrillString& string, CDrillingParams params,
                  const CJarCatalogue& catalogue, const PlacementChoices& choices);
    ~CPlacementJob();
    CPlacementJob(const CPlacementJob&) = delete;
    CPlacementJob& operator=(const CPlacementJob&) = delete;

    // False when the string could not be copied or cannot be analysed (a negative quantity
    // or too many joints); no search runs then.
    bool IsAnalysable() const { return analysable_; }

    // The copy, prepared for the parameters when it can be analysed, else left unprepared.
    const CPreparedString& PreparedString() const { return *prepared_; }
    const CDrillingParams& Params() const { return params_; }
    const PlacementChoices& Choices() const { return choices_; }

    // The job's own analysis.
    PlacementOutcome Run(bool keepSummaries = false) const;
    // The analysis with another weight on bit (lb) and mud weight (lb/US gal), everything else
    // as the job has it.
    PlacementOutcome RunWith(double weightOnBit, double mudWeight,
                             bool keepSummaries = false) const;
    // The same on an engine of the caller's, which a thread keeps from run to run.
    PlacementOutcome RunWith(CPlacementEngine& engine, double weightOnBit, double mudWeight,
                             bool keepSummaries = false) const;
    // The job's parameters with another weight on bit and mud weight.
    CDrillingParams ParamsWith(double weightOnBit, double mudWeight) const;

  private:
    std::unique_ptr<CDrillString> string_;
    std::unique_ptr<CPreparedString> prepared_;  // reads *string_
    CDrillingParams params_;
    const CJarCatalogue& catalogue_;
    PlacementChoices choices_;
    bool analysable_ = false;
};
