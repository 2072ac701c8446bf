/*
 * Keeps the record of a motor, motor buddy or user item as five texts plus the numbers parsed from
 * them. Loading, restoring, table rows and section builds all go through SetFromFields, which
 * takes on new numbers only when the whole row is acceptable. The record does not know its kind,
 * so whether its length is in inches or feet comes from the traits passed to SortKey and
 * CheckedValues.
 */
#include "model/MotorItem.h"

#include <array>

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/Units.h"
#include "model/RecordFields.h"
#include "model/VersionTags.h"

namespace {

// The assembly file versions whose motor records have this form.
constexpr std::array<std::string_view, 3> kMotorVersionTags = {kVersionTagV11, kVersionTagV12,
                                                               kCurrentVersionTag};

// The match is exact; a tag with other spacing or a suffix is refused.
bool IsMotorVersionTag(std::string_view tag) {
    for (std::string_view known : kMotorVersionTags) {
        if (tag == known) {
            return true;
        }
    }
    return false;
}

}  // namespace

CMotorItem::CMotorItem() {
    fields_.resize(kFieldCount);
}

bool CMotorItem::SetFromFields(const std::vector<std::string>& fields, double connectionOD) {
    CopyFields(fields_, fields);
    // Parsed into locals so that the members below change only after every check has passed.
    const double outsideDiameter = zal::ParseDecimal(fields_[1]);
    const double insideDiameter = zal::ParseDecimal(fields_[2]);
    const double pieceLength = zal::ParseDecimal(fields_[3]);
    const double pieceWeight = zal::ParseDecimal(fields_[4]);
    // The negated comparisons also refuse a NaN.
    if (fields_[0].empty() || !(outsideDiameter > 0) || !(pieceWeight > 0) || !(pieceLength > 0) ||
        !(insideDiameter > 0)) {
        return false;
    }
    // Zero means no diameter was given: with an OD of 6.75, 0 becomes 6.75 while 4.5 stays 4.5.
    // SetConnectionOD would refuse that default, since it wants less than the OD.
    connectionOD_ = connectionOD == 0 ? outsideDiameter : connectionOD;
    outsideDiameter_ = outsideDiameter;
    insideDiameter_ = insideDiameter;
    pieceWeight_ = pieceWeight;
    pieceLength_ = pieceLength;
    name_ = fields_[0];
    metricName_ = name_;
    outsideDiameterMm_ = outsideDiameter_ * IN_TO_MM;
    insideDiameterMm_ = insideDiameter_ * IN_TO_MM;
    connectionODmm_ = connectionOD_ * IN_TO_MM;
    // Weight is converted to a force in daN here, where gauge tools hold kilograms.
    pieceWeightDaN_ = pieceWeight_ * LB_TO_DAN;
    return true;
}

bool CMotorItem::SetConnectionOD(double x) {
    if (!(x > 0 && x < outsideDiameter_)) {
        return false;
    }
    connectionOD_ = x;
    connectionODmm_ = x * IN_TO_MM;
    return true;
}

bool CMotorItem::Serialize(Archive& ar, const RecordArchiveContext& context) {
    if (ar.IsStoring()) {
        StoreFields(ar, fields_);
        ar.StoreDouble(connectionOD_);
        return !ar.Failed();
    }
    // Checked before the first read, so a refused tag consumes nothing from the archive. Storing
    // asks for no tag.
    if (!IsMotorVersionTag(context.versionTag)) {
        return false;
    }
    std::vector<std::string> fields(kFieldCount);
    if (!LoadFields(ar, fields)) {
        return false;
    }
    double connectionOD = 0;
    if (!ar.LoadDouble(connectionOD)) {
        return false;
    }
    // A row that the setter refuses keeps the constructed values; the read itself succeeded.
    SetFromFields(fields, connectionOD);
    return true;
}

void CMotorItem::SetFromTableFields(const std::vector<std::string>& fields,
                                    const KindTraits& /*traits*/) {
    // The 0 makes the body diameter the connection diameter.
    SetFromFields(fields, 0.0);
}

std::unique_ptr<CComponentItem> CMotorItem::BuildForSection(const KindTraits& /*traits*/,
                                                            double connectionOD) const {
    auto motor = std::make_unique<CMotorItem>();
    // The stored texts are passed on as they stand, without being rewritten from the numbers. The
    // verdict is not looked at, so the caller gets a record, not null, even for a refused row.
    motor->SetFromFields(fields_, connectionOD);
    return motor;
}

std::vector<double> CMotorItem::SortKey(const KindTraits& traits) const {
    // Brings both units to feet: a mud motor of 360 in sorts as 30, like a motor buddy of 30 ft.
    const double length =
        traits.length == LengthRule::PieceInches ? pieceLength_ / FT_TO_IN : pieceLength_;
    return {outsideDiameter_, insideDiameter_, length, pieceWeight_};
}

std::vector<CheckedValue> CMotorItem::CheckedValues(const KindTraits& traits) const {
    // The number is reported in the record's own unit, so the quantity has to name that unit.
    const Quantity length = traits.length == LengthRule::PieceInches ? Quantity::PieceLengthInches
                                                                     : Quantity::PieceLength;
    return {{Quantity::Diameter, outsideDiameter_, "fields[1]", "outside diameter"},
            {Quantity::Diameter, insideDiameter_, "fields[2]", "inside diameter"},
            {length, pieceLength_, "fields[3]", "length"},
            {Quantity::PieceWeight, pieceWeight_, "fields[4]", "weight"},
            {Quantity::Diameter, connectionOD_, "connectionOD", "connection diameter"}};
}

std::optional<RecordForm> CMotorItem::Form() const {
    // Motors have no variant, hence the empty first member.
    return RecordForm{std::nullopt, fields_, connectionOD_};
}

void CMotorItem::Restore(const RecordForm& form) {
    // A missing connection diameter becomes 0, which SetFromFields turns into the OD.
    SetFromFields(form.fields, form.connectionOD.value_or(0.0));
}
