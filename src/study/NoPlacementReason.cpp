/*
 * Explains in words why a search found no placement, and what change would allow one. One limit
 * broken at every tested candidate gives the shortest answer; otherwise the text reports that
 * nothing was tested, or describes the mix of broken limits and the candidate nearest to a
 * placement. The small helpers build sentence parts from a measured miss and a fixed set of words
 * for its limit, so the three limits share the same code. The envelope's nearest placement is
 * added in all these cases.
 */
#include "study/NoPlacementReason.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "advice/OperatingEnvelope.h"
#include "base/TextFormat.h"
#include "model/DrillString.h"
#include "study/StudySummary.h"

namespace {

// What a limit is called in the sentences, and what would change it.
struct LimitWords {
    // The long form opens the sentence when one limit binds everywhere, so it starts in lower case
    // and is capitalised there.
    const char* value;
    const char* name;  // short
    const char* limit;
    // The two change texts are joined directly to a number: this one ends in a space and the next
    // begins with one.
    const char* changeLimit;
    const char* changeValue;
};

// Here the value is a pull that must stay within the limit, so either a higher limit or a lighter
// string above the jar would help.
constexpr LimitWords kOverpull{
    "the pull that fires the jar up (the weight above it with the drag, plus its lock-up load, "
    "less the pump-open force)",
    "the pull to fire up", "the Max Pull", "a Max Pull of at least ",
    " less buoyed weight above the jar (fewer or lighter joints above it)"};
constexpr LimitWords kWeightBelow{"the weight hanging below the jar, with the pump-open force",
                                  "the weight below the jar", "its lock-up load",
                                  "a jar with a lock-up load of at least ",
                                  " less weight below the jar (fewer or lighter joints below it)"};
constexpr LimitWords kCompression{
    "the compression above the jar, less the pump-open force", "the compression above the jar",
    "its lock-down load", "a jar with a lock-down load of at least ",
    " less compression above the jar (less weight on bit, or the jar nearer the neutral point)"};

std::string Numbers(const LimitMiss& miss, UnitSystem units) {
    return GroupedForce(miss.value, units) + " against " + GroupedForce(miss.limit, units);
}

std::string Broken(const LimitMiss& miss, const LimitWords& words) {
    return std::string(words.name) + " breaks " + words.limit + " at " +
           std::to_string(miss.broken) + " of " + std::to_string(miss.tested);
}

// Offers two ways out: raise the limit to the value, or lower the value by the excess. A value of
// 120 against a limit of 100 asks for a limit of at least 120, or 20 less load.
std::string Change(const LimitMiss& miss, const LimitWords& words, UnitSystem units) {
    return std::string(words.changeLimit) + GroupedForce(miss.value, units) + ", or " +
           GroupedForce(miss.value - miss.limit, units) + words.changeValue;
}

std::string EnvelopeText(const OperatingEnvelope& envelope) {
    const bool metric = envelope.units == Metric;
    double best = std::numeric_limits<double>::infinity();
    std::string text;
    // Distances are measured in fractions of the grid's span, because weight on bit and mud weight
    // have very different sizes. The floor of 1 avoids dividing by zero when the grid has a single
    // value.
    const double wobSpan =
        envelope.wob.empty() ? 1 : std::max(1.0, envelope.wob.back() - envelope.wob.front());
    const double mudSpan =
        envelope.mud.empty() ? 1 : std::max(1.0, envelope.mud.back() - envelope.mud.front());
    for (std::size_t m = 0; m < envelope.mud.size(); ++m) {
        for (std::size_t w = 0; w < envelope.wob.size(); ++w) {
            if (!envelope.At(m, w).placementFound) {
                continue;
            }
            const double dw = (envelope.wob[w] - envelope.jobWob) / wobSpan;
            const double dm = (envelope.mud[m] - envelope.jobMud) / mudSpan;
            // With weights spanning 40000 and muds spanning 4, a cell 10000 and 1 away scores 0.25
            // squared twice, or 0.125. The square root is not needed to compare, and an equal
            // distance keeps the earlier cell.
            if (dw * dw + dm * dm < best) {
                best = dw * dw + dm * dm;
                text =
                    "The operating envelope's nearest placement to the job's point is at a weight "
                    "on bit of " +
                    GroupedForce(envelope.wob[w], envelope.units) + " and a mud weight of " +
                    (metric ? zal::Format("%.0f kg/m3", envelope.shownMud[m])
                            : zal::Format("%.2f lb/gal", envelope.mud[m])) +
                    ".";
            }
        }
    }
    // An empty text here means no cell had a placement. Without cells it is returned empty, so the
    // reason says nothing about an envelope that was not computed.
    if (!text.empty() || envelope.cells.empty()) {
        return text;
    }
    return "None of the operating envelope's " + std::to_string(envelope.cells.size()) +
           " cells gives a placement.";
}

std::string Capitalised(std::string text) {
    if (!text.empty()) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace

NoPlacementReason ExplainNoPlacement(const SearchLimits& limits, const OperatingEnvelope& envelope,
                                     UnitSystem units, const CDrillString& string) {
    NoPlacementReason reason;
    // Set before the branches, since each of them returns on its own.
    reason.envelope = EnvelopeText(envelope);
    // The order decides which limit is named when several are broken at every candidate: the first
    // match returns.
    const std::pair<const LimitMiss*, const LimitWords*> all[] = {
        {&limits.overpull, &kOverpull},
        {&limits.weightBelow, &kWeightBelow},
        {&limits.compression, &kCompression}};
    for (const auto& [miss, words] : all) {
        // Without the test for more than zero, a limit that was never tested would count as broken
        // everywhere, as 0 equals 0.
        if (miss->tested > 0 && miss->broken == miss->tested) {
            reason.limit = Capitalised(std::string(words->value) + " exceeds " + words->limit +
                                       " at every candidate: " + Numbers(*miss, units) + ".");
            reason.change = "It would take " + Change(*miss, *words, units) + ".";
            return reason;
        }
    }
    // The overpull count stands for the number of candidates tested. This has to come before the
    // mixed case, whose text speaks of candidates that broke limits.
    if (limits.overpull.tested == 0) {
        reason.limit =
            "No candidate position was tested: no jar of the family matches a section's "
            "connection diameter, or no section has room for one.";
        reason.change = "A jar size that fits the string, or another family.";
        return reason;
    }
    // Limits with no breaks are left out, giving for example "the pull to fire up breaks the Max
    // Pull at 3 of 10, the weight below the jar breaks its lock-up load at 7 of 10".
    std::string counts;
    for (const auto& [miss, words] : all) {
        if (miss->broken > 0) {
            counts += (counts.empty() ? "" : ", ") + Broken(*miss, *words);
        }
    }
    const SearchLimits::Nearest& n = limits.nearest;
    std::string nearest;
    std::string change;
    const std::pair<const LimitMiss*, const LimitWords*> at[] = {{&n.overpull, &kOverpull},
                                                                 {&n.weightBelow, &kWeightBelow},
                                                                 {&n.compression, &kCompression}};
    // For this single candidate, broken serves as a flag. The misses and their remedies are joined
    // with "and" because a placement there needs all of them cured together.
    for (const auto& [miss, words] : at) {
        if (miss->broken > 0) {
            nearest += std::string(nearest.empty() ? "" : "; and ") + words->name + " exceeds " +
                       words->limit + ": " + Numbers(*miss, units);
            change += std::string(change.empty() ? "" : "; and ") + Change(*miss, *words, units);
        }
    }
    // The section index is checked before its label is read; outside the string, general words
    // take the place of the joint count. The plural is a plain "s", dropped for one joint.
    const std::string place = n.sectionIndex >= 0 && n.sectionIndex < string.GetSectionCount()
                                  ? std::to_string(n.jointsBelow) + " " +
                                        string.GetSectionLabel(n.sectionIndex) +
                                        (n.jointsBelow == 1 ? "" : "s") + " below the jar"
                                  : std::string("the nearest candidate");
    reason.limit = "Every candidate breaks a limit, but no one limit binds at all of them (" +
                   counts +
                   " candidates; the pull to fire up is the weight above the jar with the drag, "
                   "plus its lock-up load, less the pump-open force). At the candidate nearest to "
                   "a placement, " +
                   place + ", " + nearest + ".";
    reason.change = "It would take " + change + ".";
    return reason;
}
