/*
 * Sums weight, friction and torque along a drill string cut into elements, to give the hookload,
 * surface torque and force profile of each motion. The geometry is first boiled down to one
 * precomputed step per element, held in the same order from the bit upwards, so that the load
 * passes do little arithmetic. Upward passes start from the loads at the bit or from a force at
 * some depth; a separate downward pass starts from zero hookload. The passes are const and share
 * only the elements and steps, which change together in a rebuild.
 */
#include "wellpath/SoftStringModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/Units.h"

namespace {
constexpr double kInchesPerFoot = 12.0;

// Takes the short way round north: from 10 degrees below to 350 above the raw change is 340, which
// wraps to -20. Without this a small turn across north would count as nearly a full circle and
// inflate the contact force.
double WrappedAzimuthChange(double upperDeg, double lowerDeg) {
    double change = upperDeg - lowerDeg;
    while (change > 180.0) {
        change -= 360.0;
    }
    while (change <= -180.0) {
        change += 360.0;
    }
    return change * RADIANS_PER_DEGREE;
}

// Heights above the bit at which the force changes sign, linearly between the points.
void AddCrossing(double heightBelow, double forceBelow, double height, double force,
                 double& lastSign, std::vector<double>& crossings) {
    // A zero force has no sign and leaves the last one standing. Forces of -5, 0 and 5 thus give
    // one crossing, placed at the zero point, and a string that only touches zero gives none.
    if (force == 0) {
        return;
    }
    const double sign = force > 0 ? 1 : -1;
    if (lastSign != 0 && sign != lastSign) {
        // With -20,000 lb at height 0 and 10,000 lb at height 90 the share is 20,000 / 30,000,
        // which puts the crossing at 60. The divisor can't be zero, as force is not zero and
        // forceBelow is zero or of the other sign.
        const double share = forceBelow / (forceBelow - force);
        crossings.push_back(heightBelow + share * (height - heightBelow));
    }
    lastSign = sign;
}

}  // namespace

double SoftStringModel::NormalForce(double T, const Step& s, bool helicalContact) {
    const double lateral = T * s.dAlphaSin;
    const double vertical = T * s.dTheta + s.Wsin;
    const double N = std::sqrt(lateral * lateral + vertical * vertical);
    // Compression is positive in F, while T is positive in tension. Under tension F is negative,
    // so the helix term stays out for a limit above zero.
    const double F = -T;
    return helicalContact && F >= s.helical ? N + s.mitchell * F * F : N;
}

SoftStringModel::Step SoftStringModel::MakeStep(const DragElement& element, double bitDepth) {
    const PathDirection& lower = element.bottom;
    const PathDirection& upper = element.top;
    Step step;
    const double sinTheta = element.sinTheta;
    const double W = element.piece.weight;
    step.Wcos = W * element.cosTheta;
    step.Wsin = W * sinTheta;
    step.dAlphaSin = WrappedAzimuthChange(upper.azi, lower.azi) * sinTheta;
    step.dTheta = (upper.inc - lower.inc) * RADIANS_PER_DEGREE;
    step.mu = element.mu;
    step.muR = element.mu * element.piece.contactRadius / kInchesPerFoot;
    const double length = lower.md - upper.md;
    // An element without length would divide by zero; its contact force per foot is reported as 0
    // instead.
    step.perFoot = length > 0 ? 1 / length : 0;
    step.height = bitDepth - upper.md;
    step.helical = element.limits.helical;
    step.sinusoidal = element.limits.sinusoidal;
    // The length goes from feet to inches to match the clearance and the stiffness. No stiffness
    // given means no helix force, rather than a division by zero.
    step.mitchell =
        element.bendingStiffness > 0
            ? element.radialClearance * length * kInchesPerFoot / (4 * element.bendingStiffness)
            : 0;
    // At this compression the helix's friction mu * mitchell * F^2 equals F itself. With mu 0.25
    // and mitchell 0.000004 that is 1 / 0.000001 = 1,000,000 lb. Without friction or helix force
    // the limit is infinite, so HoldLockedUp never acts.
    const double helixFriction = step.mu * step.mitchell;
    step.lockedUp = helixFriction > 0 ? 1 / helixFriction : std::numeric_limits<double>::infinity();
    return step;
}

SoftStringModel::SoftStringModel(CDragElements elements) : elements_(std::move(elements)) {
    MakeSteps();
}

bool SoftStringModel::HoldLockedUp(double& T, const Step& s) {
    if (-T > s.lockedUp) {
        T = -s.lockedUp;
        return true;
    }
    return false;
}

SoftStringModel::SoftStringModel(const CWellPath& path, const HungString& string,
                                 const FrictionFactors& friction,
                                 std::optional<double> casingInsideDiameter) {
    Rebuild(path, string, friction, casingInsideDiameter);
}

void SoftStringModel::Rebuild(const CWellPath& path, const HungString& string,
                              const FrictionFactors& friction,
                              std::optional<double> casingInsideDiameter) {
    elements_.Rebuild(path, string, friction, casingInsideDiameter);
    MakeSteps();
}

// Has to run after every change of elements_: the passes use one index for both steps_ and
// elements_, and each step's height is measured from the bit depth of that moment.
void SoftStringModel::MakeSteps() {
    steps_.clear();
    steps_.reserve(elements_.Size());
    for (const DragElement& element : elements_.Elements()) {
        steps_.push_back(MakeStep(element, elements_.BitDepth()));
    }
}

// Carries the state of K motions through the elements together. Within a step the order matters:
// the contact force comes from the tension at the lower end, then the tension is advanced and held
// at lock-up, and only then are crossings and forces recorded, so that they show the held value.
template <std::size_t K>
void SoftStringModel::Integrate(const std::array<Motion, K>& motions, const BitLoads& loads,
                                std::array<OperationResult, K>& results) const {
    // Each operation's state, integrated side by side: one pass over the elements for all.
    std::array<double, K> T{};
    std::array<double, K> M{};
    std::array<double, K> k{};
    std::array<bool, K> helicalContact{};
    std::array<double, K> torqueShare{};  // 1 when rotating
    std::array<double, K> lastSign{};
    std::array<ElementForces*, K> forces{};
    for (std::size_t o = 0; o < K; ++o) {
        const Motion motion = motions[o];
        // Weight on bit pushes up on the string, so the sum starts in compression: 20,000 lb on
        // the bit gives T = -20,000. Sliding starts the same way but, unlike drilling, without
        // torque at the bit.
        T[o] = IsOnBottom(motion) ? -loads.weightOnBit : 0;
        M[o] = motion == Motion::Drilling ? loads.torqueOnBit : 0;
        k[o] = AxialFrictionSign(motion);
        helicalContact[o] = PushesDown(motion);
        torqueShare[o] = Rotates(motion) ? 1 : 0;
        // Cleared, not replaced: a result run into again keeps its memory.
        results[o].hookload = 0;
        results[o].surfaceTorque = 0;
        results[o].lockedUp = false;
        results[o].neutralPoints.clear();
        // Sized first and written in place: the loop below then keeps no vector's end.
        results[o].forces.resize(steps_.size());
        forces[o] = results[o].forces.data();
        // Only sets the sign at the bit: lastSign is still 0, so no crossing can be added. Off
        // bottom T is 0 and the first element with a force sets the sign.
        AddCrossing(0, T[o], 0, T[o], lastSign[o], results[o].neutralPoints);
    }
    double height = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        const BucklingLimits limits{s.sinusoidal, s.helical};
        const double heightBelow = height;
        height = s.height;
#pragma GCC unroll 8
        for (std::size_t o = 0; o < K; ++o) {
            const double N = NormalForce(T[o], s, helicalContact[o]);
            const double forceBelow = T[o];
            T[o] = T[o] + s.Wcos + k[o] * s.mu * N;
            if (helicalContact[o] && HoldLockedUp(T[o], s)) {
                results[o].lockedUp = true;
            }
            M[o] = M[o] + torqueShare[o] * (s.muR * N);
            AddCrossing(heightBelow, forceBelow, height, T[o], lastSign[o],
                        results[o].neutralPoints);
            // Buckling is judged at the more compressed end, the smaller of the two tensions, so
            // an element counts as buckled even if only one end is.
            forces[o][i] = {T[o], M[o], N * s.perFoot,
                            BucklingUnder(std::min(forceBelow, T[o]), limits)};
        }
    }
    for (std::size_t o = 0; o < K; ++o) {
        results[o].hookload = T[o];
        results[o].surfaceTorque = M[o];
    }
}

OperationResult SoftStringModel::Run(Motion motion, const BitLoads& loads) const {
    std::array<OperationResult, 1> result;
    Integrate(std::array{motion}, loads, result);
    return std::move(result[0]);
}

std::array<OperationResult, kMotions.size()> SoftStringModel::RunAll(const BitLoads& loads) const {
    std::array<OperationResult, kMotions.size()> results;
    RunAll(loads, results);
    return results;
}

void SoftStringModel::RunAll(const BitLoads& loads,
                             std::array<OperationResult, kMotions.size()>& results) const {
    Integrate(kMotions, loads, results);
}

// Carries a force acting at md up to the surface with the same step formula as Integrate, but
// keeps no torque, profile or neutral points.
double SoftStringModel::ForceAtTop(double md, double force, Motion motion) const {
    const double k = AxialFrictionSign(motion);
    const bool contact = PushesDown(motion);
    std::size_t i = elements_.FirstAbove(md);
    double T = force;
    if (i < elements_.Size() && md < elements_[i].piece.mdBottom) {
        // The jar sits inside this element: only the part above it counts.
        const Step s = MakeStep(elements_.PartAbove(i, md), elements_.BitDepth());
        T = T + s.Wcos + k * s.mu * NormalForce(T, s, contact);
        if (contact) {
            HoldLockedUp(T, s);
        }
        // The cut element is done, so the loop goes on with the whole ones above it.
        ++i;
    }
    for (; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        T = T + s.Wcos + k * s.mu * NormalForce(T, s, contact);
        if (contact) {
            HoldLockedUp(T, s);
        }
    }
    return T;
}

// Walks from the surface towards md with the full weight slacked off. T stays zero or negative as
// long as the string can still push; the result is the compression left at md, or zero and the
// depth where it ran out.
SetDownReach SoftStringModel::SetDownFromSurface(double md) const {
    double T = 0;  // the hookload
    // The elements are stored from the bit up, so the last index is the one at the surface.
    for (std::size_t i = steps_.size(); i-- > 0;) {
        const DragElement& element = elements_[i];
        if (md <= element.top.md) {
            break;
        }
        const bool holdsDepth = md < element.piece.mdBottom;
        const Step s =
            holdsDepth ? MakeStep(elements_.PartAbove(i, md), elements_.BitDepth()) : steps_[i];
        const double upper = T;
        // Going down, weight adds compression and friction takes it away, hence the signs opposite
        // to the upward sum for slacking off.
        T = T - s.Wcos + s.mu * NormalForce(T, s, true);
        if (T > 0) {
            // The compression is gone within this element: linearly between its ends.
            const double top = element.top.md;
            const double bottom = holdsDepth ? md : element.piece.mdBottom;
            // Here upper is at most 0 and T above 0, so the share lies between 0 and 1. From
            // -2,000 lb at 5,000 ft to 1,000 lb at 5,030 ft it is 2/3, and the push ends at 5,020
            // ft.
            return {0, top + (bottom - top) * (-upper / (T - upper))};
        }
        if (holdsDepth) {
            break;
        }
    }
    return {-T, std::nullopt};
}
