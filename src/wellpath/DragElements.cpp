#include "wellpath/DragElements.h"

#include <algorithm>

#include "base/Units.h"

namespace {
constexpr double kInchesPerFoot = 12.0;
}  // namespace

CDragElements::CDragElements(const CWellPath& path, const HungString& string,
                             const FrictionFactors& friction,
                             std::optional<double> casingInsideDiameter)
    : path_(&path), bitDepth_(string.bitDepth), friction_(friction) {
    elements_.reserve(string.elements.size());
    CWellPath::Cursor cursor(path);
    PathPoint lower = cursor.At(bitDepth_);
    for (const StringElement& piece : string.elements) {
        DragElement element;
        element.piece = piece;
        element.bottom = lower;
        element.top = cursor.At(piece.mdTop);
        const double middle = (piece.mdTop + piece.mdBottom) / 2;
        const bool cased = friction.shoeDepth && middle < *friction.shoeDepth;
        element.mu = cased ? friction.cased : friction.open;

        const double length = lower.md - element.top.md;
        const double perFoot = length > 0 ? 1 / length : 0;
        BucklingInput input;
        input.bodyOD = piece.bodyOD;
        input.bodyID = piece.bodyID;
        input.holeDiameter =
            cased && casingInsideDiameter ? *casingInsideDiameter : string.holeSize;
        input.weightPerInch = perFoot * piece.weight / kInchesPerFoot;
        input.inclination = (lower.inc + element.top.inc) / 2 * RADIANS_PER_DEGREE;
        // The element lies on the arc of its top (or runs straight, dls 0).
        input.curvatureRadius =
            element.top.dls > 0 ? 100 / (element.top.dls * RADIANS_PER_DEGREE) * kInchesPerFoot : 0;
        element.limits = CriticalLoads(input);
        lower = element.top;
        elements_.push_back(element);
    }
}

double CDragElements::FrictionAt(double md) const {
    return friction_.shoeDepth && md < *friction_.shoeDepth ? friction_.cased : friction_.open;
}

std::size_t CDragElements::FirstAbove(double md) const {
    const auto first =
        std::upper_bound(elements_.begin(), elements_.end(), md,
                         [](double depth, const DragElement& e) { return depth > e.top.md; });
    return static_cast<std::size_t>(first - elements_.begin());
}

DragElement CDragElements::PartAbove(std::size_t i, double md) const {
    DragElement part = elements_[i];
    const StringElement& piece = part.piece;
    const double share = (md - piece.mdTop) / (piece.mdBottom - piece.mdTop);
    part.piece.mdBottom = md;
    part.piece.weight = piece.weight * share;
    part.bottom = path_->At(md);
    part.mu = FrictionAt((piece.mdTop + md) / 2);
    return part;
}
