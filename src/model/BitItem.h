#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ComponentItem.h"

// Drilling bits (kind 50). Fields: name, hole size (in), length (in), weight (lb).
class CBitItem : public CComponentItem {
  public:
    static constexpr int kFieldCount = kBitTableFields;
    static constexpr RecordClass kRecordClass = RecordClass::Bit;

    // The variant given here is kept when it is 1 or 2, else 0; one read from a file is kept
    // as read.
    explicit CBitItem(std::int32_t variant = 0);
    RecordClass GetRecordClass() const override { return kRecordClass; }
    RecordFigures GetFigures() const override {
        return {GetHoleSize(),    GetConnectionOD(), GetInsideDiameter(),
                GetPieceLength(), GetPieceWeight(),  0.0};
    }

    // Copies and converts the texts; no validation.
    void SetFromFields(const std::vector<std::string>& fields, double connectionOD);
    // Accepted only when 0 < x < hole size.
    bool SetConnectionOD(double x) override;

    // Store or load: int variant, four texts, double connection OD; a load ends with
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

    double GetHoleSize() const { return holeSize_; }
    double GetConnectionOD() const { return connectionOD_; }
    double GetPieceLength() const { return pieceLength_; }  // in
    double GetPieceWeight() const { return pieceWeight_; }  // lb
    double GetInsideDiameter() const { return 0.0; }        // a bit has no bore
    double GetConnectionODmm() const { return connectionODmm_; }
    double GetPieceLengthM() const { return pieceLengthM_; }
    double GetPieceWeightKg() const { return pieceWeightKg_; }
    std::int32_t GetVariant() const { return variant_; }

  private:
    void ComputeMetric();

    double holeSize_ = 0;
    double connectionOD_ = 0;
    double pieceLength_ = 0;
    double pieceWeight_ = 0;
    double holeSizeMm_ = 0;
    double connectionODmm_ = 0;
    double pieceLengthM_ = 0;
    double pieceWeightKg_ = 0;
    std::int32_t variant_ = 0;
};
