#include "wellpath/DragStudy.h"

#include "analysis/StringWeights.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "wellpath/SoftStringModel.h"

DragStudy RunDragStudy(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, double torqueOnBit) {
    DragStudy study;
    study.error = CheckWellSetup(setup);
    if (!study.IsOk()) {
        return study;
    }
    const HungString hung = HangString(string, params.BuoyancyFactor(), setup.BitDepth());
    if (!hung.IsOk()) {
        study.error = hung.error;
        return study;
    }
    study.path = std::make_unique<CWellPath>(setup.stations);
    FrictionFactors friction;
    friction.cased = setup.ffCased;
    friction.open = setup.ffOpen;
    friction.shoeDepth = setup.shoeDepth;
    study.model =
        std::make_unique<CSoftStringModel>(*study.path, hung, friction, setup.casingInsideDiameter);
    study.weightOnBit = params.GetWeightOnBit() - PressureForce(string, params, usePressure);
    const BitLoads loads{study.weightOnBit, torqueOnBit};
    study.operations = study.model->RunAll(loads);
    return study;
}
