#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "blow/BlowSetup.h"

class CDrillString;
struct DragStudy;

// One jar position in the job's string: the jar's bottom at the top of joint jointsBelow of the
// section, its top a jar length higher (heights above the bit, ft).
struct BlowPosition {
    int sectionIndex = -1;
    int jointsBelow = 0;
    double jarBottomFeet = 0;
    double jarTopFeet = 0;
};

// The Coulomb force per foot of each element of the survey's drag study, mu times the side force
// of picking up (an up blow) or of slacking off (a down blow), the elements' ends as heights
// above the bit: one table for the blows at every position; none when the study did not run.
std::shared_ptr<const std::vector<BlowFriction>> SurveyFriction(const DragStudy& study,
                                                                BlowDirection direction);

// The string as the blow sees it with the jar at one position: the job's sections from the
// top down, with the jar's body put in at its position with the weight per foot of the section
// it sits in. Depths are below the hook, the string's top.
class CBlowString {
  public:
    CBlowString(const CDrillString& string, const BlowPosition& position);

    const std::vector<BlowSection>& Sections() const { return sections_; }
    double LengthFeet() const { return length_; }
    double JarMiddleFeet() const;
    // The depth below the hook of a point of the job's string at this height above the bit.
    double DepthOf(double height) const;
    // The buoyed weight of the string below this depth (lb), hanging straight.
    double WeightBelow(double depth, double buoyancyFactor) const;
    // The survey's friction placed in this string.
    BlowFrictionView Friction(std::shared_ptr<const std::vector<BlowFriction>> heights) const;

  private:
    BlowPosition position_;
    std::vector<BlowSection> sections_;
    double length_ = 0;
};
