#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ComponentItem.h"

// Mud motors, motor buddies and user items (kinds 10, 11, 51).
// Fields: name, OD (in), ID (in), length (in for a mud motor, ft otherwise), weight (lb).
class CMotorItem : public CComponentItem {
  public:
    static constexpr int kFieldCount = kToolTableFields;
    static constexpr RecordClass kRecordClass = RecordClass::Motor;

    CMotorItem();
    RecordClass GetRecordClass() const override { return kRecordClass; }
    RecordFigures GetFigures() const override {
        return {GetOutsideDiameter(), GetConnectionOD(), GetInsideDiameter(),
                GetPieceLength(),     GetPieceWeight(),  0.0};
    }

    // Accepted only when the name is not empty and OD, weight, length and ID are > 0; then the
    // connection OD is the given value, or the new OD when the given value is 0.
    bool SetFromFields(const std::vector<std::string>& fields, double connectionOD);
    // Accepted only when 0 < x < OD.
    bool SetConnectionOD(double x) override;

    // Store: five texts and the connection OD. Load, for the context's version tags
    // "ZAL V1.1", "ZAL V1.2 V001" and "ZAL V1.3 V001": the same, then SetFromFields (its
    // verdict ignored); for any other tag nothing is read and the answer is false.
    bool Serialize(Archive& ar, const RecordArchiveContext& context) override;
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
    double GetConnectionOD() const { return connectionOD_; }
    double GetPieceWeight() const { return pieceWeight_; }
    double GetPieceLength() const { return pieceLength_; }
    double GetOutsideDiameterMm() const { return outsideDiameterMm_; }
    double GetInsideDiameterMm() const { return insideDiameterMm_; }
    double GetConnectionODmm() const { return connectionODmm_; }
    double GetPieceWeightDaN() const { return pieceWeightDaN_; }

  private:
    double outsideDiameter_ = 0;
    double insideDiameter_ = 0;
    double connectionOD_ = 0;
    double pieceWeight_ = 0;
    double pieceLength_ = 0;
    double outsideDiameterMm_ = 0;
    double insideDiameterMm_ = 0;
    double connectionODmm_ = 0;
    double pieceWeightDaN_ = 0;
};
