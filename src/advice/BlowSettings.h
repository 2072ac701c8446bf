#pragma once

#include <optional>
#include <string>

#include "advice/BlowStudy.h"
#include "blow/BlowSetup.h"

struct PlacementOutcome;

// The job's choices for the jar's blow, kept with its well and check settings. What is not
// set comes from the job: the trip load from its lock-up or lock-down load, the stroke from
// the catalogue jar's free stroke in that direction, the stuck point at the bit.
struct BlowSettings {
    std::optional<double> tripLoadUp;    // lb
    std::optional<double> tripLoadDown;  // lb
    std::optional<double> strokeUp;      // in
    std::optional<double> strokeDown;    // in
    double residual = 0;                 // lb carried across the jar through its stroke
    std::optional<double> stuckDepth;    // measured depth, ft
    bool stuckAtJar = false;
    std::optional<AcceleratorSpec> accelerator;

    bool operator==(const BlowSettings&) const = default;
    bool IsDefault() const { return *this == BlowSettings{}; }

    std::optional<double>& TripLoad(BlowDirection direction) {
        return direction == BlowDirection::Up ? tripLoadUp : tripLoadDown;
    }
    const std::optional<double>& TripLoad(BlowDirection direction) const {
        return direction == BlowDirection::Up ? tripLoadUp : tripLoadDown;
    }
    std::optional<double>& Stroke(BlowDirection direction) {
        return direction == BlowDirection::Up ? strokeUp : strokeDown;
    }
    const std::optional<double>& Stroke(BlowDirection direction) const {
        return direction == BlowDirection::Up ? strokeUp : strokeDown;
    }
};

// What keeps the settings from giving a blow's loads.
enum class BlowSettingsFault {
    None,
    NoTripLoad,     // none set and the job has no lock load in that direction
    NoStroke,       // none set and the catalogue gives no free stroke for the jar
    StuckBelowBit,  // the stuck depth lies below the bit
};

// The loads of the input's direction from the settings and the job's outcome: the trip load,
// the stroke, the residual, the stuck point (a height above the bit, the bit at bitDepthFeet)
// and the accelerator. The rest of the input is left as it is.
BlowSettingsFault ApplyBlowSettings(const BlowSettings& settings, const PlacementOutcome& outcome,
                                    double bitDepthFeet, BlowStudyInput& input);
// The trip load and the stroke the job gives in a direction when the settings set none (0 when
// it has none).
double JobTripLoad(const PlacementOutcome& outcome, BlowDirection direction);
double CatalogueStroke(const PlacementOutcome& outcome, BlowDirection direction);

// What is wrong with settings read from a file or typed in, in one sentence; none when they
// are sound. The loads themselves are checked again with the string when a blow is set up.
std::optional<std::string> CheckBlowSettings(const BlowSettings& settings);
