/*
 * Runs the dialogs that add a size to the item database: fields, unit switch, checks, question and
 * insertion. A derived constructor adds its fields and then calls FinishLayout. Each number is
 * held twice, as typed in the units shown and as an imperial value, and the derived checks and
 * insertions work on the imperial one. Ok reads all fields again, collects every error into one
 * message, and asks before it inserts. A factory picks the derived dialog from the traits of the
 * item kind.
 */
#include "ui/AddSizeDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "base/DecimalText.h"
#include "base/TextFormat.h"
#include "model/ItemKind.h"
#include "platform/Latin1Text.h"
#include "ui/AddBitSizeDlg.h"
#include "ui/AddConnectionSizeDlg.h"
#include "ui/AddPipeSizeDlg.h"
#include "ui/AddToolSizeDlg.h"
#include "ui/AddUserItemDlg.h"
#include "ui/UnitRadios.h"
#include "ui/ZalSheet.h"

namespace {

constexpr std::string_view kErrorTitle = "Z.A.L. Error";
constexpr std::string_view kQuestionTitle = "Z.A.L. Question.";
// Ends the error message. The lines before it each end in a line break, so it stands on its own
// line.
constexpr std::string_view kTryAgain = "Please Try Again...";
constexpr std::string_view kCommaRefused = "Description must not contain a comma.\r\n";
constexpr std::string_view kAddQuestion =
    "Are you certain you want to add the\n%s %s\nto the database?";
constexpr std::string_view kInsertFailed =
    "Error Encountered.\nEntry not added to Database.\nCheck Help system for more "
    "information...";

}  // namespace

CAddSizeDlg::CAddSizeDlg(CZalSheet& job, std::int32_t kind, std::string title, QWidget* parent)
    : QDialog(parent), job_(job), kind_(kind), title_(std::move(title)), unitSystem_(job.units) {
    setWindowTitle(FromBytes("Z.A.L.  Add " + title_ + " Size."));
    // Has no parent until FinishLayout puts it into the dialog's layout; the unit radios are
    // placed there too.
    fieldsLayout_ = new QGridLayout;
    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(this, [this](::UnitSystem units) { OnUnits(units); });
}

// Returns the field's index in numbers_, which the derived dialog keeps and passes to Value,
// MetricValue and LimitLine. Indexes follow the order of the calls, starting at 0.
int CAddSizeDlg::AddNumberField(const char* objectName, std::string imperialLabel,
                                std::string metricLabel, double metricToImperial,
                                double imperialToMetric, int metricDecimals) {
    NumberField field;
    field.edit = new QLineEdit(this);
    field.edit->setObjectName(QLatin1String(objectName));
    field.label = new QLabel(this);
    field.label->setBuddy(field.edit);
    field.imperialLabel = std::move(imperialLabel);
    field.metricLabel = std::move(metricLabel);
    field.metricToImperial = metricToImperial;
    field.imperialToMetric = imperialToMetric;
    field.metricDecimals = metricDecimals;
    const int row = fieldsLayout_->rowCount();
    fieldsLayout_->addWidget(field.label, row, 0);
    fieldsLayout_->addWidget(field.edit, row, 1);
    const int index = static_cast<int>(numbers_.size());
    // Captures the index because the local field is moved into numbers_ on the next line.
    connect(field.edit, &QLineEdit::editingFinished, this, [this, index] { TakeField(index); });
    numbers_.push_back(std::move(field));
    return index;
}

// Optional: where it is not called, descriptionEdit_ is null, and the code that reads or refills
// the description skips it.
void CAddSizeDlg::AddDescriptionField(const char* label) {
    descriptionEdit_ = new QLineEdit(this);
    descriptionEdit_->setObjectName(QStringLiteral("description"));
    auto* caption = new QLabel(QLatin1String(label), this);
    caption->setBuddy(descriptionEdit_);
    const int row = fieldsLayout_->rowCount();
    fieldsLayout_->addWidget(caption, row, 0);
    fieldsLayout_->addWidget(descriptionEdit_, row, 1);
    connect(descriptionEdit_, &QLineEdit::editingFinished, this,
            [this] { description_ = ToBytes(descriptionEdit_->text()); });
}

// Must be the last step of a derived constructor. A number field added later would have an empty
// label until the next unit switch.
void CAddSizeDlg::FinishLayout() {
    auto* unitsBox = new QGroupBox(QStringLiteral("Units"), this);
    auto* unitsLayout = new QVBoxLayout(unitsBox);
    unitsLayout->addWidget(metricRadio_);
    unitsLayout->addWidget(imperialRadio_);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &CAddSizeDlg::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(unitsBox);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fieldsLayout_, 1);
    layout->addSpacing(12);
    layout->addLayout(side);

    // Opening: the labels of the job's units, all numbers 0, every field empty.
    unitSystem_ = job_.units == Imperial ? Imperial : Metric;
    (unitSystem_ == Imperial ? imperialRadio_ : metricRadio_)->setChecked(true);
    ShowLabels();
}

// In metric mode this gives the number as typed, without a round trip through inches or pounds. In
// imperial mode it converts, so 8.5 in gives 215.9 mm.
double CAddSizeDlg::MetricValue(int field) const {
    const NumberField& number = numbers_[field];
    return unitSystem_ == Imperial ? number.value * number.imperialToMetric : number.typed;
}

// Returns an empty string when the value is within the limit, which itself is allowed. NaN and
// infinity get the error line. Zero and negative numbers pass, so the callers test for those
// themselves.
std::string CAddSizeDlg::LimitLine(int field, std::string_view what, Quantity quantity) const {
    const NumberField& number = numbers_[field];
    const double highest = RangeOf(quantity).highest;
    if (std::isfinite(number.value) && number.value <= highest) {
        return {};
    }
    // The limit also in the field's metric unit, as its metric label names it.
    const std::string& label = number.metricLabel;
    // Takes the text between the last "(" and the final character, which must be the ")". For
    // "Length (mm)", open is 7 and the length 11 - 7 - 2 = 2, giving "mm".
    const std::size_t open = label.rfind('(');
    const std::string metricUnit =
        open == std::string::npos ? "" : label.substr(open + 1, label.size() - open - 2);
    return zal::Format("%s must be at most %s (%s %s).\r\n", what, ValueText(quantity, highest),
                       BoundsNumberText(highest * number.imperialToMetric), metricUnit);
}

// Reads the text in the units now shown, so it must run before unitSystem_ changes. In metric mode
// 254 mm is kept as typed 254 and value 10 in.
void CAddSizeDlg::TakeField(int field) {
    NumberField& number = numbers_[field];
    number.typed = zal::ParseDecimal(ToBytes(number.edit->text()));
    number.value = unitSystem_ == Imperial ? number.typed : number.typed * number.metricToImperial;
}

// Reads every box, even one that still has the focus, so Ok checks exactly what is on screen.
void CAddSizeDlg::TakeTexts() {
    for (int field = 0; field < static_cast<int>(numbers_.size()); ++field) {
        TakeField(field);
    }
    if (descriptionEdit_ != nullptr) {
        description_ = ToBytes(descriptionEdit_->text());
    }
}

void CAddSizeDlg::ShowLabels() {
    for (NumberField& number : numbers_) {
        number.label->setText(
            FromBytes(unitSystem_ == Imperial ? number.imperialLabel : number.metricLabel));
    }
}

void CAddSizeDlg::OnUnits(::UnitSystem value) {
    // A field still being typed in counts as left, as when the click takes the focus.
    for (int field = 0; field < static_cast<int>(numbers_.size()); ++field) {
        // setText clears the modified flag, so an untouched field is not read back here from its
        // rounded text. 100 mm shows as 3.94 in; switching back from the kept value gives 100
        // again, while 3.94 * 25.4 would give 100.08.
        if (numbers_[field].edit->isModified()) {
            TakeField(field);
        }
    }
    // The job changes at once, without waiting for Ok, so Cancel does not bring back the former
    // units.
    job_.SetUnits(value);
    unitSystem_ = value;
    ShowLabels();
    for (NumberField& number : numbers_) {
        if (unitSystem_ == Imperial) {
            number.typed = number.value;
            number.edit->setText(FromBytes(zal::FormatFixed(number.value, 2)));
        } else {
            number.typed = number.value * number.imperialToMetric;
            number.edit->setText(FromBytes(zal::FormatFixed(number.typed, number.metricDecimals)));
        }
    }
    if (descriptionEdit_ != nullptr) {
        descriptionEdit_->setText(FromBytes(description_));
    }
}

// An error returns early and leaves the dialog open for correction. Once the checks pass, it
// closes with accept even if the user answers No or the insertion fails, so an accepted result
// does not prove that an entry was added.
void CAddSizeDlg::OnOk() {
    TakeTexts();
    std::string errors = CheckEntries();
    // The table format has no quoting: a comma would split the entry's name.
    if (descriptionEdit_ != nullptr && description_.find(',') != std::string::npos) {
        errors += kCommaRefused;
    }
    UserPrompts& prompts = job_.Prompts();
    if (!errors.empty()) {
        errors += kTryAgain;
        prompts.Message(kErrorTitle, errors, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    const Names names = ComposeNames();
    const std::string& shownName = unitSystem_ == Imperial ? names.imperial : names.metric;
    const std::string question = zal::Format(kAddQuestion, shownName, title_);
    if (prompts.Message(kQuestionTitle, question, MessageButtons::YesNo, MessageIcon::Question) ==
        MessageAnswer::Yes) {
        // The imperial name is stored even when the question showed the metric one.
        const bool inserted = InsertEntry(names.imperial);
        // A dialog whose ReportsFailedInsertion is false shows no message on failure and goes on
        // to the reload.
        if (ReportsFailedInsertion() && !inserted) {
            prompts.Message(kErrorTitle, kInsertFailed, MessageButtons::Ok, MessageIcon::Error);
        } else {
            job_.ReloadItemDatabase();
        }
    }
    accept();
}

// Returns null for a kind without an add dialog, so the caller must test the result before showing
// it.
std::unique_ptr<CAddSizeDlg> CreateAddSizeDlg(CZalSheet& job, std::int32_t kind,
                                              std::string_view title, QWidget* parent) {
    const std::string name(title);
    switch (KindTraitsOf(kind).addSizeFamily) {
        case AddSizeFamily::Pipe:
            return std::make_unique<CAddPipeSizeDlg>(job, kind, name, parent);
        case AddSizeFamily::Tool:
            return std::make_unique<CAddToolSizeDlg>(job, kind, name, parent);
        case AddSizeFamily::Bit:
            return std::make_unique<CAddBitSizeDlg>(job, kind, name, parent);
        case AddSizeFamily::Connection:
            return std::make_unique<CAddConnectionSizeDlg>(job, kind, name, parent);
        case AddSizeFamily::UserItem:
            return std::make_unique<CAddUserItemDlg>(job, kind, name, parent);
        case AddSizeFamily::None:
            break;
    }
    return nullptr;
}
