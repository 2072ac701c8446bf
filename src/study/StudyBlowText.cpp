/*
 * Builds the caption of the blow page as three lines, or none when the check holds no blow: what
 * the charts show, the inputs of both directions, and the remark on comparing positions. No figure
 * is computed here; they come from the check's blow and from the position MakeStudyAdvice chose.
 */
#include "study/StudyBlowText.h"

#include "advice/CheckBlowText.h"
#include "advice/FindingText.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"
#include "study/StudyAdvice.h"
#include "study/StudySummary.h"

namespace {

// A direction with a reason for being skipped returns that reason alone, without trip load or
// stroke.
std::string DirectionLoads(const CheckBlowDirection& d, UnitSystem units) {
    const bool up = d.direction == BlowDirection::Up;
    const std::string way = up ? "up" : "down";
    if (!d.skipped.empty()) {
        return way + " not simulated (" + d.skipped + ")";
    }
    return way + ": trip load " + GroupedForce(d.tripLoad, units) + " (" + TripLoadSource(d) +
           "), free stroke " + DiameterText(d.strokeInches, units) +
           (d.strokeSet ? " (the job's setting)" : "");
}

// Reads advice.check.blow without testing it, so the caller has to do so first, as StudyBlowLines
// does.
std::string WhatIsDrawn(const StudyAdvice& advice, const CDrillString& string) {
    const std::string left =
        "Left: the largest force (solid) and the impulse (dashed) at the stuck point from each "
        "position of the engine's range, up and down. ";
    if (!advice.blowPosition) {
        return left + "There is no recommended range, so no position's history is drawn.";
    }
    const CheckBlow& blow = *advice.check.blow;
    const CheckCandidate& c = advice.check.candidates[*advice.blowPosition];
    const std::string label = string.GetSectionLabel(c.sectionIndex);
    // Up wins whenever it has a position of largest impulse, the same preference AddBlow uses to
    // set blowPosition. The two have to agree, or the caption would name the wrong direction for
    // the position drawn.
    const bool up = blow.up.study.byImpulse.has_value();
    return left +
           zal::Format(c.jointsBelow == 1 ? "Right: the force at the stuck point after firing, "
                                            "up and down, with %i %s below the jar"
                                          : "Right: the force at the stuck point after firing, "
                                            "up and down, with %i %ss below the jar",
                       c.jointsBelow, label) +
           ", the recommended position of the largest impulse " + (up ? "up." : "down.");
}

}  // namespace

std::vector<std::string> StudyBlowLines(const StudyAdvice& advice, const CDrillString& string,
                                        UnitSystem units) {
    if (!advice.check.blow) {
        return {};
    }
    const CheckBlow& blow = *advice.check.blow;
    std::string inputs =
        "Blow " + DirectionLoads(blow.up, units) + "; " + DirectionLoads(blow.down, units) + "; " +
        StuckPointText(blow.settings, units) + "; " + AcceleratorText(blow.settings, units) + "; " +
        ResidualText(blow.settings, units) + "; ";
    // The last clause of the inputs line, so it closes with a full stop where the others end in a
    // semicolon.
    inputs += blow.frictionFromSurvey ? "friction from the survey's side forces."
                                      : "no survey, so no friction.";
    return {WhatIsDrawn(advice, string), inputs, kBlowComparesPositions};
}
