/*
 * Lets the user enter five drilling parameters and shows the string's dry weight, buoyed weight
 * and length beside them. The fields hold text in the display units, while values read from them
 * are converted to imperial before they are stored or checked. A field the user typed in is stored
 * when it loses focus; Next reads all the fields again, checks them together and stores them in
 * one call. Going the other way, Refill rewrites the fields from the stored parameters on
 * activation and on a change of units. unitSystem_ must match the text in the fields at all times,
 * since it alone decides how that text is read.
 */
#include "ui/DrillPropPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/DrillingPropertiesCheck.h"
#include "platform/Latin1Text.h"
#include "platform/ResourceIds.h"
#include "ui/FocusLossFilter.h"
#include "ui/UnitRadios.h"
#include "ui/ZalSheet.h"

namespace {

struct Captions {
    std::string_view imperial;
    std::string_view metric;
};
// Indexed by Field, as are the edit names and the conversion factors below, so all of these tables
// must keep the order of the enum.
constexpr std::array<Captions, CDrillPropPage::kFieldCount> kFieldCaptions = {{
    {"Weight on Bit (lb)", "Weight on Bit (daN)"},
    {"Hole Drag (lb)", "Hole Drag (daN)"},
    {"Mud Weight (lb/ U.S. gal)", "Mud Weight (kg/ cu m)"},
    {"Diff. Pressure (psi)", "Diff. Pressure (kPa)"},
    {"Maximum Overpull (lb)", "Maximum Overpull (daN)"},
}};
constexpr Captions kDryWeightCaption = {"String Weight Dry (lb)", "String Weight Dry (daN)"};
constexpr Captions kBuoyedWeightCaption = {"Buoyed Weight (lb)", "Buoyed Weight (daN)"};
constexpr Captions kLengthCaption = {"String Length (ft)", "String Length (m)"};

constexpr std::array<const char*, CDrillPropPage::kFieldCount> kEditNames = {
    "weightOnBitEdit", "holeDragEdit", "mudWeightEdit", "diffPressureEdit", "maxOverpullEdit"};

// The metric-to-imperial factor of each field as this page converts it.
constexpr std::array<double, CDrillPropPage::kFieldCount> kMetricToImperial = {
    DAN_TO_LB_DRILLING_PROPS, DAN_TO_LB_DRILLING_PROPS, KGM3_TO_PPG, KPA_TO_PSI,
    DAN_TO_LB_DRILLING_PROPS};

// Rounds to the nearest whole number instead of cutting off: 1234.6 becomes "1235". The text can
// therefore differ slightly from the stored value.
QString Whole(double value) {
    return FromBytes(zal::Format("%.0f", value));
}

}  // namespace

CDrillPropPage::CDrillPropPage(CZalSheet& sheet) : CZalPage(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L.  Add Drilling Parameters"));
    setTitle(FromBytes(res::LoadString(res::IDS_DRILLPROP_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_DRILLPROP_SUBTITLE)));
    // Must exist before the loop below, which registers each edit with it.
    focusLoss_ = new CFocusLossFilter(this);

    constexpr std::array<const char*, kFieldCount> kCaptionNames = {
        "weightOnBitCaption", "holeDragCaption", "mudWeightCaption", "diffPressureCaption",
        "maxOverpullCaption"};
    // The template's captions; the overpull caption is shortened by the page once it shows.
    constexpr std::array<const char*, kFieldCount> kTemplateCaptions = {
        "Weight on Bit (lb)", "Hole Drag (lb)", "Mud Weight (lb/ U.S. gal)", "Diff. Pressure (psi)",
        "Pipe Maximum Overpull (lb)"};

    auto* heading = new QLabel(QStringLiteral("Various Drilling Parameters"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 110);
    // The field number doubles as the grid row, so the enum order is also the order on screen.
    for (int field = 0; field < kFieldCount; ++field) {
        captions_[field] = new QLabel(QLatin1String(kTemplateCaptions[field]), this);
        captions_[field]->setObjectName(QLatin1String(kCaptionNames[field]));
        edits_[field] = new QLineEdit(this);
        edits_[field]->setObjectName(QLatin1String(kEditNames[field]));
        edits_[field]->setAlignment(Qt::AlignRight);
        captions_[field]->setBuddy(edits_[field]);
        grid->addWidget(captions_[field], field, 0);
        grid->addWidget(edits_[field], field, 1);
        const Field which = static_cast<Field>(field);
        // textEdited fires for typing but not for setText or clear, so refilling the page doesn't
        // mark a field as changed. With textChanged, every refill would look like user input.
        connect(edits_[field], &QLineEdit::textEdited, this,
                [this, which] { changed_[which] = true; });
        focusLoss_->Watch(edits_[field], [this, which] { OnFieldLost(which); });
    }

    auto makeValue = [this](const char* name) {
        auto* value = new QLabel(this);
        value->setObjectName(QLatin1String(name));
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return value;
    };
    dryWeightCaption_ = new QLabel(QLatin1String(kDryWeightCaption.imperial), this);
    dryWeightCaption_->setObjectName(QStringLiteral("dryWeightCaption"));
    dryWeightValue_ = makeValue("dryWeightValue");
    buoyedWeightCaption_ = new QLabel(QLatin1String(kBuoyedWeightCaption.imperial), this);
    buoyedWeightCaption_->setObjectName(QStringLiteral("buoyedWeightCaption"));
    buoyedWeightValue_ = makeValue("buoyedWeightValue");
    lengthCaption_ = new QLabel(QLatin1String(kLengthCaption.imperial), this);
    lengthCaption_->setObjectName(QStringLiteral("lengthCaption"));
    lengthValue_ = makeValue("lengthValue");
    // The five fields take rows 0 to 4. Row 5 becomes a 12-pixel gap, and the two weights and the
    // length follow in rows 6 to 8.
    int row = kFieldCount;
    grid->setRowMinimumHeight(row++, 12);
    for (auto [caption, value] : {std::pair{dryWeightCaption_, dryWeightValue_},
                                  std::pair{buoyedWeightCaption_, buoyedWeightValue_},
                                  std::pair{lengthCaption_, lengthValue_}}) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }

    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(this, [this](UnitSystem units) { OnUnits(units); });
    // The radios sit in column 3, level with the first two fields. Column 2 is an empty gap and
    // column 4 takes the spare width, so the entries keep their size when the page grows.
    grid->addWidget(metricRadio_, 0, 3);
    grid->addWidget(imperialRadio_, 1, 3);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void CDrillPropPage::OnInitDialog() {
    unitSystem_ = Sheet().units;
    (unitSystem_ == Metric ? metricRadio_ : imperialRadio_)->setChecked(true);
    changed_.fill(false);
}

void CDrillPropPage::OnSetActive() {
    // Emptied first because Refill runs only when properties are stored; otherwise text from an
    // earlier visit could remain.
    for (const Field field : {kWeightOnBit, kHoleDrag, kMaxOverpull, kMudWeight, kDiffPressure}) {
        edits_[field]->clear();
    }
    dryWeightValue_->clear();
    // Shows only the dry weight and the length until properties are stored.
    buoyedWeightValue_->clear();
    unitSystem_ = Sheet().units;
    (unitSystem_ == Metric ? metricRadio_ : imperialRadio_)->setChecked(true);
    // Needed even when no properties are stored, because SetCaptions also fills in the dry weight
    // and the length. It reads unitSystem_, so the units are set before it.
    SetCaptions();
    if (Sheet().GetDrillingParams().IsDrillingPropsEntered()) {
        Refill();
        // Refill leaves the mud field empty unless the stored weight is above zero, so the text
        // tells whether a buoyed weight can be shown.
        if (!edits_[kMudWeight]->text().isEmpty()) {
            ShowBuoyedWeightFromStoredMud();
        }
    }
}

void CDrillPropPage::paintEvent(QPaintEvent* event) {
    CZalPage::paintEvent(event);
    Sheet().RedrawDiagram(false);
}

// Besides the captions, this writes the dry weight and the length, so that label and number change
// units together.
void CDrillPropPage::SetCaptions() {
    const bool imperial = unitSystem_ == Imperial;
    for (int field = 0; field < kFieldCount; ++field) {
        const Captions& c = kFieldCaptions[field];
        captions_[field]->setText(FromBytes(imperial ? c.imperial : c.metric));
    }
    dryWeightCaption_->setText(
        FromBytes(imperial ? kDryWeightCaption.imperial : kDryWeightCaption.metric));
    buoyedWeightCaption_->setText(
        FromBytes(imperial ? kBuoyedWeightCaption.imperial : kBuoyedWeightCaption.metric));
    lengthCaption_->setText(FromBytes(imperial ? kLengthCaption.imperial : kLengthCaption.metric));
    const CDrillString& drillString = Sheet().GetDrillString();
    dryWeightValue_->setText(
        Whole(imperial ? drillString.GetDryWeight() : drillString.GetDryWeightDaN()));
    lengthValue_->setText(
        Whole(imperial ? drillString.GetTotalLength() : drillString.GetTotalLengthMetres()));
}

// Writes the stored parameters into the fields in the units of unitSystem_, replacing whatever
// text is there. Each quantity has its own imperial and metric getter, so nothing is converted
// here.
void CDrillPropPage::Refill() {
    SetCaptions();
    const bool imperial = unitSystem_ == Imperial;
    const CDrillingParams& p = Sheet().GetDrillingParams();
    const CDrillString& drillString = Sheet().GetDrillString();

    const double holeDrag = imperial ? p.GetHoleDrag() : p.GetHoleDragMetric();
    // Hole drag is the one field that shows "0" for a stored value of zero; overpull, mud weight,
    // pressure and weight on bit are left blank in that case.
    edits_[kHoleDrag]->setText(holeDrag > 0 ? Whole(holeDrag) : QStringLiteral("0"));

    const double overpull = imperial ? p.GetMaxOverpull() : p.GetMaxOverpullMetric();
    edits_[kMaxOverpull]->setText(overpull > 0 ? Whole(overpull) : QString());

    const double mudWeight = imperial ? p.GetMudWeight() : p.GetMudWeightMetric();
    if (mudWeight > 0) {
        // Mud weight keeps one decimal, as its numbers in lb per gallon are small: 9.64 shows as
        // "9.6", where Whole would give "10".
        edits_[kMudWeight]->setText(FromBytes(zal::Format("%.1f", mudWeight)));
        // Buoyed weight is the dry weight times the buoyancy factor: a factor of 0.85 on 100000 lb
        // gives 85000 lb. The factor depends on the mud, so without a mud weight the box is blank.
        buoyedWeightValue_->setText(
            Whole(imperial ? p.BuoyancyFactor() * drillString.GetDryWeight()
                           : p.BuoyancyFactorMetric() * drillString.GetDryWeightDaN()));
    } else {
        edits_[kMudWeight]->clear();
        buoyedWeightValue_->clear();
    }

    const double pressure = imperial ? p.GetDiffPressure() : p.GetDiffPressureMetric();
    edits_[kDiffPressure]->setText(pressure > 0 ? Whole(pressure) : QString());

    const double weightOnBit = imperial ? p.GetWeightOnBit() : p.GetWeightOnBitMetric();
    edits_[kWeightOnBit]->setText(weightOnBit > 0 ? Whole(weightOnBit) : QString());
}

// Works from the mud weight in the drilling parameters and not from the text in the field, so a
// new entry must be stored before this is called. The product is in pounds and is converted only
// for display.
void CDrillPropPage::ShowBuoyedWeightFromStoredMud() {
    const CDrillingParams& p = Sheet().GetDrillingParams();
    double buoyed = p.BuoyancyFactor() * Sheet().GetDrillString().GetDryWeight();
    if (unitSystem_ != Imperial) {
        buoyed *= LB_TO_DAN;
    }
    buoyedWeightValue_->setText(Whole(buoyed));
}

void CDrillPropPage::OnUnits(UnitSystem value) {
    unitSystem_ = value;
    Sheet().SetUnits(value);
    for (QLineEdit* edit : edits_) {
        edit->clear();
    }
    // The fields are refilled from the stored values and not converted from their text, so
    // switching back and forth adds no rounding. Text that OnFieldLost has not stored yet is
    // replaced. Unlike OnSetActive, this also refills when no properties have been entered.
    Refill();
}

// Returns the field's value in imperial units, whatever is displayed. The text is taken to be in
// unitSystem_, so that member must not change while the fields still hold text in the old units.
double CDrillPropPage::FieldValue(Field field) const {
    double value = zal::ParseDecimal(ToBytes(edits_[field]->text()));
    if (unitSystem_ != Imperial) {
        value *= kMetricToImperial[field];
    }
    return value;
}

void CDrillPropPage::OnFieldLost(Field field) {
    // Passing through a field without typing stores nothing and doesn't mark the job as modified.
    // It also keeps the rounded display text from overwriting a more exact stored value.
    if (changed_[field]) {
        CDrillingParams& p = Sheet().GetDrillingParams();
        const double value = FieldValue(field);
        switch (field) {
            case kWeightOnBit:
                p.SetWeightOnBit(value);
                break;
            case kHoleDrag:
                p.SetHoleDrag(value);
                break;
            case kMudWeight:
                p.SetMudWeight(value);
                break;
            case kDiffPressure:
                p.SetDiffPressure(value);
                break;
            case kMaxOverpull:
                p.SetMaxOverpull(value);
                break;
            // The enum's count, not a field; it is listed so that the switch names every
            // enumerator.
            case kFieldCount:
                break;
        }
        Sheet().SetModified(true);
        changed_[field] = false;
    }
    // Comes after the store above because the buoyed weight is computed from the stored mud
    // weight. It runs even when the text is unchanged, which does no harm as the result is the
    // same.
    if (field == kMudWeight) {
        if (edits_[kMudWeight]->text().isEmpty()) {
            buoyedWeightValue_->clear();
        } else {
            ShowBuoyedWeightFromStoredMud();
        }
    }
}

bool CDrillPropPage::OnWizardNext() {
    // Reads all five fields whether or not they changed, so the check sees the whole entry
    // together, already in imperial units.
    DrillingPropertiesEntry entry;
    entry.holeDrag = FieldValue(kHoleDrag);
    entry.maxOverpull = FieldValue(kMaxOverpull);
    entry.mudWeight = FieldValue(kMudWeight);
    entry.diffPressure = FieldValue(kDiffPressure);
    entry.weightOnBit = FieldValue(kWeightOnBit);

    CDrillingParams& p = Sheet().GetDrillingParams();
    const std::string errors = DrillingPropertiesErrors(
        entry, Sheet().GetDrillString().GetDryWeight(), p.BuoyancyFactor());
    // Any error keeps the user on the page with one message, and this method stores nothing until
    // the check passes.
    if (!errors.empty()) {
        Sheet().Prompts().Message(kZalErrorTitle, errors, MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    // The order is hole drag, overpull, mud weight, pressure, weight on bit, which differs from
    // the Field order. All five are doubles, so a swap would compile unnoticed.
    p.SetDrillingProperties(entry.holeDrag, entry.maxOverpull, entry.mudWeight, entry.diffPressure,
                            entry.weightOnBit);
    return true;
}
