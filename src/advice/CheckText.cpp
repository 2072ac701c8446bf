/*
 * Turns a finished check result, or an operating envelope, into lines of text without line ends.
 * CheckTextLines builds the report from the top down: the heading, each candidate with its
 * findings, the findings on the string, then the range from RecommendedRangeText and the lines of
 * CheckBlowLines. EnvelopeMapLines stands apart from that path: it draws one character per cell
 * and asks JobCellIndex which one to capitalise. Nothing is kept between calls, and the order in
 * which lines are pushed is the order the reader sees.
 */
#include "advice/CheckText.h"

#include "advice/CheckBlowText.h"
#include "advice/EnvelopeCsv.h"
#include "advice/FindingText.h"
#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"

namespace {

// "1 Drill Collar", "7 Drill Collars".
std::string JointCount(std::int32_t count, const std::string& label) {
    // The plural is a bare "s" after the label for every count but 1, so 0 reads as "0 Drill
    // Collars".
    return zal::Format(count == 1 ? "%i %s" : "%i %ss", count, label);
}

std::string CandidateLine(const CheckCandidate& c, const CDrillString& string, UnitSystem units) {
    const std::string label = string.GetSectionLabel(c.sectionIndex);
    // Compression is positive here. The sign is printed as a word and the number without it: -6000
    // lb reads "6000 lb tension", and 0 counts as compression.
    const double force = c.axialForceAtJarTop;
    return JointCount(c.jointsBelow, label) + " below: jar from " +
           LengthText(c.jarBottomFeet, units) + " to " + LengthText(c.jarTopFeet, units) +
           " above the bit, " + ForceText(force < 0 ? -force : force, units) +
           (force < 0 ? " tension" : " compression") + " at its top" +
           (c.HasWarning() ? "" : ", no warning");
}

std::string FindingLine(const Finding& f) {
    return std::string("    ") + SeverityName(f.severity) + " " + f.rule + ": " + f.text;
}

char CellMark(const EnvelopeCell& cell) {
    // Tested first, so a cell without a placement is a dot whatever its tension flag holds.
    if (!cell.placementFound) {
        return '.';
    }
    // Keep these marks lower-case letters: EnvelopeMapLines capitalises them by arithmetic on the
    // character.
    return cell.tensionPlacement ? 't' : 'c';
}

}  // namespace

std::string RecommendedRangeText(const CheckResult& result, const CDrillString& string) {
    if (!result.recommendedRange) {
        return "No recommended range";
    }
    const RecommendedRange& r = *result.recommendedRange;
    const std::string label = string.GetSectionLabel(r.sectionIndex);
    // Only the last count carries the label and decides its plural, so a range of one position
    // reads "1 to 1 Drill Collar below the Jar".
    std::string text = zal::Format("%i to ", r.firstJointsBelow) +
                       JointCount(r.lastJointsBelow, label) + " below the Jar";
    if (result.rangeWithoutBrokenRules) {
        std::string rules;
        for (const std::string& rule : result.brokenEverywhere) {
            rules += (rules.empty() ? "" : ", ") + rule;
        }
        text += " (found without " + rules + ", broken at every position)";
    }
    return text;
}

std::vector<std::string> CheckTextLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units) {
    std::vector<std::string> lines;
    if (!result.placementFound) {
        lines.push_back(
            "Placement check: the analysis found no placement, so there is nothing "
            "to check.");
    } else {
        // The heading takes its section from the first candidate; without candidates it passes -1
        // in place of an index, since front() needs an element.
        const int section = result.candidates.empty() ? -1 : result.candidates.front().sectionIndex;
        lines.push_back(std::string("Placement check of the ") +
                        (result.tensionPlacement ? "tension" : "compression") +
                        " placement in the " + string.GetSectionName(section, units) +
                        ", jar length " + LengthText(result.jarLengthFeet, units) + ":");
        for (const CheckCandidate& c : result.candidates) {
            lines.push_back("  " + CandidateLine(c, string, units));
            for (const Finding& f : c.findings) {
                lines.push_back(FindingLine(f));
            }
        }
    }
    if (!result.stringFindings.empty()) {
        lines.push_back("The string as a whole:");
        for (const Finding& f : result.stringFindings) {
            lines.push_back(FindingLine(f));
        }
    }
    // Stands outside the branches above, so it is printed even when no placement was found.
    lines.push_back("Recommended: " + RecommendedRangeText(result, string));
    const std::vector<std::string> blow = CheckBlowLines(result, string, units);
    lines.insert(lines.end(), blow.begin(), blow.end());
    return lines;
}

std::vector<std::string> EnvelopeMapLines(const OperatingEnvelope& envelope) {
    const bool metric = envelope.units == Metric;
    std::vector<std::string> lines;
    lines.push_back(
        std::string("Operating envelope: rows mud weight (") + (metric ? "kg/m3" : "lb/gal") +
        "), columns weight on bit (" + (metric ? "daN" : "lb") + ") from " +
        (envelope.shownWob.empty() ? "-" : ExactNumberText(envelope.shownWob.front())) + " to " +
        (envelope.shownWob.empty() ? "-" : ExactNumberText(envelope.shownWob.back())));
    const std::size_t jobCell = JobCellIndex(envelope);
    // The index is unsigned, so it is tested before it is decremented: three rows run 2, 1, 0, and
    // an empty axis runs none.
    for (std::size_t m = envelope.mud.size(); m-- > 0;) {
        // Padding the label to ten characters keeps the cells of all rows in line.
        std::string row = zal::Format("%10s ", ExactNumberText(envelope.shownMud[m]));
        for (std::size_t w = 0; w < envelope.wob.size(); ++w) {
            const char mark = CellMark(envelope.At(m, w));
            // The index is formed as in JobCellIndex, whose cell count for a point off the grid
            // matches no cell. Subtracting 32 turns 't' into 'T'; a dot has no capital and would
            // become a control character, hence the star.
            row += m * envelope.wob.size() + w == jobCell
                       ? static_cast<char>(mark == '.' ? '*' : mark - ('a' - 'A'))
                       : mark;
        }
        lines.push_back(row);
    }
    lines.push_back(
        "c compression, t tension, . none; the job's own point in capitals (* when "
        "none)");
    return lines;
}
