#include "wellpath/MinimumCurvature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Units.h"

namespace {
// Below this dog-leg (radians) the arc is taken as straight: the sine weights of the tangent
// interpolation lose their digits, while the straight line differs from the arc by far less
// than a rounding error of the depths.
constexpr double kStraightBeta = 1e-7;

// Unit vector as north, east, down: inclination 0 gives (0, 0, 1), inclination 90 with azimuth 90
// gives (0, 1, 0).
CWellPath::Vector Tangent(double incDeg, double aziDeg) {
    const double inc = incDeg * RADIANS_PER_DEGREE;
    const double azi = aziDeg * RADIANS_PER_DEGREE;
    return {std::sin(inc) * std::cos(azi), std::sin(inc) * std::sin(azi), std::cos(inc)};
}

// Inclination and azimuth (degrees, azimuth in [0, 360)) of a unit tangent.
void Direction(const CWellPath::Vector& t, double& incDeg, double& aziDeg) {
    // Rounding can push the component just past 1, where acos would return NaN.
    incDeg = std::acos(std::clamp(t[2], -1.0, 1.0)) / RADIANS_PER_DEGREE;
    double azi = std::atan2(t[1], t[0]) / RADIANS_PER_DEGREE;
    if (azi < 0) {
        azi += 360.0;
    }
    // A tiny negative azimuth plus 360 can round to 360 itself, which would leave the half-open
    // range.
    aziDeg = azi >= 360.0 ? 0.0 : azi;
}

// The point at md on the straight line through a station along the tangent t.
PathPoint StraightOn(const PathPoint& station, const CWellPath::Vector& t, double md) {
    PathPoint point = station;
    const double s = md - point.md;
    point.md = md;
    point.north += s * t[0];
    point.east += s * t[1];
    point.tvd += s * t[2];
    point.dls = 0;
    return point;
}

}  // namespace

// Arguments are radians. Squaring the half-angle sines makes azimuth wrap harmless: 359 to 1
// degrees gives sin^2(-179), equal to sin^2(1), the same as a 2 degree turn.
double DogLegAngle(double inc1, double azi1, double inc2, double azi2) {
    const double sinHalfDI = std::sin((inc2 - inc1) / 2);
    const double sinHalfDA = std::sin((azi2 - azi1) / 2);
    const double h =
        sinHalfDI * sinHalfDI + std::sin(inc1) * std::sin(inc2) * sinHalfDA * sinHalfDA;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

double RatioFactor(double beta) {
    // The series also covers beta = 0, where the closed form would divide by zero.
    if (beta < 1e-4) {
        return 1 + beta * beta / 12;  // the next term, beta^4 / 120, is below 1e-18
    }
    return 2 / beta * std::tan(beta / 2);
}

// For example, 3 degrees per 100 ft is 3 * 30 / 30.48 = 2.95 degrees per 30 m.
double DlsPer30m(double dlsPer100ft) {
    return dlsPer100ft * 30.0 / (100.0 * 0.3048);
}

bool IsReversal(const SurveyStation& upper, const SurveyStation& lower) {
    const double beta = DogLegAngle(upper.inc * RADIANS_PER_DEGREE, upper.azi * RADIANS_PER_DEGREE,
                                    lower.inc * RADIANS_PER_DEGREE, lower.azi * RADIANS_PER_DEGREE);
    // Close to pi the sine that OnArc divides by goes to 0 and tan(beta / 2) grows without bound.
    return beta > std::numbers::pi - 1e-6;
}

CWellPath::CWellPath(const std::vector<SurveyStation>& stations) {
    Rebuild(stations);
}

void CWellPath::Rebuild(const std::vector<SurveyStation>& stations) {
    stations_.clear();
    arcs_.clear();
    tiedOn_ = false;
    if (stations.empty()) {
        return;
    }
    // A survey that starts below the surface is tied on to it, as survey programs do: a
    // vertical station at the surface in the first station's azimuth, joined to the first by
    // minimum curvature. A vertical depth the file gives for the first station is kept: the
    // path is shifted to it.
    tiedOn_ = stations.front().md > 0;
    const SurveyStation tieOn{0, 0, stations.front().azi, {}};
    Build(tiedOn_ ? &tieOn : nullptr, stations);
    if (tiedOn_ && stations.front().tvd) {
        const double shift = *stations.front().tvd - stations_[1].tvd;
        for (PathPoint& point : stations_) {
            point.tvd += shift;
        }
    }
}

void CWellPath::Build(const SurveyStation* tieOn, const std::vector<SurveyStation>& stations) {
    const std::size_t count = stations.size() + (tieOn != nullptr ? 1 : 0);
    const auto station = [&](std::size_t i) -> const SurveyStation& {
        return tieOn == nullptr ? stations[i] : i == 0 ? *tieOn : stations[i - 1];
    };
    stations_.reserve(count);
    arcs_.reserve(count - 1);
    const SurveyStation& first = station(0);
    PathPoint point;
    point.md = first.md;
    point.inc = first.inc;
    point.azi = first.azi;
    point.tvd = first.tvd.value_or(first.md);
    stations_.push_back(point);
    Vector t1 = Tangent(first.inc, first.azi);
    for (std::size_t i = 1; i < count; ++i) {
        const SurveyStation& s1 = station(i - 1);
        const SurveyStation& s2 = station(i);
        Arc arc;
        arc.t1 = t1;
        arc.t2 = Tangent(s2.inc, s2.azi);
        arc.length = s2.md - s1.md;
        arc.beta = DogLegAngle(s1.inc * RADIANS_PER_DEGREE, s1.azi * RADIANS_PER_DEGREE,
                               s2.inc * RADIANS_PER_DEGREE, s2.azi * RADIANS_PER_DEGREE);
        arc.sinBeta = std::sin(arc.beta);
        arc.dls = arc.beta / RADIANS_PER_DEGREE * 100.0 / arc.length;
        arcs_.push_back(arc);
        t1 = arc.t2;
        // The station's own angles, not the ones read back from its tangent.
        PathPoint end = ArcEnd(i - 1, s2.md);
        end.inc = s2.inc;
        end.azi = s2.azi;
        stations_.push_back(end);
    }
}

CWellPath::Vector CWellPath::ArcTangent(const Arc& arc, double fraction) {
    Vector t{};
    if (arc.beta < kStraightBeta) {
        for (int k = 0; k < 3; ++k) {
            t[k] = (1 - fraction) * arc.t1[k] + fraction * arc.t2[k];
        }
    } else {
        const double w1 = std::sin(arc.beta * (1 - fraction)) / arc.sinBeta;
        const double w2 = std::sin(arc.beta * fraction) / arc.sinBeta;
        for (int k = 0; k < 3; ++k) {
            t[k] = w1 * arc.t1[k] + w2 * arc.t2[k];
        }
    }
    const double norm = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    for (double& component : t) {
        component /= norm;
    }
    return t;
}

PathPoint CWellPath::ArcEnd(std::size_t index, double md) const {
    const Arc& arc = arcs_[index];
    // At the arc's end the tangent weights are 0 and 1: the end tangent, normalised as
    // ArcTangent normalises it, without the sines of the weights.
    Vector t{};
    const double w1 = arc.beta < kStraightBeta ? 1 - 1.0 : 0 / arc.sinBeta;
    for (int k = 0; k < 3; ++k) {
        t[k] = w1 * arc.t1[k] + arc.t2[k];
    }
    const double norm = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
    for (double& component : t) {
        component /= norm;
    }
    return Along(index, md, t, RatioFactor(arc.beta));
}

PathPoint CWellPath::Along(std::size_t index, double md, const Vector& t, double rf) const {
    const PathPoint& start = stations_[index];
    const Arc& arc = arcs_[index];
    const double s = md - start.md;
    PathPoint point;
    point.md = md;
    point.north = start.north + s / 2 * (arc.t1[0] + t[0]) * rf;
    point.east = start.east + s / 2 * (arc.t1[1] + t[1]) * rf;
    point.tvd = start.tvd + s / 2 * (arc.t1[2] + t[2]) * rf;
    point.dls = ArcDls(index);
    return point;
}

CWellPath::Vector CWellPath::TangentOnArc(std::size_t index, double md) const {
    const Arc& arc = arcs_[index];
    return ArcTangent(arc, (md - stations_[index].md) / arc.length);
}

PathPoint CWellPath::OnArc(std::size_t index, double md) const {
    const Arc& arc = arcs_[index];
    const double fraction = (md - stations_[index].md) / arc.length;
    const Vector t = ArcTangent(arc, fraction);
    // The part of the arc from the station to md is itself an arc, of dog-leg beta * s / L.
    PathPoint point = Along(index, md, t, RatioFactor(arc.beta * fraction));
    Direction(t, point.inc, point.azi);
    return point;
}

PathDirection CWellPath::DirectionOnArc(std::size_t index, double md) const {
    PathDirection direction{md};
    Direction(TangentOnArc(index, md), direction.inc, direction.azi);
    return direction;
}

bool CWellPath::Cursor::MoveTo(double md) {
    const std::vector<PathPoint>& stations = path_->stations_;
    if (path_->arcs_.empty() || md < stations.front().md) {
        return false;
    }
    while (arc_ + 1 < path_->arcs_.size() && md > stations[arc_ + 1].md) {
        ++arc_;
    }
    while (arc_ > 0 && md < stations[arc_].md) {
        --arc_;
    }
    return md <= stations.back().md;
}

PathPoint CWellPath::Cursor::At(double md) {
    const CWellPath& path = *path_;
    const std::vector<PathPoint>& stations = path.stations_;
    if (path.arcs_.empty()) {
        PathPoint point = stations.front();
        point.tvd += md - point.md;
        point.md = md;
        return point;
    }
    if (md < stations.front().md) {
        // Above the first station (a string a hair longer than the survey): straight back
        // along the first station's direction, so that no bend appears that is not surveyed.
        return StraightOn(stations.front(), path.arcs_.front().t1, md);
    }
    if (MoveTo(md)) {
        return path.OnArc(arc_, md);
    }
    // Below the last station: straight on along its tangent.
    return StraightOn(stations.back(), path.arcs_.back().t2, md);
}

PathDirection CWellPath::Cursor::DirectionAt(double md) {
    const std::vector<PathPoint>& stations = path_->stations_;
    // As At: the first station's direction above it and without arcs, the last's below it.
    if (path_->arcs_.empty() || md < stations.front().md) {
        return {md, stations.front().inc, stations.front().azi};
    }
    if (MoveTo(md)) {
        return path_->DirectionOnArc(arc_, md);
    }
    return {md, stations.back().inc, stations.back().azi};
}

double CWellPath::Cursor::DlsAt(double md) {
    return MoveTo(md) ? path_->ArcDls(arc_) : 0;
}
