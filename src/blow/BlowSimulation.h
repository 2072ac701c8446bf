#pragma once

#include <vector>

#include "blow/BlowGrid.h"
#include "blow/BlowSetup.h"

// The string's waves after the jar fires, stepped one cell's travel time at a time: the
// method of characteristics on cells of equal travel time (a force wave crosses one cell per
// step and scatters at each junction), exact for piecewise-uniform sections (Skeem, Friedman
// and Walker, "Drillstring dynamics during jar operation", JPT 1979; Aarrestad and
// Kyllingstad, SPE 24970, 1994).
//
// Each cell holds a downgoing force wave d and an upgoing one u: the force there (the change
// from the static state, in the sense of the trip load) is d + u and the velocity, downwards
// for an up blow, (u - d) / Z. A down blow is the same problem mirrored, so it runs in the
// same frame with compression counted positive.
class CBlowSimulation {
  public:
    // The setup must have passed CheckBlowSetup.
    explicit CBlowSimulation(const BlowSetup& setup);

    // Advances one time step; the values below then describe that step.
    void Step();

    double Time() const { return steps_ * grid_.dt; }  // at the end of the last step
    double TimeStep() const { return grid_.dt; }
    int Steps() const { return steps_; }
    int CellCount() const { return grid_.CellCount(); }
    // The steps a wave takes from the jar to the stuck point.
    int StepsToStuckPoint() const { return grid_.belowCells; }
    bool InContact() const { return contact_; }
    bool HasStruck() const { return struck_; }
    // The first impact: its time inside the step and the closing velocity before it.
    double ImpactTime() const { return impactTime_; }
    double ImpactVelocity() const { return impactVelocity_; }
    double ForceAtJar() const { return jarForce_; }
    double ForceAtStuckPoint() const { return stuckForce_; }
    double VelocityAbove() const { return -mandrelVelocity_; }  // positive in the stroke's sense
    double VelocityBelow() const { return -housingVelocity_; }
    double TravelFeet() const { return travel_; }
    // Strain and kinetic energy of the change from the static state (ft lb), the spring's
    // stored energy not included.
    double WaveEnergy() const;

  private:
    void StepJunctions();
    void StepJar();
    void StepAccelerator();
    void StepEnds();
    void JarOpen(double force, double& mandrel, double& housing) const;
    double JarClosed(double& velocity) const;

    BlowGrid grid_;
    std::vector<double> d_, u_, dNext_, uNext_;
    std::vector<double> inverseSum_;  // 1 / (Z_i + Z_{i+1}) per junction
    double stroke_ = 0;               // ft
    double openForce_ = 0;            // across the open jar: the residual until the first impact
    bool hasAccelerator_ = false;
    double springStiffness_ = 0;  // lb/ft
    double springStroke_ = 0;     // ft
    double springFree_ = 0;       // the dynamic force across the spring at no extension
    double springExtension_ = 0;  // ft
    int steps_ = 0;
    bool contact_ = false;
    bool struck_ = false;
    double impactTime_ = 0;
    double impactVelocity_ = 0;
    double jarForce_ = 0;
    double stuckForce_ = 0;
    double mandrelVelocity_ = 0;
    double housingVelocity_ = 0;
    double travel_ = 0;
};
