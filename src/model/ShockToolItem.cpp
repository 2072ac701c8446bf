/*
 * Keeps a shock tool as its row of texts plus the numbers parsed from them. Loading, table rows,
 * restored forms and pieces built for a section all end in SetFromFields, the one place where
 * texts become numbers. Saving and Form hand out the texts, so the numbers are parsed anew on the
 * way back.
 */
#include "model/ShockToolItem.h"

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/RecordFields.h"

CShockToolItem::CShockToolItem() {
    fields_.resize(kFieldCount);
}

bool CShockToolItem::SetFromFields(const std::vector<std::string>& fields) {
    // The texts are replaced even when the row is refused below; only the numbers and names then
    // keep their values. CopyFields keeps the field count, so a short row still leaves the indexes
    // below valid.
    CopyFields(fields_, fields);
    const double outsideDiameter = zal::ParseDecimal(fields_[1]);
    const double insideDiameter = zal::ParseDecimal(fields_[2]);
    const double pieceLength = zal::ParseDecimal(fields_[3]);
    const double pieceWeight = zal::ParseDecimal(fields_[4]);
    // The negated tests refuse NaN as well as zero and negatives. The inside diameter is not
    // tested here, so a row with a bore of 0 is accepted.
    if (fields_[0].empty() || !(outsideDiameter > 0) || !(pieceWeight > 0) || !(pieceLength > 0)) {
        return false;
    }
    name_ = fields_[0];
    outsideDiameter_ = outsideDiameter;
    insideDiameter_ = insideDiameter;
    pieceLength_ = pieceLength;
    pieceWeight_ = pieceWeight;
    outsideDiameterMm_ = outsideDiameter_ * IN_TO_MM;
    insideDiameterMm_ = insideDiameter_ * IN_TO_MM;
    pieceLengthM_ = pieceLength_ * FT_TO_M;
    metricName_ = zal::Format("%.1f mm", outsideDiameterMm_);
    return true;
}

bool CShockToolItem::Serialize(Archive& ar, const RecordArchiveContext& /*context*/) {
    if (ar.IsStoring()) {
        StoreFields(ar, fields_);
        return !ar.Failed();
    }
    // Sized beforehand because LoadFields reads as many texts as the vector holds; being a local,
    // it keeps a failed read away from fields_.
    std::vector<std::string> fields(kFieldCount);
    if (!LoadFields(ar, fields)) {
        return false;
    }
    // A row that the setter refuses keeps the constructed values; the read itself succeeded.
    SetFromFields(fields);
    return true;
}

bool CShockToolItem::SetConnectionOD(double /*x*/) {
    return false;
}

void CShockToolItem::SetFromTableFields(const std::vector<std::string>& fields,
                                        const KindTraits& /*traits*/) {
    SetFromFields(fields);
}

std::unique_ptr<CComponentItem> CShockToolItem::BuildForSection(const KindTraits& /*traits*/,
                                                                double /*connectionOD*/) const {
    auto tool = std::make_unique<CShockToolItem>();
    tool->SetFromFields(fields_);
    return tool;
}

std::vector<double> CShockToolItem::SortKey(const KindTraits& /*traits*/) const {
    return {outsideDiameter_, insideDiameter_, pieceLength_, pieceWeight_};
}

std::vector<CheckedValue> CShockToolItem::CheckedValues(const KindTraits& /*traits*/) const {
    // Each key's index is the column SetFromFields parsed the number from, so a message points to
    // the right text.
    return {{Quantity::Diameter, outsideDiameter_, "fields[1]", "outside diameter"},
            {Quantity::Diameter, insideDiameter_, "fields[2]", "inside diameter"},
            {Quantity::PieceLength, pieceLength_, "fields[3]", "length"},
            {Quantity::PieceWeight, pieceWeight_, "fields[4]", "weight"}};
}

std::optional<RecordForm> CShockToolItem::Form() const {
    return RecordForm{std::nullopt, fields_, std::nullopt};
}

void CShockToolItem::Restore(const RecordForm& form) {
    SetFromFields(form.fields);
}
