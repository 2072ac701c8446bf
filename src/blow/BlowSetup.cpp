/*
 * Validates a blow setup and gathers the friction that acts on its string. CheckBlowSetup runs the
 * checks of the string, the loads, the accelerator and the friction in that order and returns the
 * first fault as a message, or nothing when the setup passes. CheckAccelerator relies on the
 * order, since it compares against a jar depth that CheckString has already accepted.
 * FrictionPieces joins the setup's own pieces with the shared ones that BlowFrictionView::Placed
 * converts to depths.
 */
#include "blow/BlowSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

bool Positive(double value) {
    // NaN fails the comparison by itself, but infinity would pass without isfinite.
    return std::isfinite(value) && value > 0;
}

std::optional<std::string> CheckString(const BlowSetup& s) {
    if (s.sections.empty()) {
        return "The string has no sections.";
    }
    for (const BlowSection& section : s.sections) {
        if (!Positive(section.lengthFeet) || !Positive(section.weightPerFoot)) {
            return "Every section needs a length and a weight per foot above 0.";
        }
    }
    if (!Positive(s.cellFeet)) {
        return "The cell length must be more than 0.";
    }
    const double length = StringLengthFeet(s);
    if (!Positive(s.jarFeet) || s.jarFeet >= length) {
        return "The jar must lie inside the string.";
    }
    // With stuckAtJar set, stuckFeet is not looked at; BuildBlowGrid then ends the string at the
    // jar.
    if (!s.stuckAtJar && !(std::isfinite(s.stuckFeet) && s.stuckFeet > s.jarFeet)) {
        return "The stuck point must lie below the jar.";
    }
    // The stuck point may lie exactly at the string's end, whereas the jar must lie above it.
    if (!s.stuckAtJar && s.stuckFeet > length) {
        return "The stuck point must lie within the string.";
    }
    return std::nullopt;
}

// Far beyond any jar's rating. Much larger loads strike within a step or two of the
// simulation and give figures with no meaning (no force at the stuck point at all).
constexpr double kLargestTripLoad = 5.0e6;  // lb

std::optional<std::string> CheckLoads(const BlowSetup& s) {
    if (!Positive(s.tripLoad) || s.tripLoad > kLargestTripLoad) {
        return "The trip load must be more than 0 and at most 5000000 lb (2225499 daN).";
    }
    if (!Positive(s.strokeInches)) {
        return "The free stroke must be more than 0.";
    }
    if (!std::isfinite(s.residual) || s.residual < 0 || s.residual >= s.tripLoad) {
        return "The residual load must be at least 0 and below the trip load.";
    }
    return std::nullopt;
}

std::optional<std::string> CheckAccelerator(const BlowSetup& s) {
    if (!s.accelerator) {
        return std::nullopt;
    }
    const BlowAccelerator& a = *s.accelerator;
    if (!Positive(a.stiffness) || !Positive(a.strokeInches) || !std::isfinite(a.precharge) ||
        a.precharge < 0 || !std::isfinite(a.staticTension)) {
        return "The accelerator needs a stiffness and a stroke above 0 and a precharge of at "
               "least 0.";
    }
    // The distance is measured upwards from the jar: with the jar at 5000 ft, 200 puts the
    // accelerator at 4800 ft, and 5000 would put it at the hook.
    if (!Positive(a.distanceFeet) || a.distanceFeet >= s.jarFeet) {
        return "The accelerator must lie in the string above the jar.";
    }
    return std::nullopt;
}

}  // namespace

std::vector<BlowFriction> BlowFrictionView::Placed() const {
    std::vector<BlowFriction> placed;
    if (!pieces) {
        return placed;
    }
    placed.reserve(pieces->size());
    for (const BlowFriction& f : *pieces) {
        const double top = DepthOf(f.topFeet);
        const double bottom = DepthOf(f.bottomFeet);
        // The ends are put in order whichever way DepthOf turns them; a piece with its top below
        // its bottom would overlap no cell in CCellFriction and its force would be lost.
        placed.push_back({std::min(top, bottom), std::max(top, bottom), f.forcePerFoot});
    }
    return placed;
}

std::vector<BlowFriction> FrictionPieces(const BlowSetup& setup) {
    std::vector<BlowFriction> pieces = setup.sharedFriction.Placed();
    // The setup's own pieces come first. CCellFriction adds forces in this order, so changing it
    // can alter the last bits of the sums.
    pieces.insert(pieces.begin(), setup.friction.begin(), setup.friction.end());
    return pieces;
}

double StringLengthFeet(const BlowSetup& setup) {
    double length = 0;
    for (const BlowSection& s : setup.sections) {
        length += s.lengthFeet;
    }
    return length;
}

std::optional<std::string> CheckBlowSetup(const BlowSetup& setup) {
    if (auto fault = CheckString(setup)) {
        return fault;
    }
    if (auto fault = CheckLoads(setup)) {
        return fault;
    }
    if (auto fault = CheckAccelerator(setup)) {
        return fault;
    }
    const auto sound = [](const std::vector<BlowFriction>& pieces) {
        return std::all_of(pieces.begin(), pieces.end(), [](const BlowFriction& f) {
            return std::isfinite(f.forcePerFoot) && f.forcePerFoot >= 0;
        });
    };
    const BlowFrictionView& shared = setup.sharedFriction;
    // Shared pieces may be absent, hence the test before the dereference. They are checked
    // unplaced, as placing leaves their force per foot unchanged.
    if (!sound(setup.friction) || (shared.pieces && !sound(*shared.pieces))) {
        return "Friction forces must be at least 0.";
    }
    return std::nullopt;
}
