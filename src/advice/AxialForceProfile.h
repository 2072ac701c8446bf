#pragma once

#include <optional>

// The axial force along the string while drilling, by height above the bit: compression
// positive, tension negative (lb). The check reads it at the jar's ends. Today's profile comes
// from the string's weights (WeightForceProfile); a survey-based drag profile can stand in
// for it.
class AxialForceProfile {
  public:
    virtual ~AxialForceProfile() = default;
    virtual double ForceAt(double heightFeet) const = 0;
    // The height at which the force is zero (the neutral point), or none when the whole
    // string is in compression.
    virtual std::optional<double> NeutralHeight() const = 0;
};
