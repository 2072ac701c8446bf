#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ComponentItem.h"

// Blade tools: stabilizers, reamers, keyseat wipers and bit bulls (kinds 4, 5, 6, 7, 12).
// Fields: name, gauge diameter (in), inside diameter (in), length (in), weight (lb).
class CGaugeItem : public CComponentItem {
  public:
    static constexpr int kFieldCount = kToolTableFields;
    static constexpr RecordClass kRecordClass = RecordClass::Gauge;

    // The variant given here is kept when it lies in 1 ... 5, else 0; one read from a file is
    // kept as read.
    explicit CGaugeItem(std::int32_t variant = 0);
    RecordClass GetRecordClass() const override { return kRecordClass; }
    RecordFigures GetFigures() const override {
        return {GetGaugeDiameter(), GetConnectionOD(), GetInsideDiameter(),
                GetPieceLength(),   GetPieceWeight(),  0.0};
    }

    // Copies the texts (missing ones are empty), converts them and stores the connection OD.
    // No validation.
    void SetFromFields(const std::vector<std::string>& fields, double connectionOD);
    // Accepted only when 0 < x < gauge diameter.
    bool SetConnectionOD(double x) override;
    // Rewrites fields 0 ... 4 from the name and the numbers ("%f") and returns them.
    std::vector<std::string> RefreshFields();

    // Store or load: int variant, five texts, double connection OD; a load ends with
    // SetFromFields.
    bool Serialize(Archive& ar, const RecordArchiveContext& context) override;
    void SetFromTableFields(const std::vector<std::string>& fields,
                            const KindTraits& traits) override;
    std::unique_ptr<CComponentItem> BuildForSection(const KindTraits& traits,
                                                    double connectionOD) const override;
    std::vector<double> SortKey(const KindTraits& traits) const override;
    std::vector<CheckedValue> CheckedValues(const KindTraits& traits) const override;
    std::optional<RecordForm> Form() const override;
    void Restore(const RecordForm& form) override;
    // What a load does with the values read: the variant kept as given, then SetFromFields.
    void Restore(std::int32_t variant, const std::vector<std::string>& fields, double connectionOD);

    double GetGaugeDiameter() const { return gaugeDiameter_; }
    double GetInsideDiameter() const { return insideDiameter_; }
    double GetPieceLength() const { return pieceLength_; }  // in
    double GetPieceWeight() const { return pieceWeight_; }  // lb
    double GetConnectionOD() const { return connectionOD_; }
    double GetInsideDiameterMm() const { return insideDiameterMm_; }
    double GetPieceWeightKg() const { return pieceWeightKg_; }
    double GetConnectionODmm() const { return connectionODmm_; }
    std::int32_t GetVariant() const { return variant_; }

  private:
    void ComputeMetric();

    double gaugeDiameter_ = 0;
    double insideDiameter_ = 0;
    double pieceLength_ = 0;
    double pieceWeight_ = 0;
    double connectionOD_ = 0;
    double gaugeDiameterMm_ = 0;
    double insideDiameterMm_ = 0;
    double pieceWeightKg_ = 0;
    double connectionODmm_ = 0;
    std::int32_t variant_ = 0;
};
