#pragma once

#include <cstdint>
#include <string_view>

#include <vector>

#include "model/ComponentItem.h"

// Drill pipe, heavy weight, drill collar and monel collar sizes (kinds 1, 2, 3, 9).
class CPipeItem : public CComponentItem {
  public:
    static constexpr RecordClass kRecordClass = RecordClass::Pipe;

    CPipeItem() = default;
    RecordClass GetRecordClass() const override { return kRecordClass; }
    RecordFigures GetFigures() const override {
        return {GetOutsideDiameter(), GetConnectionOD(), GetInsideDiameter(), 0.0, 0.0,
                GetNominalWeight()};
    }

    // Stores name, OD, weight per foot and kind. The given ID is not used: the inside diameter
    // is computed from the OD, the weight and the kind's steel density. Always answers true.
    bool SetPipe(std::string_view name, double outsideDiameter, double insideDiameter,
                 double weightPerFoot, std::int32_t kind);
    // Accepted when x > 0.
    bool SetConnectionOD(double x) override;

    // Store: name, OD, weight per foot, connection OD. Load: the same four, then SetPipe with
    // the context's kind and SetConnectionOD.
    bool Serialize(Archive& ar, const RecordArchiveContext& context) override;
    void SetFromTableFields(const std::vector<std::string>& fields,
                            const KindTraits& traits) override;
    std::unique_ptr<CComponentItem> BuildForSection(const KindTraits& traits,
                                                    double connectionOD) const override;
    std::vector<double> SortKey(const KindTraits& traits) const override;
    std::vector<CheckedValue> CheckedValues(const KindTraits& traits) const override;
    std::optional<RecordForm> Form() const override;
    void Restore(const RecordForm& form) override;

    // Effective steel density of a pipe kind, lb/in^3 (the kind's traits); 0 for other kinds.
    static double Density(std::int32_t kind);

    double GetConnectionOD() const { return connectionOD_; }
    double GetOutsideDiameter() const { return outsideDiameter_; }
    double GetInsideDiameter() const { return insideDiameter_; }
    double GetNominalWeight() const { return nominalWeight_; }
    double GetConnectionODmm() const { return connectionODmm_; }
    double GetOutsideDiameterMm() const { return outsideDiameterMm_; }
    double GetInsideDiameterMm() const { return insideDiameterMm_; }
    double GetNominalWeightMetric() const { return nominalWeightMetric_; }  // kg/m
    std::int32_t GetKind() const { return kind_; }

  private:
    double connectionOD_ = 0;
    double outsideDiameter_ = 0;
    double insideDiameter_ = 0;
    double nominalWeight_ = 0;
    double connectionODmm_ = 0;
    double outsideDiameterMm_ = 0;
    double insideDiameterMm_ = 0;
    double nominalWeightMetric_ = 0;
    std::int32_t kind_ = 0;
};
