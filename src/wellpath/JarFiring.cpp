#include "wellpath/JarFiring.h"

#include "wellpath/TorqueDragModel.h"

FireUpCheck CheckFireUp(const TorqueDragModel& model, double jarTopFeet,
                        const JarFiringLoads& loads) {
    FireUpCheck check;
    check.jarFeetFromBit = jarTopFeet;
    check.lockUpLoad = loads.lockUpLoad;
    check.pumpOpenForce = loads.pumpOpenForce;
    check.maxPull = loads.maxPull;
    const double tensionAtJar = loads.lockUpLoad - loads.pumpOpenForce;
    check.hookload = model.ForceAtTop(model.BitDepth() - jarTopFeet, tensionAtJar, Motion::PickUp);
    check.margin = loads.maxPull - check.hookload;
    check.fires = check.margin >= 0;
    return check;
}

FireDownCheck CheckFireDown(const TorqueDragModel& model, double jarTopFeet,
                            const JarFiringLoads& loads) {
    FireDownCheck check;
    check.jarFeetFromBit = jarTopFeet;
    check.lockDownLoad = loads.lockDownLoad;
    check.pumpOpenForce = loads.pumpOpenForce;
    const double compressionAtJar = loads.lockDownLoad + loads.pumpOpenForce;
    check.hookload =
        model.ForceAtTop(model.BitDepth() - jarTopFeet, -compressionAtJar, Motion::SlackOff);
    check.fires = check.hookload >= 0;
    if (!check.fires) {
        check.reach = model.SetDownFromSurface(model.BitDepth() - jarTopFeet);
    }
    return check;
}

namespace {

// Whether firing down from `a` is harder than from `b`. One that cannot fire is worse than any
// that fires, and among those the less set-down reaches the jar the worse: the hookload that
// would fire it is no load then (past lock-up the model holds it at one bound everywhere).
// Among those that fire, the lower slack-off hookload is the harder.
bool HarderDown(const FireDownCheck& a, const FireDownCheck& b) {
    if (a.fires != b.fires) {
        return !a.fires;
    }
    return a.fires ? a.hookload < b.hookload : a.reach.compression < b.reach.compression;
}

}  // namespace

PlacementFiring CheckPlacementFiring(const TorqueDragModel& model,
                                     const std::vector<double>& jarTopsFeet,
                                     const JarFiringLoads& loads) {
    PlacementFiring firing;
    for (const double jarTop : jarTopsFeet) {
        const FireUpCheck up = CheckFireUp(model, jarTop, loads);
        const FireDownCheck down = CheckFireDown(model, jarTop, loads);
        if (firing.positions == 0 || up.hookload > firing.up.hookload) {
            firing.up = up;
        }
        if (firing.positions == 0 || HarderDown(down, firing.down)) {
            firing.down = down;
        }
        ++firing.positions;
    }
    return firing;
}
