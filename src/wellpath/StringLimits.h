#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wellpath/JarFiring.h"
#include "wellpath/PipeYield.h"

class CDrillString;
struct OperationResult;
class TorqueDragModel;

// The grade and class of the drill pipe of one section (-1: every drill pipe section without
// a choice of its own), and the wall the user gives for a pipe the API table does not hold.
struct PipeGradeChoice {
    int section = -1;
    PipeGrade grade = PipeGrade::G105;
    PipeClass pipeClass = PipeClass::Premium;
    std::optional<double> wall;  // in

    bool operator==(const PipeGradeChoice&) const = default;
};

// What the string's limits are checked against. Forces in lb, torque in ft lb.
struct StringLimitsSetup {
    std::vector<PipeGradeChoice> pipes;
    double designFactor = kDefaultDesignFactor;
    std::optional<double> hookCapacity;
    std::optional<double> makeUpTorque;

    bool operator==(const StringLimitsSetup&) const = default;
};

// The yield of one drill pipe section.
struct SectionYield {
    int section = -1;
    double outsideDiameter = 0;  // in, the body's
    double nominalWeight = 0;    // lb/ft
    double wall = 0;             // in
    bool wallFromTable = false;  // else the user's
    PipeGrade grade = PipeGrade::G105;
    PipeClass pipeClass = PipeClass::Premium;
    double yield = 0;        // lb
    double designYield = 0;  // design factor times the yield, lb
};

struct SectionYields {
    std::vector<SectionYield> sections;  // the drill pipe sections with a grade, top first
    std::string error;                   // a section without a wall, a bad design factor

    bool IsOk() const { return error.empty(); }
};

// The yield of every drill pipe section that has a grade: the wall from the API table for the
// pipe's body diameter and nominal weight, else the choice's wall. Refuses a section with a
// grade but no wall, a wall that leaves no bore, a design factor outside (0, 1], a hook
// capacity or make-up torque that is not positive.
SectionYields DrillPipeYields(const CDrillString& string, const StringLimitsSetup& setup);

// The margin of overpull at the top of one drill pipe section: its design yield less the
// pick-up tension there.
struct OverpullMargin {
    int section = -1;
    double md = 0;       // ft, the section's top
    double tension = 0;  // lb, picking up
    double designYield = 0;
    double margin = 0;
};
// The margins of the sections along a pick-up run of the model (its elements carry their
// section).
std::vector<OverpullMargin> OverpullMargins(const TorqueDragModel& model,
                                            const OperationResult& pickUp,
                                            const std::vector<SectionYield>& yields);

// The largest pull at surface the pipe above heightFromBit can take (lb): for each section
// with a yield above that point, its design yield plus what the string above its top adds
// to the pull picking up. None when no section above has a yield.
std::optional<double> PipePullLimit(const TorqueDragModel& model, const OperationResult& pickUp,
                                    const std::vector<SectionYield>& yields, double heightFromBit);

// Which limit a pull at surface meets first.
enum class PullLimit { MaxPull, PipeYield, HookCapacity };
struct BindingLimit {
    PullLimit limit = PullLimit::MaxPull;
    double value = 0;  // lb
};
// "max pull", "pipe yield", "hook capacity".
const char* PullLimitName(PullLimit limit);
BindingLimit SmallestPullLimit(double maxPull, std::optional<double> pipeLimit,
                               std::optional<double> hookCapacity);

// The pull that fires the jar up against the limits: the max pull of the drilling properties,
// the pull the pipe above the jar can take, the hook's capacity. It fires when the smallest of
// them is not less than the hookload needed.
struct FireUpLimits {
    FireUpCheck check;
    std::optional<double> pipeLimit;  // lb at surface
    std::optional<double> hookCapacity;
    BindingLimit binding;
    bool fires = false;
};
FireUpLimits CheckFireUpLimits(const TorqueDragModel& model, const OperationResult& pickUp,
                               const std::vector<SectionYield>& yields, const FireUpCheck& check,
                               std::optional<double> hookCapacity);

// The smallest margin of overpull over the sections in the hole, none without yields.
std::optional<double> SmallestMargin(const std::vector<OverpullMargin>& margins);
