/*
 * Adds a connection, made of a free description and a range of outside diameters, to the item
 * database. The base dialog reads the fields, runs the checks and asks the user before it calls
 * InsertEntry.
 */
#include "ui/AddConnectionSizeDlg.h"

#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "ui/ZalSheet.h"

CAddConnectionSizeDlg::CAddConnectionSizeDlg(CZalSheet& job, std::int32_t kind, std::string title,
                                             QWidget* parent)
    : CAddSizeDlg(job, kind, std::move(title), parent) {
    AddDescriptionField("Connection Description");
    minOD_ = AddNumberField("minOD", "Min. OD (in)", "Min. OD (mm)", MM_TO_IN, IN_TO_MM, 2);
    maxOD_ = AddNumberField("maxOD", "Max. OD (in)", "Max. OD (mm)", MM_TO_IN, IN_TO_MM, 2);
    FinishLayout();
}

std::string CAddConnectionSizeDlg::CheckEntries() const {
    std::string errors;
    // The connection table refuses a line without a name when it is read back.
    if (Description().empty()) {
        errors += "Description must not be empty.\r\n";
    }
    if (!(Value(maxOD_) > 0.0)) {
        errors += "Maximum OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(maxOD_, "Maximum OD", Quantity::Diameter);
    if (!(Value(minOD_) > 0.0)) {
        errors += "Minimum OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(minOD_, "Minimum OD", Quantity::Diameter);
    // Equal diameters pass, so 4.5 and 4.5 describe a connection for a single size. The comparison
    // uses inches, whatever units are shown.
    if (Value(minOD_) > Value(maxOD_)) {
        errors += "Minimum OD must be Less than Maximum OD.\r\n";
    }
    return errors;
}

CAddSizeDlg::Names CAddConnectionSizeDlg::ComposeNames() const {
    // The description holds no converted number, so one text serves both unit systems. The base
    // dialog refuses a comma in it after CheckEntries has run.
    return {Description(), Description()};
}

bool CAddConnectionSizeDlg::InsertEntry(const std::string& imperialName) {
    CZalSheet& job = Job();
    return job.GetItemDatabase().AddConnectionEntry(job.installFolder, Kind(), imperialName,
                                                    Value(minOD_), Value(maxOD_));
}
