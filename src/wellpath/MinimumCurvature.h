#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "wellpath/SurveyStation.h"

// The minimum curvature method as set out by Sawaryn and Thorogood, "A compendium of
// directional calculations based on the minimum curvature method" (SPE 84246, 2005): between
// two stations the hole is a circular arc in the plane of their two tangents. Angles in the
// formulas are radians; stations carry degrees.

// The dog-leg angle beta between two directions, in the form that stays accurate for small
// angles: beta = 2 asin(sqrt(sin^2(dI/2) + sin I1 sin I2 sin^2(dA/2))).
double DogLegAngle(double inc1, double azi1, double inc2, double azi2);
// RF = (2 / beta) tan(beta / 2), and its limit 1 + beta^2 / 12 for small beta.
double RatioFactor(double beta);
// Dog-leg severity in degrees per 30 m from degrees per 100 ft.
double DlsPer30m(double dlsPer100ft);
// True when the two stations point in opposite directions: no arc joins them.
bool IsReversal(const SurveyStation& upper, const SurveyStation& lower);

// A point of the well path: measured depth, vertical depth, north and east (ft), inclination
// and azimuth (degrees) and the dog-leg severity of the arc it lies on (degrees per 100 ft).
struct PathPoint {
    double md = 0;
    double inc = 0;
    double azi = 0;
    double tvd = 0;
    double north = 0;
    double east = 0;
    double dls = 0;
};

// Where the hole points at a measured depth, without where that depth is: what the drag
// elements need of the path at their ends.
struct PathDirection {
    double md = 0;
    double inc = 0;
    double azi = 0;
};

// The well path through checked survey stations (CheckSurveyStations). A survey whose first
// station is below the surface is tied on to it: a vertical station at measured depth 0 in the
// first station's azimuth, joined to it by minimum curvature. North and east start at 0 at the
// surface; the vertical depth of the first station is the file's, else that of the path from the
// surface. Above the first station and below the last the hole runs straight on.
class CWellPath {
  public:
    using Vector = std::array<double, 3>;  // north, east, down

    CWellPath() = default;
    explicit CWellPath(const std::vector<SurveyStation>& stations);
    // Makes this the path through other stations, keeping the memory it holds.
    void Rebuild(const std::vector<SurveyStation>& stations);

    // The stations with their positions; dls is that of the arc from the station before (0 at
    // the first station).
    const std::vector<PathPoint>& Stations() const { return stations_; }
    // Whether a station at the surface was put above the survey's first.
    bool TiedOnAtSurface() const { return tiedOn_; }

    // Reads the path at any depth. Each call starts from the arc of the call before, so a walk
    // down or up the hole costs one step per station passed, whatever the number of calls.
    class Cursor {
      public:
        explicit Cursor(const CWellPath& path) : path_(&path) {}
        PathPoint At(double md);
        // The inclination and azimuth At(md) gives, without the position and its ratio factor.
        PathDirection DirectionAt(double md);
        // The dog-leg severity At(md) gives, without the point.
        double DlsAt(double md);

      private:
        // Moves to the arc md lies on; false above the first station or below the last.
        bool MoveTo(double md);

        const CWellPath* path_;
        std::size_t arc_ = 0;
    };
    PathPoint At(double md) const { return Cursor(*this).At(md); }

  private:
    struct Arc {
        Vector t1{};
        Vector t2{};
        double length = 0;  // measured depth from station to station, ft
        double beta = 0;    // dog-leg angle, radians
        double sinBeta = 0;
        double dls = 0;  // degrees per 100 ft
    };
    // The stations from the survey's first, after a tie-on station when one is given.
    void Build(const SurveyStation* tieOn, const std::vector<SurveyStation>& stations);
    static Vector ArcTangent(const Arc& arc, double fraction);
    PathPoint OnArc(std::size_t arc, double md) const;
    PathDirection DirectionOnArc(std::size_t arc, double md) const;
    // The unit tangent at md on an arc.
    Vector TangentOnArc(std::size_t arc, double md) const;
    // The station at md ending an arc: its position, with the angles left to the caller.
    PathPoint ArcEnd(std::size_t arc, double md) const;
    double ArcDls(std::size_t arc) const { return arcs_[arc].dls; }
    // The point at md on an arc whose tangent there is t, with the arc's ratio factor up to md.
    PathPoint Along(std::size_t arc, double md, const Vector& t, double rf) const;

    std::vector<PathPoint> stations_;
    std::vector<Arc> arcs_;
    bool tiedOn_ = false;
};
