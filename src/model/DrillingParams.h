#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Archive;

enum HoleType : std::int32_t {
    Vertical = 1,
    Directional = 2,
    Horizontal = 3,
};

// The eleven company and rig texts, in the order of the company and rig page and the file.
struct RigInfo {
    std::string companyName = "n/a";
    std::string companyRep = "n/a";
    std::string repPhone = "n/a";
    std::string companyFax = "n/a";
    std::string rigName = "n/a";
    std::string legalLocation = "n/a";
    std::string wellName = "n/a";
    std::string rigContact = "n/a";
    std::string contactPhone = "n/a";
    std::string contactFax = "n/a";
    std::string toolSerialNumber = "n/a";
};

// The master values of the drilling parameters as a job file of the current version holds
// them, in its order.
struct StoredDrillingParams {
    double holeDrag = 0;
    double maxOverpull = 0;
    double mudWeight = 0;
    double diffPressure = 0;
    double weightOnBit = 0;
    RigInfo rigInfo;
    std::int32_t analysisDate = 0;
    double inclination = 0;
    double measuredDepth = 0;
    double trueVerticalDepth = 0;
    double buildRate = 0;
    double dogLegAngle = 0;
    std::int32_t holeType = 0;
    std::int32_t hasDogLeg = 0;
    double dogLegDepth = 0;
};

// Everything the user states about the well apart from the string and the jar: the drilling
// properties, the hole condition and the company and rig texts. Master values are imperial;
// every setter keeps the metric copy equal to the master value times its fixed factor.
// Validating setters answer false and leave the record unchanged.
class CDrillingParams {
  public:
    static constexpr double kMaxInclination = 60;  // degrees, not reached
    static constexpr double kMaxDogLegAngle = 30;  // degrees, reached

    CDrillingParams();  // ResetParams; holeType is Vertical until the job sets it

    void ResetParams();
    void SetDrillingProperties(double holeDrag, double maxOverpull, double mudWeight,
                               double diffPressure, double weightOnBit);
    bool SetWeightOnBit(double x);        // x > 0
    bool SetHoleDrag(double x);           // x >= 0
    bool SetMaxOverpull(double x);        // x > 0
    bool SetMudWeight(double x);          // x > 0
    bool SetDiffPressure(double x);       // x >= 0
    bool SetMeasuredDepth(double x);      // x > 0
    bool SetTrueVerticalDepth(double x);  // 0 < x <= measuredDepth
    bool SetBuildRate(double x);          // x > 0
    bool SetInclination(double x);        // 0 < x < 60
    void ClearInclination();
    void ClearBuildRate();
    bool SetDogLegAngle(double x);  // 0 <= x <= 30
    bool SetDogLegDepth(double x);  // 0 < x < measuredDepth
    void SetRigInfo(const RigInfo& texts, std::int32_t date);

    double BuoyancyFactor() const;        // 1 - mudWeight / 65.37
    double BuoyancyFactorMetric() const;  // 1 - mudWeightMetric / 7835.25

    // Store: every master value. Load: the hole type, dog leg flag and dog leg depth (the last
    // values) only for the current version tag "ZAL V1.3 V001"; then the metric copies are
    // recomputed and both "entered" flags set.
    // Answers false on a read error; the record is then left as it was.
    bool ArchiveParams(Archive& ar, std::string_view versionTag);
    // What a load of the current version does with the values read: taken unchecked, then
    // the metric copies recomputed and both "entered" flags set.
    void Restore(const StoredDrillingParams& values);

    // Plain read access.
    double GetWeightOnBit() const { return weightOnBit_; }
    double GetHoleDrag() const { return holeDrag_; }
    double GetMaxOverpull() const { return maxOverpull_; }
    double GetMudWeight() const { return mudWeight_; }
    double GetDiffPressure() const { return diffPressure_; }
    double GetBuildRate() const { return buildRate_; }
    double GetTrueVerticalDepth() const { return trueVerticalDepth_; }
    double GetMeasuredDepth() const { return measuredDepth_; }
    double GetDogLegAngle() const { return dogLegAngle_; }
    double GetDogLegDepth() const { return dogLegDepth_; }
    double GetInclination() const { return inclination_; }
    double GetWeightOnBitMetric() const { return weightOnBitMetric_; }
    double GetHoleDragMetric() const { return holeDragMetric_; }
    double GetMaxOverpullMetric() const { return maxOverpullMetric_; }
    double GetMudWeightMetric() const { return mudWeightMetric_; }
    double GetDiffPressureMetric() const { return diffPressureMetric_; }
    double GetTrueVerticalDepthMetric() const { return trueVerticalDepthMetric_; }
    double GetMeasuredDepthMetric() const { return measuredDepthMetric_; }
    double GetDogLegDepthMetric() const { return dogLegDepthMetric_; }
    const RigInfo& GetRigInfo() const { return rigInfo_; }
    std::int32_t GetAnalysisDate() const { return analysisDate_; }
    bool IsDrillingPropsEntered() const { return drillingPropsEntered_; }
    bool IsRigInfoEntered() const { return rigInfoEntered_; }

    // The dog leg flag as a file holds it: 0 or 1, or the other value the last load read (the
    // sane-range check refuses such a file; hasDogLeg is then false).
    std::int32_t StoredDogLegFlag() const;

    // Written directly by the hole condition page when it is left, and by the job at start.
    std::int32_t holeType = Vertical;
    bool hasDogLeg = false;

  private:
    void UpdateDrillingMetric();
    void Store(Archive& ar) const;
    bool Load(Archive& ar, bool withHoleGroup);
    void FinishLoad();
    // A file's dog leg flag: 1 is on, anything else off; one other than 0 or 1 kept aside.
    void TakeDogLegFlag(std::int32_t flag);

    double weightOnBit_ = 0;
    double holeDrag_ = 0;
    double maxOverpull_ = 0;
    double mudWeight_ = 0;
    double diffPressure_ = 0;
    double buildRate_ = 0;
    double trueVerticalDepth_ = 0;
    double measuredDepth_ = 0;
    double dogLegAngle_ = 0;
    double dogLegDepth_ = 0;
    double inclination_ = 0;
    double weightOnBitMetric_ = 0;
    double holeDragMetric_ = 0;
    double maxOverpullMetric_ = 0;
    double mudWeightMetric_ = 0;
    double diffPressureMetric_ = 0;
    double trueVerticalDepthMetric_ = 0;
    double measuredDepthMetric_ = 0;
    double dogLegDepthMetric_ = 0;
    RigInfo rigInfo_;
    std::int32_t analysisDate_ = 0;
    bool drillingPropsEntered_ = false;
    bool rigInfoEntered_ = false;
    std::optional<std::int32_t> refusedDogLegFlag_;
};
