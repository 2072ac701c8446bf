/*
 * Runs the drag study of a string in a well and words its notes for the reader. The setup is
 * checked first, then the string is hung from the bit depth, the path rebuilt from the survey, and
 * the model rebuilt from both before it runs the operations. Their results decide whether lock-up
 * is looked into. A failed check ends the run with study.error set, before the model is touched.
 * The path, model and buffers stay in the study, so a caller that passes the same one again reuses
 * them.
 */
#include "wellpath/DragStudy.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "analysis/StringWeights.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "wellpath/SoftStringModel.h"

namespace {

// Takes feet whatever the unit system and converts only for the text: 1000 ft reads "304.8 m" in
// metric, with one decimal, and "1000 ft" otherwise.
std::string Length(double feet, UnitSystem units) {
    char text[48];
    if (units == Metric) {
        std::snprintf(text, sizeof text, "%.1f m", feet * FT_TO_M);
    } else {
        std::snprintf(text, sizeof text, "%.0f ft", feet);
    }
    return text;
}

std::string Torque(double footPounds, UnitSystem units) {
    char text[48];
    if (units == Metric) {
        std::snprintf(text, sizeof text, "%.0f %s", footPounds * FTLB_TO_NM, NEWTON_METRES_NAME);
    } else {
        std::snprintf(text, sizeof text, "%.0f ft lb", footPounds);
    }
    return text;
}

std::string Force(double pounds, UnitSystem units) {
    char text[48];
    if (units == Metric) {
        std::snprintf(text, sizeof text, "%.0f daN", pounds * LB_TO_DAN);
    } else {
        std::snprintf(text, sizeof text, "%.0f lb", pounds);
    }
    return text;
}

// Where the string slacked off completely locks up above the bit, or the most it sets down
// there when that is less than the weight on bit.
void NoteLockUp(const TorqueDragModel& model, double weightOnBit, DragStudyNotes& notes) {
    const SetDownReach reach = model.SetDownFromSurface(model.BitDepth());
    notes.lockUpMd = reach.lockUpMd;
    notes.weightOnBit = weightOnBit;
    // The most on bit is noted only when there is no lock-up depth and the set-down falls short:
    // 22000 lb against 30000 lb is noted, an equal load is not.
    if (!reach.lockUpMd && reach.compression < weightOnBit) {
        notes.mostOnBit = reach.compression;
    }
}

}  // namespace

DragStudy RunDragStudy(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, UnitSystem units) {
    DragStudy study;
    RunDragStudy(string, params, setup, usePressure, units, study);
    return study;
}

void RunDragStudy(const CDrillString& string, const CDrillingParams& params, const WellSetup& setup,
                  bool usePressure, UnitSystem units, DragStudy& study) {
    // Several notes are set only under a condition, so a reused study would otherwise keep those
    // of its last run.
    study.notes = DragStudyNotes{};
    if (!CheckWellSetup(setup, units, study.error)) {
        return;
    }
    const double bitDepth = setup.BitDepth(string.GetTotalLength());
    // Depths are compared only once the bit depth is known, since the setup derives it with the
    // string's total length. A shoe exactly at the bit passes.
    if (setup.shoeDepth && *setup.shoeDepth > bitDepth) {
        study.error = ShoeBelowBit(*setup.shoeDepth, bitDepth, units);
        return;
    }
    HungString& hung = study.buffers.hung;
    HangString(string, params.BuoyancyFactor(), bitDepth, units, hung);
    if (!hung.IsOk()) {
        study.error = hung.error;
        return;
    }
    if (!study.path) {
        study.path = std::make_unique<CWellPath>();
    }
    study.path->Rebuild(setup.stations);
    study.notes.tiedOnAtSurface = study.path->TiedOnAtSurface();
    // The margin keeps a survey that ends at the bit, but for rounding, from being reported as
    // extended.
    if (setup.stations.back().md < bitDepth - kLengthRounding) {
        study.notes.surveyEnd = setup.stations.back().md;
    }
    study.notes.topSectionChange = hung.topSectionChange;
    study.notes.torqueOnBit = setup.torqueOnBit;
    FrictionFactors friction;
    friction.cased = setup.ffCased;
    friction.open = setup.ffOpen;
    friction.shoeDepth = setup.shoeDepth;
    if (!study.model) {
        study.model = std::make_unique<SoftStringModel>();
    }
    study.model->Rebuild(*study.path, hung, friction, setup.casingInsideDiameter);
    // The pressure force is taken off the weight on bit, and this reduced value is what both the
    // model and the lock-up note use.
    study.weightOnBit = params.GetWeightOnBit() - PressureForce(string, params, usePressure);
    // A missing torque on bit counts as zero in the model, while the notes keep it unset so that
    // their text can tell the two apart.
    const BitLoads loads{study.weightOnBit, setup.torqueOnBit.value_or(0)};
    study.model->RunAll(loads, study.operations);
    const OperationResult& sliding = study.Of(Motion::Sliding);
    const OperationResult& slackOff = study.Of(Motion::SlackOff);
    // Where both reach the bit the set-down from surface does as well: no need to follow it.
    if (sliding.hookload < 0 || sliding.lockedUp || slackOff.hookload < 0 || slackOff.lockedUp) {
        NoteLockUp(*study.model, study.weightOnBit, study.notes);
    }
}

// The lines come in a fixed order. The torque line is added in every case, so the list is never
// empty.
std::vector<std::string> DragStudyNoteLines(const DragStudyNotes& notes, UnitSystem units) {
    std::vector<std::string> lines;
    if (notes.tiedOnAtSurface) {
        lines.push_back(
            "survey tied on at surface: its first station is below the surface, so a vertical "
            "station at MD 0 joins it by minimum curvature");
    }
    if (notes.surveyEnd) {
        lines.push_back("survey extended from its last station at " +
                        Length(*notes.surveyEnd, units) +
                        " to the bit along the last station's direction");
    }
    // The sign chooses the word and the size is printed without it: a change of -12.4 ft reads
    // "shortened by 12 ft", and a change of zero adds no line.
    if (std::fabs(notes.topSectionChange) > 0) {
        lines.push_back(std::string("top section ") +
                        (notes.topSectionChange > 0 ? "lengthened" : "shortened") + " by " +
                        Length(std::fabs(notes.topSectionChange), units) + " to reach surface");
    }
    lines.push_back(notes.torqueOnBit ? "torque on bit " + Torque(*notes.torqueOnBit, units)
                                      : std::string("no torque on bit given"));
    if (std::optional<std::string> lockUp = LockUpLine(notes, units)) {
        lines.push_back(std::move(*lockUp));
    }
    return lines;
}

// The lock-up depth takes precedence over the most on bit; with neither set there is no line.
std::optional<std::string> LockUpLine(const DragStudyNotes& notes, UnitSystem units) {
    if (notes.lockUpMd) {
        return "slacked off completely the string locks up at " + Length(*notes.lockUpMd, units) +
               ": the set-down at surface does not reach the bit";
    }
    if (notes.mostOnBit) {
        return "slacked off completely the string sets down at most " +
               Force(*notes.mostOnBit, units) + " on the bit, less than the weight on bit of " +
               Force(notes.weightOnBit, units) + ": it cannot slide";
    }
    return std::nullopt;
}
