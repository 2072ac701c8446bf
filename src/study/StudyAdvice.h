#pragma once

#include <memory>
#include <string>

#include "advice/DragRules.h"
#include "advice/OperatingEnvelope.h"
#include "advice/PlacementCheck.h"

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
StudyAdvice MakeStudyAdvice(const CZalJob& job);
