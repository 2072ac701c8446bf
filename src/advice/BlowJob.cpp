/*
 * Runs the placement search and the check once, in the constructor, and answers later questions
 * about blow positions and loads from the stored results. The order there is fixed: the search
 * outcome feeds the check input, a usable drag study is applied to that input, and the check runs
 * on it last.
 */
#include "advice/BlowJob.h"

#include "advice/DragRules.h"
#include "advice/PlacementJob.h"
#include "advice/StringLayout.h"
#include "analysis/PreparedString.h"
#include "model/DrillString.h"

namespace {

bool InRange(const CheckResult& check, const CheckCandidate& c) {
    const std::optional<RecommendedRange>& range = check.recommendedRange;
    // Both ends count: a range of 3 to 5 joints takes 3, 4 and 5. Without a range no candidate
    // matches.
    return range && c.sectionIndex == range->sectionIndex &&
           c.jointsBelow >= range->firstJointsBelow && c.jointsBelow <= range->lastJointsBelow;
}

BlowPosition PositionOf(const CheckCandidate& c) {
    return {c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet};
}

}  // namespace

BlowJobResult OpenBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
                          const CheckSettings& check, UnitSystem units) {
    BlowJobResult result;
    // The constructor is private, so std::make_unique could not call it; this friend function can.
    result.job.reset(new CBlowJob(placement, setup, check, units, result.error));
    return result;
}

CBlowJob::CBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
                   const CheckSettings& check, UnitSystem units, std::string& error)
    : placement_(placement), outcome_(placement.Run()) {
    input_ = std::make_unique<CheckInput>(placement.PreparedString(), placement.Params(), outcome_,
                                          placement.Choices().jarType);
    if (setup) {
        drag_ = std::make_unique<CDragRules>(placement.PreparedString(), placement.Params(), *setup,
                                             outcome_, units);
        if (drag_->Study().IsOk()) {
            drag_->Apply(*input_);
        } else {
            // The text is copied before the reset destroys the study that holds it. The check
            // below still runs, on the input without drag.
            error = drag_->Study().error;
            drag_.reset();
        }
    }
    check_ = RunPlacementCheck(*input_, check);
}

CBlowJob::~CBlowJob() = default;

const CDrillString& CBlowJob::String() const {
    return placement_.PreparedString().String();
}

std::optional<BlowPosition> CBlowJob::PositionAt(int section, int joints) const {
    const CStringLayout layout(String());
    // The section is tested before the layout is indexed with it. A joint count equal to the
    // quantity passes, so 10 joints allow 0 to 10.
    if (section < 0 || joints < 0 || section >= layout.SectionCount() ||
        joints > layout.At(section).quantity) {
        return std::nullopt;
    }
    const double bottom = layout.HeightOf(section, joints);
    return BlowPosition{section, joints, bottom, bottom + check_.jarLengthFeet};
}

std::optional<BlowPosition> CBlowJob::DefaultPosition() const {
    for (const CheckCandidate& c : check_.candidates) {
        if (InRange(check_, c)) {
            return PositionOf(c);
        }
    }
    // Calling front() on an empty list would be undefined.
    if (check_.candidates.empty()) {
        return std::nullopt;
    }
    return PositionOf(check_.candidates.front());
}

BlowStudyInput CBlowJob::Candidates() const {
    return CheckBlowPositions(*input_, check_);
}

BlowSettingsFault CBlowJob::Input(const BlowSettings& settings, BlowDirection direction,
                                  BlowStudyInput& input) const {
    // Reads the input the check ran on, including any drag applied in the constructor.
    return SetCheckBlowLoads(*input_, settings, direction, input);
}
