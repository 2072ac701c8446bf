/*
 * Words the blow part of a check for display, either as one line of inputs or as a section of
 * several lines. Both are put together from the same short texts for the loads, the stuck point,
 * the accelerator and the residual load, so the wording agrees wherever it appears. Nothing is
 * simulated here: figures come from the stored blow and positions from the check result, and the
 * two are joined by candidate index.
 */
#include "advice/CheckBlowText.h"

#include <optional>

#include "advice/CheckBlow.h"
#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"

const char* const kBlowComparesPositions =
    "The numbers compare positions with each other; their absolute values depend on what the "
    "model leaves out (damping, the stuck point's give, the jar's internals).";

namespace {

// Where the stuck point is, as the heading says it: "the bit", "the jar", "9000.0 ft".
std::string StuckPlace(const BlowSettings& settings, UnitSystem units) {
    // The jar setting is tested first, so it wins over a stuck depth that is also set. With
    // neither, the string is stuck at the bit.
    if (settings.stuckAtJar) {
        return "the jar";
    }
    return settings.stuckDepth ? LengthText(*settings.stuckDepth, units) : "the bit";
}

}  // namespace

const char* TripLoadSource(const CheckBlowDirection& d) {
    if (d.tripLoadSet) {
        return "the job's setting";
    }
    // Without a setting the trip load is the job's own lock load, which differs by direction.
    return d.direction == BlowDirection::Up ? "the lock-up load" : "the lock-down load";
}

const char* StrokeSource(const CheckBlowDirection& d) {
    return d.strokeSet ? "the job's setting" : "the catalogue's";
}

std::string StuckPointText(const BlowSettings& settings, UnitSystem units) {
    return std::string("stuck at ").append(StuckPlace(settings, units));
}

std::string AcceleratorText(const BlowSettings& settings, UnitSystem units) {
    if (!settings.accelerator) {
        return "no accelerator";
    }
    const AcceleratorSpec& a = *settings.accelerator;
    // Stiffness is force per length, so both parts are converted: pounds to daN, then inches to mm
    // by division. 1000 lb/in becomes 1000 * 0.4448 / 25.4, shown as 17.5 daN/mm.
    const std::string stiffness =
        units == Metric ? zal::Format("%.1f daN/mm", a.stiffness * LB_TO_DAN / IN_TO_MM)
                        : zal::Format("%.0f lb/in", a.stiffness);
    return std::string("an accelerator of ")
        .append(stiffness)
        .append(", precharge ")
        .append(ForceText(a.precharge, units))
        .append(", stroke ")
        .append(DiameterText(a.strokeInches, units))
        .append(", ")
        .append(LengthText(a.distanceFeet, units))
        .append(" above the jar");
}

std::string ResidualText(const BlowSettings& settings, UnitSystem units) {
    // Written as a negated comparison so that zero, a negative load and NaN all read as no load.
    if (!(settings.residual > 0)) {
        return "no residual load";
    }
    return std::string("a residual load of ").append(ForceText(settings.residual, units));
}

std::string BlowInputsText(const CheckBlow& blow, UnitSystem units) {
    std::string text;
    // Each direction ends its part with "; ", also when skipped, so the shared settings can follow
    // without a separator of their own.
    for (const CheckBlowDirection* d : {&blow.up, &blow.down}) {
        text += d->direction == BlowDirection::Up ? "up: " : "down: ";
        if (!d->skipped.empty()) {
            // The reason is left out to keep this to one line; LoadsLine gives it in the full
            // section.
            text += "not simulated; ";
            continue;
        }
        text += "trip load " + ForceText(d->tripLoad, units) + " (" + TripLoadSource(*d) +
                "), free stroke " + DiameterText(d->strokeInches, units) + " (" + StrokeSource(*d) +
                "); ";
    }
    return text + StuckPointText(blow.settings, units) + "; " +
           AcceleratorText(blow.settings, units) + "; " + ResidualText(blow.settings, units) +
           "; " +
           (blow.frictionFromSurvey ? "friction from the survey" : "no survey, so no friction");
}

namespace {

std::string PositionText(const CheckCandidate& c, const CDrillString& string) {
    const std::string label = string.GetSectionLabel(c.sectionIndex);
    // The plural is formed by adding "s" to the section's label: with the label "DC", 1 gives "1
    // DC below" and 3 gives "3 DCs below".
    return zal::Format(c.jointsBelow == 1 ? "%i %s below" : "%i %ss below", c.jointsBelow, label);
}

std::string LoadsLine(const CheckBlowDirection& d, UnitSystem units) {
    const bool up = d.direction == BlowDirection::Up;
    std::string line = up ? "  Up: " : "  Down: ";
    if (!d.skipped.empty()) {
        // The reason comes without a full stop, so one is added here.
        return line + "not simulated: " + d.skipped + ".";
    }
    return line + "trip load " + ForceText(d.tripLoad, units) + " (" + TripLoadSource(d) +
           "), free stroke " + DiameterText(d.strokeInches, units) + " (" + StrokeSource(d) + ").";
}

// Words the best position of one direction for the figure that `value` points to, so one function
// serves both impulse and peak force. The index must be valid in the study's candidates and in the
// check's alike, which holds because both keep the same order.
std::string Best(const CheckBlowDirection& d, std::optional<std::size_t> index,
                 const CheckResult& result, const CDrillString& string, double BlowResult::*value,
                 const char* unit, UnitSystem units) {
    std::string text = d.direction == BlowDirection::Up ? "up " : "down ";
    if (!index) {
        // No index is named for a direction that was skipped, as its study was not evaluated.
        return text + "none";
    }
    // The stored figure is in pounds, or pound-seconds for the impulse; ForceText converts both by
    // the same factor and `unit` adds the missing " s".
    const double figure = d.study.candidates[*index].result.*value;
    return text + PositionText(result.candidates[*index], string) + " (" +
           ForceText(figure, units) + unit + ")";
}

}  // namespace

std::vector<std::string> CheckBlowLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units) {
    std::vector<std::string> lines;
    // The caller gets an empty list and can leave the section out.
    if (!result.blow) {
        return lines;
    }
    const CheckBlow& blow = *result.blow;
    lines.push_back(std::string("Blow at the stuck point (")
                        .append(StuckPlace(blow.settings, units))
                        .append(") from each position; ") +
                    (blow.frictionFromSurvey ? "friction from the survey's side forces:"
                                             : "no survey, so no friction:"));
    lines.push_back(LoadsLine(blow.up, units));
    lines.push_back(LoadsLine(blow.down, units));
    // This line appears when at least one of the two is set; the other then reads "no accelerator"
    // or "no residual load".
    if (blow.settings.accelerator || blow.settings.residual > 0) {
        lines.push_back(std::string("  With ")
                            .append(AcceleratorText(blow.settings, units))
                            .append("; ")
                            .append(ResidualText(blow.settings, units))
                            .append("."));
    }
    lines.push_back(std::string("  ") + kBlowComparesPositions);
    // Bounded by both lists, so neither is read past its end if their lengths differ.
    for (std::size_t i = 0; i < result.candidates.size() && i < blow.findings.size(); ++i) {
        lines.push_back("  " + PositionText(result.candidates[i], string) + ":");
        for (const Finding& f : blow.findings[i]) {
            lines.push_back(std::string("    ") + SeverityName(f.severity) + " " + f.rule + ": " +
                            f.text);
        }
    }
    // Bests are named within the recommended range alone, so without one a single line replaces
    // two that would say "none" four times.
    if (!result.recommendedRange) {
        lines.push_back("Largest blow in the recommended range: none, as there is no range.");
        return lines;
    }
    // Impulse and peak force get separate lines because their largest values may lie at different
    // positions.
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
