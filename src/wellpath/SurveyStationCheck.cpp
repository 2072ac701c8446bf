/*
 * Decides whether a list of survey stations can be used, walking it once from the top and stopping
 * at the first fault. CheckSurveyStations hands the caller's vector to StationsProblem, which
 * wraps the azimuths in place as it goes and returns a message, empty for a usable survey. The
 * later tests lean on the earlier ones: finite values come first, then depth and spacing, then the
 * angles, and last the arc from the station before.
 */
#include "wellpath/SurveyStationCheck.h"

#include <cmath>

#include "base/Units.h"
#include "model/PhysicalBounds.h"
#include "wellpath/MinimumCurvature.h"

namespace {

bool IsAllFinite(const SurveyStation& s) {
    return std::isfinite(s.md) && std::isfinite(s.inc) && std::isfinite(s.azi) &&
           (!s.tvd || std::isfinite(*s.tvd));
}

// Azimuth in [0, 360).
double WrapAzimuth(double azi) {
    // fmod keeps the sign of azi, so -90 stays -90 here and becomes 270 below, while 725 gives 5.
    double wrapped = std::fmod(azi, 360.0);
    if (wrapped < 0) {
        wrapped += 360.0;
    }
    // Adding 360 to a tiny negative such as -1e-20 rounds to exactly 360, which is outside the
    // half-open range.
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

// Degrees per 100 ft of the arc from the upper station to the lower.
double DogLegSeverity(const SurveyStation& upper, const SurveyStation& lower) {
    const double beta = DogLegAngle(upper.inc * RADIANS_PER_DEGREE, upper.azi * RADIANS_PER_DEGREE,
                                    lower.inc * RADIANS_PER_DEGREE, lower.azi * RADIANS_PER_DEGREE);
    // An arc of 3 degrees over 30 ft gives 3 / 30 * 100 = 10. The depths must differ, which the
    // spacing test in StationsProblem ensures before it calls this.
    return beta / RADIANS_PER_DEGREE / (lower.md - upper.md) * 100;
}

// The first thing wrong with the stations, or nothing; the azimuths wrapped on the way.
std::string StationsProblem(std::vector<SurveyStation>& stations,
                            const std::function<std::string(std::size_t)>& where) {
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SurveyStation& s = stations[i];
        // Must come first: NaN makes the range comparisons below false, so it would pass them.
        if (!IsAllFinite(s)) {
            return where(i) + ": a value is not a finite number";
        }
        if (s.md < 0 || s.md > kMaxSurveyDepthFt) {
            return where(i) + ": measured depth " + BoundsNumberText(s.md) +
                   " ft is outside 0 to 100000 ft";
        }
        if (s.tvd && std::fabs(*s.tvd) > kMaxSurveyDepthFt) {
            return where(i) + ": vertical depth " + BoundsNumberText(*s.tvd) +
                   " ft is outside -100000 to 100000 ft";
        }
        if (i > 0 && !(s.md > stations[i - 1].md)) {
            return where(i) + ": measured depth " + BoundsNumberText(s.md) +
                   " ft is not deeper than the station before (" +
                   BoundsNumberText(stations[i - 1].md) + " ft)";
        }
        if (i > 0 && s.md - stations[i - 1].md < kMinStationSpacingFt) {
            return where(i) + ": measured depth " + BoundsNumberText(s.md) +
                   " ft is less than 0.01 ft below the station before (" +
                   BoundsNumberText(stations[i - 1].md) + " ft)";
        }
        if (s.inc < 0 || s.inc > 180) {
            return where(i) + ": inclination " + BoundsNumberText(s.inc) +
                   " degrees is outside 0 to 180 degrees";
        }
        // Station i - 1 was wrapped in the round before, so the pair tests below compare two
        // azimuths in the same range.
        s.azi = WrapAzimuth(s.azi);
        if (i > 0 && IsReversal(stations[i - 1], s)) {
            return where(i) +
                   ": the hole turns by 180 degrees from the station before; no "
                   "arc joins the two";
        }
        if (i > 0) {
            const double severity = DogLegSeverity(stations[i - 1], s);
            if (severity > kMaxDogLegSeverity) {
                return where(i) + ": the dog-leg severity from the station before is " +
                       BoundsNumberText(severity) + " degrees per 100 ft, more than 300";
            }
        }
    }
    // After the loop, so a lone station with a bad value is refused for that value and not for the
    // count.
    if (stations.size() < 2) {
        return "the survey has " + std::to_string(stations.size()) +
               (stations.size() == 1 ? " station" : " stations") + "; at least two are needed";
    }
    return {};
}

}  // namespace

bool CheckSurveyStations(std::vector<SurveyStation>& stations,
                         const std::function<std::string(std::size_t)>& where, std::string& error) {
    // After a refusal the stations stay in the vector, with the azimuths wrapped only as far as
    // the check came.
    error = StationsProblem(stations, where);
    return error.empty();
}
