#include "advice/CheckBlowText.h"

#include <optional>

#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"

const char* const kBlowComparesPositions =
    "The numbers compare positions with each other; their absolute values depend on what the "
    "model leaves out (damping, the stuck point's give, the jar's internals).";

namespace {

std::string PositionText(const CheckCandidate& c, const CDrillString& string) {
    const std::string label = string.GetSectionLabel(c.sectionIndex);
    return zal::Format(c.jointsBelow == 1 ? "%i %s below" : "%i %ss below", c.jointsBelow, label);
}

std::string LoadsLine(const CheckBlowDirection& d, UnitSystem units) {
    const bool up = d.direction == BlowDirection::Up;
    std::string line = up ? "  Up: " : "  Down: ";
    if (!d.skipped.empty()) {
        return line + "not simulated: " + d.skipped + ".";
    }
    return line + "trip load " + ForceText(d.tripLoad, units) + " (the lock-" +
           (up ? "up" : "down") + " load), free stroke " + DiameterText(d.strokeInches, units) +
           " (the catalogue's).";
}

std::string Best(const CheckBlowDirection& d, std::optional<std::size_t> index,
                 const CheckResult& result, const CDrillString& string, double BlowResult::*value,
                 const char* unit, UnitSystem units) {
    std::string text = d.direction == BlowDirection::Up ? "up " : "down ";
    if (!index) {
        return text + "none";
    }
    const double figure = d.study.candidates[*index].result.*value;
    return text + PositionText(result.candidates[*index], string) + " (" +
           ForceText(figure, units) + unit + ")";
}

}  // namespace

std::vector<std::string> CheckBlowLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units) {
    std::vector<std::string> lines;
    if (!result.blow) {
        return lines;
    }
    const CheckBlow& blow = *result.blow;
    lines.push_back(std::string("Blow at the stuck point (the bit) from each position; ") +
                    (blow.frictionFromSurvey ? "friction from the survey's side forces:"
                                             : "no survey, so no friction:"));
    lines.push_back(LoadsLine(blow.up, units));
    lines.push_back(LoadsLine(blow.down, units));
    lines.push_back(std::string("  ") + kBlowComparesPositions);
    for (std::size_t i = 0; i < result.candidates.size() && i < blow.findings.size(); ++i) {
        lines.push_back("  " + PositionText(result.candidates[i], string) + ":");
        for (const Finding& f : blow.findings[i]) {
            lines.push_back(std::string("    ") + SeverityName(f.severity) + " " + f.rule + ": " +
                            f.text);
        }
    }
    if (!result.recommendedRange) {
        lines.push_back("Largest blow in the recommended range: none, as there is no range.");
        return lines;
    }
    lines.push_back(
        "Largest impulse in the recommended range: " +
        Best(blow.up, blow.up.study.byImpulse, result, string, &BlowResult::impulse, " s", units) +
        "; " +
        Best(blow.down, blow.down.study.byImpulse, result, string, &BlowResult::impulse, " s",
             units));
    lines.push_back("Largest peak force at the stuck point in the recommended range: " +
                    Best(blow.up, blow.up.study.byPeakForce, result, string,
                         &BlowResult::peakForceAtStuckPoint, "", units) +
                    "; " +
                    Best(blow.down, blow.down.study.byPeakForce, result, string,
                         &BlowResult::peakForceAtStuckPoint, "", units));
    return lines;
}
