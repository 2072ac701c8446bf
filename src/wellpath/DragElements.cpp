#include "wellpath/DragElements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Units.h"

namespace {
constexpr double kInchesPerFoot = 12.0;
}  // namespace

CDragElements::CDragElements(const CWellPath& path, const HungString& string,
                             const FrictionFactors& friction,
                             std::optional<double> casingInsideDiameter) {
    Rebuild(path, string, friction, casingInsideDiameter);
}

void CDragElements::Rebuild(const CWellPath& path, const HungString& string,
                            const FrictionFactors& friction,
                            std::optional<double> casingInsideDiameter) {
    path_ = &path;
    bitDepth_ = string.bitDepth;
    friction_ = friction;
    section_ = Section{};
    elements_.clear();
    stationDepths_.clear();
    stationDepths_.reserve(path.Stations().size());
    for (const PathPoint& station : path.Stations()) {
        stationDepths_.push_back(station.md);
    }
    // Each station inside a piece cuts it once more.
    elements_.reserve(string.elements.size() + path.Stations().size());
    CWellPath::Cursor cursor(path);
    // The index of the deepest station above the piece being cut; pieces go up the hole.
    std::size_t station = static_cast<std::size_t>(
        std::lower_bound(stationDepths_.begin(), stationDepths_.end(), bitDepth_) -
        stationDepths_.begin());
    PathDirection end{std::numeric_limits<double>::quiet_NaN()};
    for (const StringElement& piece : string.elements) {
        AddPiece(piece, {string.holeSize, casingInsideDiameter}, cursor, station, end);
    }
}

void CDragElements::AddPiece(const StringElement& piece, const Hole& hole,
                             CWellPath::Cursor& cursor, std::size_t& station, PathDirection& end) {
    const double length = piece.mdBottom - piece.mdTop;
    double bottomMd = piece.mdBottom;
    // Pieces hang end to end: the path at this one's bottom was read at the top of the last.
    PathDirection bottom = end.md == bottomMd ? end : cursor.DirectionAt(bottomMd);
    while (station > 0 && !(stationDepths_[station - 1] < bottomMd)) {
        --station;
    }
    do {
        // Up to the next station above, or the top of the piece.
        const bool stationInside = station > 0 && stationDepths_[station - 1] > piece.mdTop;
        const double topMd = stationInside ? stationDepths_[station - 1] : piece.mdTop;
        const double span = bottomMd - topMd;
        const double dls = cursor.DlsAt(bottomMd - span / 2);
        const int parts = std::max(
            1, static_cast<int>(std::ceil(dls * span / 100.0 / kMaxElementDogLegDeg - 1e-9)));
        for (int j = 1; j <= parts; ++j) {
            const double upperMd = j == parts ? topMd : bottomMd - span * j / parts;
            const PathDirection upper = cursor.DirectionAt(upperMd);
            StringElement part = piece;
            part.mdBottom = bottom.md;
            part.mdTop = upperMd;
            part.weight =
                length > 0 ? piece.weight * ((bottom.md - upperMd) / length) : piece.weight / parts;
            AddElement(part, bottom, upper, dls, hole);
            bottom = upper;
        }
        bottomMd = topMd;
        if (stationInside) {
            --station;
        }
    } while (bottomMd > piece.mdTop);
    end = bottom;
}

void CDragElements::AddElement(const StringElement& piece, const PathDirection& bottom,
                               const PathDirection& top, double dls, const Hole& hole) {
    // Made here in full and then appended: an element made in place in the vector would first
    // be cleared to zeros.
    DragElement element;
    element.piece = piece;
    element.bottom = bottom;
    element.top = top;
    const double middle = (piece.mdTop + piece.mdBottom) / 2;
    const bool cased = friction_.shoeDepth && middle < *friction_.shoeDepth;
    element.mu = cased ? friction_.cased : friction_.open;

    const double length = bottom.md - top.md;
    const double perFoot = length > 0 ? 1 / length : 0;
    BucklingInput input;
    input.bodyOD = piece.bodyOD;
    input.bodyID = piece.bodyID;
    input.holeDiameter =
        cased && hole.casingInsideDiameter ? *hole.casingInsideDiameter : hole.holeSize;
    input.weightPerInch = perFoot * piece.weight / kInchesPerFoot;
    input.inclination = (bottom.inc + top.inc) / 2 * RADIANS_PER_DEGREE;
    element.sinTheta = std::sin(input.inclination);
    element.cosTheta = std::cos(input.inclination);
    // Only a build presses the pipe onto the low side and raises the limit (He and Kyllingstad
    // 1995): the curvature is that of the build, the inclination gained per length going down.
    // A drop or a turn takes the straight-hole limit.
    const double build = length > 0 ? (bottom.inc - top.inc) * RADIANS_PER_DEGREE / length : 0;
    input.curvatureRadius = build > 0 && dls > 0 ? 1 / build * kInchesPerFoot : 0;
    TakeSection(piece.section, input);
    element.limits =
        CriticalLoads(input, element.sinTheta, section_.cubeRoot, section_.secondMoment);
    element.radialClearance = std::max(0.0, (input.holeDiameter - input.bodyOD) / 2);
    element.bendingStiffness = section_.bendingStiffness;
    elements_.push_back(element);
}

void CDragElements::TakeSection(int section, const BucklingInput& input) {
    if (section != section_.index || !(section_.cubeRoot > 0)) {
        section_.index = section;
        section_.secondMoment = SecondMomentOfArea(input.bodyOD, input.bodyID);
        section_.bendingStiffness = kSteelModulusPsi * section_.secondMoment;
        section_.cubeRoot = VerticalCubeRoot(input);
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
    part.bottom = CWellPath::Cursor(*path_).DirectionAt(md);
    const double theta = (part.bottom.inc + part.top.inc) / 2 * RADIANS_PER_DEGREE;
    part.sinTheta = std::sin(theta);
    part.cosTheta = std::cos(theta);
    part.mu = FrictionAt((piece.mdTop + md) / 2);
    return part;
}

std::vector<PathPoint> CDragElements::TopPoints() const {
    std::vector<PathPoint> points;
    if (elements_.empty()) {
        return points;
    }
    points.reserve(elements_.size());
    // The cursor first goes where the cutting began, so that at a station's depth it reads the
    // same arc of the two that meet there.
    CWellPath::Cursor cursor(*path_);
    cursor.At(elements_.front().bottom.md);
    for (const DragElement& element : elements_) {
        points.push_back(cursor.At(element.top.md));
    }
    return points;
}
