/*
 * Runs the placement analysis each time the page becomes active, shows the outcome as text and
 * offers it to the reports, dialogs and PDF study. OnSetActive drives this: it reads the sheet's
 * units, runs the analysis, composes the text and then redraws the diagram. The button handlers
 * rely on what that pass leaves behind: placementFound_, stringListing_ and unitSystem_. A change
 * of units only recomposes the text, and going back clears placementFound_ so that the diagram is
 * no longer drawn as if a placement stood.
 */
#include "ui/Completion.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

#include "analysis/PlacementEngine.h"
#include "app/ResultsText.h"
#include "platform/DialogPrinterSource.h"
#include "platform/Latin1Text.h"
#include "platform/PlacementStudy.h"
#include "platform/ResourceIds.h"
#include "ui/ActivityReportDlg.h"
#include "ui/BlowDlg.h"
#include "ui/EditEx.h"
#include "ui/EnvelopeDlg.h"
#include "ui/PlacementCheckDlg.h"
#include "ui/ReportPrinting.h"
#include "ui/UnitRadios.h"
#include "ui/WellPathDlg.h"
#include "ui/ZalSheet.h"

namespace {

// Every counted step is scaled to this fixed range, so the bar does not depend on the step's own
// total: 250 of 2000 gives 125.
constexpr int kStudyProgressSteps = 1000;

// A counted step fills the bar; a step of no count shows a busy bar.
void ShowStudyStep(QProgressDialog& progress, std::string_view step, std::string_view unit,
                   std::size_t done, std::size_t total) {
    QString text = QStringLiteral("Placement study: ") +
                   QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size()));
    // A total of zero must stay out of the other branch, which divides by it.
    if (total == 0) {
        progress.setRange(0, 0);
        text += QStringLiteral("...");
    } else {
        progress.setRange(0, kStudyProgressSteps);
        // The multiplication comes first because the division is an integer one: 3 of 8 gives 3000
        // / 8 = 375, while 3 / 8 alone would give 0.
        progress.setValue(static_cast<int>(done * kStudyProgressSteps / total));
        text += QStringLiteral(", %1 of %2 ").arg(done).arg(total) +
                QString::fromUtf8(unit.data(), static_cast<qsizetype>(unit.size()));
    }
    progress.setLabelText(text);
    // The study runs inside the button's handler, so pending events are handled here. Without this
    // the busy branch, which never calls setValue, would neither repaint nor notice a click on
    // Cancel.
    QCoreApplication::processEvents();
}

}  // namespace

// The widgets are held by plain pointers because their Qt parents delete them. The printer source
// starts as the dialog one and can be replaced through SetPrinterSource.
CCompletion::CCompletion(CZalSheet& sheet)
    : CZalPage(sheet), printers_(std::make_unique<DialogPrinterSource>(this)) {
    setWindowTitle(QStringLiteral("Z.A.L."));
    setTitle(FromBytes(res::LoadString(res::IDS_RESULTS_TITLE)));
    setSubTitle(FromBytes(res::LoadString(res::IDS_RESULTS_SUBTITLE)));
    setFinalPage(true);

    resultsEdit_ = new CEditEx(this);
    resultsEdit_->setObjectName(QStringLiteral("resultsEdit"));
    resultsEdit_->setReadOnly(true);
    resultsEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    resultsEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultsEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* functions = new QGroupBox(QStringLiteral("ZAL Functions"), this);
    printButton_ = new QPushButton(QStringLiteral("&Print Report"), functions);
    printButton_->setObjectName(QStringLiteral("printReportButton"));
    saveButton_ = new QPushButton(QStringLiteral("&Save String"), functions);
    saveButton_->setObjectName(QStringLiteral("saveStringButton"));
    activityButton_ = new QPushButton(QStringLiteral("&Activity Report"), functions);
    activityButton_->setObjectName(QStringLiteral("activityReportButton"));
    wellPathButton_ = new QPushButton(QStringLiteral("Well Path and &Drag..."), functions);
    wellPathButton_->setObjectName(QStringLiteral("wellPathButton"));
    auto* functionsLayout = new QVBoxLayout(functions);
    functionsLayout->addWidget(printButton_);
    functionsLayout->addWidget(saveButton_);
    functionsLayout->addWidget(activityButton_);
    functionsLayout->addWidget(wellPathButton_);
    AddAdviceButtons(*functions, *functionsLayout);

    std::tie(metricRadio_, imperialRadio_) =
        MakeUnitRadios(this, [this](UnitSystem units) { OnUnits(units); });

    auto* side = new QVBoxLayout;
    side->addWidget(functions);
    side->addSpacing(12);
    side->addWidget(new QLabel(QStringLiteral("Units:"), this));
    side->addWidget(metricRadio_);
    side->addWidget(imperialRadio_);
    side->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives spare width to the results, while the button column keeps its own
    // width.
    layout->addWidget(resultsEdit_, 1);
    layout->addLayout(side);

    connect(printButton_, &QPushButton::clicked, this, &CCompletion::OnPrintReport);
    connect(saveButton_, &QPushButton::clicked, this, &CCompletion::OnSaveString);
    connect(activityButton_, &QPushButton::clicked, this, &CCompletion::OnActivityReport);
    connect(wellPathButton_, &QPushButton::clicked, this, &CCompletion::OnWellPath);
}

// Defined here, where the classes held by the unique_ptr members are complete types, as their
// deletion requires.
CCompletion::~CCompletion() = default;

void CCompletion::OnWellPath() {
    std::optional<JarRange> jar;
    // The sheet's jar range is read only when a placement was found; otherwise the window gets an
    // empty optional.
    if (placementFound_) {
        const CZalSheet& job = Sheet();
        jar = JarRange{static_cast<double>(job.jarRangeBottom.feetFromBit),
                       static_cast<double>(job.jarRangeTop.feetFromBit)};
    }
    // A fresh window each time: the string and the placement may have changed since.
    wellPathDlg_ = std::make_unique<CWellPathDlg>(Sheet(), Sheet().Help(), jar, this);
    // show() returns at once, so the window has to outlive this function and is kept in a member,
    // unlike the dialogs run with exec(). It is also a child of the page, but the member is
    // destroyed before the base class deletes its children, so it is deleted only once.
    wellPathDlg_->setWindowModality(Qt::WindowModal);
    wellPathDlg_->show();
}

void CCompletion::AddAdviceButtons(QWidget& group, QVBoxLayout& layout) {
    checkButton_ = new QPushButton(QStringLiteral("Placement &Check..."), &group);
    checkButton_->setObjectName(QStringLiteral("placementCheckButton"));
    envelopeButton_ = new QPushButton(QStringLiteral("&Envelope..."), &group);
    envelopeButton_->setObjectName(QStringLiteral("envelopeButton"));
    blowButton_ = new QPushButton(QStringLiteral("Bl&ow..."), &group);
    blowButton_->setObjectName(QStringLiteral("blowButton"));
    studyButton_ = new QPushButton(QStringLiteral("Placement S&tudy..."), &group);
    studyButton_->setObjectName(QStringLiteral("placementStudyButton"));
    layout.addWidget(checkButton_);
    layout.addWidget(envelopeButton_);
    layout.addWidget(blowButton_);
    layout.addWidget(studyButton_);
    studyStatus_ = new QLabel(&group);
    studyStatus_->setObjectName(QStringLiteral("studyStatus"));
    studyStatus_->setWordWrap(true);
    // The cap stops a long message from widening the button column; the text wraps within twice
    // the study button's width instead.
    studyStatus_->setMaximumWidth(studyButton_->sizeHint().width() * 2);
    layout.addWidget(studyStatus_);
    connect(checkButton_, &QPushButton::clicked, this, &CCompletion::OnPlacementCheck);
    connect(envelopeButton_, &QPushButton::clicked, this, &CCompletion::OnEnvelope);
    connect(blowButton_, &QPushButton::clicked, this, &CCompletion::OnBlow);
    connect(studyButton_, &QPushButton::clicked, this, &CCompletion::OnPlacementStudy);
}

namespace {

// The path with a break opportunity (a zero-width space) after each folder separator, so that
// a narrow label wraps a long path instead of cutting it off.
QString WrappablePath(const QString& path) {
    QString text;
    for (const QChar c : path) {
        text += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
            text += QChar(0x200B);
        }
    }
    return text;
}

}  // namespace

void CCompletion::OnPlacementCheck() {
    CPlacementCheckDlg dialog(Sheet(), this);
    dialog.exec();
}

void CCompletion::OnEnvelope() {
    CEnvelopeDlg dialog(Sheet(), this);
    dialog.exec();
}

void CCompletion::OnBlow() {
    CBlowDlg dialog(Sheet(), std::nullopt, this);
    dialog.exec();
}

void CCompletion::OnPlacementStudy() {
    CZalSheet& job = Sheet();
    const auto path = job.Prompts().AskSavePath(
        SaveFileRequest{{{"Placement study (*.pdf)", {"*.pdf"}}}, "pdf", {}, true});
    // Without a path the command ends before the status label is touched, so an earlier message
    // stays.
    if (!path) {
        return;
    }
    // The study takes the job's well and check settings: the survey view joins when it has a
    // setup. A long survey takes a while: a bar shows each step and Cancel writes nothing.
    std::string error;
    QProgressDialog progress(QStringLiteral("Placement study..."), QStringLiteral("Cancel"), 0,
                             kStudyProgressSteps, this);
    progress.setObjectName(QStringLiteral("studyProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // Qt holds the bar back for about 400 ms, so a short study does not flash a dialog.
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);  // one dialog through every step
    // A counted step that finishes reaches the maximum of 1000, where Qt's automatic reset would
    // hide the dialog before the next step.
    progress.setAutoClose(false);
    const bool written = WriteStudyPdf(job, placementFound_, stringListing_, *path, error,
                                       [&progress](std::string_view step, std::string_view unit,
                                                   std::size_t done, std::size_t total) {
                                           ShowStudyStep(progress, step, unit, done, total);
                                           // ShowStudyStep has just handled the pending events, so
                                           // a click on Cancel makes this same call answer false.
                                           return !progress.wasCanceled();
                                       });
    // Tested before the result, so that a cancelled study ends with a status line and not with the
    // error box.
    if (progress.wasCanceled()) {
        studyStatus_->setText(QStringLiteral("Placement study cancelled; nothing was written"));
        return;
    }
    if (!written) {
        studyStatus_->clear();
        job.Prompts().Message(kZalErrorTitle, error, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    const QString shownPath = QString::fromStdString(path->string());
    studyStatus_->setText(
        QStringLiteral("Placement study written to %1").arg(WrappablePath(shownPath)));
    // The tooltip carries the path without the zero-width spaces that the label text contains.
    studyStatus_->setToolTip(shownPath);
}

// Takes ownership and drops the former source. The pointer must not be null, since the print and
// activity handlers dereference it.
void CCompletion::SetPrinterSource(std::unique_ptr<PrinterSource> printers) {
    printers_ = std::move(printers);
}

void CCompletion::OnInitDialog() {
    placementFound_ = false;
    resultsEdit_->SetBackColor(QColor(255, 255, 255));
    resultsEdit_->clear();
}

void CCompletion::OnSetActive() {
    CZalSheet& job = Sheet();
    unitSystem_ = job.units;
    (unitSystem_ == Metric ? metricRadio_ : imperialRadio_)->setChecked(true);
    saveButton_->setDefault(true);
    // Cleared before the analysis so that a repaint arriving while it runs would not draw the
    // previous placement.
    placementFound_ = false;
    placementFound_ = job.RunAnalysis();
    // Has to follow RunAnalysis, since the text is composed from the sheet and the new
    // placementFound_.
    ComposeResultsText();
    RedrawDiagramMarks();
}

void CCompletion::ComposeResultsText() {
    // The leading :: picks the free function; without it the name would find this method.
    const ResultsText results = ::ComposeResultsText(Sheet(), placementFound_, unitSystem_);
    // The listing is replaced only when there is a placement, so its users are given
    // placementFound_ along with it.
    if (placementFound_) {
        stringListing_ = results.stringListing;
    }
    resultsText_ = results.text;
    resultsEdit_->setPlainText(FromBytesForDisplay(resultsText_));
}

// The call with false comes first each time, and the call with true follows only for a found
// placement.
void CCompletion::RedrawDiagramMarks() {
    Sheet().RedrawDiagram(false);
    if (placementFound_) {
        Sheet().RedrawDiagram(true);
    }
}

// Repeats the diagram drawing after each repaint of the page, so the marks follow the current
// placementFound_.
void CCompletion::paintEvent(QPaintEvent* event) {
    CZalPage::paintEvent(event);
    RedrawDiagramMarks();
}

bool CCompletion::OnWizardBack() {
    // Cleared before the redraw, so a later repaint of this page does not draw the placement
    // again.
    placementFound_ = false;
    Sheet().RedrawDiagram(false);
    return true;
}

// Storing the units in the sheet lets OnSetActive pick up the same choice next time. The analysis
// is not run again; the same outcome is only written out in the other units.
void CCompletion::OnUnits(UnitSystem value) {
    unitSystem_ = value;
    Sheet().SetUnits(value);
    ComposeResultsText();
}

void CCompletion::OnSaveString() {
    CZalSheet& job = Sheet();
    // An unmodified string is not saved again, and the modified mark is removed only when
    // SaveAssembly succeeds, so a failed save leaves the string marked as modified.
    if (job.IsModified() && job.SaveAssembly()) {
        job.SetModified(false);
    }
}

void CCompletion::OnPrintReport() {
    PrintAnalysisReport(Sheet(), *printers_, unitSystem_, placementFound_, stringListing_);
}

void CCompletion::OnActivityReport() {
    const CPlacementEngine& engine = Sheet().GetPlacementEngine();
    CActivityReportDlg dialog(Sheet(), *printers_, this);
    // The engine offers its log in both unit systems, and the page's current choice decides which
    // one is shown.
    dialog.SetLogText(unitSystem_ == Imperial ? engine.GetLogImperial() : engine.GetLogMetric());
    dialog.exec();
}

// The sheet's answer decides whether the wizard may end.
bool CCompletion::OnWizardNext() {
    return Sheet().AskToSaveBeforeEnd();
}
