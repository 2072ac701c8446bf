/*
 * Runs the drag study of the prepared string once and judges each jar candidate against it.
 * Construction computes the study and, if it succeeds, a force profile; Apply then hands that
 * profile and three rule callbacks to a check's input. The callbacks come back here for every
 * candidate and read the stored study, lock loads and Max Pull. The study holds depths along the
 * hole and tension as positive, while profiles and findings use heights above the bit and
 * compression as positive, so both are converted on the way out.
 */
#include "advice/SurveyCheck.h"

#include <algorithm>
#include <cmath>

#include "advice/CheckSettings.h"
#include "advice/FindingText.h"
#include "advice/PlacementCheck.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/ItemKind.h"
#include "wellpath/JarFiring.h"

namespace {

// The buckling rule looks this far beyond each end of the jar: two joints.
constexpr double kBucklingReachFeet = 2.0 * PIPE_JOINT_FEET;

// Any operation other than Sliding reads as drilling.
const char* OperationWord(DragOperation operation) {
    return operation == DragOperation::Sliding ? "sliding" : "drilling";
}

}  // namespace

// Builds two parallel arrays that ForceAt searches. The element tops run from the bit upwards, so
// the heights come out in rising order, which the binary search needs. The bit itself has no
// element top and is added first, at height 0 with the weight on bit.
CDragForceLine::CDragForceLine(const DragStudy& study, DragOperation operation) {
    const OperationResult& result = study.Of(operation);
    const std::vector<PathPoint>& tops = study.model->Tops();
    heights_.reserve(tops.size() + 1);
    compression_.reserve(tops.size() + 1);
    heights_.push_back(0);
    compression_.push_back(study.weightOnBit);
    for (std::size_t i = 0; i < tops.size(); ++i) {
        heights_.push_back(study.model->BitDepth() - tops[i].md);
        // The sign turns from tension positive to compression positive: an axial force of -20,000
        // lb is stored as 20,000.
        compression_.push_back(-result.forces[i].axialForce);
    }
}

// Heights outside the stored range take the force of the nearest end; nothing is extrapolated.
double CDragForceLine::ForceAt(double heightFeet) const {
    const auto above = std::upper_bound(heights_.begin(), heights_.end(), heightFeet);
    if (above == heights_.begin()) {
        return compression_.front();
    }
    if (above == heights_.end()) {
        return compression_.back();
    }
    // The height now lies at or above point i - 1 and below point i. With 30,000 lb at 0 ft and
    // 27,000 at 30 ft, a height of 10 ft has a share of one third and gives 29,000.
    const std::size_t i = static_cast<std::size_t>(above - heights_.begin());
    const double span = heights_[i] - heights_[i - 1];
    const double share = span > 0 ? (heightFeet - heights_[i - 1]) / span : 0;
    return compression_[i - 1] + share * (compression_[i] - compression_[i - 1]);
}

CWorseDragProfile::CWorseDragProfile(const DragStudy& study, bool tensionPlacement)
    : drilling_(study, DragOperation::Drilling),
      sliding_(study, DragOperation::Sliding),
      tensionPlacement_(tensionPlacement) {
    for (DragOperation operation : {DragOperation::Drilling, DragOperation::Sliding}) {
        // One operation can have several neutral points or none. The highest over both counts: 900
        // and 1,200 ft drilling with 1,500 sliding give 1,500. If neither has one, the neutral
        // height stays empty.
        const std::vector<double>& points = study.Of(operation).neutralPoints;
        if (!points.empty()) {
            const double highest = *std::max_element(points.begin(), points.end());
            neutral_ = neutral_ ? std::max(*neutral_, highest) : highest;
        }
    }
}

double CWorseDragProfile::ForceAt(double heightFeet) const {
    const double drilling = drilling_.ForceAt(heightFeet);
    const double sliding = sliding_.ForceAt(heightFeet);
    // With compression positive, the larger value is the lesser tension: -12,000 and -8,000 lb
    // give -8,000 at a tension placement. At a compression placement 15,000 and 11,000 give
    // 11,000.
    return tensionPlacement_ ? std::max(drilling, sliding) : std::min(drilling, sliding);
}

std::optional<double> CWorseDragProfile::NeutralHeight() const {
    return neutral_;
}

// The lock loads are copied from the outcome, so it must already hold those of the chosen jar;
// later changes to it don't reach the rules.
CSurveyCheck::CSurveyCheck(const CPreparedString& prepared, const CDrillingParams& params,
                           const WellSetup& setup, const PlacementOutcome& outcome)
    : study_(RunDragStudy(prepared.String(), params, setup, prepared.UsesPressure())),
      lockUpLoad_(outcome.lockUpLoad),
      lockDownLoad_(outcome.lockDownLoad),
      maxPull_(params.GetMaxOverpull()) {
    for (int n = 0; n < prepared.String().GetSectionCount(); ++n) {
        // Kept in section order, because Buckling looks a kind up by the section index of a model
        // element.
        sectionKinds_.push_back(prepared.String().GetSectionKind(n));
    }
    // A null profile marks a study that didn't run, and Apply tests for it.
    if (study_.IsOk()) {
        profile_ = std::make_unique<CWorseDragProfile>(study_, outcome.tensionPlacement);
    }
}

// After a failed study the input keeps the profile and rules it had. Calling this twice on one
// input would add the three rules twice.
void CSurveyCheck::Apply(CheckInput& input) const {
    if (!profile_) {
        return;
    }
    // A plain pointer: this object still owns the profile.
    input.drilling = profile_.get();
    const std::vector<CandidateRule> rules = Rules();
    input.extraRules.insert(input.extraRules.end(), rules.begin(), rules.end());
}

std::vector<CandidateRule> CSurveyCheck::Rules() const {
    // Each callback holds this object's address, and Buckling, FireUp and FireDown dereference the
    // study's model, so call them only while the object lives and after a study that ran.
    return {{kRuleBuckling, [this](const CandidateContext& c) { return Buckling(c); }},
            {kRuleFireUp, [this](const CandidateContext& c) { return FireUp(c); }},
            {kRuleFireDown, [this](const CandidateContext& c) { return FireDown(c); }}};
}

// Walks the elements near the jar, first for drilling and then for sliding. The first buckled pipe
// ends the search; otherwise the first buckled collar or tool is returned, or nothing. For a jar
// from 600 to 630 ft and 30 ft joints the window is 540 to 690 ft.
std::optional<Finding> CSurveyCheck::Buckling(const CandidateContext& c) const {
    const CSoftStringModel& model = *study_.model;
    const double lowest = c.jarBottomFeet - kBucklingReachFeet;
    const double highest = c.jarTopFeet + kBucklingReachFeet;
    // Elements from the bit upwards: the first whose top is above the lowest height.
    const std::vector<PathPoint>& tops = model.Tops();
    // The binary search relies on top heights rising from the bit. An element whose top is exactly
    // at the lowest height is left out.
    const auto first = std::partition_point(tops.begin(), tops.end(), [&](const PathPoint& p) {
        return model.BitDepth() - p.md <= lowest;
    });
    std::optional<Finding> note;
    for (DragOperation operation : {DragOperation::Drilling, DragOperation::Sliding}) {
        const std::vector<ElementForces>& forces = study_.Of(operation).forces;
        for (auto it = first; it != tops.end(); ++it) {
            const std::size_t i = static_cast<std::size_t>(it - tops.begin());
            // An element starts where the one below it ends, the first at the bit. One that only
            // partly reaches into the window counts too.
            const double bottomHeight = i == 0 ? 0.0 : model.BitDepth() - tops[i - 1].md;
            if (bottomHeight >= highest) {
                break;
            }
            if (forces[i].buckling == BucklingState::None) {
                continue;
            }
            // Collars and tools of the bottom-hole assembly routinely pass the limits: that is
            // information; pipe that buckles beside the jar is a warning.
            const std::int32_t kind = sectionKinds_[model.Elements()[i].section];
            const bool pipe = kind == DrillPipe || kind == HeavyWeight;
            // One note is enough, but the walk goes on, since pipe higher up or in the sliding
            // pass would still outrank it.
            if (!pipe && note) {
                continue;
            }
            const double compression = -forces[i].axialForce;
            const double limit = model.Limits()[i].sinusoidal;
            Finding finding{
                std::string(kRuleBuckling), pipe ? FindingSeverity::Warning : FindingSeverity::Info,
                compression, limit,
                std::string(pipe ? "The pipe" : "The bottom-hole assembly") + " buckles " +
                    BucklingName(forces[i].buckling) + "ly while " + OperationWord(operation) +
                    " at " + LengthText(model.BitDepth() - it->md, c.units) +
                    " above the bit, within two joints of the jar: " +
                    ForceText(compression, c.units) + " of compression against " +
                    ForceText(limit, c.units) + "."};
            if (pipe) {
                return finding;
            }
            note = std::move(finding);
        }
    }
    return note;
}

// Gives a finding either way: a warning above the Max Pull, otherwise information with the margin
// left. Both carry the hookload as value and the Max Pull as limit.
std::optional<Finding> CSurveyCheck::FireUp(const CandidateContext& c) const {
    const FireUpCheck up = CheckFireUp(*study_.model, c.jarTopFeet, lockUpLoad_, maxPull_);
    if (!up.fires) {
        return Finding{std::string(kRuleFireUp), FindingSeverity::Warning, up.hookload, maxPull_,
                       "Firing the jar up takes a hookload of " + ForceText(up.hookload, c.units) +
                           ", more than the Max Pull of " + ForceText(maxPull_, c.units) + "."};
    }
    return Finding{std::string(kRuleFireUp), FindingSeverity::Info, up.hookload, maxPull_,
                   "The jar fires up at a hookload of " + ForceText(up.hookload, c.units) + ", " +
                       ForceText(up.margin, c.units) + " below the Max Pull."};
}

std::optional<Finding> CSurveyCheck::FireDown(const CandidateContext& c) const {
    // Written as a negation so that a load that is not a number also ends here, as zero and
    // negative loads do.
    if (!(lockDownLoad_ > 0)) {
        return std::nullopt;  // a jar that does not fire down
    }
    const FireDownCheck down = CheckFireDown(*study_.model, c.jarTopFeet, lockDownLoad_);
    if (!down.fires) {
        // The hookload is negative when the string is too light, so -8,000 lb reads as 8,000
        // short. The finding itself keeps the signed value, against a limit of 0.
        const double shortfall = -down.hookload;
        return Finding{std::string(kRuleFireDown), FindingSeverity::Warning, down.hookload, 0.0,
                       "The string above the jar cannot set down its lock-down load of " +
                           ForceText(lockDownLoad_, c.units) + ": slacked off completely it is " +
                           ForceText(shortfall, c.units) +
                           " short at surface, so the jar cannot be fired down."};
    }
    return Finding{
        std::string(kRuleFireDown), FindingSeverity::Info, down.hookload, lockDownLoad_,
        "The jar fires down at a slack-off hookload of " + ForceText(down.hookload, c.units) + "."};
}
