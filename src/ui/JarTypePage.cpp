/*
 * Lets the user choose the jar family, enter lock loads and switch two placement options. The
 * handlers keep the page's members up to date and write most changes straight to the sheet, while
 * the family waits in jarType_ until OnWizardNext. The job holds lock loads in pounds: Display
 * converts them for the screen and OnLockLoadLost converts them back, both guided by unitSystem_.
 * That member must therefore be set before the captions or figures are redrawn.
 */
#include "ui/JarTypePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "data/JarCatalogue.h"
#include "platform/Latin1Text.h"
#include "platform/ResourceIds.h"
#include "ui/FocusLossFilter.h"
#include "ui/UnitRadios.h"
#include "ui/ZalSheet.h"

namespace {

constexpr std::string_view kNoticeTitle = "Z.A.L. Notice";
constexpr std::string_view kLockLoadsError =
    "When the Specific Jar option is selected,\nyou MUST specify Lock Loads to continue!\n\n"
    "NOTE: Hydraulic (TK5) Jars do not have a lock down...";
constexpr std::string_view kJarTypeTk5LockDownNotice =
    "The Hydraulic (TK5) Jar does not require a Lock Down!\nThe Lock Down will be ignored.";

// A right-to-left layout puts the tick box to the right of its text. The same pointer is returned
// so that the call can wrap the construction.
QCheckBox* TextOnTheLeft(QCheckBox* box) {
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// Returns the pointer with its concrete type, so a widget can be created, named and assigned to
// its member in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

CJarTypePage::CJarTypePage(CZalSheet& sheet) : CZalPage(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L.  Drilling Jar Type Selection"));
    setTitle(FromBytes(res::LoadString(res::IDS_JARTYPE_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_JARTYPE_SUBTITLE)));
    // The filter must exist before MakeSpecificGroup runs, because that method registers both lock
    // load edits with it.
    focusLoss_ = new CFocusLossFilter(this);

    QGroupBox* jarBox = MakeJarBox();
    forceTensionBox_ =
        Named(TextOnTheLeft(new QCheckBox(QStringLiteral("Force Tension Placement"), this)),
              "forceTensionBox");
    usePressureBox_ =
        Named(TextOnTheLeft(new QCheckBox(QStringLiteral("Dynamic Pressure Effects"), this)),
              "usePressureBox");

    QGroupBox* specificGroup = MakeSpecificGroup();

    auto* left = new QVBoxLayout;
    left->addWidget(jarBox);
    left->addSpacing(12);
    left->addWidget(forceTensionBox_, 0, Qt::AlignLeft);
    left->addWidget(usePressureBox_, 0, Qt::AlignLeft);
    left->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addSpacing(12);
    layout->addWidget(specificGroup, 1);

    // The connections use clicked, which setChecked does not emit. The page can therefore refresh
    // its controls from the job without running these handlers and writing the values back.
    connect(tk9Radio_, &QRadioButton::clicked, this, [this] { OnJarType(JarType::Tk9); });
    connect(tk5Radio_, &QRadioButton::clicked, this, [this] { OnJarType(JarType::Tk5); });
    connect(specificBox_, &QCheckBox::clicked, this, &CJarTypePage::OnUseSpecificSettings);
    connect(forceTensionBox_, &QCheckBox::clicked, this, &CJarTypePage::OnForceTension);
    connect(usePressureBox_, &QCheckBox::clicked, this, &CJarTypePage::OnUsePressure);
}

// The two jar family radios with their descriptions.
QGroupBox* CJarTypePage::MakeJarBox() {
    auto* jarBox = new QGroupBox(QStringLiteral("Select Jar Type"), this);
    tk9Radio_ = Named(new QRadioButton(QStringLiteral("TK9"), jarBox), "tk9Radio");
    tk5Radio_ = Named(new QRadioButton(QStringLiteral("TK5"), jarBox), "tk5Radio");
    auto* jarGroup = new QButtonGroup(this);
    jarGroup->addButton(tk9Radio_);
    jarGroup->addButton(tk5Radio_);
    auto* jarGrid = new QGridLayout(jarBox);
    jarGrid->addWidget(new QLabel(QStringLiteral("Hydraulic - Mechanical"), jarBox), 0, 0);
    jarGrid->addWidget(tk9Radio_, 0, 1);
    jarGrid->addWidget(new QLabel(QStringLiteral("Hydraulic"), jarBox), 1, 0);
    jarGrid->addWidget(tk5Radio_, 1, 1);
    jarGrid->setColumnStretch(0, 1);
    return jarBox;
}

// The specific lock loads, their units and the box that enables them.
QGroupBox* CJarTypePage::MakeSpecificGroup() {
    auto* specificGroup = new QGroupBox(QStringLiteral("Specific Jar Properties"), this);
    specificBox_ = Named(new QCheckBox(QStringLiteral("Use Specific Settings"), specificGroup),
                         "specificSettingsBox");
    lockUpCaption_ =
        Named(new QLabel(QStringLiteral("Lock Up (lb.)"), specificGroup), "lockUpCaption");
    lockUpEdit_ = Named(new QLineEdit(specificGroup), "lockUpEdit");
    lockDownCaption_ =
        Named(new QLabel(QStringLiteral("Lock Down (lb.)"), specificGroup), "lockDownCaption");
    lockDownEdit_ = Named(new QLineEdit(specificGroup), "lockDownEdit");
    // The pair is unpacked in the order metric, imperial. Both members must be set before the unit
    // row below adds them to the layout.
    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(specificGroup, [this](UnitSystem units) { OnUnits(units); });
    // Both edits share one handler, which stores the two loads together whichever edit lost the
    // focus. They start disabled, and EnableSpecificSettings opens them when specific settings are
    // in use.
    for (QLineEdit* edit : {lockUpEdit_, lockDownEdit_}) {
        edit->setAlignment(Qt::AlignRight);
        edit->setEnabled(false);
        focusLoss_->Watch(edit, [this] { OnLockLoadLost(); });
    }
    lockUpCaption_->setBuddy(lockUpEdit_);
    lockDownCaption_->setBuddy(lockDownEdit_);

    auto* specificGrid = new QGridLayout(specificGroup);
    specificGrid->addWidget(specificBox_, 0, 0, 1, 2, Qt::AlignLeft);
    specificGrid->addWidget(lockUpCaption_, 1, 0);
    specificGrid->addWidget(lockUpEdit_, 1, 1);
    specificGrid->addWidget(lockDownCaption_, 2, 0);
    specificGrid->addWidget(lockDownEdit_, 2, 1);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(QStringLiteral("Units"), specificGroup));
    unitRow->addWidget(metricRadio_);
    unitRow->addWidget(imperialRadio_);
    unitRow->addStretch(1);
    // The empty row 3 takes the spare height, which keeps the loads at the top of the group and
    // the units at its bottom.
    specificGrid->setRowStretch(3, 1);
    specificGrid->addLayout(unitRow, 4, 0, 1, 2);
    return specificGroup;
}

void CJarTypePage::OnInitDialog() {
    const CZalSheet& job = Sheet();
    tk9Radio_->setChecked(true);
    jarType_ = job.jarType;
    unitSystem_ = job.units;
    useSpecificSettings_ = job.useSpecificSettings;
    forceTension_ = job.forceTension;
    usePressure_ = job.usePressure;
    // SelectUnits reads unitSystem_, so it has to follow the copy from the job.
    SelectUnits();
    EnableSpecificSettings(useSpecificSettings_);
}

void CJarTypePage::OnSetActive() {
    const CZalSheet& job = Sheet();
    SelectJarRadio(job.jarType);
    // The units may have changed since the page was last shown, so they are read again before the
    // captions and figures that depend on them.
    unitSystem_ = job.units;
    SelectUnits();
    // A loaded assembly brings its own choice; the page shows the job's.
    useSpecificSettings_ = job.useSpecificSettings;
    EnableSpecificSettings(job.useSpecificSettings);
    Display();
}

// Any value other than Tk9 checks the TK5 radio. Only the radio changes here; jarType_ is left to
// the caller.
void CJarTypePage::SelectJarRadio(JarType jarType) {
    (jarType == JarType::Tk9 ? tk9Radio_ : tk5Radio_)->setChecked(true);
}

// Checks the radio that matches unitSystem_ and puts the same unit into both captions, so that the
// label always names the unit in which OnLockLoadLost will read the figures.
void CJarTypePage::SelectUnits() {
    const bool imperial = unitSystem_ == Imperial;
    (imperial ? imperialRadio_ : metricRadio_)->setChecked(true);
    lockUpCaption_->setText(imperial ? QStringLiteral("Lock Up (lb.)")
                                     : QStringLiteral("Lock Up (daN)"));
    lockDownCaption_->setText(imperial ? QStringLiteral("Lock Down (lb.)")
                                       : QStringLiteral("Lock Down (daN)"));
}

void CJarTypePage::EnableSpecificSettings(bool enabled) {
    // The list names QWidget* because radios and edits have different types. The box that turns
    // specific settings on is left out, since disabling it would leave the user no way to turn
    // them on again.
    for (QWidget* control : std::initializer_list<QWidget*>{metricRadio_, imperialRadio_,
                                                            lockUpEdit_, lockDownEdit_}) {
        control->setEnabled(enabled);
    }
}

void CJarTypePage::Display() {
    specificBox_->setChecked(false);
    // The edits are filled only while specific settings are in use; otherwise they keep the text
    // they had.
    if (useSpecificSettings_) {
        specificBox_->setChecked(true);
        SelectUnits();
        const CZalSheet& job = Sheet();
        const bool imperial = unitSystem_ == Imperial;
        const double up = imperial ? job.lockUpLoad : job.lockUpLoad * LB_TO_DAN;
        const double down = imperial ? job.lockDownLoad : job.lockDownLoad * LB_TO_DAN;
        // Loads are shown as whole numbers, so 35584.6 appears as 35585. The job's own value is
        // not altered by the display.
        lockUpEdit_->setText(FromBytes(zal::Format("%.0f", up)));
        lockDownEdit_->setText(FromBytes(zal::Format("%.0f", down)));
    }
    forceTensionBox_->setChecked(forceTension_);
    usePressureBox_->setChecked(usePressure_);
}

void CJarTypePage::OnJarType(JarType value) {
    SelectJarRadio(value);
    jarType_ = value;
}

// The new choice reaches the job at once, and the edits and unit radios open or close with it.
// Turning it off leaves the stored lock loads in place.
void CJarTypePage::OnUseSpecificSettings() {
    useSpecificSettings_ = specificBox_->isChecked();
    Sheet().useSpecificSettings = useSpecificSettings_;
    EnableSpecificSettings(useSpecificSettings_);
}

void CJarTypePage::OnForceTension() {
    const Qt::CheckState state = forceTensionBox_->checkState();
    forceTension_ = state == Qt::Checked;
    // A partly checked state can arise only on a tristate box. It would count as off in
    // forceTension_ but leave the job's setting as it was.
    if (state != Qt::PartiallyChecked) {
        Sheet().forceTension = forceTension_;
    }
}

void CJarTypePage::OnUsePressure() {
    const Qt::CheckState state = usePressureBox_->checkState();
    usePressure_ = state == Qt::Checked;
    if (state != Qt::PartiallyChecked) {
        // Stores the setting and marks the job modified; a failed write shows its own box.
        Sheet().SetUsePressure(usePressure_);
    }
}

// unitSystem_ must change before SelectUnits and Display, which both read it. Display works the
// figures out from the pounds held in the job rather than from the text on the screen.
void CJarTypePage::OnUnits(UnitSystem value) {
    Sheet().SetUnits(value);
    unitSystem_ = value;
    SelectJarRadio(jarType_);
    SelectUnits();
    Display();
}

void CJarTypePage::OnLockLoadLost() {
    CZalSheet& job = Sheet();
    // An imperial entry of 5000 is stored as 5000, while a metric one is multiplied by DAN_TO_LB
    // so that the job receives pounds either way.
    const double factor = unitSystem_ == Imperial ? 1.0 : DAN_TO_LB;
    job.lockUpLoad = zal::ParseDecimal(ToBytes(lockUpEdit_->text())) * factor;
    job.lockDownLoad = zal::ParseDecimal(ToBytes(lockDownEdit_->text())) * factor;
}

bool CJarTypePage::OnWizardNext() {
    CZalSheet& job = Sheet();
    // The family is stored before the checks, so the job keeps it even if the lock loads then hold
    // the user on this page.
    job.SetJarType(jarType_);
    if (!useSpecificSettings_) {
        return true;
    }
    // Only an empty edit counts as missing; an entered 0 is accepted as a load.
    const bool noLockUp = lockUpEdit_->text().isEmpty();
    const bool noLockDown = lockDownEdit_->text().isEmpty();
    bool missing = false;
    // TK9 needs both loads, TK5 only the lock up. With TK5, a lock up of 80000 and a lock down of
    // 500 bring the notice and Next still succeeds. If the lock up is empty, only the error
    // appears, because the notice is skipped once something is missing.
    if (jarType_ == JarType::Tk9) {
        missing = noLockUp || noLockDown;
    } else if (jarType_ == JarType::Tk5) {
        missing = noLockUp;
        if (!missing && !noLockDown) {
            job.Prompts().Message(kNoticeTitle, kJarTypeTk5LockDownNotice, MessageButtons::Ok,
                                  MessageIcon::None);
        }
    }
    if (missing) {
        job.Prompts().Message(kZalErrorTitle, kLockLoadsError, MessageButtons::Ok,
                              MessageIcon::None);
        lockUpEdit_->setFocus();
        return false;
    }
    return true;
}
