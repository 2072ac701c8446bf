#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One uniform stretch of the string, listed from the hook down.
struct BlowSection {
    double lengthFeet = 0;
    double weightPerFoot = 0;  // lb/ft in air: the section's mass
};

// A spring in the string above the jar that stores energy while the trip load is taken up:
// rigid until the force across it passes the precharge, then k per inch of its stroke, then
// solid.
struct BlowAccelerator {
    double stiffness = 0;     // lb/in
    double precharge = 0;     // lb
    double strokeInches = 0;  // in
    double distanceFeet = 0;  // ft above the jar's middle
    // The static force across it before the trip load is taken, lb, tension positive.
    double staticTension = 0;
};

// A Coulomb force per foot opposing the motion along a stretch of the string.
struct BlowFriction {
    double topFeet = 0;     // below the hook
    double bottomFeet = 0;  // below the hook
    double forcePerFoot = 0;
};

// Friction pieces kept once for the blows of many jar positions in one string: their ends are
// heights above the bit, and each blow places them below its own hook. Putting the jar's body
// in at a position lengthens the string below it, so a height h lies at the depth
// hookHeight - h, less gapFeet when h is above gapHeight (the jar's bottom).
struct BlowFrictionView {
    std::shared_ptr<const std::vector<BlowFriction>> pieces;  // heights above the bit
    double hookHeight = 0;  // the string's length with the jar's body in
    double gapHeight = 0;
    double gapFeet = 0;

    double DepthOf(double height) const {
        return hookHeight - height - (height > gapHeight ? gapFeet : 0.0);
    }
    // The pieces as depths below the hook, in their order; none without pieces.
    std::vector<BlowFriction> Placed() const;
};

enum class BlowDirection { Up, Down };

// One blow: the string from the hook to the stuck point, the jar's middle, the trip load held
// before firing and the jar's free stroke. Depths are feet below the hook.
struct BlowSetup {
    std::vector<BlowSection> sections;  // from the hook down, at least to the stuck point
    BlowDirection direction = BlowDirection::Up;
    double jarFeet = 0;       // the jar's middle: mandrel above, housing below
    double stuckFeet = 0;     // below the jar; ignored when stuckAtJar
    bool stuckAtJar = false;  // the housing cannot move
    double tripLoad = 0;      // lb beyond the static force: pull up, set-down down
    double strokeInches = 0;  // the jar's free stroke in this direction
    double residual = 0;      // lb still carried across the jar through the stroke
    std::optional<BlowAccelerator> accelerator;
    std::vector<BlowFriction> friction;
    BlowFrictionView sharedFriction;  // more pieces, shared with other setups
    double cellFeet = 2.0;            // the grid: one cell is crossed by a wave in one time step
    bool keepHistory = false;
    double historyStepSeconds = 0.0005;  // the spacing of the kept history (at least one step)
};

// What is wrong with a setup, in one sentence; none when it can be simulated.
std::optional<std::string> CheckBlowSetup(const BlowSetup& setup);
// The setup's friction pieces, its own and the shared ones placed in its string, as depths.
std::vector<BlowFriction> FrictionPieces(const BlowSetup& setup);
// The length of the string from the hook to its lowest section's end.
double StringLengthFeet(const BlowSetup& setup);
