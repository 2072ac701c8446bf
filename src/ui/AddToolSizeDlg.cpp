/*
 * Collects a tool's diameter, inside diameter, length and weight and turns them into a named table
 * entry. The constructor registers the fields and keeps their indexes; the checks, the names and
 * the insertion later read the numbers through those indexes in imperial units. The kind decides
 * the diameter's caption, the wording of the name and the unit the length is typed in.
 */
#include "ui/AddToolSizeDlg.h"

#include "base/InchFraction.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "model/ItemKind.h"
#include "ui/ZalSheet.h"

CAddToolSizeDlg::CAddToolSizeDlg(CZalSheet& job, std::int32_t kind, std::string title,
                                 QWidget* parent)
    : CAddSizeDlg(job, kind, std::move(title), parent) {
    const char* diameterName = IsGaugeTool() ? "Gauge Diameter" : "Outside Diameter";
    diameter_ = AddNumberField("diameter", std::string(diameterName) + " (in)",
                               std::string(diameterName) + " (mm)", MM_TO_IN, IN_TO_MM, 1);
    insideDiameter_ = AddNumberField("insideDiameter", "Inside Diameter (in)",
                                     "Inside Diameter (mm)", MM_TO_IN, IN_TO_MM, 1);
    // The length field holds inches for a Bit Bull and feet for the other kinds, so code that
    // needs feet must go through LengthFt and not through Value.
    if (Kind() == BitBull) {
        length_ = AddNumberField("length", "Length (in)", "Length (mm)", MM_TO_IN, IN_TO_MM, 2);
    } else {
        length_ = AddNumberField("length", "Length (ft)", "Length (m)", M_TO_FT, FT_TO_M, 2);
    }
    weight_ = AddNumberField("weight", "Weight (lb)", "Weight (kg)", KG_TO_LB, LB_TO_KG, 2);
    FinishLayout();
}

bool CAddToolSizeDlg::IsGaugeTool() const {
    return IsGaugeKind(Kind());
}

// A Bit Bull length of 18 in goes out as 1.5 ft; for the other kinds the field holds feet already.
double CAddToolSizeDlg::LengthFt() const {
    return Kind() == BitBull ? Value(length_) * IN_TO_FT : Value(length_);
}

std::string CAddToolSizeDlg::CheckEntries() const {
    std::string errors;
    // Written as a negation so that a NaN, for which the comparison is false, fails the check as
    // well.
    if (!(Value(diameter_) > 0.0)) {
        errors += "OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(diameter_, "OD", Quantity::Diameter);
    if (!(Value(insideDiameter_) > 0.0)) {
        errors += "ID must be Greater than zero.\r\n";
    }
    errors += LimitLine(insideDiameter_, "ID", Quantity::Diameter);
    if (Value(insideDiameter_) > Value(diameter_)) {
        errors += "ID must be Less than OD.\r\n";
    }
    if (!(LengthFt() > 0.0)) {
        errors += "Length must be Greater than zero.\r\n";
    }
    // The Bit Bull's length is typed in inches.
    errors += LimitLine(length_, "Length",
                        Kind() == BitBull ? Quantity::PieceLengthInches : Quantity::PieceLength);
    if (!(Value(weight_) > 0.0)) {
        errors += "Weight must be Greater than zero.\r\n";
    }
    errors += LimitLine(weight_, "Weight", Quantity::PieceWeight);
    return errors;
}

CAddSizeDlg::Names CAddToolSizeDlg::ComposeNames() const {
    if (IsGaugeTool()) {
        // A diameter of 8.5 in gives the metric name "215.9 mm Gauge"; without a gauge it is
        // "215.9 mm".
        return {FormatInchFraction(Value(diameter_), " Gauge"),
                zal::Format("%.1f mm Gauge", MetricValue(diameter_))};
    }
    return {FormatInchFraction(Value(diameter_)), zal::Format("%.1f mm", MetricValue(diameter_))};
}

bool CAddToolSizeDlg::InsertEntry(const std::string& imperialName) {
    CZalSheet& job = Job();
    return job.GetItemDatabase().AddToolEntry(job.installFolder, Kind(), imperialName,
                                              Value(diameter_), Value(insideDiameter_), LengthFt(),
                                              Value(weight_));
}
