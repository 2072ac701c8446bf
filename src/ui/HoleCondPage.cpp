/*
 * Edits the hole type, the dog leg and the units, and passes a field to the job's drilling
 * parameters when it loses the focus. A change of type, dog leg or units sets its member and calls
 * Refresh, which redraws the page from those members and the parameters. An entry that the
 * parameters refuse is kept as text in refused_, so that a redraw brings back what was typed and
 * not the stored value. Depths go to the parameters in feet and are converted at the edits.
 * OnWizardNext reads the edits afresh and has them checked together.
 */
#include "ui/HoleCondPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "base/Units.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "model/HoleCondition.h"
#include "platform/Latin1Text.h"
#include "platform/ProgramResources.h"
#include "platform/ResourceIds.h"
#include "ui/FocusLossFilter.h"
#include "ui/UnitRadios.h"
#include "ui/ZalSheet.h"

namespace {

enum HoleRow { kFirstRow = 0, kSecondRow, kThirdRow };

// Rounds to a whole number, 12.6 to "13". The edits are read back from their text, so the rounded
// figure is what a later focus loss passes on.
QString Whole(double value) {
    return FromBytes(zal::Format("%.0f", value));
}

// A right-to-left layout puts the round button after its text.
QRadioButton* TextOnTheLeft(QRadioButton* radio) {
    radio->setLayoutDirection(Qt::RightToLeft);
    return radio;
}

// Returns the widget in its own type, so that it can be made, named and assigned in one
// expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* BoldLabel(QWidget* parent, const char* text) {
    auto* label = new QLabel(QLatin1String(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

CHoleCondPage::CHoleCondPage(CZalSheet& sheet) : CZalPage(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L.  Hole Condition"));
    setTitle(FromBytes(res::LoadString(res::IDS_HOLECOND_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_HOLECOND_SUBTITLE)));
    // Has to exist before the two columns are made, as both register their edits with it.
    focusLoss_ = new CFocusLossFilter(this);

    QVBoxLayout* left = MakeHoleTypeColumn();

    // The vertical well's bitmap sets the size of both picture labels, with 150 by 190 if it
    // cannot be loaded. The fixed size keeps the room when the dog leg label is cleared.
    const QPixmap vertical = LoadBitmap(res::IDB_VERTICAL_WELL);
    holePictureLabel_ = Named(new QLabel(this), "holePicture");
    holePictureLabel_->setFixedSize(vertical.isNull() ? QSize(150, 190) : vertical.size());
    dogLegPictureLabel_ = Named(new QLabel(this), "dogLegPicture");
    dogLegPictureLabel_->setFixedSize(holePictureLabel_->size());

    QVBoxLayout* condition = MakeConditionColumn();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(holePictureLabel_, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(condition);
    layout->addWidget(dogLegPictureLabel_, 0, Qt::AlignTop);

    // Runs after both columns are made, since it measures and adjusts their captions and edits.
    KeepStill();

    // Uses clicked, which setChecked does not emit, so that Refresh can set the radios and the box
    // without calling these handlers again.
    connect(verticalRadio_, &QRadioButton::clicked, this, [this] { OnHoleType(Vertical); });
    connect(directionalRadio_, &QRadioButton::clicked, this, [this] { OnHoleType(Directional); });
    connect(horizontalRadio_, &QRadioButton::clicked, this, [this] { OnHoleType(Horizontal); });
    connect(dogLegBox_, &QCheckBox::clicked, this, &CHoleCondPage::OnDogLeg);
}

// The hole type radios and the three value rows below them, the rows hidden until a type
// needs them.
QVBoxLayout* CHoleCondPage::MakeHoleTypeColumn() {
    verticalRadio_ = Named(TextOnTheLeft(new QRadioButton(QStringLiteral("Vertical Well"), this)),
                           "verticalRadio");
    directionalRadio_ =
        Named(TextOnTheLeft(new QRadioButton(QStringLiteral("Directional Well"), this)),
              "directionalRadio");
    horizontalRadio_ =
        Named(TextOnTheLeft(new QRadioButton(QStringLiteral("Horizontal Well"), this)),
              "horizontalRadio");
    auto* typeGroup = new QButtonGroup(this);
    for (QRadioButton* radio : {verticalRadio_, directionalRadio_, horizontalRadio_}) {
        typeGroup->addButton(radio);
    }

    constexpr const char* kCaptionNames[] = {"firstCaption", "secondCaption", "thirdCaption"};
    constexpr const char* kEditNames[] = {"firstEdit", "secondEdit", "thirdEdit"};
    constexpr const char* kTemplateCaptions[] = {"Title 1", "Title 2", "Title 3"};
    auto* left = new QVBoxLayout;
    left->addWidget(BoldLabel(this, "Specify Hole Type"));
    // Text on the left: each radio only as wide as its text, so that a click on it counts.
    left->addWidget(verticalRadio_, 0, Qt::AlignLeft);
    left->addWidget(directionalRadio_, 0, Qt::AlignLeft);
    left->addWidget(horizontalRadio_, 0, Qt::AlignLeft);
    left->addSpacing(8);
    for (int row = 0; row < 3; ++row) {
        captions_[row] =
            Named(new QLabel(QLatin1String(kTemplateCaptions[row]), this), kCaptionNames[row]);
        edits_[row] = Named(new QLineEdit(this), kEditNames[row]);
        edits_[row]->setAlignment(Qt::AlignRight);
        captions_[row]->setBuddy(edits_[row]);
        captions_[row]->hide();
        edits_[row]->hide();
        left->addWidget(captions_[row]);
        left->addWidget(edits_[row]);
    }
    left->addStretch(1);
    // The callbacks belong to rows, not to quantities: the first row holds an angle or a depth
    // depending on holeType_ when the focus is lost.
    focusLoss_->Watch(edits_[kFirstRow], [this] { OnFirstValueLost(); });
    focusLoss_->Watch(edits_[kSecondRow], [this] { OnSecondValueLost(); });
    focusLoss_->Watch(edits_[kThirdRow], [this] { OnThirdValueLost(); });
    return left;
}

// The dog leg box with its depth and angle rows, and the units.
QVBoxLayout* CHoleCondPage::MakeConditionColumn() {
    dogLegBox_ = Named(new QCheckBox(QStringLiteral("Dog Leg"), this), "dogLegBox");
    dogLegBox_->setLayoutDirection(Qt::RightToLeft);
    dogLegDepthCaption_ =
        Named(new QLabel(QStringLiteral("Dog Leg Depth (ft)"), this), "dogLegDepthCaption");
    dogLegDepthEdit_ = Named(new QLineEdit(this), "dogLegDepthEdit");
    dogLegAngleCaption_ =
        Named(new QLabel(QStringLiteral("Dog Leg Angle"), this), "dogLegAngleCaption");
    dogLegAngleEdit_ = Named(new QLineEdit(this), "dogLegAngleEdit");
    for (QLineEdit* edit : {dogLegDepthEdit_, dogLegAngleEdit_}) {
        edit->setAlignment(Qt::AlignRight);
    }
    dogLegDepthCaption_->setBuddy(dogLegDepthEdit_);
    dogLegAngleCaption_->setBuddy(dogLegAngleEdit_);
    for (QWidget* w : std::initializer_list<QWidget*>{dogLegDepthCaption_, dogLegDepthEdit_,
                                                      dogLegAngleCaption_, dogLegAngleEdit_}) {
        w->hide();
    }
    focusLoss_->Watch(dogLegAngleEdit_, [this] { OnDogLegAngleLost(); });
    focusLoss_->Watch(dogLegDepthEdit_, [this] { OnDogLegDepthLost(); });

    auto* unitsBox = new QGroupBox(QStringLiteral("Units"), this);
    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(unitsBox, [this](UnitSystem units) { OnUnits(units); });
    auto* unitsLayout = new QVBoxLayout(unitsBox);
    unitsLayout->addWidget(metricRadio_);
    unitsLayout->addWidget(imperialRadio_);

    auto* condition = new QVBoxLayout;
    condition->addWidget(BoldLabel(this, "Specify Hole Condition"));
    condition->addWidget(dogLegBox_, 0, Qt::AlignLeft);
    condition->addSpacing(8);
    condition->addWidget(dogLegDepthCaption_);
    condition->addWidget(dogLegDepthEdit_);
    condition->addWidget(dogLegAngleCaption_);
    condition->addWidget(dogLegAngleEdit_);
    condition->addStretch(1);
    condition->addWidget(unitsBox);
    return condition;
}

// The rows a choice does not need are hidden but keep their room, and each caption is as wide
// as the longest text it can show, so that nothing on the page moves when the hole type, the
// dog leg box or the units change.
void CHoleCondPage::KeepStill() {
    // These are the texts the captions start with and those Refresh sets, in both units. A new or
    // longer caption there must be added here too, or the columns can shift when it appears.
    const QStringList holeCaptions = {
        QStringLiteral("Title 1"),
        QStringLiteral("Inclination Angle"),
        QStringLiteral("Measured Depth (ft)"),
        QStringLiteral("Measured Depth (m)"),
        QStringLiteral("True Vertical Depth (ft)"),
        QStringLiteral("True Vertical Depth (m)"),
        QStringLiteral("Build Rate (deg/100ft)"),
        QStringLiteral("Build Rate (deg/30m)"),
    };
    const QStringList dogLegCaptions = {QStringLiteral("Dog Leg Depth (ft)"),
                                        QStringLiteral("Dog Leg Depth (m)"),
                                        QStringLiteral("Dog Leg Angle")};
    // The widest text, the label's margin on both sides and 2 pixels to spare: a text 120 wide in
    // a label without a margin gives 122.
    auto widest = [](const QLabel* label, const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts) {
            width = std::max(width, label->fontMetrics().horizontalAdvance(text));
        }
        return width + 2 * label->margin() + 2;
    };
    std::vector<QWidget*> rows;
    for (int row = 0; row < 3; ++row) {
        captions_[row]->setMinimumWidth(widest(captions_[row], holeCaptions));
        rows.insert(rows.end(), {captions_[row], edits_[row]});
    }
    for (QLabel* caption : {dogLegDepthCaption_, dogLegAngleCaption_}) {
        caption->setMinimumWidth(widest(caption, dogLegCaptions));
    }
    rows.insert(rows.end(),
                {dogLegDepthCaption_, dogLegDepthEdit_, dogLegAngleCaption_, dogLegAngleEdit_});
    for (QWidget* widget : rows) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

void CHoleCondPage::OnInitDialog() {
    CZalSheet& job = Sheet();
    const CDrillingParams& p = job.GetDrillingParams();
    // Only a file of this version holds the hole type and the dog leg.
    if (job.loadedFromFile && job.fileVersion == job.currentVersion) {
        hasDogLeg_ = p.hasDogLeg;
        holeType_ = p.holeType;
    } else {
        // A new job, or a file of another version, starts without a dog leg and with the sheet's
        // default type.
        hasDogLeg_ = false;
        holeType_ = job.defaultHoleType;
    }
    unitSystem_ = job.units;
    // Must come before Refresh, which shows the measured depth from the parameters.
    job.GetDrillingParams().SetMeasuredDepth(job.GetDrillString().GetTotalLength());
    Refresh();
}

void CHoleCondPage::OnSetActive() {
    // Each visit starts from the job's values.
    refused_.clear();
    CZalSheet& job = Sheet();
    // The string's length and the units are read again on each visit, while holeType_ and
    // hasDogLeg_ keep what was chosen here before.
    job.GetDrillingParams().SetMeasuredDepth(job.GetDrillString().GetTotalLength());
    unitSystem_ = job.units;
    Refresh();
}

// An id of 0 stands for no picture. The id is also noted in shown, which the caller passes as the
// member for that label.
void CHoleCondPage::ShowPicture(QLabel* label, int& shown, int bitmapId) {
    shown = bitmapId;
    if (bitmapId == 0) {
        label->clear();
    } else {
        label->setPixmap(LoadBitmap(bitmapId));
    }
}

// Shows the first count rows and hides the rest: 1 leaves the inclination row, 0 none.
void CHoleCondPage::ShowHoleRows(int count) {
    for (int row = 0; row < 3; ++row) {
        captions_[row]->setVisible(row < count);
        edits_[row]->setVisible(row < count);
    }
}

// Safe to repeat after any change of state: it sets texts, checks and visibility, and the sheet's
// default hole type follows the type shown.
void CHoleCondPage::Refresh() {
    CZalSheet& job = Sheet();
    const CDrillingParams& p = job.GetDrillingParams();
    const bool imperial = unitSystem_ == Imperial;
    switch (holeType_) {
        case Vertical:
            ShowPicture(holePictureLabel_, holePicture_, res::IDB_VERTICAL_WELL);
            job.SetDefaultHoleType(Vertical);
            verticalRadio_->setChecked(true);
            ShowHoleRows(0);
            break;
        case Directional:
            ShowPicture(holePictureLabel_, holePicture_, res::IDB_DIRECTIONAL_WELL);
            job.SetDefaultHoleType(Directional);
            directionalRadio_->setChecked(true);
            captions_[kFirstRow]->setText(QStringLiteral("Inclination Angle"));
            ShowHoleRows(1);
            ShowField(Field::Inclination, edits_[kFirstRow], Whole(p.GetInclination()));
            // The horizontal case disables this same edit, so it has to be enabled again here.
            edits_[kFirstRow]->setEnabled(true);
            break;
        case Horizontal:
            ShowPicture(holePictureLabel_, holePicture_, res::IDB_HORIZONTAL_WELL);
            job.SetDefaultHoleType(Horizontal);
            horizontalRadio_->setChecked(true);
            captions_[kFirstRow]->setText(imperial ? QStringLiteral("Measured Depth (ft)")
                                                   : QStringLiteral("Measured Depth (m)"));
            captions_[kSecondRow]->setText(imperial ? QStringLiteral("True Vertical Depth (ft)")
                                                    : QStringLiteral("True Vertical Depth (m)"));
            captions_[kThirdRow]->setText(imperial ? QStringLiteral("Build Rate (deg/100ft)")
                                                   : QStringLiteral("Build Rate (deg/30m)"));
            // Bypasses ShowField because this depth is not typed by the user and so has no refused
            // text.
            edits_[kFirstRow]->setText(
                Whole(imperial ? p.GetMeasuredDepth() : p.GetMeasuredDepthMetric()));
            ShowField(Field::TrueVerticalDepth, edits_[kSecondRow],
                      Whole(imperial ? p.GetTrueVerticalDepth() : p.GetTrueVerticalDepthMetric()));
            // The number is the same under both captions: 30 m is about 98.4 ft, so 10 degrees per
            // 100 ft is about 9.84 per 30 m, which also rounds to 10.
            ShowField(Field::BuildRate, edits_[kThirdRow], Whole(p.GetBuildRate()));
            ShowHoleRows(3);
            // The measured depth is the string's length.
            edits_[kFirstRow]->setEnabled(false);
            break;
        // A type other than the three leaves the picture, the radios and the rows as they were.
        default:
            break;
    }

    const bool dogLeg = hasDogLeg_;
    if (dogLeg) {
        ShowPicture(dogLegPictureLabel_, dogLegPicture_, res::IDB_DOG_LEG);
        dogLegBox_->setChecked(true);
        // The depth has two decimals in feet and none in metres; DepthText uses the same formats
        // for refused entries.
        if (imperial) {
            dogLegDepthCaption_->setText(QStringLiteral("Dog Leg Depth (ft)"));
            ShowField(Field::DogLegDepth, dogLegDepthEdit_,
                      FromBytes(zal::Format("%.2f", p.GetDogLegDepth())));
        } else {
            dogLegDepthCaption_->setText(QStringLiteral("Dog Leg Depth (m)"));
            ShowField(Field::DogLegDepth, dogLegDepthEdit_, Whole(p.GetDogLegDepthMetric()));
        }
        ShowField(Field::DogLegAngle, dogLegAngleEdit_, Whole(p.GetDogLegAngle()));
    } else {
        ShowPicture(dogLegPictureLabel_, dogLegPicture_, 0);
        dogLegBox_->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{dogLegAngleCaption_, dogLegAngleEdit_,
                                                      dogLegDepthCaption_, dogLegDepthEdit_}) {
        w->setVisible(dogLeg);
    }
    (imperial ? imperialRadio_ : metricRadio_)->setChecked(true);
}

// The parameters do not get the new type here; it goes to them with the other entries in
// OnWizardNext. Refused texts are kept, so going back to a type shows them again.
void CHoleCondPage::OnHoleType(std::int32_t value) {
    holeType_ = value;
    Refresh();
}

// Flips the member and lets Refresh set the box from it, so the two agree after every click.
void CHoleCondPage::OnDogLeg() {
    hasDogLeg_ = !hasDogLeg_;
    Refresh();
}

// A refused text takes precedence over the stored value, so the user can correct the entry instead
// of finding it replaced.
void CHoleCondPage::ShowField(Field field, QLineEdit* edit, const QString& stored) {
    const auto refused = refused_.find(field);
    edit->setText(refused != refused_.end() ? refused->second : stored);
}

// Takes the answer of a parameter's setter. An accepted entry drops the older refused text for
// that field; a refused one is kept exactly as typed.
void CHoleCondPage::NoteEntry(Field field, const QLineEdit* edit, bool accepted) {
    if (accepted) {
        refused_.erase(field);
    } else {
        refused_[field] = edit->text();
    }
}

// Formats a depth given in feet the way Refresh shows the stored one: 1000 ft gives "305" in
// metres, "1000.00" as a dog leg depth in feet and "1000" as a true vertical depth in feet.
QString CHoleCondPage::DepthText(Field field, double feet, UnitSystem units) const {
    if (units != Imperial) {
        return Whole(feet * FT_TO_M);
    }
    return field == Field::DogLegDepth ? FromBytes(zal::Format("%.2f", feet)) : Whole(feet);
}

// Rewrites refused depths for the new units, going through feet. A refused "1000" in metres
// becomes "3280.84" for the dog leg and "3281" for the true vertical depth. Angles and the build
// rate read the same in both systems and are left alone.
void CHoleCondPage::ConvertRefusedDepths(UnitSystem toUnits) {
    for (const Field field : {Field::TrueVerticalDepth, Field::DogLegDepth}) {
        const auto refused = refused_.find(field);
        // unitSystem_ still has to be the old system here, because it tells how the refused text
        // is to be read.
        if (refused != refused_.end() && toUnits != unitSystem_) {
            double feet = zal::ParseDecimal(ToBytes(refused->second));
            if (unitSystem_ != Imperial) {
                feet *= M_TO_FT;
            }
            refused->second = DepthText(field, feet, toUnits);
        }
    }
}

void CHoleCondPage::OnUnits(UnitSystem value) {
    // Must run before unitSystem_ changes; afterwards the old and new units would look equal and
    // the refused depths would keep their old numbers under the new caption.
    ConvertRefusedDepths(value);
    Sheet().SetUnits(value);
    unitSystem_ = value;
    Refresh();
}

// Answers depths in feet whatever the page shows: "100" in metres gives about 328.08. Angles and
// the build rate are passed with isDepth false and are not converted.
double CHoleCondPage::Value(const QLineEdit* edit, bool isDepth) const {
    double value = zal::ParseDecimal(ToBytes(edit->text()));
    if (isDepth && unitSystem_ != Imperial) {
        value *= M_TO_FT;
    }
    return value;
}

void CHoleCondPage::OnFirstValueLost() {
    CZalSheet& job = Sheet();
    CDrillingParams& p = job.GetDrillingParams();
    // The edit is not read for a horizontal well: the measured depth is taken from the drill
    // string again, and the metric branch turns its metres back into feet.
    if (holeType_ == Horizontal) {
        const CDrillString& drillString = job.GetDrillString();
        p.SetMeasuredDepth(unitSystem_ == Imperial ? drillString.GetTotalLength()
                                                   : drillString.GetTotalLengthMetres() * M_TO_FT);
    } else if (holeType_ == Directional) {
        // The setter's answer decides whether the text is remembered as refused. A vertical well
        // has no first value, so nothing is stored for it.
        NoteEntry(Field::Inclination, edits_[kFirstRow],
                  p.SetInclination(Value(edits_[kFirstRow], false)));
    }
}

void CHoleCondPage::OnSecondValueLost() {
    CDrillingParams& p = Sheet().GetDrillingParams();
    if (holeType_ == Horizontal) {
        NoteEntry(Field::TrueVerticalDepth, edits_[kSecondRow],
                  p.SetTrueVerticalDepth(Value(edits_[kSecondRow], true)));
    } else {
        // Other hole types have no such depth. This can be reached because hiding an edit that has
        // the focus moves the focus on, after holeType_ has already changed.
        p.SetTrueVerticalDepth(0.0);
    }
}

void CHoleCondPage::OnThirdValueLost() {
    CDrillingParams& p = Sheet().GetDrillingParams();
    if (holeType_ == Horizontal) {
        NoteEntry(Field::BuildRate, edits_[kThirdRow],
                  p.SetBuildRate(Value(edits_[kThirdRow], false)));
    } else {
        // The build rate likewise belongs to a horizontal well and is cleared for the others.
        p.SetBuildRate(0.0);
    }
}

void CHoleCondPage::OnDogLegAngleLost() {
    CDrillingParams& p = Sheet().GetDrillingParams();
    // hasDogLeg_ decides here, not the state of the box; without a dog leg the angle is stored as
    // 0.
    if (hasDogLeg_) {
        NoteEntry(Field::DogLegAngle, dogLegAngleEdit_,
                  p.SetDogLegAngle(Value(dogLegAngleEdit_, false)));
    } else {
        p.SetDogLegAngle(0.0);
    }
}

void CHoleCondPage::OnDogLegDepthLost() {
    CDrillingParams& p = Sheet().GetDrillingParams();
    // Same rule as for the angle, but the entry is a depth and is converted to feet first.
    if (hasDogLeg_) {
        NoteEntry(Field::DogLegDepth, dogLegDepthEdit_,
                  p.SetDogLegDepth(Value(dogLegDepthEdit_, true)));
    } else {
        p.SetDogLegDepth(0.0);
    }
}

// Reads the edits again instead of relying on the focus callbacks, so an entry refused earlier is
// judged once more. Hidden rows are read too; holeType and hasDogLeg go along to tell which values
// count.
bool CHoleCondPage::OnWizardNext() {
    HoleConditionEntry entry;
    entry.holeType = holeType_;
    entry.hasDogLeg = hasDogLeg_;
    // The first row is read twice, as an angle and as a depth, since its meaning depends on the
    // type. In metric units "3000" gives 3000 as inclination and about 9842.5 ft as measured
    // depth.
    entry.inclination = Value(edits_[kFirstRow], false);
    entry.measuredDepth = Value(edits_[kFirstRow], true);
    entry.trueVerticalDepth = Value(edits_[kSecondRow], true);
    entry.buildRate = Value(edits_[kThirdRow], false);
    entry.dogLegDepth = Value(dogLegDepthEdit_, true);
    entry.dogLegAngle = Value(dogLegAngleEdit_, false);

    CZalSheet& job = Sheet();
    // The string's length is passed beside the entry. An empty answer means that the entries
    // passed and the wizard may go on.
    const std::string errors =
        StoreHoleCondition(job.GetDrillingParams(), entry, job.GetDrillString().GetTotalLength());
    if (errors.empty()) {
        return true;
    }
    // The text is shown in one message, and false keeps the wizard on this page with the edits as
    // they are.
    job.Prompts().Message(kZalErrorTitle, errors, MessageButtons::Ok, MessageIcon::Error);
    return false;
}
