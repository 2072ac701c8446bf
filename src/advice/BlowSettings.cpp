/*
 * Works out the loads of one blow from the job's settings, and separately checks settings that
 * were read or typed in. ApplyBlowSettings takes the direction already set in the input, lets a
 * set value win over the job's own, and stops at the first fault, so the input may be partly
 * filled when it returns one. It does not call CheckBlowSettings, and a trip load or stroke that
 * is set passes through it untested.
 */
#include "advice/BlowSettings.h"

#include <cmath>
#include <string>

#include "advice/PlacementOutcome.h"
#include "data/JarCatalogue.h"

namespace {

// NaN fails the comparison anyway; isfinite is there to turn away infinity as well.
bool Positive(double value) {
    return std::isfinite(value) && value > 0;
}

bool UnsetOrPositive(const std::optional<double>& value) {
    return !value || Positive(*value);
}

bool NotNegative(double value) {
    return std::isfinite(value) && value >= 0;
}

}  // namespace

double JobTripLoad(const PlacementOutcome& outcome, BlowDirection direction) {
    return direction == BlowDirection::Up ? outcome.lockUpLoad : outcome.lockDownLoad;
}

double CatalogueStroke(const PlacementOutcome& outcome, BlowDirection direction) {
    const JarRecord* jar = outcome.chosenJar;
    if (jar == nullptr) {
        return 0.0;
    }
    return direction == BlowDirection::Up ? jar->freeStrokeUp : jar->freeStrokeDown;
}

BlowSettingsFault ApplyBlowSettings(const BlowSettings& settings, const PlacementOutcome& outcome,
                                    double bitDepthFeet, BlowStudyInput& input) {
    const BlowDirection direction = input.direction;
    const std::optional<double>& tripLoad = settings.TripLoad(direction);
    input.tripLoad = tripLoad.value_or(JobTripLoad(outcome, direction));
    // Only a value taken from the job is tested here. The negated comparison makes NaN count as no
    // load too.
    if (!tripLoad && !(input.tripLoad > 0)) {
        return BlowSettingsFault::NoTripLoad;
    }
    const std::optional<double>& stroke = settings.Stroke(direction);
    input.strokeInches = stroke.value_or(CatalogueStroke(outcome, direction));
    if (!stroke && !(input.strokeInches > 0)) {
        return BlowSettingsFault::NoStroke;
    }
    input.residual = settings.residual;
    input.accelerator = settings.accelerator;
    // Starting from a fresh stuck point drops any height left from an earlier call; without a
    // stuck depth the height stays 0, the bit.
    input.stuck = StuckPoint{};
    input.stuck.atJar = settings.stuckAtJar;
    if (settings.stuckDepth) {
        // With the bit at 10,000 ft, a stuck depth of 9,400 ft becomes a height of 600 ft, and
        // 10,050 ft becomes -50 ft, which is the fault. A depth equal to the bit's gives 0 and
        // passes.
        input.stuck.heightFeet = bitDepthFeet - *settings.stuckDepth;
        if (input.stuck.heightFeet < 0) {
            return BlowSettingsFault::StuckBelowBit;
        }
    }
    return BlowSettingsFault::None;
}

std::optional<std::string> CheckBlowSettings(const BlowSettings& s) {
    if (!UnsetOrPositive(s.tripLoadUp) || !UnsetOrPositive(s.tripLoadDown)) {
        return "The trip load must be more than 0.";
    }
    if (!UnsetOrPositive(s.strokeUp) || !UnsetOrPositive(s.strokeDown)) {
        return "The free stroke must be more than 0.";
    }
    if (!NotNegative(s.residual)) {
        return "The residual load must be at least 0.";
    }
    if (s.stuckDepth && !NotNegative(*s.stuckDepth)) {
        return "The stuck depth must be at least 0.";
    }
    // A stuck depth of 0 still counts as set, so it clashes with the jar as well.
    if (s.stuckDepth && s.stuckAtJar) {
        return "The stuck point is either at a depth or at the jar, not both.";
    }
    if (const auto& a = s.accelerator) {
        if (!Positive(a->stiffness) || !Positive(a->strokeInches) || !NotNegative(a->precharge) ||
            !NotNegative(a->distanceFeet)) {
            return "The accelerator needs a stiffness and a stroke above 0, and a precharge and "
                   "a distance above the jar of at least 0.";
        }
    }
    return std::nullopt;
}
