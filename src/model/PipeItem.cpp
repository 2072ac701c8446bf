/*
 * Keeps a pipe's size and derives the bore and metric values from it. Table rows, loaded records
 * and pieces built for a section all pass through SetPipe, so the derivation is the same for each
 * source. SetPipe leaves the connection diameter alone; SetConnectionOD follows it where one is
 * known. Impossible sizes are not refused here but show up later, through CheckedValues.
 */
#include "model/PipeItem.h"

#include <cmath>
#include <limits>

#include "base/Archive.h"
#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/ItemKind.h"

namespace {

// A bore from an area: d^2 = area x 4 / pi.
constexpr double kAreaToDiameterSquared = 4.0;

}  // namespace

double CPipeItem::Density(std::int32_t kind) {
    return KindTraitsOf(kind).steelDensity;
}

bool CPipeItem::SetPipe(std::string_view name, double outsideDiameter, double /*insideDiameter*/,
                        double weightPerFoot, std::int32_t kind) {
    name_ = std::string(name);
    outsideDiameter_ = outsideDiameter;
    nominalWeight_ = weightPerFoot;
    kind_ = kind;

    const double density = Density(kind);
    if (density > 0) {
        // Weight of one inch of pipe over the density is the steel cross-section in in^2.
        const double steelArea = weightPerFoot * IN_TO_FT / density;
        // With an assumed density of 0.25 lb/in^3, 5 in and 24 lb/ft give 2 lb per inch, 8 in^2 of
        // steel and a bore of sqrt(25 - 10.19), about 3.85 in. At 80 lb/ft the difference is
        // negative and the root is NaN.
        insideDiameter_ = std::sqrt(outsideDiameter * outsideDiameter -
                                    steelArea * kAreaToDiameterSquared / Pi());
    } else {
        // NaN rather than 0, because 0 lies inside the diameter range and would pass the range
        // check.
        insideDiameter_ = std::numeric_limits<double>::quiet_NaN();
    }

    connectionODmm_ = connectionOD_ * IN_TO_MM;
    outsideDiameterMm_ = outsideDiameter_ * IN_TO_MM;
    insideDiameterMm_ = insideDiameter_ * IN_TO_MM;
    nominalWeightMetric_ = nominalWeight_ * LBFT_TO_KGM;
    metricName_ = zal::Format("%.1f mm - %.2f kg/m", outsideDiameterMm_, nominalWeightMetric_);
    return true;
}

bool CPipeItem::SetConnectionOD(double x) {
    // Written as a negation so that NaN is refused too; a refused value leaves the earlier
    // diameter in place.
    if (!(x > 0)) {
        return false;
    }
    connectionOD_ = x;
    connectionODmm_ = x * IN_TO_MM;
    return true;
}

bool CPipeItem::Serialize(Archive& ar, const RecordArchiveContext& context) {
    if (ar.IsStoring()) {
        ar.StoreText(name_);
        ar.StoreDouble(outsideDiameter_);
        ar.StoreDouble(nominalWeight_);
        ar.StoreDouble(connectionOD_);
        return !ar.Failed();
    }
    // Read into locals first, so a record that breaks off leaves the item unchanged. Neither the
    // kind nor the bore is in the record: the kind comes from the context and the bore is computed
    // again.
    std::string name;
    double outsideDiameter = 0;
    double weightPerFoot = 0;
    double connectionOD = 0;
    if (!ar.LoadText(name) || !ar.LoadDouble(outsideDiameter) || !ar.LoadDouble(weightPerFoot) ||
        !ar.LoadDouble(connectionOD)) {
        return false;
    }
    SetPipe(name, outsideDiameter, 0.0, weightPerFoot, context.kind);
    SetConnectionOD(connectionOD);
    return true;
}

void CPipeItem::SetFromTableFields(const std::vector<std::string>& fields,
                                   const KindTraits& traits) {
    SetPipe(fields[0], zal::ParseDecimal(fields[1]), 0.0, zal::ParseDecimal(fields[2]),
            traits.kind);
}

std::unique_ptr<CComponentItem> CPipeItem::BuildForSection(const KindTraits& traits,
                                                           double connectionOD) const {
    auto pipe = std::make_unique<CPipeItem>();
    // The new pipe takes the kind of the traits, not kind_, and its bore is recomputed with that
    // kind's density.
    pipe->SetPipe(GetName(), outsideDiameter_, insideDiameter_, nominalWeight_, traits.kind);
    // Collars are cut with their own OD; pipe takes the connection's standard OD.
    pipe->SetConnectionOD(traits.builtConnectionOD == BuiltConnectionOD::FromBody ? outsideDiameter_
                                                                                  : connectionOD);
    return pipe;
}

std::vector<double> CPipeItem::SortKey(const KindTraits& /*traits*/) const {
    return {outsideDiameter_, nominalWeight_};
}

std::vector<CheckedValue> CPipeItem::CheckedValues(const KindTraits& /*traits*/) const {
    // The order matters, as the first bad value is the one reported: a damaged diameter or weight
    // is named before the NaN bore it causes.
    return {{Quantity::Diameter, outsideDiameter_, "pipe.outsideDiameter", "outside diameter"},
            {Quantity::WeightPerFoot, nominalWeight_, "pipe.weightPerFoot", "weight per foot"},
            // The bore follows from the diameter and the weight: too heavy leaves none.
            {Quantity::Diameter, insideDiameter_, "pipe.weightPerFoot",
             "inside diameter (from the outside diameter and the weight per foot)"},
            {Quantity::Diameter, connectionOD_, "pipe.connectionOD", "connection diameter"}};
}

std::optional<RecordForm> CPipeItem::Form() const {
    return std::nullopt;
}

void CPipeItem::Restore(const RecordForm& /*form*/) {
    // A pipe keeps no fields: the job's JSON gives its figures to SetPipe.
}
