#include "wellpath/SoftStringModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kInchesPerFoot = 12.0;

double WrappedAzimuthChange(double upperDeg, double lowerDeg) {
    double change = upperDeg - lowerDeg;
    while (change > 180.0) {
        change -= 360.0;
    }
    while (change <= -180.0) {
        change += 360.0;
    }
    return change * kDegree;
}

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
    if (force == 0) {
        return;
    }
    const double sign = force > 0 ? 1 : -1;
    if (lastSign != 0 && sign != lastSign) {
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

double CSoftStringModel::NormalForce(double T, const Step& s) {
    const double lateral = T * s.dAlpha * s.sinTheta;
    const double vertical = T * s.dTheta + s.W * s.sinTheta;
    return std::sqrt(lateral * lateral + vertical * vertical);
}

CSoftStringModel::Step CSoftStringModel::MakeStep(const PathPoint& lower, const PathPoint& upper,
                                                  double W, double mu, double contactRadius) {
    Step step;
    const double theta = (lower.inc + upper.inc) / 2 * kDegree;
    step.W = W;
    step.sinTheta = std::sin(theta);
    step.cosTheta = std::cos(theta);
    step.dTheta = (upper.inc - lower.inc) * kDegree;
    step.dAlpha = WrappedAzimuthChange(upper.azi, lower.azi);
    step.mu = mu;
    step.r = contactRadius / kInchesPerFoot;
    step.length = lower.md - upper.md;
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
    PathPoint lower = cursor.At(bitDepth_);
    for (const StringElement& element : elements_) {
        const PathPoint upper = cursor.At(element.mdTop);
        const double middle = (element.mdTop + element.mdBottom) / 2;
        const bool cased = friction.shoeDepth && middle < *friction.shoeDepth;
        const Step step = MakeStep(lower, upper, element.weight,
                                   cased ? friction.cased : friction.open, element.contactRadius);
        steps_.push_back(step);
        tops_.push_back(upper);

        BucklingInput input;
        input.bodyOD = element.bodyOD;
        input.bodyID = element.bodyID;
        input.holeDiameter =
            cased && casingInsideDiameter ? *casingInsideDiameter : string.holeSize;
        input.weightPerInch = step.length > 0 ? element.weight / (step.length * kInchesPerFoot) : 0;
        input.inclination = std::acos(std::clamp(step.cosTheta, -1.0, 1.0));
        const double beta = DogLegAngle(lower.inc * kDegree, lower.azi * kDegree,
                                        upper.inc * kDegree, upper.azi * kDegree);
        input.curvatureRadius = beta > 1e-9 ? step.length / beta * kInchesPerFoot : 0;
        limits_.push_back(CriticalLoads(input));
        lower = upper;
    }
}

OperationResult CSoftStringModel::Run(DragOperation operation, const BitLoads& loads) const {
    const bool onBottom =
        operation == DragOperation::Drilling || operation == DragOperation::Sliding;
    const bool rotating =
        operation == DragOperation::Rotating || operation == DragOperation::Drilling;
    const double k = MotionOf(operation);
    double T = onBottom ? -loads.weightOnBit : 0;
    double M = operation == DragOperation::Drilling ? loads.torqueOnBit : 0;

    OperationResult result;
    result.profile.resize(steps_.size());
    double lastSign = 0;
    double height = 0;
    AddCrossing(0, T, 0, T, lastSign, result.neutralPoints);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        const double N = NormalForce(T, s);
        const double forceBelow = T;
        T = T + s.W * s.cosTheta + k * s.mu * N;
        if (rotating) {
            M = M + s.mu * N * s.r;
        }
        const double heightBelow = height;
        height = bitDepth_ - tops_[i].md;
        AddCrossing(heightBelow, forceBelow, height, T, lastSign, result.neutralPoints);

        ProfilePoint& point = result.profile[i];
        point.md = tops_[i].md;
        point.tvd = tops_[i].tvd;
        point.inc = tops_[i].inc;
        point.azi = tops_[i].azi;
        point.axialForce = T;
        point.torque = M;
        point.sideForce = s.length > 0 ? N / s.length : 0;
        point.buckling = BucklingUnder(std::min(forceBelow, T), limits_[i]);
    }
    result.hookload = T;
    result.surfaceTorque = M;
    return result;
}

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
        const double share = (md - element.mdTop) / (element.mdBottom - element.mdTop);
        const double middle = (element.mdTop + md) / 2;
        const bool cased = friction_.shoeDepth && middle < *friction_.shoeDepth;
        const Step s = MakeStep(path_->At(md), tops_[i], element.weight * share,
                                cased ? friction_.cased : friction_.open, element.contactRadius);
        T = T + s.W * s.cosTheta + k * s.mu * NormalForce(T, s);
        ++i;
    }
    for (; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        T = T + s.W * s.cosTheta + k * s.mu * NormalForce(T, s);
    }
    return T;
}
