/*
 * Parses the five texts of a shock tool row into numbers and derives the metric values and the
 * metric name from them. Serialize stores the texts only, so a load runs them through
 * SetFromFields again to rebuild the numbers.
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
    // The texts are replaced before the verdict, so a refused row leaves its new texts beside the
    // old numbers, and a later store writes those texts.
    CopyFields(fields_, fields);
    const double outsideDiameter = zal::ParseDecimal(fields_[1]);
    const double insideDiameter = zal::ParseDecimal(fields_[2]);
    const double pieceLength = zal::ParseDecimal(fields_[3]);
    const double pieceWeight = zal::ParseDecimal(fields_[4]);
    // Written as !(x > 0) so that NaN is refused too.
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
    std::vector<std::string> fields(kFieldCount);
    if (!LoadFields(ar, fields)) {
        return false;
    }
    // A row that the setter refuses keeps the constructed values; the read itself succeeded.
    SetFromFields(fields);
    return true;
}
