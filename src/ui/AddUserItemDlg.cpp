/*
 * Collects a description, two diameters, a length and a weight for an item the user defines, and
 * adds them to the item database. The constructor registers the fields and keeps the number
 * fields' indexes, through which the other methods read the values in inches, feet and pounds.
 */
#include "ui/AddUserItemDlg.h"

#include "base/InchFraction.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "ui/ZalSheet.h"

CAddUserItemDlg::CAddUserItemDlg(CZalSheet& job, std::int32_t kind, std::string title,
                                 QWidget* parent)
    : CAddSizeDlg(job, kind, std::move(title), parent) {
    AddDescriptionField("Description");
    outsideDiameter_ = AddNumberField("outsideDiameter", "Outside Diameter (in)",
                                      "Outside Diameter (mm)", MM_TO_IN, IN_TO_MM, 1);
    insideDiameter_ = AddNumberField("insideDiameter", "Inside Diameter (in)",
                                     "Inside Diameter (mm)", MM_TO_IN, IN_TO_MM, 1);
    length_ = AddNumberField("length", "Length (ft)", "Length (m)", M_TO_FT, FT_TO_M, 2);
    weight_ = AddNumberField("weight", "Weight (lb)", "Weight (kg)", KG_TO_LB, LB_TO_KG, 2);
    FinishLayout();
}

std::string CAddUserItemDlg::CheckEntries() const {
    std::string errors;
    // The checks do not stop at the first failure: the lines gather in field order, and LimitLine
    // adds nothing for a number within range. The negated comparison also catches a NaN.
    if (!(Value(outsideDiameter_) > 0.0)) {
        errors += "OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(outsideDiameter_, "OD", Quantity::Diameter);
    if (!(Value(insideDiameter_) > 0.0)) {
        errors += "ID must be Greater than zero.\r\n";
    }
    errors += LimitLine(insideDiameter_, "ID", Quantity::Diameter);
    if (Value(insideDiameter_) > Value(outsideDiameter_)) {
        errors += "ID must be Less than OD.\r\n";
    }
    if (!(Value(length_) > 0.0)) {
        errors += "Length must be Greater than zero.\r\n";
    }
    errors += LimitLine(length_, "Length", Quantity::PieceLength);
    if (!(Value(weight_) > 0.0)) {
        errors += "Weight must be Greater than zero.\r\n";
    }
    errors += LimitLine(weight_, "Weight", Quantity::PieceWeight);
    return errors;
}

CAddSizeDlg::Names CAddUserItemDlg::ComposeNames() const {
    // The description follows the diameter in both names, so items of one diameter can be told
    // apart: 6.5 in with "Jar" gives the metric name "165.1 mm Jar".
    return {FormatInchFraction(Value(outsideDiameter_)) + " " + Description(),
            zal::Format("%.1f mm", MetricValue(outsideDiameter_)) + " " + Description()};
}

bool CAddUserItemDlg::InsertEntry(const std::string& imperialName) {
    CZalSheet& job = Job();
    // The length needs no conversion here, as its field is held in feet for this dialog.
    return job.GetItemDatabase().AddUserEntry(job.installFolder, imperialName,
                                              Value(outsideDiameter_), Value(insideDiameter_),
                                              Value(length_), Value(weight_));
}
