/*
 * Decides what the study prints by running the advice, then appending one part per page kind with
 * its lines, so rendering needs no further decisions. Which parts appear depends on three things:
 * whether a placement was found, whether the check has a blow, and whether there is a drag study.
 * The summary is made near the end, from the finished advice, and then put in front of the other
 * parts. A stop at any step discards what was gathered and returns contents with just the
 * cancelled flag set.
 */
#include "study/StudyContents.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "app/ResultsText.h"
#include "app/ZalJob.h"
#include "drawing/TextLines.h"
#include "model/DrillingParams.h"
#include "study/EnvelopeSentence.h"
#include "study/JobReportInput.h"
#include "study/StudyBlowText.h"
#include "study/StudyCheckText.h"
#include "study/StudySummary.h"

namespace {

std::vector<std::string> ResultsLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitTextLines(text)) {
        // The split yields views into the text, so each line is copied into a string that outlives
        // it.
        lines.emplace_back(line);
    }
    return lines;
}

// Where both ends of the recommended range stay inside the engine's range, per mud weight.
std::vector<StudyContents::BandRow> RecommendedBand(const StudyAdvice& advice) {
    std::vector<StudyContents::BandRow> band;
    const std::optional<RecommendedRange>& range = advice.check.recommendedRange;
    if (!range) {
        return band;
    }
    const OperatingEnvelope& e = advice.envelope;
    const auto low = FixedPositionIntervals(e, range->sectionIndex, range->firstJointsBelow);
    const auto high = FixedPositionIntervals(e, range->sectionIndex, range->lastJointsBelow);
    // Bounded by all three sizes, since the two interval lists are indexed by mud weight alongside
    // the envelope's own axis.
    for (std::size_t m = 0; m < e.mud.size() && m < low.size() && m < high.size(); ++m) {
        // The overlap of the two ends' intervals: if the lowest position is inside from weight
        // index 4 to 20 and the highest from 8 to 26, the band runs from 8 to 20. A mud weight
        // where either end is outside, or where the intervals do not meet, gets no row.
        const std::size_t from = std::max(low[m].fromIndex, high[m].fromIndex);
        const std::size_t to = std::min(low[m].toIndex, high[m].toIndex);
        if (low[m].inside && high[m].inside && from <= to) {
            band.push_back({e.shownMud[m], e.shownWob[from], e.shownWob[to]});
        }
    }
    return band;
}

// The caption's line naming the limits drawn over the trip, none when there are none.
std::vector<std::string> LimitLines(const TripStudy& trip, UnitSystem units) {
    std::string text;
    for (const HookloadLimit& limit : trip.HookloadLimits()) {
        std::string name = limit.name;
        // The name follows other words in the sentence, so its first letter is lowered. The cast
        // to unsigned char is needed because tolower is undefined for negative char values.
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        text.append(text.empty() ? "Limits drawn as upright lines: " : ", ")
            .append(name)
            .append(" at ")
            .append(GroupedForce(limit.hookload, units));
    }
    if (text.empty()) {
        return {};
    }
    return {text + "."};
}

// The broomstick's caption, and why there is none when the trip cannot run along the well.
std::vector<std::string> TripLines(const TripStudy& trip, UnitSystem units) {
    if (!trip.IsOk()) {
        return {"The trip along the bit depth could not run: " + trip.error};
    }
    std::string factors;
    for (const TripRun& run : trip.trip.runs) {
        char text[16];
        std::snprintf(text, sizeof text, "%s%.2f", factors.empty() ? "" : ", ", run.ffOpen);
        factors += text;
    }
    // The caption names one cased factor, taken from the first run, while the open-hole factors
    // are listed run by run; 0 stands in when there are no runs.
    const double cased = trip.trip.runs.empty() ? 0 : trip.trip.runs.front().ffCased;
    char line[200];
    std::snprintf(line, sizeof line,
                  "Hookload picking up (solid) and slacking off (dashed) for open-hole friction "
                  "factors %s, cased %.2f; rotating off bottom dotted.",
                  factors.c_str(), cased);
    std::vector<std::string> lines{
        line, "The drill pipe is lengthened or shortened at each bit depth to reach surface."};
    for (std::string& limits : LimitLines(trip, units)) {
        lines.push_back(std::move(limits));
    }
    return lines;
}

// Starts from fresh contents, so a stopped study carries no half-filled parts.
StudyContents Cancelled() {
    StudyContents contents;
    contents.cancelled = true;
    return contents;
}

}  // namespace

StudyContents DecideStudyContents(const CZalJob& job, const StudyRequest& request) {
    StudyContents contents;
    contents.advice = MakeStudyAdvice(job, request.progress);
    // Cancellation is tested before the error, and both before any part is added, because the
    // advice is incomplete in either case.
    if (contents.advice.cancelled) {
        return Cancelled();
    }
    if (!contents.advice.error.empty()) {
        contents.error = contents.advice.error;
        return contents;
    }
    const UnitSystem units = job.units == Metric ? Metric : Imperial;
    contents.units = units;
    // An unsaved job has an empty file name, which would leave a gap in the heading of the pages.
    contents.frame = {
        job.assemblyFileName.empty() ? std::string("not saved") : job.assemblyFileName,
        job.GetDrillingParams().GetRigInfo().wellName, request.dateText};
    if (request.placementFound) {
        contents.report =
            MakeAnalysisReportInput(job, job.units, request.stringListing, request.dateText);
        contents.parts.push_back({StudyPartKind::AnalysisReport, {}, {}});
        // Set just when a placement was found, so the force chart has no jar to mark otherwise.
        contents.jarBottomFeet = static_cast<double>(job.jarRangeBottom.feetFromBit);
        contents.jarTopFeet = static_cast<double>(job.jarRangeTop.feetFromBit);
    } else {
        const ResultsText results = ComposeResultsText(job, false, job.units);
        contents.parts.push_back(
            {StudyPartKind::TextPages, "Analysis: no placement", ResultsLines(results.text)});
    }
    contents.parts.push_back({StudyPartKind::TextPages, "Placement check",
                              StudyCheckLines(contents.advice.check, job.GetDrillString(), units)});
    contents.parts.push_back(
        {StudyPartKind::Envelope, {}, EnvelopeSentences(contents.advice.envelope)});
    if (contents.advice.check.blow) {
        contents.parts.push_back({StudyPartKind::Blow, "The jar's blow",
                                  StudyBlowLines(contents.advice, job.GetDrillString(), units)});
    }
    // A drag study exists only when the job has a well setup, which is what allows the setup to be
    // dereferenced for the trip below.
    if (contents.Drag() != nullptr) {
        contents.parts.push_back({StudyPartKind::DragPages, {}, {}});
        contents.parts.push_back({StudyPartKind::TextPages, "Buckling along the survey",
                                  BuckledIntervalLines(*contents.Drag(), units)});
        TripStudyInput trip{job.GetDrillString(), job.GetDrillingParams(), *job.Well().setup,
                            job.PreparedWithPressure()};
        trip.trip.step = DefaultTripStep(units);
        trip.trip.units = units;
        // Keeps the progress's first refusal, so that it is not asked again and the stop can be
        // recognised after RunTripStudy returns.
        bool refused = false;
        if (request.progress) {
            trip.trip.progress = [&request, &refused](std::size_t done, std::size_t total) {
                refused = refused ||
                          !request.progress("the trip along the bit depth", "runs", done, total);
                return !refused;
            };
        }
        contents.trip = RunTripStudy(trip);
        if (refused) {
            return Cancelled();
        }
        std::vector<std::string> lines = TripLines(*contents.trip, units);
        // A trip that could not run still gets its part, as a text page whose one line is the
        // error in place of the chart.
        contents.parts.push_back(
            {contents.trip->IsOk() ? StudyPartKind::Broomstick : StudyPartKind::TextPages,
             "Trip along the bit depth", std::move(lines)});
    }
    contents.recommendedBand = RecommendedBand(contents.advice);
    // The summary reads the units and the advice out of these contents, so both have to be in
    // place before this call.
    contents.summary = MakeStudySummary(job, request, contents);
    contents.parts.insert(contents.parts.begin(), {StudyPartKind::Summary, {}, {}});
    return contents;
}
