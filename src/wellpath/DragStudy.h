#pragma once

#include <array>
#include <memory>
#include <string>

#include "wellpath/HungString.h"
#include "wellpath/MinimumCurvature.h"
#include "wellpath/TorqueDragModel.h"
#include "wellpath/WellSetup.h"

class CDrillString;
class CDrillingParams;

// The survey view of one job: the well path, the string hung along it and the five
// operations of the soft-string model.
struct DragStudy {
    std::string error;  // why there are no results; empty when there are
    std::unique_ptr<CWellPath> path;
    std::unique_ptr<TorqueDragModel> model;  // the soft-string model
    std::array<OperationResult, kMotions.size()> operations;
    double weightOnBit = 0;  // the effective weight on bit put at the bit, lb

    bool IsOk() const { return error.empty(); }
    const OperationResult& Of(Motion operation) const {
        return operations[static_cast<std::size_t>(operation)];
    }
};

// Runs the five operations for the string and drilling properties of a job along the setup's
// survey. The weights are those of the analysis times its buoyancy factor; drilling and
// sliding put the analysis's effective weight on bit at the bit (less the pressure force when
// usePressure, the analysis's pressure choice, is on).
DragStudy RunDragStudy(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, double torqueOnBit = 0);
