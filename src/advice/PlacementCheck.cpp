/*
 * Walks the positions between the bottom and the top of a search's range, applies the enabled
 * rules to each and picks the longest stretch without a warning. The string as a whole is checked
 * first, whether or not a placement was found. Both checks share one layout and one force profile,
 * so their heights and forces agree.
 */
#include "advice/PlacementCheck.h"

#include <algorithm>

#include "advice/StringLayout.h"
#include "advice/StringRules.h"
#include "advice/WeightForceProfile.h"
#include "data/JarCatalogue.h"
#include "model/DrillingParams.h"

namespace {

// The catalogue's length counts only when the settings ask for it, a jar was chosen and its length
// is above 0; otherwise the length from the settings applies.
double JarLength(const PlacementOutcome& outcome, const CheckSettings& settings) {
    if (settings.jarLengthFromCatalogue && outcome.chosenJar != nullptr &&
        outcome.chosenJar->jarLength > 0) {
        return outcome.chosenJar->jarLength;
    }
    return settings.jarLengthFeet;
}

// Info findings do not break a run. With six candidates and a warning only on number 2, k = 2
// closes a run of 2 and k = 6 one of 3, so 3 to 5 is the answer. Empty when there are no
// candidates or each has a warning.
std::optional<RecommendedRange> LongestCleanRun(const std::vector<CheckCandidate>& candidates) {
    std::optional<RecommendedRange> best;
    std::size_t bestLength = 0;
    std::size_t runStart = 0;
    // The extra pass at k = size closes a run that lasts to the final candidate; the size test
    // must come first to keep the index in bounds.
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

    const CWeightForceProfile weights(input.prepared, input.params);
    // A profile handed in replaces the one from the string's weights for the string rules as well
    // as the candidates. The reference may point at the local above, so it must not outlive this
    // call.
    const AxialForceProfile& drilling = input.drilling != nullptr ? *input.drilling : weights;
    const CStringLayout layout(input.string);
    result.stringFindings = CheckString(
        StringCheckInput{layout, settings, drilling, outcome, input.jarType, input.units});
    // The range ends mean nothing without a placement, so the result goes back with the string
    // findings only.
    if (!outcome.placementFound) {
        return result;
    }

    std::vector<CandidateRule> rules = DefaultCandidateRules();
    // Added after the defaults, so their findings come last in each candidate. They pass the same
    // on/off test by name.
    rules.insert(rules.end(), input.extraRules.begin(), input.extraRules.end());
    // One section serves the whole loop, with the joint counts of both range ends read as
    // positions in it.
    const int section = outcome.rangeBottom.sectionIndex;
    // 0 tells the rules that no jar was chosen, so no diameter is known.
    const double jarOD = outcome.chosenJar != nullptr ? outcome.chosenJar->outsideDiameter : 0.0;
    // Both ends are candidates: a range from 3 to 5 joints gives three.
    for (std::int32_t j = outcome.rangeBottom.jointsBelow; j <= outcome.rangeTop.jointsBelow; ++j) {
        CheckCandidate candidate;
        candidate.jointsBelow = j;
        candidate.sectionIndex = section;
        candidate.jarBottomFeet = layout.HeightOf(section, j);
        candidate.jarTopFeet = candidate.jarBottomFeet + result.jarLengthFeet;
        candidate.axialForceAtJarTop = drilling.ForceAt(candidate.jarTopFeet);
        // Filled by position, so the order here must follow the fields of CandidateContext.
        const CandidateContext context{
            layout,     settings, drilling, outcome.tensionPlacement, input.params.GetWeightOnBit(),
            jarOD,      section,  j,        candidate.jarBottomFeet,  candidate.jarTopFeet,
            input.units};
        for (const CandidateRule& rule : rules) {
            if (!settings.IsOn(rule.name)) {
                continue;
            }
            // A rule answers with an empty optional when it has nothing to report.
            if (std::optional<Finding> finding = rule.evaluate(context)) {
                candidate.findings.push_back(std::move(*finding));
            }
        }
        result.candidates.push_back(std::move(candidate));
    }
    result.recommendedRange = LongestCleanRun(result.candidates);
    return result;
}
