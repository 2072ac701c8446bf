#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "advice/BlowStudy.h"
#include "advice/Finding.h"
#include "base/Units.h"
#include "base/WorkProgress.h"

struct CheckInput;
struct CheckResult;

// The blow of one direction at every candidate of the check: the job's lock load as the trip
// load, the catalogue jar's free stroke, the string held at the bit.
struct CheckBlowDirection {
    BlowDirection direction = BlowDirection::Up;
    double tripLoad = 0;      // lb
    double strokeInches = 0;  // in
    // Why this direction was not simulated (no lock load, no stroke in the catalogue); empty
    // when it was. The study's candidates are the check's, in its order; byPeakForce and
    // byImpulse are named within the recommended range only.
    std::string skipped;
    BlowStudyResult study;
};

// What the check adds about the blow: both directions, and per candidate of the check (in its
// order) one information finding a direction.
struct CheckBlow {
    bool frictionFromSurvey = false;
    CheckBlowDirection up;
    CheckBlowDirection down;
    std::vector<std::vector<Finding>> findings;

    const CheckBlowDirection& Of(BlowDirection direction) const {
        return direction == BlowDirection::Up ? up : down;
    }
};

// The blow up and down at every candidate of a check that found some, every candidate of both
// directions in parallel on up to `threads` threads (0: every core); none without candidates.
// Friction comes from the input's drag study when it has one. The progress is told of the
// blows done; when it answers false the blows stop and there is none.
std::optional<CheckBlow> RunCheckBlow(const CheckInput& input, const CheckResult& check,
                                      unsigned threads = 0, const WorkProgress& progress = {});
// The blow of one candidate of the check (an index into its candidates) with its histories, as
// the check simulates it; none when that direction or position cannot be simulated.
std::optional<BlowResult> RunCheckBlowHistory(const CheckInput& input, const CheckResult& check,
                                              BlowDirection direction, std::size_t candidate);
// The same, kept in the check's result, where its text and its JSON show it.
void AddCheckBlow(const CheckInput& input, CheckResult& check, unsigned threads = 0,
                  const WorkProgress& progress = {});
