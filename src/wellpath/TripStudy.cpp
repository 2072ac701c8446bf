/*
 * Runs a whole trip analysis in one call: the drill pipe yields, the hookloads over the trip, the
 * string's limits at the last bit depth of that trip and, when measured weights are given, the
 * friction calibration. RunTripStudy keeps that order because the yields go into the trip settings
 * and AddLimits needs both results. The first step that fails ends the run, and Refused then
 * returns a fresh study that holds nothing but the error. HookloadLimits works afterwards from the
 * yields and the block weight kept in the study.
 */
#include "wellpath/TripStudy.h"

#include "wellpath/DragAtBitDepth.h"

namespace {

std::vector<TensionPoint> AlongString(const DragStudy& study,
                                      const std::vector<SectionYield>& yields) {
    std::vector<TensionPoint> points;
    const CDragElements& geometry = study.model->Geometry();
    const OperationResult& pickUp = study.Of(Motion::PickUp);
    // One index serves both lists, so the forces must be in element order; the shorter list ends
    // the loop.
    for (std::size_t i = 0; i < geometry.Size() && i < pickUp.forces.size(); ++i) {
        TensionPoint p{geometry[i].piece.mdTop, pickUp.forces[i].axialForce, std::nullopt};
        // A piece whose section has no entry keeps an empty yield. There is no early exit, so the
        // last matching entry counts.
        for (const SectionYield& y : yields) {
            if (y.section == geometry[i].piece.section) {
                p.designYield = y.designYield;
            }
        }
        points.push_back(p);
    }
    return points;
}

bool AddLimits(const TripStudyInput& in, TripStudy& study) {
    study.deepest = study.trip.bitDepths.back();
    // The drag is run with the setup's own factors. The calibration comes later and does not
    // change these limits.
    const DragStudy deepest =
        RunDragAtBitDepth(in.string, in.params, in.setup, in.usePressure, study.deepest,
                          in.setup.ffCased, in.setup.ffOpen, in.trip.units);
    if (!deepest.IsOk()) {
        study.error = deepest.error;
        return false;
    }
    const OperationResult& pickUp = deepest.Of(Motion::PickUp);
    study.margins = OverpullMargins(*deepest.model, pickUp, study.yields.sections);
    study.alongString = AlongString(deepest, study.yields.sections);
    if (in.jar) {
        // The worst position of the range, as the placement check and zal tnd report it.
        const FireUpCheck up =
            CheckPlacementFiring(*deepest.model, in.jar->jarTopsFeet, in.jar->loads).up;
        study.fireUp = CheckFireUpLimits(*deepest.model, pickUp, study.yields.sections, up,
                                         in.setup.limits.hookCapacity);
    }
    return true;
}

TripStudy Refused(std::string error) {
    TripStudy study;
    study.error = std::move(error);
    return study;
}

}  // namespace

TripStudy RunTripStudy(const TripStudyInput& in) {
    TripStudy study;
    study.limitsSetup = in.setup.limits;
    study.yields = DrillPipeYields(in.string, in.setup.limits);
    if (!study.yields.IsOk()) {
        return Refused(study.yields.error);
    }
    TripSettings settings = in.trip;
    // Works on a copy of the caller's settings; yields already set in in.trip are replaced.
    settings.yields = study.yields.sections;
    study.trip = RunTrip(in.string, in.params, in.setup, in.usePressure, settings);
    if (!study.trip.IsOk()) {
        return Refused(study.trip.error);
    }
    if (!AddLimits(in, study)) {
        return Refused(study.error);
    }
    if (!in.measured.empty()) {
        study.measured = in.measured;
        study.calibration = CalibrateFriction({in.string, in.params, in.setup, in.usePressure,
                                               in.trip.blockWeight, in.trip.threads, in.trip.units},
                                              in.measured);
        if (!study.calibration->IsOk()) {
            return Refused(study.calibration->error);
        }
    }
    return study;
}

std::vector<HookloadLimit> TripStudy::HookloadLimits() const {
    std::vector<HookloadLimit> limits;
    if (!yields.sections.empty()) {
        const SectionYield& top = yields.sections.front();
        // The yield is a tension in the pipe while the chart shows hookload, so the block weight
        // is added: a 400,000 lb yield with a 50,000 lb block is drawn at 450,000 lb.
        limits.push_back({std::string("Design yield of ") + PipeGradeName(top.grade) + " " +
                              PipeClassName(top.pipeClass),
                          top.designYield + trip.blockWeight});
    }
    if (limitsSetup.hookCapacity) {
        limits.push_back({"Hook capacity", *limitsSetup.hookCapacity + trip.blockWeight});
    }
    return limits;
}
