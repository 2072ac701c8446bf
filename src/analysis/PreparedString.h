#pragma once

#include <cstdint>
#include <vector>

#include "model/StringPosition.h"

class CDrillString;
class CDrillingParams;

// A string prepared for the analysis with one set of drilling parameters: the length,
// inclination and share of the hole drag of every joint, from the lowest joint of the string
// upwards, the horizontal hole's geometry and the pressure choice of the run. It reads the
// string it was prepared from, which must outlive it; after the string or the hole condition
// change it must be prepared again.
//
// The arrays depend on the string and the hole condition, not on the weight on bit or the mud
// weight: the operations take the parameters of the run, which may differ in those two.
class CPreparedString {
  public:
    // "Dynamic Pressure Effects": usePressure puts the pump-open force into the neutral point
    // search and the effective weight on bit.
    CPreparedString(const CDrillString& string, const CDrillingParams& params, bool usePressure);
    // The string left unprepared, as for one that cannot be analysed: no joints in the
    // arrays (every joint entry reads as 0) and no pressure.
    explicit CPreparedString(const CDrillString& string) : string_(string) {}

    const CDrillString& String() const { return string_; }
    bool UsesPressure() const { return usePressure_; }

    double SectionAxialWeight(const CDrillingParams& params, int n) const;
    double JointAxialWeight(const CDrillingParams& params, int n, int i) const;
    double SectionDrag(int n) const;
    double JointDrag(int n, int i) const;
    // The drags of every joint below the position.
    double DragBelow(const StringPosition& p) const;
    // PressureForce of the string with this run's pressure choice.
    double PressureForce(const CDrillingParams& params) const;
    StringPosition FindNeutralPoint(const CDrillingParams& params) const;

    const std::vector<double>& GetJointLengths() const { return jointLength_; }
    const std::vector<double>& GetJointInclinations() const { return jointInclination_; }
    const std::vector<double>& GetJointDrags() const { return jointDrag_; }
    double GetRadiusOfCurvature() const { return radiusOfCurvature_; }
    double GetKickOffDepth() const { return kickOffDepth_; }
    double GetLateralLength() const { return lateralLength_; }

  private:
    void Prepare(const CDrillingParams& params);
    double SectionAxialWeightFrom(const CDrillingParams& params, int n, std::int64_t first) const;

    const CDrillString& string_;
    bool usePressure_ = false;
    std::vector<double> jointLength_;       // ft
    std::vector<double> jointInclination_;  // radians
    std::vector<double> jointDrag_;         // lb
    double radiusOfCurvature_ = 0;
    double kickOffDepth_ = 0;
    double lateralLength_ = 0;
};
