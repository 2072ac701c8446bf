#pragma once

#include <array>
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

enum class DragOperation { PickUp, SlackOff, Rotating, Drilling, Sliding };
inline constexpr std::array<DragOperation, 5> kDragOperations{
    DragOperation::PickUp, DragOperation::SlackOff, DragOperation::Rotating,
    DragOperation::Drilling, DragOperation::Sliding};
// "pickUp", "slackOff", "rotating", "drilling", "sliding": the keys of the command line's JSON
// and CSV output.
const char* DragOperationKey(DragOperation operation);
// "Picking up", "Slacking off", "Rotating off bottom", "Drilling", "Sliding": the names shown to
// the user in the windows, the charts and the printed pages.
const char* DragOperationName(DragOperation operation);

// The forces at the top of one element; where it is comes from CSoftStringModel::Tops.
struct ElementForces {
    double axialForce = 0;  // effective, tension positive, lb
    double torque = 0;      // ft lb
    double sideForce = 0;   // lb per ft of the element
    BucklingState buckling = BucklingState::None;
};

struct OperationResult {
    double hookload = 0;                // lb, the axial force at the top of the string
    double surfaceTorque = 0;           // ft lb
    std::vector<double> neutralPoints;  // ft above the bit where the axial force changes sign
    std::vector<ElementForces> forces;  // one per element, from the bit upwards
};

// What sits at the bit: the effective weight on bit (lb) for drilling and sliding, and the
// torque on bit (ft lb) for drilling.
struct BitLoads {
    double weightOnBit = 0;
    double torqueOnBit = 0;
};

// The soft-string torque and drag model of Johancsik, Friesen and Dawson, "Torque and drag in
// directional wells - prediction and measurement" (SPE 11380, 1984). From the bit upwards,
// element by element, with T the effective tension at the element's lower end, W its buoyed
// weight, theta its mean inclination and dTheta, dAlpha the changes of inclination and azimuth
// going up:
//   N = sqrt((T dAlpha sin theta)^2 + (T dTheta + W sin theta)^2)
//   T_upper = T + W cos theta + k mu N,   M_upper = M + mu N r
// with k = +1 picking up, -1 slacking off or sliding, 0 rotating, and r the contact radius.
// The geometry of every element and its buckling limits are worked out once, walking the
// survey stations once; each operation is then one pass over the elements.
class CSoftStringModel {
  public:
    CSoftStringModel(const CWellPath& path, const HungString& string,
                     const FrictionFactors& friction,
                     std::optional<double> casingInsideDiameter = std::nullopt);

    OperationResult Run(DragOperation operation, const BitLoads& loads) const;
    // The five operations in one pass over the elements, in the order of kDragOperations.
    std::array<OperationResult, kDragOperations.size()> RunAll(const BitLoads& loads) const;

    // The axial force at the top of the string when the force at depth md is `force` and the
    // string above it moves as k says (+1 up, -1 down, 0 rotating).
    double ForceAtTop(double md, double force, int k) const;

    const std::vector<StringElement>& Elements() const { return elements_; }
    // The well path at the top of each element: md, tvd, inc and azi of the profiles.
    const std::vector<PathPoint>& Tops() const { return tops_; }
    const std::vector<BucklingLimits>& Limits() const { return limits_; }
    double BitDepth() const { return bitDepth_; }
    double TopDepth() const { return elements_.empty() ? bitDepth_ : elements_.back().mdTop; }

  private:
    // What one element contributes to the integration.
    struct Step {
        double Wcos = 0;       // W cos(theta), lb
        double Wsin = 0;       // W sin(theta), lb
        double dAlphaSin = 0;  // dAlpha sin(theta), dAlpha in radians wrapped into (-pi, pi]
        double dTheta = 0;     // radians, upper minus lower
        double mu = 0;
        double muR = 0;      // mu r, r in ft
        double perFoot = 0;  // 1 / the element's length, 0 for an element without length
        double height = 0;   // of the element's top above the bit, ft
    };
    // N, the contact force of the element (lb).
    static double NormalForce(double T, const Step& s);
    template <std::size_t K>
    void Integrate(const std::array<DragOperation, K>& operations, const BitLoads& loads,
                   std::array<OperationResult, K>& results) const;
    static Step MakeStep(const PathPoint& lower, const PathPoint& upper, double W, double mu,
                         double contactRadius, double bitDepth);

    std::vector<StringElement> elements_;
    std::vector<Step> steps_;
    std::vector<PathPoint> tops_;  // the path at each element's top
    std::vector<BucklingLimits> limits_;
    const CWellPath* path_;
    double bitDepth_ = 0;
    FrictionFactors friction_;
};
