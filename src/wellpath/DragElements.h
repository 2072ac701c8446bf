#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "wellpath/Buckling.h"
#include "wellpath/HungString.h"
#include "wellpath/MinimumCurvature.h"

// Friction factors for cased and open hole; above the shoe the hole is cased. No shoe means
// open hole all the way.
struct FrictionFactors {
    double cased = 0.25;
    double open = 0.30;
    std::optional<double> shoeDepth;  // ft
};

// One element of the string along the well path: the piece of string (its depths and weight
// those of the element), the path at its two ends, the friction factor of the hole around it,
// its buckling limits, and what the contact force of helical buckling needs.
struct DragElement {
    StringElement piece;
    PathDirection bottom;
    PathDirection top;
    double mu = 0;
    double sinTheta = 0;  // of the mean inclination theta of the two ends
    double cosTheta = 0;
    BucklingLimits limits;
    double radialClearance = 0;   // (hole - body OD) / 2, in
    double bendingStiffness = 0;  // E I, lb in^2
};

// The largest dog leg of one element (degrees): with it the soft-string sums stay within a
// few hundredths of a per cent of a fine reference.
inline constexpr double kMaxElementDogLegDeg = 1.0;

// The string hung along the well path, cut into elements, with what every torque and drag
// model needs of each: the geometry, the friction split at the shoe and the buckling limits.
// Each piece of the string is split at every survey station inside it, and each part again
// until no element bends more than kMaxElementDogLegDeg, so that an element lies on one arc of
// the path and takes all of its bend. The geometry is worked out once, walking the survey
// stations once.
class CDragElements {
  public:
    CDragElements() = default;
    CDragElements(const CWellPath& path, const HungString& string, const FrictionFactors& friction,
                  std::optional<double> casingInsideDiameter = std::nullopt);
    // Makes these the elements of another string or path, keeping the memory they hold.
    void Rebuild(const CWellPath& path, const HungString& string, const FrictionFactors& friction,
                 std::optional<double> casingInsideDiameter = std::nullopt);

    // From the bit upwards.
    const std::vector<DragElement>& Elements() const { return elements_; }
    std::size_t Size() const { return elements_.size(); }
    const DragElement& operator[](std::size_t i) const { return elements_[i]; }
    double BitDepth() const { return bitDepth_; }
    double TopDepth() const { return elements_.empty() ? bitDepth_ : elements_.back().top.md; }
    // Height of a measured depth above the bit, ft.
    double HeightOf(double md) const { return bitDepth_ - md; }

    // The index of the first element whose top is above md (Size() when there is none).
    std::size_t FirstAbove(double md) const;
    // The part of element i above md, for md inside it: its share of the weight and the
    // friction of its own middle.
    DragElement PartAbove(std::size_t i, double md) const;
    // The points of the path at the elements' tops, from the bit upwards. The elements keep
    // only the direction at their ends; the positions, which only a listing of the elements
    // asks for, are read here walking the path as the elements were cut.
    std::vector<PathPoint> TopPoints() const;

  private:
    struct Hole {
        double holeSize = 0;
        std::optional<double> casingInsideDiameter;
    };
    double FrictionAt(double md) const;
    // Makes the section's constants those of `section` (I, its bending stiffness and the
    // vertical limits' cube root): they are the same for every element of one pipe.
    void TakeSection(int section, const BucklingInput& input);
    // Cuts one piece; `end` is the path at the top of the piece cut before, which is the
    // bottom of this one when the two meet, and becomes the path at this one's top.
    void AddPiece(const StringElement& piece, const Hole& hole, CWellPath::Cursor& cursor,
                  std::size_t& station, PathDirection& end);
    void AddElement(const StringElement& piece, const PathDirection& bottom,
                    const PathDirection& top, double dls, const Hole& hole);

    std::vector<DragElement> elements_;
    const CWellPath* path_ = nullptr;
    std::vector<double> stationDepths_;
    double bitDepth_ = 0;
    FrictionFactors friction_;
    // What the buckling limits of the section being cut share.
    struct Section {
        int index = -1;
        double secondMoment = 0;      // I, in^4
        double bendingStiffness = 0;  // E I, lb in^2
        double cubeRoot = 0;          // (E I w^2)^(1/3), lb
    } section_;
};
