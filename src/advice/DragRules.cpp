/*
 * Runs a drag study of the prepared string and judges each candidate jar position by it. The
 * constructor does the work that is shared: the study, the firing loads, the pipe yields and the
 * worse profile. Apply then hands the profile, the study and the rules to a check, which calls the
 * rules back once it has a candidate. The rules only read that shared state, and they need a study
 * that succeeded, which is why Apply does nothing without a profile.
 */
#include "advice/DragRules.h"

#include <algorithm>
#include <cmath>

#include "advice/CheckSettings.h"
#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/Units.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "wellpath/JarFiring.h"

namespace {

// The buckling rule looks this far beyond each end of the jar: two joints.
constexpr double kBucklingReachFeet = 2.0 * PIPE_JOINT_FEET;

const char* OperationWord(Motion operation) {
    return operation == Motion::Sliding ? "sliding" : "drilling";
}

// What the pump-open force adds to the load that fires the jar down, when there is one.
std::string PumpOpenText(const JarFiringLoads& loads, UnitSystem units) {
    // Empty when there is no such force, so the caller can append the text without a test of its
    // own.
    return loads.pumpOpenForce > 0
               ? " plus the pump-open force of " + ForceText(loads.pumpOpenForce, units)
               : std::string();
}

}  // namespace

CDragRules::CDragRules(const CPreparedString& prepared, const CDrillingParams& params,
                       const WellSetup& setup, const PlacementOutcome& outcome, UnitSystem units)
    : study_(RunDragStudy(prepared.String(), params, setup, prepared.UsesPressure(), units)) {
    loads_.lockUpLoad = outcome.lockUpLoad;
    loads_.lockDownLoad = outcome.lockDownLoad;
    loads_.maxPull = params.GetMaxOverpull();
    // Without the pressure effect or a chosen jar the force is left at its initial value.
    if (prepared.UsesPressure() && outcome.chosenJar != nullptr) {
        loads_.pumpOpenForce = params.GetDiffPressure() * outcome.chosenJar->pumpOpenArea;
    }
    // Kept by section number, so that Buckling can look up the kind from an element's section.
    for (int n = 0; n < prepared.String().GetSectionCount(); ++n) {
        sectionKinds_.push_back(prepared.String().GetSectionKind(n));
    }
    // The yields' error goes into the study's own error, so the second IsOk test below covers both
    // steps. A failure in either leaves the profile null, and that is what switches Apply off.
    if (study_.IsOk()) {
        const SectionYields yields = DrillPipeYields(prepared.String(), setup.limits);
        yields_ = yields.sections;
        hookCapacity_ = setup.limits.hookCapacity;
        study_.error = yields.error;
    }
    if (study_.IsOk()) {
        profile_ = std::make_unique<WorseDragProfile>(study_, outcome.tensionPlacement);
    }
}

std::optional<double> CDragRules::PipeLimit(double jarTopFeet) const {
    // Uses the pick-up forces, since the question is how hard the string can be pulled from
    // surface. An empty result means there is no pipe limit to hold a pull to.
    return PipePullLimit(*study_.model, study_.Of(Motion::PickUp), yields_, jarTopFeet);
}

void CDragRules::Apply(CheckInput& input) const {
    if (!profile_) {
        return;
    }
    // These are plain pointers into this object; the check owns neither of them.
    input.drilling = profile_.get();
    input.dragStudy = &study_;
    const std::vector<CandidateRule> rules = Rules();
    // Appended, so rules already in the input stay and come first.
    input.extraRules.insert(input.extraRules.end(), rules.begin(), rules.end());
}

std::vector<CandidateRule> CDragRules::Rules() const {
    // Each rule captures this, so a copy of the list must not be called after the object is gone.
    return {{kRuleBuckling, [this](const CandidateContext& c) { return Buckling(c); }},
            {kRuleFireUp, [this](const CandidateContext& c) { return FireUp(c); }},
            {kRuleFireDown, [this](const CandidateContext& c) { return FireDown(c); }},
            {kRuleOverpullMargin, [this](const CandidateContext& c) { return OverpullMargin(c); }}};
}

// Looks through drilling, then sliding, from the bit upwards. The first buckled pipe element is
// returned at once as a warning; other buckled parts give only a note, held back until both
// operations have been searched. So buckled collars while drilling cannot hide buckled pipe while
// sliding.
std::optional<Finding> CDragRules::Buckling(const CandidateContext& c) const {
    const CDragElements& elements = study_.model->Geometry();
    const double lowest = c.jarBottomFeet - kBucklingReachFeet;
    const double highest = c.jarTopFeet + kBucklingReachFeet;
    // Elements from the bit upwards: the first whose top is above the lowest height.
    const std::size_t first = elements.FirstAbove(elements.BitDepth() - lowest);
    std::optional<Finding> note;
    for (Motion operation : {Motion::Drilling, Motion::Sliding}) {
        const std::vector<ElementForces>& forces = study_.Of(operation).forces;
        for (std::size_t i = first; i < elements.Size(); ++i) {
            // Elements run upwards, so the first one that starts at or above the reach ends the
            // search for this operation. An element only partly within reach still counts.
            if (elements.HeightOf(elements[i].bottom.md) >= highest) {
                break;
            }
            if (forces[i].buckling == BucklingState::None) {
                continue;
            }
            const bool pipe = KindTraitsOf(sectionKinds_[elements[i].piece.section]).bucklingWarns;
            // The first note is kept, but the search goes on for pipe.
            if (!pipe && note) {
                continue;
            }
            const double compression = -forces[i].axialForce;
            // The finding quotes the sinusoidal limit whatever buckling state was found, as that
            // is the load at which the rule starts to be broken.
            const double limit = elements[i].limits.sinusoidal;
            Finding finding{
                std::string(kRuleBuckling), pipe ? FindingSeverity::Warning : FindingSeverity::Info,
                compression, limit,
                std::string(pipe ? "The pipe" : "The bottom-hole assembly") + " buckles " +
                    BucklingName(forces[i].buckling) + "ly while " + OperationWord(operation) +
                    " at " + LengthText(elements.HeightOf(elements[i].top.md), c.units) +
                    " above the bit, within two joints of the jar: " +
                    ForceText(compression, c.units) + " of compression against " +
                    ForceText(limit, c.units) + "."};
            if (pipe) {
                return finding;
            }
            note = std::move(finding);
        }
    }
    return note;
}

// Gives a finding either way: a warning above the binding limit, otherwise a note with the room
// left. A hookload of 200000 lb against 240000 lb is noted as 40000 lb below; one equal to the
// limit is still a note, with 0 lb left.
std::optional<Finding> CDragRules::FireUp(const CandidateContext& c) const {
    const FireUpCheck up = CheckFireUp(*study_.model, c.jarTopFeet, loads_);
    const BindingLimit binding =
        SmallestPullLimit(loads_.maxPull, PipeLimit(c.jarTopFeet), hookCapacity_);
    // Max Pull is spelled out here so that it reads as it does in the overpull finding.
    const std::string name = binding.limit == PullLimit::MaxPull
                                 ? std::string("Max Pull")
                                 : std::string(PullLimitName(binding.limit));
    if (up.hookload > binding.value) {
        return Finding{
            std::string(kRuleFireUp), FindingSeverity::Warning, up.hookload, binding.value,
            "Firing the jar up takes a hookload of " + ForceText(up.hookload, c.units) +
                ", more than the " + name + " of " + ForceText(binding.value, c.units) + "."};
    }
    return Finding{std::string(kRuleFireUp), FindingSeverity::Info, up.hookload, binding.value,
                   "The jar fires up at a hookload of " + ForceText(up.hookload, c.units) + ", " +
                       ForceText(binding.value - up.hookload, c.units) + " below the " + name +
                       "."};
}

std::optional<Finding> CDragRules::OverpullMargin(const CandidateContext& c) const {
    const std::optional<double> pipe = PipeLimit(c.jarTopFeet);
    // Silent when there is no pipe limit or the Max Pull does not exceed it. A Max Pull of 100000
    // lb against 80000 lb warns; 80000 lb against 80000 lb does not.
    if (!pipe || loads_.maxPull <= *pipe) {
        return std::nullopt;
    }
    return Finding{std::string(kRuleOverpullMargin), FindingSeverity::Warning, loads_.maxPull,
                   *pipe,
                   "The Max Pull of " + ForceText(loads_.maxPull, c.units) + " is more than the " +
                       ForceText(*pipe, c.units) +
                       " the drill pipe above the jar can take at its design yield."};
}

std::optional<Finding> CDragRules::FireDown(const CandidateContext& c) const {
    const double lockDownLoad = loads_.lockDownLoad;
    // Written as a negation so that a load that is not a number also ends here.
    if (!(lockDownLoad > 0)) {
        return std::nullopt;  // a jar that does not fire down
    }
    const FireDownCheck down = CheckFireDown(*study_.model, c.jarTopFeet, loads_);
    if (!down.fires) {
        // Two reasons for failing: the string locks up before the slack-off gets to the jar, or
        // the weight that does arrive is too small. A lock-up depth is present only in the first
        // case.
        const std::string reach =
            down.reach.lockUpMd ? "slacked off completely it locks up at " +
                                      LengthText(*down.reach.lockUpMd, c.units) + ", above the jar"
                                : "slacked off completely it sets down at most " +
                                      ForceText(down.reach.compression, c.units) + " at the jar";
        // The set-down that reaches the jar against the compression firing needs there.
        return Finding{std::string(kRuleFireDown), FindingSeverity::Warning, down.reach.compression,
                       lockDownLoad + loads_.pumpOpenForce,
                       "The string above the jar cannot set down its lock-down load of " +
                           ForceText(lockDownLoad, c.units) + PumpOpenText(loads_, c.units) + ": " +
                           reach + ", so the jar cannot be fired down."};
    }
    // In this note the value is a hookload at surface and the limit a load at the jar, so the two
    // cannot be compared; in the warning above both are compression at the jar.
    return Finding{
        std::string(kRuleFireDown), FindingSeverity::Info, down.hookload, lockDownLoad,
        "The jar fires down at a slack-off hookload of " + ForceText(down.hookload, c.units) + "."};
}

// Reads the study's model without testing the profile as Apply does, so ask Study().IsOk() first.
PlacementFiring CDragRules::Firing(const std::vector<double>& jarTopsFeet) const {
    return CheckPlacementFiring(*study_.model, jarTopsFeet, loads_);
}
