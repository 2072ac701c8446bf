#pragma once

#include <array>
#include <optional>
#include <vector>

#include "wellpath/Buckling.h"
#include "wellpath/DragElements.h"
#include "wellpath/Motion.h"

// The forces at the top of one element; where it is comes from the element's geometry.
struct ElementForces {
    double axialForce = 0;  // effective, tension positive, lb
    double torque = 0;      // ft lb
    double sideForce = 0;   // lb per ft of the element
    BucklingState buckling = BucklingState::None;
};

struct OperationResult {
    double hookload = 0;                // lb, the axial force at the top of the string
    double surfaceTorque = 0;           // ft lb
    std::vector<double> neutralPoints;  // ft above the bit where the axial force changes sign
    std::vector<ElementForces> forces;  // one per element, from the bit upwards
    // Pushing down, the helix's contact made the compression needed grow without bound: the
    // string locks up, and the hookload is a bound, not a load any set-down reaches.
    bool lockedUp = false;

    // The hookload in words where no number stands for it: "locked up", or "below zero" where
    // the hook would have to push the string down (its weight cannot give the operation, as
    // sliding with more weight on bit than the string sets down); nullptr for a load the hook
    // carries.
    const char* HookloadInWords() const {
        if (lockedUp) {
            return "locked up";
        }
        return hookload < 0 ? "below zero" : nullptr;
    }
};

// What sits at the bit: the effective weight on bit (lb) for drilling and sliding, and the
// torque on bit (ft lb) for drilling.
struct BitLoads {
    double weightOnBit = 0;
    double torqueOnBit = 0;
};

// The string slacked off completely (a hookload of 0), followed down from surface: the
// compression it sets down at a depth, or where it locks up above it, the compression falling
// to 0 with the friction of the pipe and of its helix.
struct SetDownReach {
    double compression = 0;          // lb at the depth; 0 when the set-down does not get there
    std::optional<double> lockUpMd;  // ft, where the set-down stops, above the depth
};

// A torque and drag model: the forces along the string for each motion, from the elements it
// was built on.
class TorqueDragModel {
  public:
    virtual ~TorqueDragModel() = default;

    virtual const CDragElements& Geometry() const = 0;
    virtual OperationResult Run(Motion motion, const BitLoads& loads) const = 0;
    // The five motions, in the order of kMotions.
    virtual std::array<OperationResult, kMotions.size()> RunAll(const BitLoads& loads) const = 0;
    // The axial force at the top of the string when the force at depth md is `force` and the
    // string above it moves as `motion` says. Pushing down past lock-up (the compression needed
    // growing without bound) it is held at a bound far beyond any load a string carries.
    virtual double ForceAtTop(double md, double force, Motion motion) const = 0;
    // The set-down at depth md of the string slacked off completely.
    virtual SetDownReach SetDownFromSurface(double md) const = 0;

    double BitDepth() const { return Geometry().BitDepth(); }
    double TopDepth() const { return Geometry().TopDepth(); }

  protected:
    TorqueDragModel() = default;
    TorqueDragModel(const TorqueDragModel&) = default;
    TorqueDragModel& operator=(const TorqueDragModel&) = default;
};
