#pragma once

#include <vector>

// The blow's histories, every historyStepSeconds. Forces are the change from the static state
// in the sense of the trip load (tension up, compression down); velocities and the travel are
// positive in the jarring direction.
struct BlowHistory {
    std::vector<double> t;  // s after firing
    std::vector<double> forceAtJar;
    std::vector<double> forceAtStuckPoint;
    std::vector<double> velocityAbove;  // the mandrel's side, ft/s
    std::vector<double> velocityBelow;  // the housing's side, ft/s
    std::vector<double> travel;         // in
};

struct BlowResult {
    bool blow = false;                 // the mandrel reached the end of its stroke
    double impactTime = 0;             // s after firing
    double impactVelocity = 0;         // ft/s, closing velocity at contact
    double peakForceAtJar = 0;         // lb, the largest contact force
    double peakForceAtStuckPoint = 0;  // lb, the largest force of the pulse
    // The first interval after impact in which the stuck point's force exceeds the trip load,
    // and the integral of that excess over it (lb s).
    double impulse = 0;
    double pulseStart = 0;
    double pulseEnd = 0;
    double largestTravelInches = 0;  // how far the jar opened
    double simulatedSeconds = 0;
    BlowHistory history;
};
