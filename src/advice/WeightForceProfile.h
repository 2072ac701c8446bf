#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "advice/AxialForceProfile.h"

class CPreparedString;
class CDrillingParams;

// The axial force from the weights the neutral point search sums: at a height above the bit,
// the effective weight on bit (the weight on bit less the pressure force when the prepared
// string counts it) minus the buoyed axial weight of the string below that height. Whole
// sections count with their section axial weight, the joints of a section with their joint
// axial weight, and a part of a joint in proportion to its length, so the force is zero at the
// neutral point. The string must be prepared for the parameters.
class WeightForceProfile : public AxialForceProfile {
  public:
    WeightForceProfile(const CPreparedString& prepared, const CDrillingParams& params);

    double ForceAt(double heightFeet) const override;
    std::optional<double> NeutralHeight() const override;

  private:
    struct Section {
        double bottomFeet = 0;
        double unitFeet = 0;
        std::int32_t quantity = 0;
        double weightBelow = 0;      // buoyed axial weight of the sections below, lb
        std::size_t firstJoint = 0;  // into jointPrefix_
    };
    // The buoyed axial weight below a height, lb.
    double WeightBelow(double heightFeet) const;

    double effectiveWeightOnBit_ = 0;
    double totalWeight_ = 0;
    std::vector<Section> sections_;  // from the bit upwards
    // Per section, its joints' buoyed axial weights summed from its lowest: entry firstJoint + i
    // holds the joints 0 ... i - 1, and one entry more closes each section.
    std::vector<double> jointPrefix_;
};
