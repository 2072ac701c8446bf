#pragma once

#include <memory>
#include <optional>
#include <string>

#include "advice/BlowSettings.h"
#include "advice/BlowStudy.h"
#include "advice/PlacementCheck.h"
#include "advice/PlacementOutcome.h"
#include "wellpath/WellSetup.h"

class CDragRules;
class CPlacementJob;

// A job's string ready for the blow: the placement search's outcome, the check's candidates
// (with the job's check settings) and, with a survey, its drag study for the friction. The
// command line and the windows set up their blows from it alike, so they give the same numbers.
// The placement job must outlive it.
class CBlowJob {
  public:
    CBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
             const CheckSettings& check);
    ~CBlowJob();
    CBlowJob(const CBlowJob&) = delete;
    CBlowJob& operator=(const CBlowJob&) = delete;

    // Why the survey could not be used; empty when there is none or it was used.
    const std::string& Error() const { return error_; }
    const PlacementOutcome& Outcome() const { return outcome_; }
    const CheckResult& Check() const { return check_; }
    const CDrillString& String() const;
    // The bit's measured depth: the survey's, else the string's length.
    double BitDepthFeet() const;

    // The jar with its bottom at the top of joint `joints` of the section; none when that is
    // not a joint of the string.
    std::optional<BlowPosition> PositionAt(int section, int joints) const;
    // The first position of the recommended range, else the first candidate; none without one.
    std::optional<BlowPosition> DefaultPosition() const;
    // Every candidate of the check, its recommended range as the positions to name the best of.
    BlowStudyInput Candidates() const;
    // The input for these positions in a direction, with the loads of the settings.
    BlowSettingsFault Input(const BlowSettings& settings, BlowDirection direction,
                            BlowStudyInput& input) const;

  private:
    const CPlacementJob& placement_;
    PlacementOutcome outcome_;
    std::unique_ptr<CDragRules> drag_;
    std::optional<WellSetup> setup_;
    CheckResult check_;
    std::string error_;
};
