/*
 * Runs a job's advice calculations in order and gathers them in one StudyAdvice: the drag study
 * when the job has a well setup, then the placement check, the jar's blow and the operating
 * envelope. A single CheckInput carries the job through the first three, so the survey has to be
 * applied to it before the check runs, and the blow is then added to the check's own result. A
 * stop or a setup that does not fit returns early, with the later results left empty.
 */
#include "study/StudyAdvice.h"

#include <algorithm>
#include <cmath>

#include "advice/GridAxis.h"
#include "advice/PlacementJob.h"
#include "app/JobChoices.h"
#include "app/ZalJob.h"
#include "model/DrillingParams.h"

EnvelopeGrid StudyEnvelopeGrid(double jobWob, double jobMud, UnitSystem units) {
    constexpr double kWobRounding = 100.0;
    constexpr double kWobSteps = 40.0;
    constexpr double kMudSpan = 3.0;  // lb/gal above the job's, and twice that above water
    constexpr double kMudSteps = 24.0;
    constexpr double kWaterKgM3 = 1000.0;
    const bool metric = units == Metric;
    const double wob = metric ? jobWob * LB_TO_DAN : jobWob;
    // The step is rounded, not the end of the axis, so the cells fall on multiples of 100 and the
    // end can miss twice the job's weight a little: 25,000 lb gives 50,000 / 40 = 1,250, rounded
    // to 1,300, and an end of 52,000. The floor of 100 keeps the step above zero for a job with no
    // weight on bit.
    const double wobStep =
        std::max(kWobRounding, std::round(2.0 * wob / kWobSteps / kWobRounding) * kWobRounding);
    const double waterPpg = kWaterKgM3 * KGM3_TO_PPG;
    // Still in lb/gal here, converted below. A job at 12 lb/gal gives 15; under about 11.3 the
    // bound of 6 above water takes over.
    const double heaviestPpg = std::max(jobMud + kMudSpan, waterPpg + 2 * kMudSpan);
    const double shown = metric ? PPG_TO_KGM3 : 1.0;
    const double from = metric ? kWaterKgM3 : waterPpg;
    const double to = heaviestPpg * shown;
    EnvelopeGrid grid;
    grid.wob = {0.0, wobStep * kWobSteps, wobStep};
    grid.mud = {from, to, (to - from) / kMudSteps};
    return grid;
}

namespace {

// The blow at every candidate and the histories of the position of the largest impulse; false
// when the progress stopped the blows.
bool AddBlow(const CheckInput& input, StudyAdvice& advice, const StepProgress& progress) {
    // Once the progress has answered false it is not asked again, and the flag tells a stop from a
    // check that simply got no blow.
    bool refused = false;
    WorkProgress blows;
    if (progress) {
        blows = [&progress, &refused](std::size_t done, std::size_t total) {
            refused = refused || !progress("the jar's blow", "blows", done, total);
            return !refused;
        };
    }
    AddCheckBlow(input, advice.check, 0, blows);
    if (refused || !advice.check.blow) {
        return !refused;
    }
    const CheckBlow& blow = *advice.check.blow;
    // Up is preferred; both histories below start from this one position, whichever direction
    // chose it.
    advice.blowPosition =
        blow.up.study.byImpulse ? blow.up.study.byImpulse : blow.down.study.byImpulse;
    if (advice.blowPosition) {
        advice.blowUp =
            RunCheckBlowHistory(input, advice.check, BlowDirection::Up, *advice.blowPosition);
        advice.blowDown =
            RunCheckBlowHistory(input, advice.check, BlowDirection::Down, *advice.blowPosition);
    }
    return true;
}

}  // namespace

StudyAdvice MakeStudyAdvice(const CZalJob& job, const StepProgress& progress) {
    const std::optional<WellSetup>& well = job.Well().setup;
    const CPlacementJob placement(job.GetDrillString(), job.GetDrillingParams(),
                                  job.GetJarCatalogue(), JobChoices(job));
    const PlacementOutcome outcome = placement.Run();
    CheckInput input(placement.PreparedString(), placement.Params(), outcome, job.jarType);
    input.units = job.units == Metric ? Metric : Imperial;
    input.blow = job.Well().blow;
    StudyAdvice advice;
    if (well && !StartStep(progress, "the drag study")) {
        advice.cancelled = true;
        return advice;
    }
    if (well) {
        advice.survey = std::make_unique<CDragRules>(placement.PreparedString(), placement.Params(),
                                                     *well, outcome, input.units);
        if (!advice.survey->Study().IsOk()) {
            advice.error = advice.survey->Study().error;
            return advice;
        }
        // Must come before RunPlacementCheck, which reads the survey's view from the input.
        advice.survey->Apply(input);
    }
    advice.check = RunPlacementCheck(input, job.Well().check);
    if (!AddBlow(input, advice, progress)) {
        advice.cancelled = true;
        return advice;
    }
    const UnitSystem units = job.units == Metric ? Metric : Imperial;
    const EnvelopeGrid grid = StudyEnvelopeGrid(job.GetDrillingParams().GetWeightOnBit(),
                                                job.GetDrillingParams().GetMudWeight(), units);
    advice.envelope = ComputeEnvelope(placement, grid.wob.Values(), grid.mud.Values(), units, 0,
                                      ProgressOfStep(progress, "the envelope", "cells"));
    advice.cancelled = advice.envelope.cancelled;
    return advice;
}
