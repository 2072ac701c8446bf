/*
 * Keeps a bit record as its texts, with the numbers parsed from them and metric figures derived
 * from those. Loading, restoring a form, filling from a table and building for a section all pass
 * through SetFromFields, which keeps the three in step. The connection diameter and the variant
 * are held beside the texts, not in them.
 */
#include "model/BitItem.h"

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/RecordFields.h"

namespace {

// A record built for a section from a table record takes the first variant.
constexpr std::int32_t kBuiltVariant = 1;

constexpr std::int32_t kFirstVariant = 1;
constexpr std::int32_t kLastVariant = 2;

// Applies to constructed records only: 2 stays 2, while 3 becomes 0. Restore assigns the variant
// directly.
std::int32_t CheckedVariant(std::int32_t variant) {
    return variant >= kFirstVariant && variant <= kLastVariant ? variant : 0;
}

}  // namespace

CBitItem::CBitItem(std::int32_t variant) : variant_(CheckedVariant(variant)) {
    fields_.resize(kFieldCount);
}

void CBitItem::SetFromFields(const std::vector<std::string>& fields, double connectionOD) {
    CopyFields(fields_, fields);
    name_ = fields_[0];
    holeSize_ = zal::ParseDecimal(fields_[1]);
    pieceLength_ = zal::ParseDecimal(fields_[2]);
    pieceWeight_ = zal::ParseDecimal(fields_[3]);
    connectionOD_ = connectionOD;
    // Has to come last, as it reads the inch and pound values set above.
    ComputeMetric();
}

void CBitItem::ComputeMetric() {
    holeSizeMm_ = holeSize_ * IN_TO_MM;
    connectionODmm_ = connectionOD_ * IN_TO_MM;
    // A bit's length is in inches, so it converts straight to metres.
    pieceLengthM_ = pieceLength_ * IN_TO_M;
    pieceWeightKg_ = pieceWeight_ * LB_TO_KG;
    metricName_ = zal::Format("%.1f mm Hole", holeSizeMm_);
}

bool CBitItem::SetConnectionOD(double x) {
    // Written as a negation so that NaN is refused too. For a hole of 8.5, 6.625 is accepted and
    // 8.5 is not; before the fields are set the hole size is 0 and every value is refused.
    if (!(x > 0 && x < holeSize_)) {
        return false;
    }
    connectionOD_ = x;
    connectionODmm_ = x * IN_TO_MM;
    return true;
}

bool CBitItem::Serialize(Archive& ar, const RecordArchiveContext& /*context*/) {
    if (ar.IsStoring()) {
        ar.StoreInt(variant_);
        StoreFields(ar, fields_);
        ar.StoreDouble(connectionOD_);
        return !ar.Failed();
    }
    // Read into locals, in the order stored, so a load that fails midway leaves the record as it
    // was.
    std::int32_t variant = 0;
    std::vector<std::string> fields(kFieldCount);
    double connectionOD = 0;
    if (!ar.LoadInt(variant)) {
        return false;
    }
    if (!LoadFields(ar, fields)) {
        return false;
    }
    if (!ar.LoadDouble(connectionOD)) {
        return false;
    }
    Restore(variant, fields, connectionOD);
    return true;
}

void CBitItem::Restore(std::int32_t variant, const std::vector<std::string>& fields,
                       double connectionOD) {
    // A file's variant is kept as read, so the record is written back unchanged.
    variant_ = variant;
    SetFromFields(fields, connectionOD);
}

void CBitItem::SetFromTableFields(const std::vector<std::string>& fields,
                                  const KindTraits& /*traits*/) {
    // The connection diameter starts at 0 here; BuildForSection is given the real one.
    SetFromFields(fields, 0.0);
}

std::unique_ptr<CComponentItem> CBitItem::BuildForSection(const KindTraits& /*traits*/,
                                                          double connectionOD) const {
    auto bit = std::make_unique<CBitItem>(kBuiltVariant);
    // The numbers are parsed afresh from the texts; this record's own variant and connection
    // diameter are not passed on.
    bit->SetFromFields(fields_, connectionOD);
    return bit;
}

std::vector<double> CBitItem::SortKey(const KindTraits& /*traits*/) const {
    return {holeSize_, pieceLength_, pieceWeight_};
}

std::vector<CheckedValue> CBitItem::CheckedValues(const KindTraits& /*traits*/) const {
    // The third item gives the value's place in the record; fields[0], the name, has no number to
    // check.
    return {{Quantity::Diameter, holeSize_, "fields[1]", "hole size"},
            {Quantity::PieceLengthInches, pieceLength_, "fields[2]", "length"},
            {Quantity::PieceWeight, pieceWeight_, "fields[3]", "weight"},
            {Quantity::Diameter, connectionOD_, "connectionOD", "connection diameter"}};
}

std::optional<RecordForm> CBitItem::Form() const {
    return RecordForm{variant_, fields_, connectionOD_};
}

void CBitItem::Restore(const RecordForm& form) {
    // A form lacking a variant or connection diameter restores as 0 for each.
    Restore(form.variant.value_or(0), form.fields, form.connectionOD.value_or(0.0));
}
