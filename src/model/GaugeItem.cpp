/*
 * Keeps a blade tool record in two forms, five texts and the numbers parsed from them, with metric
 * copies beside the numbers. A table row, a loaded file, a restored form and a section build all
 * end in SetFromFields, which replaces the texts and recomputes the rest. The connection diameter
 * is not among the texts, so it travels beside them as a separate argument, archive value and form
 * member.
 */
#include "model/GaugeItem.h"

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/RecordFields.h"

namespace {

// A record built for a section from a table record takes the first variant.
constexpr std::int32_t kBuiltVariant = 1;

constexpr std::int32_t kFirstVariant = 1;
constexpr std::int32_t kLastVariant = 5;

// Numbers outside the range become 0: 5 stays 5, while 6 and -1 give 0. Only the constructor asks
// this; Restore bypasses it.
std::int32_t CheckedVariant(std::int32_t variant) {
    return variant >= kFirstVariant && variant <= kLastVariant ? variant : 0;
}

}  // namespace

CGaugeItem::CGaugeItem(std::int32_t variant) : variant_(CheckedVariant(variant)) {
    // RefreshFields writes by index, so the five slots must exist even on a record that was never
    // filled.
    fields_.resize(kFieldCount);
}

void CGaugeItem::SetFromFields(const std::vector<std::string>& fields, double connectionOD) {
    CopyFields(fields_, fields);
    name_ = fields_[0];
    gaugeDiameter_ = zal::ParseDecimal(fields_[1]);
    insideDiameter_ = zal::ParseDecimal(fields_[2]);
    pieceLength_ = zal::ParseDecimal(fields_[3]);
    pieceWeight_ = zal::ParseDecimal(fields_[4]);
    connectionOD_ = connectionOD;
    // Comes last because it reads the numbers assigned above.
    ComputeMetric();
}

void CGaugeItem::ComputeMetric() {
    gaugeDiameterMm_ = gaugeDiameter_ * IN_TO_MM;
    insideDiameterMm_ = insideDiameter_ * IN_TO_MM;
    pieceWeightKg_ = pieceWeight_ * LB_TO_KG;
    connectionODmm_ = connectionOD_ * IN_TO_MM;
    metricName_ = zal::Format("%.1f mm Gauge", gaugeDiameterMm_);
}

bool CGaugeItem::SetConnectionOD(double x) {
    // Negated so that a NaN, which fails both comparisons, is refused too; with a gauge diameter
    // of 0 nothing passes.
    if (!(x > 0 && x < gaugeDiameter_)) {
        return false;
    }
    connectionOD_ = x;
    connectionODmm_ = x * IN_TO_MM;
    return true;
}

std::vector<std::string> CGaugeItem::RefreshFields() {
    fields_[0] = name_;
    // Six decimals are kept: 8.5 becomes 8.500000, and finer digits are rounded off.
    fields_[1] = zal::FormatSixDecimals(gaugeDiameter_);
    fields_[2] = zal::FormatSixDecimals(insideDiameter_);
    fields_[3] = zal::FormatSixDecimals(pieceLength_);
    fields_[4] = zal::FormatSixDecimals(pieceWeight_);
    return fields_;
}

bool CGaugeItem::Serialize(Archive& ar, const RecordArchiveContext& /*context*/) {
    if (ar.IsStoring()) {
        ar.StoreInt(variant_);
        StoreFields(ar, fields_);
        ar.StoreDouble(connectionOD_);
        return !ar.Failed();
    }
    // Everything is read into locals in the order stored, so a read that fails midway leaves the
    // record untouched.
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

void CGaugeItem::Restore(std::int32_t variant, const std::vector<std::string>& fields,
                         double connectionOD) {
    // A file's variant is kept as read, so the record is written back unchanged.
    variant_ = variant;
    SetFromFields(fields, connectionOD);
}

void CGaugeItem::SetFromTableFields(const std::vector<std::string>& fields,
                                    const KindTraits& /*traits*/) {
    // The table texts hold no connection diameter; a section's record gets its own in
    // BuildForSection.
    SetFromFields(fields, 0.0);
}

std::unique_ptr<CComponentItem> CGaugeItem::BuildForSection(const KindTraits& /*traits*/,
                                                            double connectionOD) const {
    // RefreshFields rewrites the record it is called on; the table record stays as it is.
    CGaugeItem refreshed = *this;
    auto gauge = std::make_unique<CGaugeItem>(kBuiltVariant);
    gauge->SetFromFields(refreshed.RefreshFields(), connectionOD);
    return gauge;
}

std::vector<double> CGaugeItem::SortKey(const KindTraits& /*traits*/) const {
    // Length is compared in feet, so 60 in counts as 5.
    return {gaugeDiameter_, insideDiameter_, pieceLength_ / FT_TO_IN, pieceWeight_};
}

std::vector<CheckedValue> CGaugeItem::CheckedValues(const KindTraits& /*traits*/) const {
    return {{Quantity::Diameter, gaugeDiameter_, "fields[1]", "gauge diameter"},
            {Quantity::Diameter, insideDiameter_, "fields[2]", "inside diameter"},
            {Quantity::PieceLengthInches, pieceLength_, "fields[3]", "length"},
            {Quantity::PieceWeight, pieceWeight_, "fields[4]", "weight"},
            {Quantity::Diameter, connectionOD_, "connectionOD", "connection diameter"}};
}

std::optional<RecordForm> CGaugeItem::Form() const {
    return RecordForm{variant_, fields_, connectionOD_};
}

void CGaugeItem::Restore(const RecordForm& form) {
    // A form without a variant or a connection diameter restores them as 0.
    Restore(form.variant.value_or(0), form.fields, form.connectionOD.value_or(0.0));
}
