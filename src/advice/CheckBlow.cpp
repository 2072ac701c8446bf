/*
 * Simulates the jar's blow, up and down, at every candidate position of a placement check and
 * words each outcome as a finding. RunCheckBlow prepares both directions into one shared list of
 * setups, simulates that list in one run, deals the results back to their positions and then
 * writes the findings. Results carry no position of their own: they are matched by index, so
 * candidates, positions and faults must keep one order throughout. RunCheckBlowHistory repeats a
 * single blow from the same inputs, this time with its histories.
 */
#include "advice/CheckBlow.h"

#include <utility>

#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/TextFormat.h"
#include "blow/JarBlow.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "wellpath/DragStudy.h"

namespace {

constexpr const char* kRuleBlowUp = "blow-up";
constexpr const char* kRuleBlowDown = "blow-down";

// An empty text stands for a direction that can be simulated, and callers test for just that, so a
// new fault needs its own text here. The texts carry no full stop; whoever prints them adds it.
std::string Skipped(BlowSettingsFault fault, BlowDirection direction) {
    const char* way = direction == BlowDirection::Up ? "up" : "down";
    switch (fault) {
        case BlowSettingsFault::None:
            return {};
        case BlowSettingsFault::NoTripLoad:
            return zal::Format("the job has no lock-%s load to take as the trip load", way);
        case BlowSettingsFault::NoStroke:
            return zal::Format("the jar catalogue gives no free stroke %s for this jar", way);
        case BlowSettingsFault::StuckBelowBit:
            return "the stuck depth lies below the bit";
    }
    return {};
}

// The study's input of one direction with the job's settings, and why it cannot be simulated.
BlowStudyInput DirectionInput(const CheckInput& input, const CheckResult& check,
                              BlowDirection direction, std::string& skipped) {
    // The positions come first because SetCheckBlowLoads fills in the study that they create. The
    // study is returned even with a fault, so the caller can still copy its loads.
    BlowStudyInput study = CheckBlowPositions(input, check);
    skipped = Skipped(SetCheckBlowLoads(input, input.blow, direction, study), direction);
    return study;
}

// One direction's setups, appended to `setups`; a position that cannot be simulated keeps its
// fault in its result's place instead.
struct DirectionRun {
    CheckBlowDirection blow;
    BlowStudyInput study;
    std::vector<std::string> faults;  // per candidate, empty when simulated
    // Index of this direction's first entry in the shared setups. If the up direction has five
    // positions and one of them has a fault, it adds four setups and the down direction starts at
    // 4.
    std::size_t firstSetup = 0;
};

DirectionRun PrepareDirection(const CheckInput& input, const CheckResult& check,
                              BlowDirection direction, std::vector<BlowSetup>& setups) {
    std::string skipped;
    // The braces are evaluated left to right: `skipped` is filled here and may be moved from only
    // afterwards. The size is read before this direction appends anything, which makes it the
    // index of its first setup.
    DirectionRun run{{}, DirectionInput(input, check, direction, skipped), {}, setups.size()};
    run.blow.direction = direction;
    run.blow.tripLoad = run.study.tripLoad;
    run.blow.strokeInches = run.study.strokeInches;
    // These two flags record whether the settings gave the value themselves; the texts use them to
    // name its source.
    run.blow.tripLoadSet = input.blow.TripLoad(direction).has_value();
    run.blow.strokeSet = input.blow.Stroke(direction).has_value();
    run.blow.skipped = std::move(skipped);
    run.blow.study.frictionFromSurvey = input.dragStudy != nullptr && input.dragStudy->IsOk();
    if (!run.blow.skipped.empty()) {
        // `faults` stays empty on this path, so later code must test `skipped` before it reads
        // `faults[i]`.
        return run;
    }
    // One friction table for every candidate: each setup places it in its own string.
    ShareSurveyFriction(run.study);
    for (const BlowPosition& position : run.study.positions) {
        BlowSetup setup;
        std::optional<std::string> fault = MakeBlowSetup(run.study, position, setup);
        // One entry is added per position, fault or not, which keeps `faults[i]` in step with
        // `positions[i]`, while `setups` grows only for positions that can be simulated.
        run.faults.push_back(fault.value_or(std::string()));
        if (!fault) {
            setups.push_back(std::move(setup));
        }
    }
    return run;
}

// Walks the positions and takes the next result only where there is no fault. With three
// positions, a fault at the second and firstSetup 4, results 4 and 5 go to the first and third;
// the second keeps a default result, so that all indexes still match the check's candidates.
void CollectDirection(DirectionRun& run, const std::vector<BlowResult>& results) {
    if (!run.blow.skipped.empty()) {
        return;
    }
    std::size_t next = run.firstSetup;
    for (std::size_t i = 0; i < run.study.positions.size(); ++i) {
        BlowCandidate candidate{run.study.positions[i], {}};
        if (run.faults[i].empty()) {
            candidate.result = results[next++];
        }
        run.blow.study.candidates.push_back(std::move(candidate));
    }
    // Without a position in the recommended range there is nothing to choose the best from.
    if (run.study.firstBest) {
        NameBestBlows(run.study, run.blow.study);
    }
}

// Velocities are kept in ft/s and converted only for display: 10 ft/s reads as 3.05 m/s in metric.
std::string VelocityText(double feetPerSecond, UnitSystem units) {
    return units == Metric ? zal::Format("%.2f m/s", feetPerSecond * FT_TO_M)
                           : zal::Format("%.2f ft/s", feetPerSecond);
}

// Takes the cases from the widest to the narrowest: whole direction skipped, this position at
// fault, simulated without a blow, and a blow. The first test must stay first, as a skipped
// direction has neither faults nor candidates to index.
Finding BlowFinding(const DirectionRun& run, std::size_t i, UnitSystem units) {
    const bool up = run.blow.direction == BlowDirection::Up;
    Finding finding;
    finding.rule = up ? kRuleBlowUp : kRuleBlowDown;
    finding.severity = FindingSeverity::Info;
    finding.unit = CheckUnit::Pounds;
    std::string text = up ? "Up: " : "Down: ";
    if (!run.blow.skipped.empty()) {
        finding.text = text + "not simulated: " + run.blow.skipped + ".";
        return finding;
    }
    if (!run.faults[i].empty()) {
        finding.text = text + "not simulated: " + run.faults[i];
        return finding;
    }
    const BlowResult& r = run.blow.study.candidates[i].result;
    if (!r.blow) {
        finding.text = text + "no blow: the jar opens " +
                       DiameterText(r.largestTravelInches, units) + " of its " +
                       DiameterText(run.blow.strokeInches, units) +
                       " stroke and the string pulls it no further.";
        return finding;
    }
    // The value stays in pounds whatever the display units, as the finding's unit says; only the
    // text is converted. An impulse is force times seconds, so ForceText converts it correctly and
    // the "s" follows as text.
    finding.value = r.peakForceAtStuckPoint;
    finding.text = text + zal::Format("strikes %.4f s after firing at ", r.impactTime) +
                   VelocityText(r.impactVelocity, units) + ", " +
                   ForceText(r.peakForceAtJar, units) + " at the jar; at the stuck point " +
                   ForceText(r.peakForceAtStuckPoint, units) + " at most and " +
                   ForceText(r.impulse, units) + " s of impulse.";
    return finding;
}

}  // namespace

BlowStudyInput CheckBlowPositions(const CheckInput& input, const CheckResult& check) {
    BlowStudyInput study(input.string, {});
    const RecommendedRange* range = check.recommendedRange ? &*check.recommendedRange : nullptr;
    for (const CheckCandidate& c : check.candidates) {
        // Both ends of the range count: for 3 to 5 joints below, a candidate with 5 is in and one
        // with 6 is out. The section must match too.
        if (range != nullptr && c.sectionIndex == range->sectionIndex &&
            c.jointsBelow >= range->firstJointsBelow && c.jointsBelow <= range->lastJointsBelow) {
            // Read before the push, the size is the index of the position about to be added.
            // value_or keeps the first match while lastBest moves on with each later one, so
            // matches at 2, 3 and 4 give 2 and 4.
            study.firstBest = study.firstBest.value_or(study.positions.size());
            study.lastBest = study.positions.size();
        }
        study.positions.push_back({c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet});
    }
    return study;
}

BlowSettingsFault SetCheckBlowLoads(const CheckInput& input, const BlowSettings& settings,
                                    BlowDirection direction, BlowStudyInput& study) {
    const DragStudy* drag = input.dragStudy;
    // The model is tested as well because the bit depth is read through it below.
    const bool survey = drag != nullptr && drag->IsOk() && drag->model != nullptr;
    study.direction = direction;
    study.buoyancyFactor = input.params.BuoyancyFactor();
    study.drag = drag;
    const double bitDepth = survey ? drag->model->BitDepth() : input.string.GetTotalLength();
    // The direction is not passed on its own, so it has to be in the study before this call.
    return ApplyBlowSettings(settings, input.outcome, bitDepth, study);
}

std::optional<CheckBlow> RunCheckBlow(const CheckInput& input, const CheckResult& check,
                                      unsigned threads, const WorkProgress& progress) {
    if (check.candidates.empty()) {
        return std::nullopt;
    }
    // Both directions append to one list, so a single run can spread all their blows over the
    // threads.
    std::vector<BlowSetup> setups;
    DirectionRun up = PrepareDirection(input, check, BlowDirection::Up, setups);
    DirectionRun down = PrepareDirection(input, check, BlowDirection::Down, setups);
    const std::vector<BlowResult> results = SimulateBlows(setups, threads, progress);
    if (results.size() != setups.size()) {
        return std::nullopt;  // stopped by the progress
    }
    CollectDirection(up, results);
    CollectDirection(down, results);
    CheckBlow blow;
    // Both directions read the same drag study, so the up flag speaks for both.
    blow.frictionFromSurvey = up.blow.study.frictionFromSurvey;
    blow.settings = input.blow;
    for (std::size_t i = 0; i < check.candidates.size(); ++i) {
        blow.findings.push_back(
            {BlowFinding(up, i, input.units), BlowFinding(down, i, input.units)});
    }
    // Moved only now, because the findings above still read both runs.
    blow.up = std::move(up.blow);
    blow.down = std::move(down.blow);
    return blow;
}

// The candidate index also serves as the position index, since CheckBlowPositions adds one
// position per candidate in order.
std::optional<BlowResult> RunCheckBlowHistory(const CheckInput& input, const CheckResult& check,
                                              BlowDirection direction, std::size_t candidate) {
    if (candidate >= check.candidates.size()) {
        return std::nullopt;
    }
    std::string skipped;
    BlowStudyInput study = DirectionInput(input, check, direction, skipped);
    if (!skipped.empty()) {
        return std::nullopt;
    }
    const BlowPosition& position = study.positions[candidate];
    // Set before the setup is made, because the setup is built from the study and SimulateBlow
    // receives nothing else.
    study.keepHistory = true;
    BlowSetup setup;
    // A returned value is a fault, so a true condition here means that the position cannot be
    // simulated.
    if (MakeBlowSetup(study, position, setup)) {
        return std::nullopt;
    }
    return SimulateBlow(setup);
}

void AddCheckBlow(const CheckInput& input, CheckResult& check, unsigned threads,
                  const WorkProgress& progress) {
    // The result is assigned as it comes: a run that was stopped or had no candidates clears a
    // blow stored earlier.
    check.blow = RunCheckBlow(input, check, threads, progress);
}
