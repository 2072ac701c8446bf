#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "advice/CandidateRules.h"
#include "advice/DragForceProfile.h"
#include "advice/PlacementOutcome.h"
#include "wellpath/DragStudy.h"
#include "wellpath/JarFiring.h"

class CDrillingParams;
class CPreparedString;
struct CheckInput;

// The survey view of the placement check: the drag study of the prepared string along the
// survey, the worse profile in place of the one from the weights, and three rules more:
//   buckling   no sinusoidal buckling of drill pipe or heavy weight at the jar or within two
//              joints of it, drilling or sliding (buckled collars and tools: a note)
//   fire-up    the hookload that fires the jar up, picking up from the jar held at its lock-up
//              load less the pump-open force, is at most the smallest of the Max Pull, the
//              pull the drill pipe above the jar can take (its design yield, when the well
//              gives the pipe's grade) and the hook's capacity; the finding names which binds
//   overpull-margin  the Max Pull is at most what the drill pipe above the jar can take
//              (warning with both numbers; only when the well gives the pipe's grade)
//   fire-down  slacking off from surface reaches the lock-down load plus the pump-open force
//              in compression at the jar
// Both firing rules take the load at the jar's top (JarFiring); the pump-open force counts
// when the run uses the pressure effect, as the analysis's own firing tests count it.
// The study's error quotes depths in `units`, the job's. The object must outlive every check it
// is applied to.
class CDragRules {
  public:
    CDragRules(const CPreparedString& prepared, const CDrillingParams& params,
               const WellSetup& setup, const PlacementOutcome& outcome, UnitSystem units);
    CDragRules(const CDragRules&) = delete;
    CDragRules& operator=(const CDragRules&) = delete;

    // The study the rules read; not IsOk() when the setup does not fit the string or a pipe
    // grade lacks the wall it needs.
    const DragStudy& Study() const { return study_; }

    // Puts the profile and the three rules into the check's input.
    void Apply(CheckInput& input) const;
    std::vector<CandidateRule> Rules() const;
    // The two firing checks at every one of these jar tops (ft above the bit), at the worst.
    PlacementFiring Firing(const std::vector<double>& jarTopsFeet) const;
    const JarFiringLoads& FiringLoads() const { return loads_; }

  private:
    std::optional<Finding> Buckling(const CandidateContext& c) const;
    std::optional<Finding> FireUp(const CandidateContext& c) const;
    std::optional<Finding> FireDown(const CandidateContext& c) const;
    std::optional<Finding> OverpullMargin(const CandidateContext& c) const;
    // The pull at surface the drill pipe above the jar's top can take; none without grades.
    std::optional<double> PipeLimit(double jarTopFeet) const;

    DragStudy study_;
    std::unique_ptr<WorseDragProfile> profile_;
    JarFiringLoads loads_;
    std::vector<std::int32_t> sectionKinds_;
    std::vector<SectionYield> yields_;
    std::optional<double> hookCapacity_;
};
