/*
 * Keeps the well's drilling values in imperial units beside metric copies derived from them, and
 * moves the imperial values to and from an archive. Single-value setters convert as they store,
 * while the bulk paths write the imperial values first and then recompute the copies through
 * UpdateDrillingMetric or FinishLoad. An archive load and Restore share TakeDogLegFlag and
 * FinishLoad, so both leave the record in the same kind of state. Measured depth has to be set
 * before true vertical depth and dog leg depth, whose setters compare against it.
 */
#include "model/DrillingParams.h"

#include <chrono>

#include "base/Archive.h"
#include "base/Units.h"
#include "model/VersionTags.h"

namespace {

// The only version whose files carry the hole type, the dog leg flag and the dog leg depth.
constexpr std::string_view kVersionWithHoleGroup = kCurrentVersionTag;

// Seconds since the system clock's epoch, with the fraction dropped by the cast; ResetParams uses
// it as the default analysis date.
std::int32_t Now() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The job date is 32 bits wide in the assembly file.
    return static_cast<std::int32_t>(seconds.count());
}

}  // namespace

// The member initialisers leave the analysis date at 0; the reset replaces it with the current
// time.
CDrillingParams::CDrillingParams() {
    ResetParams();
}

// Puts back the start values of everything except holeType, which keeps what it held.
void CDrillingParams::ResetParams() {
    weightOnBit_ = 0;
    holeDrag_ = 0;
    maxOverpull_ = 0;
    mudWeight_ = 0;
    diffPressure_ = 0;
    buildRate_ = 0;
    trueVerticalDepth_ = 0;
    measuredDepth_ = 0;
    dogLegAngle_ = 0;
    dogLegDepth_ = 0;
    inclination_ = 0;
    weightOnBitMetric_ = 0;
    holeDragMetric_ = 0;
    maxOverpullMetric_ = 0;
    mudWeightMetric_ = 0;
    diffPressureMetric_ = 0;
    trueVerticalDepthMetric_ = 0;
    measuredDepthMetric_ = 0;
    dogLegDepthMetric_ = 0;
    // A fresh RigInfo brings back the "n/a" texts rather than empty ones.
    rigInfo_ = RigInfo{};
    analysisDate_ = Now();
    drillingPropsEntered_ = false;
    rigInfoEntered_ = false;
    hasDogLeg = false;
    refusedDogLegFlag_.reset();
}

// Takes the five values together without any range check, so a caller has to check them first. The
// single setters leave drillingPropsEntered_ alone; this one sets it.
void CDrillingParams::SetDrillingProperties(double holeDrag, double maxOverpull, double mudWeight,
                                            double diffPressure, double weightOnBit) {
    holeDrag_ = holeDrag;
    maxOverpull_ = maxOverpull;
    mudWeight_ = mudWeight;
    diffPressure_ = diffPressure;
    weightOnBit_ = weightOnBit;
    UpdateDrillingMetric();
    drillingPropsEntered_ = true;
}

bool CDrillingParams::SetWeightOnBit(double x) {
    // Written as a negated comparison so that NaN is refused too: x <= 0 would be false for NaN
    // and let it through.
    if (!(x > 0)) {
        return false;
    }
    weightOnBit_ = x;
    weightOnBitMetric_ = x * LB_TO_DAN;
    return true;
}

bool CDrillingParams::SetHoleDrag(double x) {
    if (!(x >= 0)) {
        return false;
    }
    holeDrag_ = x;
    holeDragMetric_ = x * LB_TO_DAN;
    return true;
}

bool CDrillingParams::SetMaxOverpull(double x) {
    if (!(x > 0)) {
        return false;
    }
    maxOverpull_ = x;
    maxOverpullMetric_ = x * LB_TO_DAN;
    return true;
}

bool CDrillingParams::SetMudWeight(double x) {
    if (!(x > 0)) {
        return false;
    }
    mudWeight_ = x;
    mudWeightMetric_ = x * PPG_TO_KGM3;
    return true;
}

bool CDrillingParams::SetDiffPressure(double x) {
    if (!(x >= 0)) {
        return false;
    }
    diffPressure_ = x;
    diffPressureMetric_ = x * PSI_TO_KPA;
    return true;
}

bool CDrillingParams::SetMeasuredDepth(double x) {
    if (!(x > 0)) {
        return false;
    }
    measuredDepth_ = x;
    measuredDepthMetric_ = x * FT_TO_M;
    return true;
}

bool CDrillingParams::SetTrueVerticalDepth(double x) {
    // Until a measured depth is set it is 0 and no value passes. With 10000 ft measured, 10000 is
    // accepted (a straight vertical hole) and 10001 is refused.
    if (!(x > 0 && x <= measuredDepth_)) {
        return false;
    }
    trueVerticalDepth_ = x;
    trueVerticalDepthMetric_ = x * FT_TO_M;
    return true;
}

bool CDrillingParams::SetBuildRate(double x) {
    if (!(x > 0)) {
        return false;
    }
    buildRate_ = x;
    return true;
}

bool CDrillingParams::SetInclination(double x) {
    // Both ends are refused, so 0 can't be set here; ClearInclination is the way back to it.
    if (!(x > 0 && x < kMaxInclination)) {
        return false;
    }
    inclination_ = x;
    return true;
}

void CDrillingParams::ClearInclination() {
    inclination_ = 0;
}

void CDrillingParams::ClearBuildRate() {
    buildRate_ = 0;
}

bool CDrillingParams::SetDogLegAngle(double x) {
    if (!(x >= 0 && x <= kMaxDogLegAngle)) {
        return false;
    }
    dogLegAngle_ = x;
    return true;
}

bool CDrillingParams::SetDogLegDepth(double x) {
    // Unlike the true vertical depth, this must stay strictly above the bottom: with 10000 ft
    // measured, 9999 passes and 10000 does not.
    if (!(x > 0 && x < measuredDepth_)) {
        return false;
    }
    dogLegDepth_ = x;
    dogLegDepthMetric_ = x * FT_TO_M;
    return true;
}

// Replaces all the texts at once and takes the date as given, without consulting the clock.
void CDrillingParams::SetRigInfo(const RigInfo& texts, std::int32_t date) {
    rigInfo_ = texts;
    analysisDate_ = date;
    rigInfoEntered_ = true;
}

// The share of the string's weight left when it hangs in mud. No mud gives 1; 10 lb/gal gives 1 -
// 10 / 65.37, about 0.847.
double CDrillingParams::BuoyancyFactor() const {
    return 1 - mudWeight_ * BUOYANCY_PER_PPG;
}

// Works from the metric copy, so it agrees with BuoyancyFactor only while that copy is in step
// with mudWeight_.
double CDrillingParams::BuoyancyFactorMetric() const {
    return 1 - mudWeightMetric_ * BUOYANCY_PER_KGM3;
}

std::int32_t CDrillingParams::StoredDogLegFlag() const {
    // A value kept aside takes precedence over hasDogLeg until a reset or the next flag taken
    // clears it.
    return refusedDogLegFlag_.value_or(hasDogLeg ? 1 : 0);
}

// Covers the five drilling properties alone; the depth copies are made by their setters and by
// FinishLoad.
void CDrillingParams::UpdateDrillingMetric() {
    weightOnBitMetric_ = weightOnBit_ * LB_TO_DAN;
    holeDragMetric_ = holeDrag_ * LB_TO_DAN;
    maxOverpullMetric_ = maxOverpull_ * LB_TO_DAN;
    mudWeightMetric_ = mudWeight_ * PPG_TO_KGM3;
    diffPressureMetric_ = diffPressure_ * PSI_TO_KPA;
}

bool CDrillingParams::ArchiveParams(Archive& ar, std::string_view versionTag) {
    if (ar.IsStoring()) {
        Store(ar);
        return !ar.Failed();
    }
    // Loaded into a copy so that a file ending early leaves the record as it was.
    CDrillingParams loaded = *this;
    // The tag must match exactly. With another tag the hole type, dog leg flag and dog leg depth
    // are not read, and keep this record's present values because the copy started from them.
    if (!loaded.Load(ar, versionTag == kVersionWithHoleGroup)) {
        return false;
    }
    *this = loaded;
    return true;
}

// The order and types here are the file layout and must match Load step for step. Metric copies
// are left out because a load derives them again.
void CDrillingParams::Store(Archive& ar) const {
    ar.StoreDouble(holeDrag_);
    ar.StoreDouble(maxOverpull_);
    ar.StoreDouble(mudWeight_);
    ar.StoreDouble(diffPressure_);
    ar.StoreDouble(weightOnBit_);

    ar.StoreText(rigInfo_.companyName);
    ar.StoreText(rigInfo_.companyRep);
    ar.StoreText(rigInfo_.repPhone);
    ar.StoreText(rigInfo_.companyFax);

    ar.StoreText(rigInfo_.rigName);
    ar.StoreText(rigInfo_.legalLocation);
    ar.StoreText(rigInfo_.wellName);
    ar.StoreText(rigInfo_.rigContact);
    ar.StoreText(rigInfo_.contactPhone);
    ar.StoreText(rigInfo_.contactFax);

    ar.StoreText(rigInfo_.toolSerialNumber);

    ar.StoreInt(analysisDate_);

    ar.StoreDouble(inclination_);
    ar.StoreDouble(measuredDepth_);
    ar.StoreDouble(trueVerticalDepth_);
    ar.StoreDouble(buildRate_);
    ar.StoreDouble(dogLegAngle_);

    ar.StoreInt(holeType);
    // A flag kept aside as read is written back as read, as the records keep their variants.
    ar.StoreInt(StoredDogLegFlag());
    ar.StoreDouble(dogLegDepth_);
}

bool CDrillingParams::Load(Archive& ar, bool withHoleGroup) {
    // Every load fails once one has failed, so the sequence is checked at the end.
    ar.LoadDouble(holeDrag_);
    ar.LoadDouble(maxOverpull_);
    ar.LoadDouble(mudWeight_);
    ar.LoadDouble(diffPressure_);
    ar.LoadDouble(weightOnBit_);

    ar.LoadText(rigInfo_.companyName);
    ar.LoadText(rigInfo_.companyRep);
    ar.LoadText(rigInfo_.repPhone);
    ar.LoadText(rigInfo_.companyFax);

    ar.LoadText(rigInfo_.rigName);
    ar.LoadText(rigInfo_.legalLocation);
    ar.LoadText(rigInfo_.wellName);
    ar.LoadText(rigInfo_.rigContact);
    ar.LoadText(rigInfo_.contactPhone);
    ar.LoadText(rigInfo_.contactFax);

    ar.LoadText(rigInfo_.toolSerialNumber);

    ar.LoadInt(analysisDate_);

    ar.LoadDouble(inclination_);
    ar.LoadDouble(measuredDepth_);
    ar.LoadDouble(trueVerticalDepth_);
    ar.LoadDouble(buildRate_);
    ar.LoadDouble(dogLegAngle_);

    // These values end the record, so leaving them out does not shift the ones before. Reading
    // them under another tag would consume data that belongs to whatever follows.
    if (withHoleGroup) {
        ar.LoadInt(holeType);
        // Read as a full integer because hasDogLeg can't hold a value other than 0 or 1.
        std::int32_t dogLegFlag = 0;
        ar.LoadInt(dogLegFlag);
        ar.LoadDouble(dogLegDepth_);
        TakeDogLegFlag(dogLegFlag);
    }
    // Checked before FinishLoad, so metric copies are not derived from a partial read.
    if (ar.Failed()) {
        return false;
    }
    FinishLoad();
    return true;
}

// Splits the flag in two: 1 gives true and 0 gives false with nothing kept aside, while 7 gives
// false and keeps 7 for StoredDogLegFlag to return.
void CDrillingParams::TakeDogLegFlag(std::int32_t flag) {
    hasDogLeg = flag == 1;
    // Clears a value left by an earlier load, which would otherwise be stored in place of the new
    // flag.
    refusedDogLegFlag_.reset();
    if (flag != 0 && flag != 1) {
        refusedDogLegFlag_ = flag;
    }
}

// Must run after the imperial values are in place, since each metric copy is computed from them.
// The "entered" flags are set whatever the values are.
void CDrillingParams::FinishLoad() {
    UpdateDrillingMetric();
    measuredDepthMetric_ = measuredDepth_ * FT_TO_M;
    trueVerticalDepthMetric_ = trueVerticalDepth_ * FT_TO_M;
    dogLegDepthMetric_ = dogLegDepth_ * FT_TO_M;
    drillingPropsEntered_ = true;
    rigInfoEntered_ = true;
}

// Writes straight into this record, with no working copy, because no step here reports failure.
void CDrillingParams::Restore(const StoredDrillingParams& values) {
    holeDrag_ = values.holeDrag;
    maxOverpull_ = values.maxOverpull;
    mudWeight_ = values.mudWeight;
    diffPressure_ = values.diffPressure;
    weightOnBit_ = values.weightOnBit;
    rigInfo_ = values.rigInfo;
    analysisDate_ = values.analysisDate;
    inclination_ = values.inclination;
    measuredDepth_ = values.measuredDepth;
    trueVerticalDepth_ = values.trueVerticalDepth;
    buildRate_ = values.buildRate;
    dogLegAngle_ = values.dogLegAngle;
    holeType = values.holeType;
    TakeDogLegFlag(values.hasDogLeg);
    dogLegDepth_ = values.dogLegDepth;
    FinishLoad();
}
