#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "advice/CandidateRules.h"
#include "advice/CheckBlow.h"
#include "advice/CheckSettings.h"
#include "advice/Finding.h"
#include "advice/PlacementOutcome.h"
#include "analysis/PreparedString.h"
#include "base/Units.h"
#include "data/JarType.h"

class AxialForceProfile;
class CDrillString;
class CPreparedString;
class CDrillingParams;
struct DragStudy;

// What the check reads: the prepared string and the parameters of one analysis and that
// analysis's outcome. A survey-based axial force profile, when there is one, takes the place
// of the one from the string's weights; further candidate rules can be added to the default
// ones.
struct CheckInput {
    CheckInput(const CPreparedString& s, const CDrillingParams& p, const PlacementOutcome& o,
               JarType jar)
        : prepared(s), string(s.String()), params(p), outcome(o), jarType(jar) {}

    const CPreparedString& prepared;
    const CDrillString& string;  // the prepared one
    const CDrillingParams& params;
    const PlacementOutcome& outcome;
    JarType jarType = JarType::Tk9;
    const AxialForceProfile* drilling = nullptr;
    std::vector<CandidateRule> extraRules;
    const DragStudy* dragStudy = nullptr;  // the survey's, for the friction of the blow
    BlowSettings blow;                     // the job's choices for the blow
    UnitSystem units = Imperial;           // of the finding texts
};

// One candidate jar position of the engine's range: the jar's bottom is the top of joint
// jointsBelow of the section.
struct CheckCandidate {
    std::int32_t jointsBelow = 0;
    int sectionIndex = -1;
    double jarBottomFeet = 0;
    double jarTopFeet = 0;
    double axialForceAtJarTop = 0;  // lb, compression positive
    std::vector<Finding> findings;

    bool HasWarning() const;
};

// The candidates in a row without a warning, the longest such run.
struct RecommendedRange {
    std::int32_t firstJointsBelow = 0;
    std::int32_t lastJointsBelow = 0;
    int sectionIndex = -1;
};

struct CheckResult {
    bool placementFound = false;
    bool tensionPlacement = false;
    double jarLengthFeet = 0;
    std::vector<CheckCandidate> candidates;  // from the lowest
    std::vector<Finding> stringFindings;
    std::optional<RecommendedRange> recommendedRange;
    // Rules broken at every candidate of a range of two or more: each is listed once among the
    // string's findings instead of at every candidate. Those the rule table calls a design
    // choice (a jar run in drill pipe on purpose) are left out of the recommended range; a
    // rule of the forces broken everywhere leaves no recommended range.
    std::vector<std::string> brokenEverywhere;
    bool rangeWithoutBrokenRules = false;  // the recommended range left some out
    // The blow at every candidate, up and down, when AddCheckBlow has run.
    std::optional<CheckBlow> blow;
};

// Checks every candidate position of the engine's range against the rules switched on, and
// the string as a whole; the recommended range is the longest run of candidates without a
// warning (the lowest of equally long ones). Every finding carries its rule's unit.
CheckResult RunPlacementCheck(const CheckInput& input, const CheckSettings& settings);
