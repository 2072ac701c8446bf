/*
 * Checks how hard the string may be pulled: the yield of its drill pipe, the margin left while
 * picking up, and whether a jar can be fired within the limits. DrillPipeYields comes first and
 * turns the user's setup into yields per section. The margin and pull functions then match those
 * sections to the model's elements and read the tension from a pick-up result. That result has to
 * come from the same model, since its forces are read by element index.
 */
#include "wellpath/StringLimits.h"

#include <algorithm>
#include <cmath>

#include "model/DrillString.h"
#include "model/ItemKind.h"
#include "model/PhysicalBounds.h"
#include "model/PipeItem.h"
#include "wellpath/TorqueDragModel.h"

namespace {

// A choice made for the section itself wins wherever it stands in the list; a general one, with a
// negative section, is only the fallback. Among several general choices the last counts, among
// several for the section the first. Null means that the section is not checked.
const PipeGradeChoice* ChoiceFor(const StringLimitsSetup& setup, int section) {
    const PipeGradeChoice* general = nullptr;
    for (const PipeGradeChoice& choice : setup.pipes) {
        if (choice.section == section) {
            return &choice;
        }
        if (choice.section < 0) {
            general = &choice;
        }
    }
    return general;
}

std::string CheckSetup(const StringLimitsSetup& setup) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(setup.designFactor > 0 && setup.designFactor <= 1)) {
        return "design factor " + BoundsNumberText(setup.designFactor) + " is outside 0 to 1";
    }
    if (setup.hookCapacity && !(*setup.hookCapacity > 0 && std::isfinite(*setup.hookCapacity))) {
        return "hook capacity " + BoundsNumberText(*setup.hookCapacity) + " lb is not positive";
    }
    if (setup.makeUpTorque && !(*setup.makeUpTorque > 0 && std::isfinite(*setup.makeUpTorque))) {
        return "make-up torque " + BoundsNumberText(*setup.makeUpTorque) + " ft lb is not positive";
    }
    return {};
}

// The index of the top element of each section, from the bit upwards.
int TopElementOf(const TorqueDragModel& model, int section) {
    const std::vector<DragElement>& elements = model.Geometry().Elements();
    // Elements run from the bit up, so counting down meets the section's shallowest element first.
    // A section with elements 4 to 9 gives 9; one with no element gives -1.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        if (elements[i].piece.section == section) {
            return i;
        }
    }
    return -1;
}

}  // namespace

SectionYields DrillPipeYields(const CDrillString& string, const StringLimitsSetup& setup) {
    SectionYields result;
    result.error = CheckSetup(setup);
    for (int n = 0; n < string.GetSectionCount() && result.IsOk(); ++n) {
        const auto* pipe = RecordAs<CPipeItem>(string.GetSectionItem(n));
        const PipeGradeChoice* choice = ChoiceFor(setup, n);
        // Sections that are not drill pipe, or have no grade chosen, are passed over without an
        // error and simply get no yield.
        if (string.GetSectionKind(n) != DrillPipe || pipe == nullptr || choice == nullptr) {
            continue;
        }
        SectionYield y;
        y.section = n;
        y.outsideDiameter = pipe->GetOutsideDiameter();
        y.nominalWeight = pipe->GetNominalWeight();
        const std::optional<double> tabulated = TabulatedWall(y.outsideDiameter, y.nominalWeight);
        y.wallFromTable = tabulated.has_value();
        // The table goes before the user: a wall given for a pipe the table holds is ignored.
        const std::optional<double> wall = tabulated ? tabulated : choice->wall;
        const std::string name = "section " + std::to_string(n + 1) + " (" +
                                 BoundsNumberText(y.outsideDiameter) + " in " +
                                 BoundsNumberText(y.nominalWeight) + " lb/ft drill pipe)";
        if (!wall) {
            result.error = name + " is not in the API drill pipe table: give its wall";
            break;
        }
        // Two walls have to fit inside the diameter with room left: 2.5 in on a 5 in pipe is
        // refused, and so is NaN.
        if (!(*wall > 0 && 2 * *wall < y.outsideDiameter)) {
            result.error = name + ": a wall of " + BoundsNumberText(*wall) + " in leaves no bore";
            break;
        }
        y.wall = *wall;
        y.grade = choice->grade;
        y.pipeClass = choice->pipeClass;
        y.yield = TensileYield(y.outsideDiameter, y.wall, y.grade, y.pipeClass);
        y.designYield = setup.designFactor * y.yield;
        result.sections.push_back(y);
    }
    // One bad section voids them all, so a caller never gets a partial list next to an error.
    if (!result.IsOk()) {
        result.sections.clear();
    }
    return result;
}

std::vector<OverpullMargin> OverpullMargins(const TorqueDragModel& model,
                                            const OperationResult& pickUp,
                                            const std::vector<SectionYield>& yields) {
    std::vector<OverpullMargin> margins;
    for (const SectionYield& y : yields) {
        const int top = TopElementOf(model, y.section);
        if (top < 0 || top >= static_cast<int>(pickUp.forces.size())) {
            continue;  // the section is out of the hole at this bit depth
        }
        OverpullMargin m;
        m.section = y.section;
        m.md = model.Geometry()[top].piece.mdTop;
        // The force stored for an element is the one at its upper end, so the topmost element
        // gives the tension at the section's top.
        m.tension = pickUp.forces[top].axialForce;
        m.designYield = y.designYield;
        m.margin = y.designYield - m.tension;
        margins.push_back(m);
    }
    return margins;
}

std::optional<double> PipePullLimit(const TorqueDragModel& model, const OperationResult& pickUp,
                                    const std::vector<SectionYield>& yields, double heightFromBit) {
    std::optional<double> limit;
    for (const OverpullMargin& m : OverpullMargins(model, pickUp, yields)) {
        // Heights count up from the bit. A section whose top is not above the given point doesn't
        // carry the pull and sets no limit.
        if (model.BitDepth() - m.md <= heightFromBit) {
            continue;
        }
        // Brings the yield at depth to the surface. With a design yield of 400,000 lb, a hookload
        // of 250,000 lb and 200,000 lb at the section's top, the string above adds 50,000 lb, and
        // the limit is 450,000 lb. The weight and friction above are taken as in the pick-up run,
        // whatever the pull.
        const double pull = m.designYield + (pickUp.hookload - m.tension);
        limit = limit ? std::min(*limit, pull) : pull;
    }
    return limit;
}

const char* PullLimitName(PullLimit limit) {
    switch (limit) {
        case PullLimit::MaxPull:
            return "max pull";
        case PullLimit::PipeYield:
            return "pipe yield";
        case PullLimit::HookCapacity:
            return "hook capacity";
    }
    return "";
}

BindingLimit SmallestPullLimit(double maxPull, std::optional<double> pipeLimit,
                               std::optional<double> hookCapacity) {
    // Max pull is the starting point because it is the one limit that must be given. The others
    // replace it only when strictly smaller, so on a tie the earlier one is named.
    BindingLimit binding{PullLimit::MaxPull, maxPull};
    if (pipeLimit && *pipeLimit < binding.value) {
        binding = {PullLimit::PipeYield, *pipeLimit};
    }
    if (hookCapacity && *hookCapacity < binding.value) {
        binding = {PullLimit::HookCapacity, *hookCapacity};
    }
    return binding;
}

FireUpLimits CheckFireUpLimits(const TorqueDragModel& model, const OperationResult& pickUp,
                               const std::vector<SectionYield>& yields, const FireUpCheck& check,
                               std::optional<double> hookCapacity) {
    FireUpLimits limits;
    limits.check = check;
    limits.pipeLimit = PipePullLimit(model, pickUp, yields, check.jarFeetFromBit);
    limits.hookCapacity = hookCapacity;
    limits.binding = SmallestPullLimit(check.maxPull, limits.pipeLimit, hookCapacity);
    // A hookload equal to the limit still fires the jar.
    limits.fires = check.hookload <= limits.binding.value;
    return limits;
}

// Can be negative, when picking up already takes a section past its design yield.
std::optional<double> SmallestMargin(const std::vector<OverpullMargin>& margins) {
    std::optional<double> smallest;
    for (const OverpullMargin& m : margins) {
        smallest = smallest ? std::min(*smallest, m.margin) : m.margin;
    }
    return smallest;
}
