#pragma once

#include <string>

#include "base/Units.h"
#include "drawing/SummaryPage.h"

class CZalJob;
struct StudyContents;
struct StudyRequest;

// The study's first page, the recommendation: the job, the jar, where it goes and why, the
// neutral point, the margins of firing it, the rules at the recommended position and the
// inputs that matter; for a job without a placement the limit that binds, with its numbers,
// and what would change it.
SummaryPage MakeStudySummary(const CZalJob& job, const StudyRequest& request,
                             const StudyContents& contents);

// "215,253 lb" or "95,749 daN": a force with thousands separators and no decimals.
std::string GroupedForce(double pounds, UnitSystem units);
// "9,959 ft" or "3,035.5 m" from the bit or from surface.
std::string GroupedLength(double feet, UnitSystem units);
