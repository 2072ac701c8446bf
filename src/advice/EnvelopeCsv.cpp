/*
 * Writes an operating envelope as comma-separated text and finds the cell that holds the job's own
 * point. Cells are numbered mud row by mud row, mud index times weight-on-bit count plus
 * weight-on-bit index. JobCellIndex returns such a number, and EnvelopeCsv compares it with each
 * cell as it writes, so the two formulas must stay the same.
 */
#include "advice/EnvelopeCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "advice/OperatingEnvelope.h"
#include "base/TextFormat.h"

namespace {

// Needs at least one value. On a tie the earlier one wins: 10.5 between 10 and 11 gives 10.
std::size_t Nearest(const std::vector<double>& values, double value) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < values.size(); ++k) {
        if (std::fabs(values[k] - value) < std::fabs(values[best] - value)) {
            best = k;
        }
    }
    return best;
}

// Whether the value lies within the grid on this axis: between its ends or within half a step
// past them. A single value stands for itself, give or take half a percent (the rounding of a
// value converted from the other unit system).
bool WithinAxis(const std::vector<double>& values, double value) {
    // An axis of 1000, 2000, 3000 takes in 500 to 3500; a lone 10 takes in 9.95 to 10.05. The
    // values must rise.
    const double half = values.size() > 1 ? std::fabs(values[1] - values[0]) / 2
                                          : std::fabs(values.front()) * 0.005;
    // The small extra keeps a point exactly half a step out from being lost to rounding.
    const double reach = half + 1e-9 * std::max(1.0, std::fabs(values.front()));
    return value >= values.front() - reach && value <= values.back() + reach;
}

const char* PlacementName(const EnvelopeCell& cell) {
    if (!cell.placementFound) {
        return "none";
    }
    return cell.tensionPlacement ? "tension" : "compression";
}

}  // namespace

std::size_t JobCellIndex(const OperatingEnvelope& envelope) {
    // The tests for empty axes come first because WithinAxis reads the first and last value.
    if (envelope.wob.empty() || envelope.mud.empty() ||
        !WithinAxis(envelope.wob, envelope.jobWob) || !WithinAxis(envelope.mud, envelope.jobMud)) {
        return envelope.cells.size();
    }
    return Nearest(envelope.mud, envelope.jobMud) * envelope.wob.size() +
           Nearest(envelope.wob, envelope.jobWob);
}

std::string ExactNumberText(double value) {
    char buffer[32];
    // to_chars ignores the locale, so no decimal comma can split a column. It writes no
    // terminating zero, hence the string built from the two ends.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string EnvelopeCsv(const OperatingEnvelope& envelope) {
    const bool metric = envelope.units == Metric;
    std::string csv = metric ? "wob (daN),mud (kg/m3)" : "wob (lb),mud (lb/gal)";
    csv += ",placement,section,bottom joints below,top joints below,job point\r\n";
    const std::size_t jobCell = JobCellIndex(envelope);
    for (std::size_t m = 0; m < envelope.mud.size(); ++m) {
        for (std::size_t w = 0; w < envelope.wob.size(); ++w) {
            const EnvelopeCell& cell = envelope.At(m, w);
            csv += ExactNumberText(envelope.shownWob[w]);
            csv += ',';
            csv += ExactNumberText(envelope.shownMud[m]);
            csv += ',';
            csv += PlacementName(cell);
            csv += ',';
            if (cell.placementFound) {
                zal::AppendFormat(csv, "%i,%i,%i", cell.sectionIndex, cell.bottomJointsBelow,
                                  cell.topJointsBelow);
            } else {
                // Two commas leave the same three columns, empty, so later columns do not shift.
                csv += ",,";
            }
            csv += m * envelope.wob.size() + w == jobCell ? ",yes\r\n" : ",\r\n";
        }
    }
    return csv;
}
