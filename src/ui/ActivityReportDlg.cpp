/*
 * Shows the text of an analysis log and lets the user swap its unit system or print it. The opener
 * hands over the text before the first show, and the first show event copies it into the box. A
 * click on a unit button changes the job's units, then fetches the engine's log for those units
 * and shows that. Printing uses the same stored text, so paper and screen agree on units.
 */
#include "ui/ActivityReportDlg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVBoxLayout>

#include "analysis/PlacementEngine.h"
#include "app/ZalJob.h"
#include "drawing/ActivityReport.h"
#include "drawing/PrinterSource.h"

namespace {

const char* const kCaption = "ZAL Activity Report";
// 351 by 194 dialog units of MS Sans Serif 8 pt.
constexpr int kInitialWidth = 527;
// With base units of 6 by 13 pixels, 351 * 6 / 4 = 526.5 and 194 * 13 / 8 = 315.25, which round to
// 527 and 315.
constexpr int kInitialHeight = 315;

// Maps each byte to one character and shortens line ends, so "a\r\nb" becomes "a\nb". Only the
// copy changes; logText_ keeps its own line ends for printing.
QString ToBoxText(const std::string& text) {
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

CActivityReportDlg::CActivityReportDlg(CZalJob& job, PrinterSource& printers, QWidget* parent,
                                       QPlainTextEdit* logBox)
    : QDialog(parent), job_(job), printers_(printers) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setModal(true);

    logEdit_ = logBox != nullptr ? logBox : new QPlainTextEdit;
    // As a child of the dialog, a box passed in is deleted with it, so the caller must not delete
    // it afterwards.
    logEdit_->setParent(this);
    logEdit_->setReadOnly(true);
    logEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    logEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    metricButton_ = new QRadioButton(QStringLiteral("&Metric"), this);
    imperialButton_ = new QRadioButton(QStringLiteral("Im&perial"), this);
    auto* units = new QButtonGroup(this);
    units->addButton(metricButton_);
    units->addButton(imperialButton_);
    printButton_ = new QPushButton(QStringLiteral("Print"), this);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setDefault(true);
    // Keeps Print from becoming the default button when it has the focus, so Enter still means OK.
    printButton_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(metricButton_);
    buttons->addWidget(imperialButton_);
    buttons->addStretch();
    buttons->addWidget(printButton_);
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logEdit_);
    layout->addLayout(buttons);
    resize(kInitialWidth, kInitialHeight);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(printButton_, &QPushButton::clicked, this, &CActivityReportDlg::reject);
    // clicked, unlike toggled, is not emitted by setChecked, so CheckUnitButton can set a button
    // without starting another switch.
    connect(metricButton_, &QRadioButton::clicked, this, [this] { SwitchUnits(Metric); });
    connect(imperialButton_, &QRadioButton::clicked, this, [this] { SwitchUnits(Imperial); });
}

// Fills the box on the first show only; a later show keeps the text and units last chosen.
void CActivityReportDlg::showEvent(QShowEvent* event) {
    if (!initialised_) {
        initialised_ = true;
        Initialise();
    }
    QDialog::showEvent(event);
}

// The engine is not asked here, so the text set by the opener must already be in the job's units.
void CActivityReportDlg::Initialise() {
    ShowLogText();
    unitSystem_ = job_.units;
    CheckUnitButton();
}

void CActivityReportDlg::ShowLogText() {
    QPalette palette = logEdit_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    logEdit_->setPalette(palette);
    logEdit_->setPlainText(ToBoxText(logText_));
}

void CActivityReportDlg::CheckUnitButton() {
    (unitSystem_ == Metric ? metricButton_ : imperialButton_)->setChecked(true);
}

// The job must change first, because RefreshLog reads the units back from it.
void CActivityReportDlg::SwitchUnits(UnitSystem units) {
    unitSystem_ = units;
    job_.SetUnits(units);
    RefreshLog();
}

void CActivityReportDlg::RefreshLog() {
    const CPlacementEngine& engine = job_.GetPlacementEngine();
    unitSystem_ = job_.units;
    logText_ = unitSystem_ == Metric ? engine.GetLogMetric() : engine.GetLogImperial();
    CheckUnitButton();
    ShowLogText();
}

// QDialog::reject is not called, which is what keeps the dialog open.
void CActivityReportDlg::reject() {
    Print();
}

void CActivityReportDlg::Print() {
    if (!PrintActivityReport(printers_,
                             MakeActivityReportInput(job_.GetDrillingParams(), logText_))) {
        job_.Prompts().Message(kZalErrorTitle, kPrintFailedText, MessageButtons::Ok,
                               MessageIcon::Error);
    }
}
