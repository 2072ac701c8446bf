#include "wellpath/JarFiring.h"

#include "wellpath/TorqueDragModel.h"

FireUpCheck CheckFireUp(const TorqueDragModel& model, double jarFeetFromBit, double lockUpLoad,
                        double maxPull) {
    FireUpCheck check;
    check.jarFeetFromBit = jarFeetFromBit;
    check.lockUpLoad = lockUpLoad;
    check.maxPull = maxPull;
    check.hookload =
        model.ForceAtTop(model.BitDepth() - jarFeetFromBit, lockUpLoad, Motion::PickUp);
    check.margin = maxPull - check.hookload;
    check.fires = check.margin >= 0;
    return check;
}

FireDownCheck CheckFireDown(const TorqueDragModel& model, double jarFeetFromBit,
                            double lockDownLoad) {
    FireDownCheck check;
    check.jarFeetFromBit = jarFeetFromBit;
    check.lockDownLoad = lockDownLoad;
    check.hookload =
        model.ForceAtTop(model.BitDepth() - jarFeetFromBit, -lockDownLoad, Motion::SlackOff);
    check.fires = check.hookload >= 0;
    return check;
}

PlacementFiring CheckPlacementFiring(const TorqueDragModel& model, double rangeBottomFeet,
                                     double rangeTopFeet, double lockUpLoad, double lockDownLoad,
                                     double maxPull) {
    return {CheckFireUp(model, rangeBottomFeet, lockUpLoad, maxPull),
            CheckFireDown(model, rangeTopFeet, lockDownLoad)};
}
