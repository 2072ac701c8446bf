#pragma once

#include <vector>

struct BlowSetup;

// The string cut into cells that a wave crosses in one time step, from the hook down: the
// mandrel's side first (cells [0, aboveCells)), then the housing's side to the stuck point.
// Every section edge, the jar, the accelerator and the stuck point are moved to the nearest
// cell edge, so the waves are exact within each uniform stretch of the rounded string.
struct BlowGrid {
    double dt = 0;                  // s
    std::vector<double> impedance;  // lb s/ft, per cell
    // Per junction i between cells i and i + 1: the Coulomb force that opposes its motion (lb).
    std::vector<double> friction;
    int aboveCells = 0;
    int belowCells = 0;            // 0 when the housing is held at the jar
    int acceleratorJunction = -1;  // the junction of the accelerator, -1 without one

    int CellCount() const { return aboveCells + belowCells; }
};

// The setup must have passed CheckBlowSetup.
BlowGrid BuildBlowGrid(const BlowSetup& setup);
