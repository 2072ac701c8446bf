#include "advice/BlowJob.h"

#include "advice/DragRules.h"
#include "advice/PlacementJob.h"
#include "advice/StringLayout.h"
#include "analysis/PreparedString.h"
#include "model/DrillString.h"

namespace {

bool InRange(const CheckResult& check, const CheckCandidate& c) {
    const std::optional<RecommendedRange>& range = check.recommendedRange;
    return range && c.sectionIndex == range->sectionIndex &&
           c.jointsBelow >= range->firstJointsBelow && c.jointsBelow <= range->lastJointsBelow;
}

BlowPosition PositionOf(const CheckCandidate& c) {
    return {c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet};
}

}  // namespace

BlowJobResult OpenBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
                          const CheckSettings& check) {
    BlowJobResult result;
    result.job.reset(new CBlowJob(placement, setup, check, result.error));
    return result;
}

CBlowJob::CBlowJob(const CPlacementJob& placement, const std::optional<WellSetup>& setup,
                   const CheckSettings& check, std::string& error)
    : placement_(placement), outcome_(placement.Run()) {
    CheckInput input(placement.PreparedString(), placement.Params(), outcome_,
                     placement.Choices().jarType);
    if (setup) {
        drag_ = std::make_unique<CDragRules>(placement.PreparedString(), placement.Params(), *setup,
                                             outcome_);
        if (drag_->Study().IsOk()) {
            drag_->Apply(input);
            setup_ = setup;
        } else {
            error = drag_->Study().error;
            drag_.reset();
        }
    }
    check_ = RunPlacementCheck(input, check);
}

CBlowJob::~CBlowJob() = default;

const CDrillString& CBlowJob::String() const {
    return placement_.PreparedString().String();
}

double CBlowJob::BitDepthFeet() const {
    const double length = String().GetTotalLength();
    return setup_ ? setup_->BitDepth(length) : length;
}

std::optional<BlowPosition> CBlowJob::PositionAt(int section, int joints) const {
    const CStringLayout layout(String());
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
    if (check_.candidates.empty()) {
        return std::nullopt;
    }
    return PositionOf(check_.candidates.front());
}

BlowStudyInput CBlowJob::Candidates() const {
    BlowStudyInput input(String(), {});
    for (const CheckCandidate& c : check_.candidates) {
        if (InRange(check_, c)) {
            input.firstBest = input.firstBest.value_or(input.positions.size());
            input.lastBest = input.positions.size();
        }
        input.positions.push_back(PositionOf(c));
    }
    return input;
}

BlowSettingsFault CBlowJob::Input(const BlowSettings& settings, BlowDirection direction,
                                  BlowStudyInput& input) const {
    input.direction = direction;
    input.buoyancyFactor = placement_.Params().BuoyancyFactor();
    input.drag = drag_ ? &drag_->Study() : nullptr;
    return ApplyBlowSettings(settings, outcome_, BitDepthFeet(), input);
}
