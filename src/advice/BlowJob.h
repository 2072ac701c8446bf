#pragma once

#include <memory>
#include <optional>
#include <string>

#include "advice/BlowSettings.h"
#include "advice/BlowStudy.h"
#include "advice/PlacementCheck.h"
#include "advice/PlacementOutcome.h"
#include "wellpath/WellSetup.h"

class CBlowJob;
class CDragRules;
class CPlacementJob;

// A job's string ready for the blow. When the survey cannot be used, `error` says why and `job`
// is the string's without its well, so that a window can still list the check's candidates.
struct BlowJobResult {
    std::unique_ptr<CBlowJob> job;
    std::string error;

    bool IsOk() const { return error.empty(); }
};

// Runs the placement search and the check (with the job's check settings and, when the survey
// can be used, its drag study). The error quotes depths in `units`, the job's. The placement
// job must outlive the blow job.
BlowJobResult OpenBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
                          const CheckSettings& check, UnitSystem units);

// A job's string ready for the blow: the placement search's outcome, the check's candidates
// (with the job's check settings) and, with a survey, its drag study for the friction. The
// command line and the windows set up their blows from it alike, so they give the same numbers.
// Made by OpenBlowJob; the placement job must outlive it.
class CBlowJob {
  public:
    ~CBlowJob();
    CBlowJob(const CBlowJob&) = delete;
    CBlowJob& operator=(const CBlowJob&) = delete;

    const PlacementOutcome& Outcome() const { return outcome_; }
    const CheckResult& Check() const { return check_; }
    const CDrillString& String() const;

    // The jar with its bottom at the top of joint `joints` of the section; none when that is
    // not a joint of the string.
    std::optional<BlowPosition> PositionAt(int section, int joints) const;
    // The first position of the recommended range, else the first candidate; none without one.
    std::optional<BlowPosition> DefaultPosition() const;
    // Every candidate of the check, its recommended range as the positions to name the best of.
    BlowStudyInput Candidates() const;
    // The input for these positions in a direction, with the loads of the settings, set up as
    // the check sets up its own blows.
    BlowSettingsFault Input(const BlowSettings& settings, BlowDirection direction,
                            BlowStudyInput& input) const;

  private:
    friend BlowJobResult OpenBlowJob(const CPlacementJob&, const std::optional<WellSetup>&,
                                     const CheckSettings&, UnitSystem);
    // `error` is why the survey could not be used; it is left as it was when it was used.
    CBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
             const CheckSettings& check, UnitSystem units, std::string& error);

    const CPlacementJob& placement_;
    PlacementOutcome outcome_;
    std::unique_ptr<CDragRules> drag_;
    std::unique_ptr<CheckInput> input_;  // the check's, which the blow's loads are read from
    CheckResult check_;
};
