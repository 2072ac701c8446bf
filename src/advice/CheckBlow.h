#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "advice/BlowSettings.h"
#include "advice/BlowStudy.h"
#include "advice/Finding.h"
#include "base/Units.h"
#include "base/WorkProgress.h"

struct CheckInput;
struct CheckResult;

// The blow of one direction at every candidate of the check, with the job's blow settings: the
// job's lock load as the trip load and the catalogue jar's free stroke where they set none.
struct CheckBlowDirection {
    BlowDirection direction = BlowDirection::Up;
    double tripLoad = 0;       // lb
    double strokeInches = 0;   // in
    bool tripLoadSet = false;  // the settings', not the job's lock load
    bool strokeSet = false;    // the settings', not the catalogue's
    // Why this direction was not simulated (no lock load, no stroke in the catalogue, a stuck
    // depth below the bit); empty when it was. The study's candidates are the check's, in its
    // order; byPeakForce and byImpulse are named within the recommended range only.
    std::string skipped;
    BlowStudyResult study;
};

// What the check adds about the blow: both directions, and per candidate of the check (in its
// order) one information finding a direction.
struct CheckBlow {
    bool frictionFromSurvey = false;
    BlowSettings settings;  // the job's, as the blows took them
    CheckBlowDirection up;
    CheckBlowDirection down;
    std::vector<std::vector<Finding>> findings;

    const CheckBlowDirection& Of(BlowDirection direction) const {
        return direction == BlowDirection::Up ? up : down;
    }
};

// The check's candidates as blow positions, its recommended range as the ones to name the best
// of.
BlowStudyInput CheckBlowPositions(const CheckInput& input, const CheckResult& check);
// The loads of a direction as the check takes them, from these settings (the job's, or the
// job's with others in their place): the trip load, the stroke, the residual, the stuck point
// and the accelerator, the buoyancy and the survey's friction. The bit is the survey's bit
// depth, else the string's length.
BlowSettingsFault SetCheckBlowLoads(const CheckInput& input, const BlowSettings& settings,
                                    BlowDirection direction, BlowStudyInput& study);

// The blow up and down at every candidate of a check that found some, with the input's blow
// settings, every candidate of both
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
