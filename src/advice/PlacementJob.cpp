/*
 * Keeps a copy of a job's string, prepared once, and runs placement searches on it. The
 * constructor copies the string by storing and loading it in memory, tests whether it can be
 * analysed and prepares it. Run and RunWith then only read the members, and answer a default
 * outcome when the string is not analysable.
 */
#include "advice/PlacementJob.h"

#include <utility>

#include <sstream>
#include <string_view>

#include "analysis/PlacementEngine.h"
#include "analysis/PreparedString.h"
#include "base/Archive.h"
#include "model/DrillString.h"

namespace {

// The archive form of the current file version, which carries every field of every section.
constexpr std::string_view kCopyVersionTag = "ZAL V1.3 V001";

// Answers null when storing or loading fails, or when closing either archive does.
std::unique_ptr<CDrillString> CopyString(const CDrillString& source) {
    std::ostringstream stored(std::ios::binary);
    {
        Archive out(static_cast<std::ostream&>(stored));
        // Storing does not change the string; ArchiveString serves both directions.
        if (!const_cast<CDrillString&>(source).ArchiveString(out, kCopyVersionTag) ||
            !out.Close()) {
            return nullptr;
        }
    }
    std::istringstream bytes(stored.str(), std::ios::binary);
    auto copy = std::make_unique<CDrillString>();
    Archive in(static_cast<std::istream&>(bytes));
    if (!copy->ArchiveString(in, kCopyVersionTag) || !in.Close()) {
        return nullptr;
    }
    return copy;
}

}  // namespace

CPlacementJob::CPlacementJob(const CDrillString& string, CDrillingParams params,
                             const CJarCatalogue& catalogue, const PlacementChoices& choices)
    : string_(CopyString(string)),
      params_(std::move(params)),
      catalogue_(catalogue),
      choices_(choices) {
    if (string_ == nullptr) {
        // An empty string takes its place so that prepared_ has one to refer to; analysable_ keeps
        // its default of false, which stops every search.
        string_ = std::make_unique<CDrillString>();
    } else {
        analysable_ = string_->HasAnalysableQuantities();
    }
    // Built in the body because prepared_ is declared before params_: in the initialiser list it
    // would be made from parameters not yet set.
    prepared_ = analysable_
                    ? std::make_unique<CPreparedString>(*string_, params_, choices_.usePressure)
                    : std::make_unique<CPreparedString>(*string_);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
CPlacementJob::~CPlacementJob() = default;

PlacementOutcome CPlacementJob::Run(bool keepSummaries) const {
    if (!analysable_) {
        return {};
    }
    CPlacementEngine engine;
    return RunPlacementSearch(engine, *prepared_, params_, catalogue_, choices_, keepSummaries);
}

CDrillingParams CPlacementJob::ParamsWith(double weightOnBit, double mudWeight) const {
    CDrillingParams params = params_;
    // The setter takes all five values at once, so the three unchanged ones are passed in again
    // from params_.
    params.SetDrillingProperties(params_.GetHoleDrag(), params_.GetMaxOverpull(), mudWeight,
                                 params_.GetDiffPressure(), weightOnBit);
    return params;
}

PlacementOutcome CPlacementJob::RunWith(double weightOnBit, double mudWeight,
                                        bool keepSummaries) const {
    CPlacementEngine engine;
    return RunWith(engine, weightOnBit, mudWeight, keepSummaries);
}

PlacementOutcome CPlacementJob::RunWith(CPlacementEngine& engine, double weightOnBit,
                                        double mudWeight, bool keepSummaries) const {
    if (!analysable_) {
        return {};
    }
    return RunPlacementSearch(engine, *prepared_, ParamsWith(weightOnBit, mudWeight), catalogue_,
                              choices_, keepSummaries);
}
