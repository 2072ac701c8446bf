#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Units.h"
#include "base/WorkProgress.h"
#include "drawing/AnalysisReport.h"
#include "drawing/SummaryPage.h"
#include "study/StudyAdvice.h"
#include "wellpath/TripStudy.h"

class CZalJob;

// The kinds of page the study is made of. The platform renders each kind; a new page of text
// needs no new kind.
enum class StudyPartKind {
    Summary,         // the first page: the recommendation
    AnalysisReport,  // the analysis report of a job with a placement
    TextPages,       // a title and lines of text on portrait pages
    Envelope,        // the operating envelope's map
    DragPages,       // the well path's force chart, then torque, section and plan
    Broomstick,      // the trip: hookload against bit depth for several friction factors
    Blow,            // the blow against position, and at the recommended position over time
};

struct StudyPart {
    StudyPartKind kind = StudyPartKind::TextPages;
    std::string title;               // of text pages
    std::vector<std::string> lines;  // of text pages
};

// What the study asks the study to print: the job after its analysis, whether that found a
// placement, the string's listing of the results text and the date of the pages. The well and
// the check's settings are the job's.
struct StudyRequest {
    bool placementFound = false;
    std::string stringListing;
    std::string dateText;
    // Told of each step that takes time; answering false stops the study.
    StepProgress progress;
};

// What names every page after the first.
struct StudyPageFrame {
    std::string jobFile;  // the job file's name, or "not saved"
    std::string wellName;
    std::string dateText;
};

// Everything the study prints, decided from the job: the parts in their order and what
// each draws from. Only the platform's rendering is left.
struct StudyContents {
    std::string error;       // why there is no study (a well setup that does not fit the string)
    bool cancelled = false;  // stopped by the request's progress: nothing else is filled
    UnitSystem units = Imperial;
    StudyPageFrame frame;
    std::vector<StudyPart> parts;
    SummaryPage summary;         // for the Summary part
    AnalysisReportInput report;  // for the AnalysisReport part
    StudyAdvice advice;          // the check, the envelope and the drag study
    // Per mud weight of the envelope (its shown units), the weights on bit between which the
    // whole recommended range stays inside the engine's range; empty without a range.
    struct BandRow {
        double mud = 0;
        double wobFrom = 0;
        double wobTo = 0;
    };
    std::vector<BandRow> recommendedBand;
    // Where the jar is, ft above the bit, for the marks on the force chart; none without a
    // placement.
    std::optional<double> jarBottomFeet;
    std::optional<double> jarTopFeet;

    // The trip along the bit depth, with a survey (for the Broomstick part and its lines).
    std::optional<TripStudy> trip;

    const DragStudy* Drag() const { return advice.survey ? &advice.survey->Study() : nullptr; }
};

// The study of a job whose analysis has run: the summary, the analysis report (the results text
// when no placement was found), the placement check, the operating envelope, and with a survey the
// drag pages and the broomstick. The drag study, the envelope and the trip tell the request's
// progress that they start; the envelope tells it of its cells too.
StudyContents DecideStudyContents(const CZalJob& job, const StudyRequest& request);
