/*
 * Turns a grid of jar placements over mud weight and weight on bit into two sentences. Each weight
 * on bit is checked against all the mud weights, and the longest unbroken run of passing weights
 * becomes the first sentence. The second describes the job's own cell, which is kept apart from
 * the grid. A grid with no weights or no muds gives no sentences.
 */
#include "study/EnvelopeSentence.h"

#include "advice/OperatingEnvelope.h"
#include "base/TextFormat.h"
#include "study/StudySummary.h"

namespace {

std::string Mud(const OperatingEnvelope& e, std::size_t m) {
    return e.units == Metric ? zal::Format("%.0f kg/m3", e.shownMud[m])
                             : zal::Format("%.2f lb/gal", e.shownMud[m]);
}

// A missing placement fails the weight just as a tension one does. With no muds this would return
// true, so the caller turns empty grids away first.
bool CompressionAtEveryMud(const OperatingEnvelope& e, std::size_t w) {
    for (std::size_t m = 0; m < e.mud.size(); ++m) {
        const EnvelopeCell& cell = e.At(m, w);
        if (!cell.placementFound || cell.tensionPlacement) {
            return false;
        }
    }
    return true;
}

std::string CellKind(const EnvelopeCell& cell) {
    if (!cell.placementFound) {
        return "no placement";
    }
    return cell.tensionPlacement ? "a tension placement" : "a compression placement";
}

}  // namespace

std::vector<std::string> EnvelopeSentences(const OperatingEnvelope& e) {
    if (e.wob.empty() || e.mud.empty()) {
        return {};
    }
    const std::string muds =
        "every mud weight from " + Mud(e, 0) + " to " + Mud(e, e.mud.size() - 1);
    // The longest run of neighbouring weights on bit that keep compression at every mud.
    std::size_t bestFirst = 0;
    std::size_t bestLength = 0;
    // With columns pass, pass, fail, pass, the run 0 to 1 wins with length 2; the later run of 1
    // is not longer. A tie keeps the run of lower index.
    for (std::size_t w = 0; w < e.wob.size();) {
        std::size_t end = w;
        while (end < e.wob.size() && CompressionAtEveryMud(e, end)) {
            ++end;
        }
        if (end - w > bestLength) {
            bestFirst = w;
            bestLength = end - w;
        }
        // A failing column gives end == w, so w must step on by one or the loop would never
        // finish.
        w = end == w ? w + 1 : end;
    }
    std::vector<std::string> lines;
    if (bestLength == 0) {
        lines.push_back("No weight on bit of the grid keeps the jar in compression at " + muds +
                        ".");
    } else {
        const std::size_t last = bestFirst + bestLength - 1;
        lines.push_back("The jar stays in compression at " + muds + " for weight on bit from " +
                        GroupedForce(e.wob[bestFirst], e.units) +
                        (last + 1 < e.wob.size()
                             ? " to " + GroupedForce(e.wob[last], e.units)
                             : " up to the grid's " + GroupedForce(e.wob[last], e.units)) +
                        ".");
    }
    lines.push_back("The job's own point, " + GroupedForce(e.jobWob, e.units) + " and " +
                    (e.units == Metric ? zal::Format("%.0f kg/m3", e.jobMud * PPG_TO_KGM3)
                                       : zal::Format("%.2f lb/gal", e.jobMud)) +
                    ", gives " + CellKind(e.jobCell) + ".");
    return lines;
}
