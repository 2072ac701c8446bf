#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "advice/DragRules.h"
#include "advice/GridAxis.h"
#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "base/Units.h"
#include "base/WorkProgress.h"

class CZalJob;

// The check and envelope of a job for the study, with the job's check settings and the
// default grid. With the job's well setup, the check takes the survey view; its drag study is
// kept for the pages.
struct StudyAdvice {
    CheckResult check;
    OperatingEnvelope envelope;
    std::unique_ptr<CDragRules> survey;
    // The blow's histories at the recommended position: of the recommended range, the one with
    // the largest impulse up (or down, when up has none); none without a range.
    std::optional<std::size_t> blowPosition;  // among the check's candidates
    std::optional<BlowResult> blowUp;
    std::optional<BlowResult> blowDown;
    std::string error;  // the well setup does not fit the job's string
    // Stopped by its progress: what follows the step it stopped in is not computed.
    bool cancelled = false;
};
// The study's envelope grid in the job's units (lb and lb/gal, or daN and kg/m3): weight on
// bit from zero to twice the job's in 40 steps rounded to 100, mud weight from water to 3
// lb/gal above the job's (at least 6 lb/gal above water) in 24 steps.
EnvelopeGrid StudyEnvelopeGrid(double jobWob, double jobMud, UnitSystem units);

// The drag study (with the job's well setup), the check, the blow and the envelope, telling the
// progress
// of each: the envelope counts its cells and stops between them when the progress answers false.
StudyAdvice MakeStudyAdvice(const CZalJob& job, const StepProgress& progress = {});
