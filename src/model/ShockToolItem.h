#pragma once

#include <string>
#include <vector>

#include "model/ComponentItem.h"

// Shock tools (kind 8). Fields: name, OD (in), ID (in), length (ft), weight (lb).
// A shock tool has no connection OD of its own: the string uses its OD.
class CShockToolItem : public CComponentItem {
  public:
    static constexpr int kFieldCount = kToolTableFields;
    static constexpr RecordClass kRecordClass = RecordClass::ShockTool;

    CShockToolItem();
    RecordClass GetRecordClass() const override { return kRecordClass; }
    RecordFigures GetFigures() const override {
        return {GetOutsideDiameter(), GetOutsideDiameter(), GetInsideDiameter(),
                GetPieceLength(),     GetPieceWeight(),     0.0};
    }

    // Copies the texts into the fields; accepted only when the name is not empty and OD,
    // weight and length are > 0. Otherwise the numbers and names keep their values.
    bool SetFromFields(const std::vector<std::string>& fields);

    // Store or load: five texts; a load ends with SetFromFields (its verdict is ignored).
    bool Serialize(Archive& ar, const RecordArchiveContext& context) override;
    // A shock tool keeps no connection diameter of its own: always false.
    bool SetConnectionOD(double x) override;
    void SetFromTableFields(const std::vector<std::string>& fields,
                            const KindTraits& traits) override;
    std::unique_ptr<CComponentItem> BuildForSection(const KindTraits& traits,
                                                    double connectionOD) const override;
    std::vector<double> SortKey(const KindTraits& traits) const override;
    std::vector<CheckedValue> CheckedValues(const KindTraits& traits) const override;
    std::optional<RecordForm> Form() const override;
    void Restore(const RecordForm& form) override;

    double GetOutsideDiameter() const { return outsideDiameter_; }
    double GetInsideDiameter() const { return insideDiameter_; }
    double GetPieceWeight() const { return pieceWeight_; }  // lb, one tool
    double GetPieceLength() const { return pieceLength_; }  // ft
    double GetOutsideDiameterMm() const { return outsideDiameterMm_; }
    double GetInsideDiameterMm() const { return insideDiameterMm_; }
    double GetPieceLengthM() const { return pieceLengthM_; }

  private:
    double outsideDiameter_ = 0;
    double insideDiameter_ = 0;
    double pieceWeight_ = 0;
    double pieceLength_ = 0;
    double outsideDiameterMm_ = 0;
    double insideDiameterMm_ = 0;
    double pieceLengthM_ = 0;
};
