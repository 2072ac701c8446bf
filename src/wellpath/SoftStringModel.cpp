/*
 * Computes tension, torque, side force and buckling along a hung string, from the bit to surface.
 * The constructor reduces each element to a Step of weight, angle and friction terms and a set of
 * buckling limits, held in arrays parallel to elements_. Integrate marches up these arrays for
 * several operations at once, while ForceAtTop starts at a chosen depth with a given force. The
 * path is kept by pointer, so it must outlive the model.
 */
#include "wellpath/SoftStringModel.h"

#include <algorithm>
#include <cmath>

#include "base/Units.h"

namespace {
constexpr double kInchesPerFoot = 12.0;

// Takes the short way round north: upper 1 and lower 359 give -358, wrapped to +2 degrees.
// Unwrapped, this small turn would count as nearly a full circle of side load.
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

// Sign of the friction term in the tension: pulling up adds drag, lowering takes it off. While the
// string rotates, friction goes into torque instead, hence 0.
int MotionOf(DragOperation operation) {
    switch (operation) {
        case DragOperation::PickUp:
            return 1;
        case DragOperation::SlackOff:
        case DragOperation::Sliding:
            return -1;
        case DragOperation::Rotating:
        case DragOperation::Drilling:
            break;
    }
    return 0;
}

// Heights above the bit at which the force changes sign, linearly between the points.
void AddCrossing(double heightBelow, double forceBelow, double height, double force,
                 double& lastSign, std::vector<double>& crossings) {
    // A zero force leaves lastSign alone, so touching zero and returning adds no point. If the
    // sign does change after an exact zero, the next call has forceBelow = 0 and puts the crossing
    // at that zero.
    if (force == 0) {
        return;
    }
    const double sign = force > 0 ? 1 : -1;
    if (lastSign != 0 && sign != lastSign) {
        // From -2000 lb at 100 ft to 3000 lb at 130 ft the share is -2000 / -5000 = 0.4, so the
        // crossing lies at 112 ft.
        const double share = forceBelow / (forceBelow - force);
        crossings.push_back(heightBelow + share * (height - heightBelow));
    }
    lastSign = sign;
}

}  // namespace

const char* DragOperationKey(DragOperation operation) {
    switch (operation) {
        case DragOperation::PickUp:
            return "pickUp";
        case DragOperation::SlackOff:
            return "slackOff";
        case DragOperation::Rotating:
            return "rotating";
        case DragOperation::Drilling:
            return "drilling";
        case DragOperation::Sliding:
            break;
    }
    return "sliding";
}

const char* DragOperationName(DragOperation operation) {
    switch (operation) {
        case DragOperation::PickUp:
            return "Picking up";
        case DragOperation::SlackOff:
            return "Slacking off";
        case DragOperation::Rotating:
            return "Rotating off bottom";
        case DragOperation::Drilling:
            return "Drilling";
        case DragOperation::Sliding:
            break;
    }
    return "Sliding";
}

// The vertical terms are added with their signs before squaring, so tension can lift the pipe off
// the low side. With T = 50000, dTheta = -0.02, Wsin = 400 and no turn, the sum is -1000 + 400 =
// -600 and N is 600 lb.
double CSoftStringModel::NormalForce(double T, const Step& s) {
    const double lateral = T * s.dAlphaSin;
    const double vertical = T * s.dTheta + s.Wsin;
    return std::sqrt(lateral * lateral + vertical * vertical);
}

CSoftStringModel::Step CSoftStringModel::MakeStep(const PathPoint& lower, const PathPoint& upper,
                                                  double W, double mu, double contactRadius,
                                                  double bitDepth) {
    Step step;
    const double theta = (lower.inc + upper.inc) / 2 * RADIANS_PER_DEGREE;
    const double sinTheta = std::sin(theta);
    step.Wcos = W * std::cos(theta);
    step.Wsin = W * sinTheta;
    step.dAlphaSin = WrappedAzimuthChange(upper.azi, lower.azi) * sinTheta;
    step.dTheta = (upper.inc - lower.inc) * RADIANS_PER_DEGREE;
    step.mu = mu;
    // The radius arrives in inches; dividing by 12 makes the torque come out in ft lb.
    step.muR = mu * contactRadius / kInchesPerFoot;
    const double length = lower.md - upper.md;
    step.perFoot = length > 0 ? 1 / length : 0;
    step.height = bitDepth - upper.md;
    return step;
}

CSoftStringModel::CSoftStringModel(const CWellPath& path, const HungString& string,
                                   const FrictionFactors& friction,
                                   std::optional<double> casingInsideDiameter)
    : elements_(string.elements), path_(&path), bitDepth_(string.bitDepth), friction_(friction) {
    steps_.reserve(elements_.size());
    tops_.reserve(elements_.size());
    limits_.reserve(elements_.size());
    CWellPath::Cursor cursor(path);
    // The cursor starts at the bit and only moves up. As elements touch, each upper point serves
    // as the next lower one, and the path is read once per element.
    PathPoint lower = cursor.At(bitDepth_);
    for (const StringElement& element : elements_) {
        const PathPoint upper = cursor.At(element.mdTop);
        // The middle decides for the whole element, so one that straddles the shoe gets a single
        // friction factor and hole size.
        const double middle = (element.mdTop + element.mdBottom) / 2;
        const bool cased = friction.shoeDepth && middle < *friction.shoeDepth;
        const Step step =
            MakeStep(lower, upper, element.weight, cased ? friction.cased : friction.open,
                     element.contactRadius, bitDepth_);
        steps_.push_back(step);
        tops_.push_back(upper);

        BucklingInput input;
        input.bodyOD = element.bodyOD;
        input.bodyID = element.bodyID;
        input.holeDiameter =
            cased && casingInsideDiameter ? *casingInsideDiameter : string.holeSize;
        // Weight over length over 12: 900 lb on 30 ft is 30 lb/ft or 2.5 lb per inch.
        input.weightPerInch = step.perFoot * element.weight / kInchesPerFoot;
        input.inclination = (lower.inc + upper.inc) / 2 * RADIANS_PER_DEGREE;
        // The element lies on the arc of its top (or runs straight, dls 0).
        input.curvatureRadius =
            upper.dls > 0 ? 100 / (upper.dls * RADIANS_PER_DEGREE) * kInchesPerFoot : 0;
        limits_.push_back(CriticalLoads(input));
        lower = upper;
    }
}

// Marches the tension T and torque M of K operations from the bit upwards. Entry o of each state
// array belongs to operations[o], and results are written in that same order.
template <std::size_t K>
void CSoftStringModel::Integrate(const std::array<DragOperation, K>& operations,
                                 const BitLoads& loads,
                                 std::array<OperationResult, K>& results) const {
    // Each operation's state, integrated side by side: one pass over the elements for all.
    std::array<double, K> T{};
    std::array<double, K> M{};
    std::array<double, K> k{};
    std::array<double, K> torqueShare{};  // 1 when rotating
    std::array<double, K> lastSign{};
    for (std::size_t o = 0; o < K; ++o) {
        const DragOperation operation = operations[o];
        const bool onBottom =
            operation == DragOperation::Drilling || operation == DragOperation::Sliding;
        // Weight on bit is compression, so it enters as negative tension; off-bottom operations
        // start from 0.
        T[o] = onBottom ? -loads.weightOnBit : 0;
        M[o] = operation == DragOperation::Drilling ? loads.torqueOnBit : 0;
        k[o] = MotionOf(operation);
        torqueShare[o] =
            operation == DragOperation::Rotating || operation == DragOperation::Drilling ? 1 : 0;
        results[o] = OperationResult{};
        results[o].forces.reserve(steps_.size());
        // Passing the bit force as both points only records its starting sign. A zero start
        // records none, so the first force above the bit is no crossing.
        AddCrossing(0, T[o], 0, T[o], lastSign[o], results[o].neutralPoints);
    }
    double height = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        const BucklingLimits limits = limits_[i];
        const double heightBelow = height;
        height = s.height;
#pragma GCC unroll 8
        for (std::size_t o = 0; o < K; ++o) {
            // The contact force uses the tension at the lower end, so it must be taken before T is
            // updated; no iteration is needed.
            const double N = NormalForce(T[o], s);
            const double forceBelow = T[o];
            T[o] = T[o] + s.Wcos + k[o] * s.mu * N;
            M[o] = M[o] + torqueShare[o] * (s.muR * N);
            AddCrossing(heightBelow, forceBelow, height, T[o], lastSign[o],
                        results[o].neutralPoints);
            // The lower tension of the element's two ends, its most compressed one, decides the
            // buckling state.
            results[o].forces.push_back(
                {T[o], M[o], N * s.perFoot, BucklingUnder(std::min(forceBelow, T[o]), limits)});
        }
    }
    for (std::size_t o = 0; o < K; ++o) {
        // After the last element T and M are the surface values; without elements they remain the
        // bit loads.
        results[o].hookload = T[o];
        results[o].surfaceTorque = M[o];
    }
}

OperationResult CSoftStringModel::Run(DragOperation operation, const BitLoads& loads) const {
    std::array<OperationResult, 1> result;
    Integrate(std::array{operation}, loads, result);
    // An array element is not moved implicitly on return, so the explicit move saves copying the
    // force vectors.
    return std::move(result[0]);
}

std::array<OperationResult, kDragOperations.size()> CSoftStringModel::RunAll(
    const BitLoads& loads) const {
    std::array<OperationResult, kDragOperations.size()> results;
    // DragStudy::Of indexes these results by enum value, so kDragOperations must keep the order of
    // the enum.
    Integrate(kDragOperations, loads, results);
    return results;
}

// Repeats the tension update of Integrate from md upwards. A depth at or below the bit takes in
// the whole string; one at or above the string's top returns the force unchanged.
double CSoftStringModel::ForceAtTop(double md, double force, int k) const {
    // The first element whose top is above md; elements run from the bit upwards.
    const auto first = std::upper_bound(
        elements_.begin(), elements_.end(), md,
        [](double depth, const StringElement& element) { return depth > element.mdTop; });
    std::size_t i = static_cast<std::size_t>(first - elements_.begin());
    double T = force;
    if (i < elements_.size() && md < elements_[i].mdBottom) {
        // The jar sits inside this element: only the part above it counts.
        const StringElement& element = elements_[i];
        // In an element from 9000 to 9030 ft with md at 9010, the share is 10 / 30, a third of the
        // weight.
        const double share = (md - element.mdTop) / (element.mdBottom - element.mdTop);
        const double middle = (element.mdTop + md) / 2;
        const bool cased = friction_.shoeDepth && middle < *friction_.shoeDepth;
        // The stored step covers the full element, so a shorter one is built from md to the same
        // top, with cased or open hole judged by its own middle.
        const Step s =
            MakeStep(path_->At(md), tops_[i], element.weight * share,
                     cased ? friction_.cased : friction_.open, element.contactRadius, bitDepth_);
        T = T + s.Wcos + k * s.mu * NormalForce(T, s);
        ++i;
    }
    for (; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        T = T + s.Wcos + k * s.mu * NormalForce(T, s);
    }
    return T;
}
