/*
 * Adds a pipe size, given by outside diameter and weight per length, to the item database. The
 * base dialog keeps both numbers in imperial and metric form and calls the overrides here in the
 * order check, name, insert.
 */
#include "ui/AddPipeSizeDlg.h"

#include "base/InchFraction.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/ItemDatabase.h"
#include "ui/ZalSheet.h"

CAddPipeSizeDlg::CAddPipeSizeDlg(CZalSheet& job, std::int32_t kind, std::string title,
                                 QWidget* parent)
    : CAddSizeDlg(job, kind, std::move(title), parent) {
    outsideDiameter_ = AddNumberField("outsideDiameter", "Outside Diameter (in)",
                                      "Outside Diameter (mm)", MM_TO_IN, IN_TO_MM, 1);
    // The factor from metric to imperial comes first. The last argument is the number of decimals
    // shown after a switch to metric.
    weightPerFoot_ = AddNumberField("weightPerFoot", "Weight per Foot (lb/ft)",
                                    "Weight per Meter (kg/m)", KGM_TO_LBFT, LBFT_TO_KGM, 2);
    FinishLayout();
}

std::string CAddPipeSizeDlg::CheckEntries() const {
    std::string errors;
    if (!(Value(outsideDiameter_) > 0.0)) {
        errors += "OD must be Greater than zero.\r\n";
    }
    errors += LimitLine(outsideDiameter_, "OD", Quantity::Diameter);
    if (!(Value(weightPerFoot_) > 0.0)) {
        errors += "Weight must be Greater than zero.\r\n";
    }
    errors += LimitLine(weightPerFoot_, "Weight", Quantity::WeightPerFoot);
    return errors;
}

// Builds the name from the numbers, as this dialog has no description field. Metric entries of 127
// and 29.02 are shown as "127.0 mm - 29.02 kg/m".
CAddSizeDlg::Names CAddPipeSizeDlg::ComposeNames() const {
    return {FormatInchFraction(Value(outsideDiameter_),
                               zal::Format(" - %.2f lb/ft", Value(weightPerFoot_))),
            zal::Format("%.1f mm - %.2f kg/m", MetricValue(outsideDiameter_),
                        MetricValue(weightPerFoot_))};
}

bool CAddPipeSizeDlg::InsertEntry(const std::string& imperialName) {
    CZalSheet& job = Job();
    // Inches and pounds per foot go to the table even when the user typed metric numbers.
    return job.GetItemDatabase().AddPipeEntry(job.installFolder, Kind(), imperialName,
                                              Value(outsideDiameter_), Value(weightPerFoot_));
}
