#pragma once

#include "advice/PlacementOutcome.h"

class CZalJob;

// The job-wide choices the job's analysis call runs with: the jar family, the force-tension
// and pressure options and the lock-load settings.
PlacementChoices JobChoices(const CZalJob& job);
