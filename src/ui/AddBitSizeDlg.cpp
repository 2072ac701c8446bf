/*
 * Collects a hole diameter, length and weight in either unit system and adds them to the item
 * database as a bit. The base dialog drives it: on Ok it calls CheckEntries, then ComposeNames,
 * and InsertEntry once the user has agreed.
 */
#include "ui/AddBitSizeDlg.h"

#include "base/InchFraction.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "ui/ZalSheet.h"

CAddBitSizeDlg::CAddBitSizeDlg(CZalSheet& job, std::int32_t kind, std::string title,
                               QWidget* parent)
    : CAddSizeDlg(job, kind, std::move(title), parent) {
    holeDiameter_ = AddNumberField("holeDiameter", "Hole Diameter (in)", "Hole Diameter (mm)",
                                   MM_TO_IN, IN_TO_MM, 1);
    length_ = AddNumberField("length", "Length (in)", "Length (mm)", MM_TO_IN, IN_TO_MM, 2);
    weight_ = AddNumberField("weight", "Weight (lb)", "Weight (kg)", KG_TO_LB, LB_TO_KG, 2);
    // Comes after the last field, since it sets the label texts of the fields that exist by then.
    FinishLayout();
}

std::string CAddBitSizeDlg::CheckEntries() const {
    std::string errors;
    // Written as a negated comparison so that a NaN is refused too.
    if (!(Value(holeDiameter_) > 0.0)) {
        errors += "OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(holeDiameter_, "OD", Quantity::Diameter);
    if (!(Value(length_) > 0.0)) {
        errors += "Length must be Greater than zero.\r\n";
    }
    errors += LimitLine(length_, "Length", Quantity::PieceLengthInches);
    if (!(Value(weight_) > 0.0)) {
        errors += "Weight must be Greater than zero.\r\n";
    }
    errors += LimitLine(weight_, "Weight", Quantity::PieceWeight);
    return errors;
}

CAddSizeDlg::Names CAddBitSizeDlg::ComposeNames() const {
    // The first name is the one stored; the second is only shown. A metric entry of 215.9 reads
    // "215.9 mm Hole".
    return {FormatInchFraction(Value(holeDiameter_), " Hole"),
            zal::Format("%.1f mm Hole", MetricValue(holeDiameter_))};
}

bool CAddBitSizeDlg::InsertEntry(const std::string& imperialName) {
    CZalSheet& job = Job();
    return job.GetItemDatabase().AddBitEntry(job.installFolder, Kind(), imperialName,
                                             Value(holeDiameter_), Value(length_), Value(weight_));
}
