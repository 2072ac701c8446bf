/*
 * Turns the results of a blow study into JSON, a readable table or comma-separated values. The
 * three report functions take the same pair of arguments, the study's result and the inputs it ran
 * with, and change neither. JSON and CSV print the stored numbers unscaled, while BlowStudyText
 * converts them when the units are metric. The best positions are stored as optional indexes into
 * the candidate list, so the text looks them up there and the JSON passes them on as numbers or
 * null.
 */
#include "cli/BlowJson.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "advice/FindingText.h"
#include "base/TextFormat.h"

namespace {

using OrderedJson = nlohmann::ordered_json;

const char* DirectionKey(BlowDirection direction) {
    return direction == BlowDirection::Up ? "up" : "down";
}

OrderedJson CandidateJson(const BlowCandidate& c) {
    OrderedJson json;
    json["sectionIndex"] = c.position.sectionIndex;
    json["jointsBelow"] = c.position.jointsBelow;
    json["jarBottomFeet"] = c.position.jarBottomFeet;
    json["jarTopFeet"] = c.position.jarTopFeet;
    // update() merges the result's keys into this same object, so a candidate is one flat object
    // with its position first and its blow after it.
    json.update(BlowResultJson(c.result));
    return json;
}

// Writes parallel arrays: entry i of each one belongs to the time at t[i].
OrderedJson HistoryJson(const BlowHistory& h) {
    OrderedJson json;
    json["t"] = h.t;
    json["forceAtJar"] = h.forceAtJar;
    json["forceAtStuckPoint"] = h.forceAtStuckPoint;
    json["velocityAbove"] = h.velocityAbove;
    json["velocityBelow"] = h.velocityBelow;
    json["travel"] = h.travel;
    return json;
}

// An absent index becomes null, which keeps it distinct from 0, the first candidate.
OrderedJson Index(const std::optional<std::size_t>& index) {
    return index ? OrderedJson(*index) : OrderedJson(nullptr);
}

// Gives the form that --position reads, so section 2 with 3 joints below prints as 2:3 and can be
// typed back as an option.
std::string Position(const BlowCandidate& c) {
    return std::to_string(c.position.sectionIndex) + ":" + std::to_string(c.position.jointsBelow);
}

}  // namespace

// The numbers are written whether or not there was a blow, so a reader has to look at the blow key
// before using them.
OrderedJson BlowResultJson(const BlowResult& r) {
    OrderedJson json;
    json["blow"] = r.blow;
    json["impactTime"] = r.impactTime;
    json["impactVelocity"] = r.impactVelocity;
    json["peakForceAtJar"] = r.peakForceAtJar;
    json["peakForceAtStuckPoint"] = r.peakForceAtStuckPoint;
    json["impulse"] = r.impulse;
    json["pulseStart"] = r.pulseStart;
    json["pulseEnd"] = r.pulseEnd;
    return json;
}

std::string BlowStudyJson(const BlowStudyResult& result, const BlowReportInputs& inputs) {
    OrderedJson json;
    json["direction"] = DirectionKey(inputs.direction);
    json["tripLoad"] = inputs.tripLoad;
    json["stroke"] = inputs.strokeInches;
    json["frictionFromSurvey"] = result.frictionFromSurvey;
    // Made an array from the start, so a study without candidates gives [] and not null.
    OrderedJson candidates = OrderedJson::array();
    for (const BlowCandidate& c : result.candidates) {
        candidates.push_back(CandidateJson(c));
    }
    json["candidates"] = std::move(candidates);
    json["byPeakForce"] = Index(result.byPeakForce);
    json["byImpulse"] = Index(result.byImpulse);
    // Takes the first candidate's history alone. ReadBlowOptions accepts --history only together
    // with --position, so a study from the command line then has just that one candidate. Without
    // history the key is left out.
    if (inputs.history && !result.candidates.empty()) {
        json["history"] = HistoryJson(result.candidates.front().result.history);
    }
    return json.dump(2) + "\n";
}

std::vector<std::string> BlowStudyText(const BlowStudyResult& result,
                                       const BlowReportInputs& inputs) {
    const bool metric = inputs.units == Metric;
    // Imperial uses a factor of 1, so the rows below need no second branch for their values.
    // Velocity scales with the length factor and impulse with the force factor, as seconds are the
    // same in both systems.
    const double length = metric ? FT_TO_M : 1.0;
    const double force = metric ? LB_TO_DAN : 1.0;
    std::vector<std::string> lines;
    lines.push_back(std::string("Blow ")
                        .append(DirectionKey(inputs.direction))
                        .append(": trip load ")
                        .append(ForceText(inputs.tripLoad, inputs.units))
                        .append(", free stroke ")
                        .append(DiameterText(inputs.strokeInches, inputs.units))
                        .append("; ")
                        .append(result.frictionFromSurvey ? "friction from the survey's side forces"
                                                          : "no survey, so no friction")
                        .append("."));
    lines.emplace_back(
        "The numbers compare positions with each other; their absolute values depend on what "
        "the model leaves out (damping, the stuck point's give, the jar's internals).");
    lines.emplace_back(metric
                           ? "position  jar bottom-top m    impact s    vel m/s  peak at jar daN  "
                             "peak at stuck daN  impulse daN s"
                           : "position  jar bottom-top ft   impact s   vel ft/s  peak at jar lb  "
                             "peak at stuck lb  impulse lb s");
    // Metric depths take two decimals, as the check's do, so the row is one wider there.
    const char* const span = metric ? "%-8s  %7.2f-%-9.2f" : "%-8s  %7.1f-%-9.1f";
    // The force and impulse columns are as wide as their headings: "peak at jar daN" has 15
    // characters and takes %15.0f, "peak at jar lb" has 14 and takes %14.0f. A changed heading
    // needs its width changed here too. Both formats take the same five values in the same order.
    const char* const figures = metric ? "  %8.4f  %9.2f  %15.0f  %17.0f  %13.1f"
                                       : "  %8.4f  %9.2f  %14.0f  %16.0f  %12.1f";
    for (const BlowCandidate& c : result.candidates) {
        const BlowResult& r = c.result;
        std::string row = zal::Format(span, Position(c).c_str(), c.position.jarBottomFeet * length,
                                      c.position.jarTopFeet * length);
        // Without a blow the row tells how far the jar opened in place of the five figures, which
        // would say nothing about an impact. Imperial travel is formatted here with two decimals;
        // metric travel goes through DiameterText.
        if (!r.blow) {
            row.append("  no blow: the jar opens ")
                .append(metric ? DiameterText(r.largestTravelInches, inputs.units)
                               : zal::Format("%.2f in", r.largestTravelInches));
        } else {
            row.append(zal::Format(figures, r.impactTime, r.impactVelocity * length,
                                   r.peakForceAtJar * force, r.peakForceAtStuckPoint * force,
                                   r.impulse * force));
        }
        lines.push_back(std::move(row));
    }
    // The index must lie within result.candidates, since it is used without a range check. With no
    // best position the line ends in "none".
    const auto best = [&result](const char* what, const std::optional<std::size_t>& index) {
        return std::string("Largest ") + what + ": " +
               (index ? Position(result.candidates[*index]) : std::string("none"));
    };
    lines.push_back(best("peak force at the stuck point", result.byPeakForce));
    lines.push_back(best("impulse", result.byImpulse));
    return lines;
}

std::string BlowStudyCsv(const BlowStudyResult& result, const BlowReportInputs& inputs) {
    std::string out;
    // One row has to fit here with its line feed and the closing null, because snprintf cuts what
    // goes beyond the size. More columns or decimals may call for a larger buffer.
    char line[256];
    if (inputs.history && !result.candidates.empty()) {
        const BlowHistory& h = result.candidates.front().result.history;
        out =
            "t_s,force_at_jar_lb,force_at_stuck_point_lb,velocity_above_ftps,"
            "velocity_below_ftps,travel_in\n";
        // The length of t sets the number of rows, so the other five vectors must hold at least as
        // many entries.
        for (std::size_t i = 0; i < h.t.size(); ++i) {
            std::snprintf(line, sizeof line, "%.6f,%.1f,%.1f,%.4f,%.4f,%.4f\n", h.t[i],
                          h.forceAtJar[i], h.forceAtStuckPoint[i], h.velocityAbove[i],
                          h.velocityBelow[i], h.travel[i]);
            out += line;
        }
        return out;
    }
    out =
        "section_index,joints_below,jar_bottom_ft,jar_top_ft,blow,impact_time_s,"
        "impact_velocity_ftps,peak_force_at_jar_lb,peak_force_at_stuck_point_lb,impulse_lbs,"
        "pulse_start_s,pulse_end_s\n";
    // Twelve values are printed under the twelve names above, and the two lists must be kept in
    // the same order. A row without a blow still carries its figures, with "no" in the fifth
    // column to mark it.
    for (const BlowCandidate& c : result.candidates) {
        const BlowResult& r = c.result;
        std::snprintf(line, sizeof line, "%d,%d,%.2f,%.2f,%s,%.6f,%.4f,%.1f,%.1f,%.3f,%.6f,%.6f\n",
                      c.position.sectionIndex, c.position.jointsBelow, c.position.jarBottomFeet,
                      c.position.jarTopFeet, r.blow ? "yes" : "no", r.impactTime, r.impactVelocity,
                      r.peakForceAtJar, r.peakForceAtStuckPoint, r.impulse, r.pulseStart,
                      r.pulseEnd);
        out += line;
    }
    return out;
}
