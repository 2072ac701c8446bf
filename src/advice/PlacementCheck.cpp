/*
 * Turns the outcome of a placement search into findings and a recommended range of jar positions.
 * RunPlacementCheck first checks the string as a whole, then builds a candidate for each joint
 * count from the bottom to the top of the found range and runs the enabled rules on it. Warnings
 * repeated at every candidate are then moved to the string's findings; this has to come before the
 * search for the longest run without warnings, which could otherwise find none.
 */
#include "advice/PlacementCheck.h"

#include <algorithm>
#include <string>

#include "advice/StringLayout.h"
#include "advice/StringRules.h"
#include "advice/WeightForceProfile.h"
#include "data/JarCatalogue.h"
#include "model/DrillingParams.h"

namespace {

// The catalogue length counts only when the settings ask for it, a jar was chosen and its length
// is positive; otherwise the length from the settings is used.
double JarLength(const PlacementOutcome& outcome, const CheckSettings& settings) {
    if (settings.jarLengthFromCatalogue && outcome.chosenJar != nullptr &&
        outcome.chosenJar->jarLength > 0) {
        return outcome.chosenJar->jarLength;
    }
    return settings.jarLengthFeet;
}

std::optional<RecommendedRange> LongestCleanRun(const std::vector<CheckCandidate>& candidates) {
    std::optional<RecommendedRange> best;
    std::size_t bestLength = 0;
    std::size_t runStart = 0;
    // The step past the end closes a run that reaches the last candidate. Of five candidates with
    // a warning only at index 2, the runs 0 to 1 and 3 to 4 are equally long, and the strict
    // comparison keeps the lower one. With a warning at every candidate, or no candidates, the
    // result stays empty.
    for (std::size_t k = 0; k <= candidates.size(); ++k) {
        if (k < candidates.size() && !candidates[k].HasWarning()) {
            continue;
        }
        // Candidates runStart ... k - 1 have no warning.
        if (k > runStart && k - runStart > bestLength) {
            bestLength = k - runStart;
            best = RecommendedRange{candidates[runStart].jointsBelow, candidates[k - 1].jointsBelow,
                                    candidates[k - 1].sectionIndex};
        }
        runStart = k + 1;
    }
    return best;
}

bool WarnsOf(const CheckCandidate& candidate, const std::string& rule) {
    return std::any_of(candidate.findings.begin(), candidate.findings.end(), [&](const Finding& f) {
        return f.rule == rule && f.severity == FindingSeverity::Warning;
    });
}

// The string's finding for a rule broken at every candidate: the lowest candidate's, saying so.
Finding BrokenEverywhere(const Finding& lowest, std::size_t count, const CheckRule* rule) {
    Finding finding = lowest;
    finding.text = "At every one of the " + std::to_string(count) +
                   " positions of the range; at the lowest: " + lowest.text;
    // A finding whose rule is not in the table, or is no design choice and has no suggestion, gets
    // no added advice.
    if (rule != nullptr && rule->designChoice) {
        finding.text += " The recommended range is found without this rule; to drop it, " +
                        std::string(rule->suggestion) + ".";
    } else if (rule != nullptr && !rule->suggestion.empty()) {
        finding.text += " No position can be recommended while it fails everywhere; " +
                        std::string(rule->suggestion) + ".";
    }
    return finding;
}

// Moves the warnings of rules broken at every candidate to the string's findings.
void ListBrokenEverywhereOnce(CheckResult& result) {
    std::vector<CheckCandidate>& candidates = result.candidates;
    // The warnings of a single candidate stay on it and so leave no recommended range.
    if (candidates.size() < 2) {
        return;
    }
    // Collected first and erased afterwards, because the loop walks the first candidate's
    // findings, which the erasing changes. Looking at that candidate is enough: a rule it does not
    // warn of is not broken everywhere.
    std::vector<Finding> moved;
    for (const Finding& f : candidates.front().findings) {
        if (f.severity == FindingSeverity::Warning &&
            std::all_of(candidates.begin(), candidates.end(),
                        [&](const CheckCandidate& c) { return WarnsOf(c, f.rule); })) {
            moved.push_back(BrokenEverywhere(f, candidates.size(), FindCheckRule(f.rule)));
        }
    }
    for (const Finding& m : moved) {
        for (CheckCandidate& c : candidates) {
            // The match is on the rule alone, so its findings of any other severity go too.
            std::erase_if(c.findings, [&](const Finding& f) { return f.rule == m.rule; });
        }
        result.brokenEverywhere.push_back(m.rule);
        result.stringFindings.push_back(m);
    }
}

void SetUnits(std::vector<Finding>& findings) {
    for (Finding& f : findings) {
        // A finding whose rule is not in the table keeps the unit it came with.
        if (const CheckRule* rule = FindCheckRule(f.rule)) {
            f.unit = rule->findingUnit;
        }
    }
}

}  // namespace

bool CheckCandidate::HasWarning() const {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == FindingSeverity::Warning; });
}

CheckResult RunPlacementCheck(const CheckInput& input, const CheckSettings& settings) {
    const PlacementOutcome& outcome = input.outcome;
    CheckResult result;
    result.placementFound = outcome.placementFound;
    result.tensionPlacement = outcome.tensionPlacement;
    result.jarLengthFeet = JarLength(outcome, settings);

    const WeightForceProfile weights(input.prepared, input.params);
    const AxialForceProfile& drilling = input.drilling != nullptr ? *input.drilling : weights;
    const CStringLayout layout(input.string);
    result.stringFindings = CheckString(
        StringCheckInput{layout, settings, drilling, outcome, input.jarType, input.units});
    // The string's findings are handed back even when no placement was found; candidates and
    // recommended range then stay empty.
    if (!outcome.placementFound) {
        SetUnits(result.stringFindings);
        return result;
    }

    std::vector<CandidateRule> rules = DefaultCandidateRules();
    rules.insert(rules.end(), input.extraRules.begin(), input.extraRules.end());
    const int section = outcome.rangeBottom.sectionIndex;
    const double jarOD = outcome.chosenJar != nullptr ? outcome.chosenJar->outsideDiameter : 0.0;
    // Both ends belong to the range: 10 to 12 joints below gives three candidates, the lowest
    // first. The section of the range's bottom is used for all of them.
    for (std::int32_t j = outcome.rangeBottom.jointsBelow; j <= outcome.rangeTop.jointsBelow; ++j) {
        CheckCandidate candidate;
        candidate.jointsBelow = j;
        candidate.sectionIndex = section;
        candidate.jarBottomFeet = layout.HeightOf(section, j);
        candidate.jarTopFeet = candidate.jarBottomFeet + result.jarLengthFeet;
        candidate.axialForceAtJarTop = drilling.ForceAt(candidate.jarTopFeet);
        const CandidateContext context{
            layout,     settings, drilling, outcome.tensionPlacement, input.params.GetWeightOnBit(),
            jarOD,      section,  j,        candidate.jarBottomFeet,  candidate.jarTopFeet,
            input.units};
        for (const CandidateRule& rule : rules) {
            if (!settings.IsOn(rule.name)) {
                continue;
            }
            if (std::optional<Finding> finding = rule.evaluate(context)) {
                candidate.findings.push_back(std::move(*finding));
            }
        }
        result.candidates.push_back(std::move(candidate));
    }
    ListBrokenEverywhereOnce(result);
    const bool forcesBroken = std::any_of(result.brokenEverywhere.begin(),
                                          result.brokenEverywhere.end(), [](const std::string& r) {
                                              const CheckRule* rule = FindCheckRule(r);
                                              // A rule without a table entry, as an extra rule may
                                              // be, counts like a rule of the forces and blocks
                                              // the recommendation.
                                              return rule == nullptr || !rule->designChoice;
                                          });
    if (!forcesBroken) {
        result.recommendedRange = LongestCleanRun(result.candidates);
        // Set whenever broken rules were put aside, even if the remaining warnings leave no range.
        result.rangeWithoutBrokenRules = !result.brokenEverywhere.empty();
    }
    SetUnits(result.stringFindings);
    for (CheckCandidate& c : result.candidates) {
        SetUnits(c.findings);
    }
    return result;
}
