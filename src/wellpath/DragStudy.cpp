#include "wellpath/DragStudy.h"

#include <cmath>
#include <cstdio>

#include "analysis/StringWeights.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "wellpath/SoftStringModel.h"

namespace {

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
        std::snprintf(text, sizeof text, "%.0f N m", footPounds * FTLB_TO_NM);
    } else {
        std::snprintf(text, sizeof text, "%.0f ft lb", footPounds);
    }
    return text;
}

}  // namespace

DragStudy RunDragStudy(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure) {
    DragStudy study;
    RunDragStudy(string, params, setup, usePressure, study);
    return study;
}

void RunDragStudy(const CDrillString& string, const CDrillingParams& params, const WellSetup& setup,
                  bool usePressure, DragStudy& study) {
    study.error = CheckWellSetup(setup);
    study.notes = DragStudyNotes{};
    if (!study.IsOk()) {
        return;
    }
    const double bitDepth = setup.BitDepth(string.GetTotalLength());
    if (setup.shoeDepth && *setup.shoeDepth > bitDepth) {
        study.error = ShoeBelowBit(*setup.shoeDepth, bitDepth);
        return;
    }
    HungString& hung = study.buffers.hung;
    HangString(string, params.BuoyancyFactor(), bitDepth, hung);
    if (!hung.IsOk()) {
        study.error = hung.error;
        return;
    }
    if (!study.path) {
        study.path = std::make_unique<CWellPath>();
    }
    study.path->Rebuild(setup.stations);
    study.notes.tiedOnAtSurface = study.path->TiedOnAtSurface();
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
        study.model = std::make_unique<CSoftStringModel>();
    }
    study.model->Rebuild(*study.path, hung, friction, setup.casingInsideDiameter);
    study.weightOnBit = params.GetWeightOnBit() - PressureForce(string, params, usePressure);
    const BitLoads loads{study.weightOnBit, setup.torqueOnBit.value_or(0)};
    study.model->RunAll(loads, study.operations);
}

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
    if (std::fabs(notes.topSectionChange) > 0) {
        lines.push_back(std::string("top section ") +
                        (notes.topSectionChange > 0 ? "lengthened" : "shortened") + " by " +
                        Length(std::fabs(notes.topSectionChange), units) + " to reach surface");
    }
    lines.push_back(notes.torqueOnBit ? "torque on bit " + Torque(*notes.torqueOnBit, units)
                                      : std::string("no torque on bit given"));
    return lines;
}
