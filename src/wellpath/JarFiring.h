#pragma once

class TorqueDragModel;

// Whether the jar can be fired from surface, with the drag of the string above it. Jarring
// loads on the pipe do not exceed the static firing load in most cases (Aarrestad and
// Kyllingstad, SPE 24970, 1994), so a static check is sound.

// Up: the jar held in tension at its lock-up load, the string above picked up.
struct FireUpCheck {
    double jarFeetFromBit = 0;
    double lockUpLoad = 0;  // lb
    double hookload = 0;    // lb needed at surface
    double maxPull = 0;     // lb
    double margin = 0;      // maxPull - hookload
    bool fires = false;     // hookload <= maxPull
};

// Down: the jar held in compression at its lock-down load, the string above slacked off.
struct FireDownCheck {
    double jarFeetFromBit = 0;
    double lockDownLoad = 0;  // lb
    double hookload = 0;      // lb at surface when it fires; below 0 when it cannot
    bool fires = false;       // the set-down at surface reaches the load at the jar
};

FireUpCheck CheckFireUp(const TorqueDragModel& model, double jarFeetFromBit, double lockUpLoad,
                        double maxPull);
FireDownCheck CheckFireDown(const TorqueDragModel& model, double jarFeetFromBit,
                            double lockDownLoad);

// The two checks for a jar placement range given by its heights above the bit: firing up is
// hardest at the bottom of the range (the most string above to pull), firing down at its top
// (the least string above to set down), so each is checked where it is hardest.
struct PlacementFiring {
    FireUpCheck up;
    FireDownCheck down;
};
PlacementFiring CheckPlacementFiring(const TorqueDragModel& model, double rangeBottomFeet,
                                     double rangeTopFeet, double lockUpLoad, double lockDownLoad,
                                     double maxPull);
