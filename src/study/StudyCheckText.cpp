/*
 * Turns a placement check and a drag study into the plain lines of the study's text pages.
 * StudyCheckLines nests its output by indentation: headings at the margin, positions two spaces in
 * and findings four, so the order in which lines are pushed is what ties a finding to its
 * position. BuckledIntervalLines stands apart and reads the drag study alone.
 */
#include "study/StudyCheckText.h"

#include "advice/BuckledIntervals.h"
#include "advice/CheckText.h"
#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"
#include "study/StudySummary.h"
#include "wellpath/DragStudy.h"

namespace {

// The four spaces set a finding one level below a position's row; the findings of the whole string
// use the same indent under their heading.
std::string FindingLine(const Finding& f) {
    return std::string("    ") + SeverityName(f.severity) + " " + f.rule + ": " + f.text;
}

// Both ends of the range count as recommended; without a range no position does.
bool Recommended(const CheckResult& result, const CheckCandidate& c) {
    return result.recommendedRange && c.jointsBelow >= result.recommendedRange->firstJointsBelow &&
           c.jointsBelow <= result.recommendedRange->lastJointsBelow;
}

std::string PositionLine(const CheckResult& result, const CheckCandidate& c,
                         const CDrillString& string, UnitSystem units) {
    const std::string label = string.GetSectionLabel(c.sectionIndex);
    // The sign carries the kind of load: negative is tension, zero or above is compression. The
    // row prints the magnitude and the word, so -12,000 lb reads "12,000 lb tension".
    const double force = c.axialForceAtJarTop;
    return "  " + std::to_string(c.jointsBelow) + " " + label + (c.jointsBelow == 1 ? "" : "s") +
           " below" + (Recommended(result, c) ? " [recommended]" : "") + ": jar from " +
           GroupedLength(c.jarBottomFeet, units) + " to " + GroupedLength(c.jarTopFeet, units) +
           " above the bit, " + GroupedForce(force < 0 ? -force : force, units) +
           (force < 0 ? " tension" : " compression") + " at its top" +
           (c.HasWarning() ? "" : ", no warning");
}

}  // namespace

std::vector<std::string> StudyCheckLines(const CheckResult& result, const CDrillString& string,
                                         UnitSystem units) {
    std::vector<std::string> lines;
    // Without a placement the recommended line and the string's findings still follow; the
    // position rows are left out.
    if (!result.placementFound) {
        lines.push_back(
            "The analysis found no placement, so there is no position to check: the first page "
            "names the limit that binds.");
    }
    lines.push_back("Recommended: " + RecommendedRangeText(result, string));
    if (!result.stringFindings.empty()) {
        lines.push_back("The string as a whole, and the rules broken at every position:");
        for (const Finding& f : result.stringFindings) {
            lines.push_back(FindingLine(f));
        }
    }
    if (result.placementFound) {
        // The heading takes its section from the first candidate; -1 stands for no section when
        // the list is empty, so front() is not called on an empty vector.
        const int section = result.candidates.empty() ? -1 : result.candidates.front().sectionIndex;
        lines.push_back(std::string("Position by position, from the lowest, in the ") +
                        (result.tensionPlacement ? "tension" : "compression") +
                        " placement in the " + string.GetSectionName(section, units) +
                        ", jar length " + LengthText(result.jarLengthFeet, units) + ":");
        for (const CheckCandidate& c : result.candidates) {
            lines.push_back(PositionLine(result, c, string, units));
            for (const Finding& f : c.findings) {
                lines.push_back(FindingLine(f));
            }
        }
    }
    return lines;
}

std::vector<std::string> BuckledIntervalLines(const DragStudy& study, UnitSystem units) {
    std::vector<std::string> lines;
    for (const BuckledInterval& b : BuckledIntervals(study)) {
        lines.push_back(std::string(MotionName(b.operation)) + ": " + BucklingName(b.state) +
                        " from " + GroupedLength(b.fromMd, units) + " to " +
                        GroupedLength(b.toMd, units) + " MD");
    }
    // An empty result becomes a sentence, so the page says that nothing buckles instead of
    // standing blank.
    if (lines.empty()) {
        lines.push_back("No element of the string buckles in any of the five motions.");
    }
    return lines;
}
