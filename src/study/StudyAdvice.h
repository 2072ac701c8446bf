#pragma once

#include <memory>
#include <string>

#include "advice/DragRules.h"
#include "advice/GridAxis.h"
#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"
#include "base/Units.h"

class CZalJob;

// The check and envelope of a job for the study, with the job's check settings and the
// default grid. With the job's well setup, the check takes the survey view; its drag study is
// kept for the pages.
struct StudyAdvice {
    CheckResult check;
    OperatingEnvelope envelope;
    std::unique_ptr<CDragRules> survey;
    std::string error;  // the well setup does not fit the job's string
};
// The study's envelope grid in the job's units (lb and lb/gal, or daN and kg/m3): weight on
// bit from zero to twice the job's in 40 steps rounded to 100, mud weight from water to 3
// lb/gal above the job's (at least 6 lb/gal above water) in 24 steps.
EnvelopeGrid StudyEnvelopeGrid(double jobWob, double jobMud, UnitSystem units);

StudyAdvice MakeStudyAdvice(const CZalJob& job);
