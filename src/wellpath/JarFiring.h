#pragma once

#include <vector>

#include "wellpath/TorqueDragModel.h"

// Whether the jar can be fired from surface, with the drag of the string above it. Jarring
// loads on the pipe do not exceed the static firing load in most cases (Aarrestad and
// Kyllingstad, SPE 24970, 1994), so a static check is sound. The load is taken at the jar's
// top, where the string that moves begins.
//
// The pump-open force (differential pressure times the jar's pump-open area) pushes the jar
// open: up it helps, the jar fires when the tension at the jar reaches the lock-up load less
// the pump-open force; down it resists, the compression at the jar must reach the lock-down
// load plus the pump-open force. It is 0 without the pressure effect.
struct JarFiringLoads {
    double lockUpLoad = 0;     // lb
    double lockDownLoad = 0;   // lb
    double pumpOpenForce = 0;  // lb
    double maxPull = 0;        // lb
};

// Up: the jar held in tension at its firing load, the string above picked up.
struct FireUpCheck {
    double jarFeetFromBit = 0;  // the jar's top
    double lockUpLoad = 0;      // lb
    double pumpOpenForce = 0;   // lb
    double hookload = 0;        // lb needed at surface
    double maxPull = 0;         // lb
    double margin = 0;          // maxPull - hookload
    bool fires = false;         // hookload <= maxPull
};

// Down: the jar held in compression at its firing load, the string above slacked off.
struct FireDownCheck {
    double jarFeetFromBit = 0;  // the jar's top
    double lockDownLoad = 0;    // lb
    double pumpOpenForce = 0;   // lb
    // lb at surface when it fires; below 0 when it cannot, and then no load (past the helix's
    // lock-up a bound): what reaches the jar is `reach`.
    double hookload = 0;
    bool fires = false;  // the set-down at surface reaches the load at the jar
    // When it cannot: the string slacked off completely, followed down to the jar's top (the
    // most it sets down there, or where it locks up above it).
    SetDownReach reach;
};

FireUpCheck CheckFireUp(const TorqueDragModel& model, double jarTopFeet,
                        const JarFiringLoads& loads);
FireDownCheck CheckFireDown(const TorqueDragModel& model, double jarTopFeet,
                            const JarFiringLoads& loads);

// The two checks at every candidate position of a placement range (the jar tops' heights
// above the bit), each reported at its worst position: the highest hookload to fire up; down,
// a position that cannot fire with the least set-down at the jar, else the lowest hookload to
// fire. Which end of the range is worst depends on the well: below about 70 degrees each joint
// above the jar adds set-down weight, in a lateral it takes weight away.
struct PlacementFiring {
    FireUpCheck up;
    FireDownCheck down;
    int positions = 0;  // the candidate positions checked
};
PlacementFiring CheckPlacementFiring(const TorqueDragModel& model,
                                     const std::vector<double>& jarTopsFeet,
                                     const JarFiringLoads& loads);
