#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "advice/BlowString.h"
#include "blow/BlowResult.h"
#include "blow/BlowSetup.h"

class CDrillString;
struct DragStudy;

// An accelerator as the user gives it: k (lb/in), precharge (lb), stroke (in) and its distance
// above the jar's top (ft).
struct AcceleratorSpec {
    double stiffness = 0;
    double precharge = 0;
    double strokeInches = 0;
    double distanceFeet = 0;

    bool operator==(const AcceleratorSpec&) const = default;
};

// Where the string is held: at the bit, at a height above the bit below the jar, or at the jar
// itself (the housing cannot move).
struct StuckPoint {
    double heightFeet = 0;
    bool atJar = false;
};

// The blow of every position of a list, with the same loads.
struct BlowStudyInput {
    BlowStudyInput(const CDrillString& s, std::vector<BlowPosition> p)
        : string(s), positions(std::move(p)) {}

    const CDrillString& string;
    std::vector<BlowPosition> positions;
    // The positions among which the best ones are named (indices into positions, inclusive):
    // the recommended range; all of them when not given.
    std::optional<std::size_t> firstBest;
    std::optional<std::size_t> lastBest;
    BlowDirection direction = BlowDirection::Up;
    double tripLoad = 0;
    double strokeInches = 0;
    double residual = 0;
    StuckPoint stuck;
    std::optional<AcceleratorSpec> accelerator;
    double buoyancyFactor = 1;        // for the static tension at the accelerator
    const DragStudy* drag = nullptr;  // friction along the survey; none without
    // The drag study's friction in the input's direction, shared by the blows of every
    // position (ShareSurveyFriction); each setup makes its own when it is not given.
    std::shared_ptr<const std::vector<BlowFriction>> friction;
    double cellFeet = 2.0;
    bool keepHistory = false;
};

struct BlowCandidate {
    BlowPosition position;
    BlowResult result;
};

struct BlowStudyResult {
    std::string error;  // one sentence when the input cannot be simulated
    bool frictionFromSurvey = false;
    std::vector<BlowCandidate> candidates;
    // Of the best positions with a blow: the largest peak force at the stuck point and the
    // largest impulse.
    std::optional<std::size_t> byPeakForce;
    std::optional<std::size_t> byImpulse;
};

// Makes the input's friction table from its drag study once, for all its positions.
void ShareSurveyFriction(BlowStudyInput& input);
// The setup of one position's blow, checked; the error names what is wrong.
std::optional<std::string> MakeBlowSetup(const BlowStudyInput& input, const BlowPosition& position,
                                         BlowSetup& setup);
// Names, among the best positions (input.firstBest to input.lastBest) with a blow, the one of
// the largest peak force at the stuck point and the one of the largest impulse.
void NameBestBlows(const BlowStudyInput& input, BlowStudyResult& result);
// Every position's blow, the positions in parallel on up to `threads` threads (0: every core).
BlowStudyResult RunBlowStudy(const BlowStudyInput& input, unsigned threads = 0);
