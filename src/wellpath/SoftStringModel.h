#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "wellpath/DragElements.h"
#include "wellpath/TorqueDragModel.h"

// The soft-string torque and drag model of Johancsik, Friesen and Dawson, "Torque and drag in
// directional wells - prediction and measurement" (SPE 11380, 1984). From the bit upwards,
// element by element, with T the effective tension at the element's lower end, W its buoyed
// weight, theta its mean inclination and dTheta, dAlpha the changes of inclination and azimuth
// going up:
//   N = sqrt((T dAlpha sin theta)^2 + (T dTheta + W sin theta)^2)
//   T_upper = T + W cos theta + k mu N,   M_upper = M + mu N r
// with k = +1 picking up, -1 slacking off or sliding, 0 rotating (AxialFrictionSign), and r the
// contact radius. Slacking off, sliding and drilling push the pipe down: where it buckles
// helically the helix presses on the wall with w_c = r F^2 / (4 E I) per length more (Mitchell,
// "Frictional forces in helical buckling of tubing", SPE Drilling Engineering, 1986; r the
// radial clearance, F the compression), added to N. Each motion is one pass over the elements.
class SoftStringModel final : public TorqueDragModel {
  public:
    SoftStringModel() = default;
    explicit SoftStringModel(CDragElements elements);
    SoftStringModel(const CWellPath& path, const HungString& string,
                    const FrictionFactors& friction,
                    std::optional<double> casingInsideDiameter = std::nullopt);
    // Makes this the model of another string or path, keeping the memory it holds.
    void Rebuild(const CWellPath& path, const HungString& string, const FrictionFactors& friction,
                 std::optional<double> casingInsideDiameter = std::nullopt);

    const CDragElements& Geometry() const override { return elements_; }
    OperationResult Run(Motion motion, const BitLoads& loads) const override;
    // The five motions in one pass over the elements.
    std::array<OperationResult, kMotions.size()> RunAll(const BitLoads& loads) const override;
    // The same into results, reusing the memory they hold.
    void RunAll(const BitLoads& loads, std::array<OperationResult, kMotions.size()>& results) const;
    double ForceAtTop(double md, double force, Motion motion) const override;
    // The same sums walked down from the top, T_lower = T - W cos theta + mu N with N from the
    // element's upper force.
    SetDownReach SetDownFromSurface(double md) const override;

  private:
    // What one element contributes to the integration.
    struct Step {
        double Wcos = 0;       // W cos(theta), lb
        double Wsin = 0;       // W sin(theta), lb
        double dAlphaSin = 0;  // dAlpha sin(theta), dAlpha in radians wrapped into (-pi, pi]
        double dTheta = 0;     // radians, upper minus lower
        double mu = 0;
        double muR = 0;         // mu r, r in ft
        double perFoot = 0;     // 1 / the element's length, 0 for an element without length
        double height = 0;      // of the element's top above the bit, ft
        double helical = 0;     // the helical buckling limit, lb of compression
        double sinusoidal = 0;  // the sinusoidal buckling limit, lb of compression
        double mitchell = 0;    // r L / (4 E I), 1/lb: times F^2 the helix's contact force, lb
        double lockedUp = 0;    // 1 / (mu r L / (4 E I)), lb: the compression held past lock-up
    };
    // N, the contact force of the element (lb); with helicalContact, and the element helically
    // buckled under the compression F = -T, the helix's own contact r F^2 / (4 E I) per length
    // (Mitchell) is added.
    static double NormalForce(double T, const Step& s, bool helicalContact);
    template <std::size_t K>
    void Integrate(const std::array<Motion, K>& motions, const BitLoads& loads,
                   std::array<OperationResult, K>& results) const;
    static Step MakeStep(const DragElement& element, double bitDepth);
    void MakeSteps();
    // Past lock-up the helix's contact makes the compression needed below grow without bound:
    // where its friction alone would more than double the compression within the element
    // (dF/ds = mu c F^2 is infinite within 1 / (mu c F)), the compression is held there so
    // that the sums stay finite. Whether it was held.
    static bool HoldLockedUp(double& T, const Step& s);

    CDragElements elements_;
    std::vector<Step> steps_;
};
