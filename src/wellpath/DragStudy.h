#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"

#include "wellpath/HungString.h"
#include "wellpath/MinimumCurvature.h"
#include "wellpath/SoftStringModel.h"
#include "wellpath/TorqueDragModel.h"
#include "wellpath/WellSetup.h"

class CDrillString;
class CDrillingParams;

// What the study did to the setup that the user should be told of.
struct DragStudyNotes {
    bool tiedOnAtSurface = false;       // the survey's first station is below the surface
    std::optional<double> surveyEnd;    // ft, when the survey ends above the bit
    double topSectionChange = 0;        // ft, the top section lengthened (+) or shortened (-)
    std::optional<double> torqueOnBit;  // ft lb, when one is given
    // Slacked off completely, the string locks up above the bit: where (ft).
    std::optional<double> lockUpMd;
    // Or it reaches the bit with less than the weight on bit: the most it sets down there, lb.
    std::optional<double> mostOnBit;
    double weightOnBit = 0;  // lb, the sliding weight on bit mostOnBit falls short of
};

// The survey view of one job: the well path, the string hung along it and the five
// operations of the soft-string model.
struct DragStudy {
    std::string error;  // why there are no results; empty when there are
    DragStudyNotes notes;
    std::unique_ptr<CWellPath> path;
    std::unique_ptr<SoftStringModel> model;
    std::array<OperationResult, kMotions.size()> operations;
    double weightOnBit = 0;  // the effective weight on bit put at the bit, lb
    // What a later run into this study works in: the string as hung, and the setup of a run at
    // another bit depth. The trip and the calibration run many studies; run into one study per
    // thread, they ask the system for no memory once the first has grown the buffers.
    struct Buffers {
        HungString hung;
        WellSetup setup;
    } buffers;

    bool IsOk() const { return error.empty(); }
    const OperationResult& Of(Motion operation) const {
        return operations[static_cast<std::size_t>(operation)];
    }
};

// Runs the five operations for the string and drilling properties of a job along the setup's
// survey, the bit at the setup's bit depth or else at the string's length (HangString
// lengthens or shortens the top section to reach the surface; a survey that ends above the
// bit runs on along its last station). The weights are those of the analysis times its
// buoyancy factor; drilling and sliding put the analysis's effective weight on bit at the bit
// (less the pressure force when usePressure, the analysis's pressure choice, is on), drilling
// the setup's torque on bit. The error quotes depths in `units`, the job's.
DragStudy RunDragStudy(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, UnitSystem units);
// The same into `study`, reusing its path, model, results and buffers. When the run fails
// only the study's error is to be read.
void RunDragStudy(const CDrillString& string, const CDrillingParams& params, const WellSetup& setup,
                  bool usePressure, UnitSystem units, DragStudy& study);

// One line for each note, depths in the job's units: "tied on at surface ...", "survey
// extended ...", "top section lengthened by 2813 ft to reach surface", "no torque on bit
// given" or the torque on bit, and where the string locks up or the most it sets down on the
// bit when sliding cannot put the weight on bit there.
std::vector<std::string> DragStudyNoteLines(const DragStudyNotes& notes, UnitSystem units);

// The note of lock-up alone, when there is one.
std::optional<std::string> LockUpLine(const DragStudyNotes& notes, UnitSystem units);
