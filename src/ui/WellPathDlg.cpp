/*
 * Runs the drag study of a well and shows it as notes, a summary, charts and the trip tab. The
 * edits show the job's units, while setup_ holds stored ones such as feet and inches. Changes meet
 * in Recompute: it reads the edits into a copy of setup_, runs the study and, only on success,
 * stores both and gives the setup to the job. The survey import and the trip tab's callbacks put
 * their part in place first and then call it. Saving writes the job's well, so the file holds the
 * last accepted state and not text still being typed.
 */
#include "ui/WellPathDlg.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "advice/BuckledIntervals.h"
#include "app/HelpViewer.h"
#include "app/ZalJob.h"
#include "app/io/StudyFile.h"
#include "base/BoundedRead.h"
#include "base/Quoted.h"
#include "base/SafeFileWriter.h"
#include "base/Units.h"
#include "model/DrillingParams.h"
#include "platform/Latin1Text.h"
#include "platform/WellPathCharts.h"
#include "ui/SurveyPreviewDlg.h"
#include "ui/TripTab.h"
#include "wellpath/SurveyStationCheck.h"
#include "wellpath/io/SurveyFile.h"

namespace {

constexpr std::string_view kTitle = "ZAL Error";

// Gives up to eight significant digits without trailing zeros. ReadScaled compares texts made
// here, so a change of form affects more than the display.
QString Number(double value) {
    return QString::number(value, 'g', 8);
}

// An edit's number, or none for an empty edit; false for text that is not a number.
bool ReadEdit(const QLineEdit* edit, std::optional<double>& value) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        value.reset();
        return true;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return false;
    }
    value = number;
    return true;
}

// How an edit shows a stored value (ft or in): the factor to the shown unit and back.
struct EditScale {
    // Both factors are 1 when the shown unit is the stored one, and ReadScaled takes a toStored of
    // 1 to mean that nothing is converted.
    double toShown = 1;
    double toStored = 1;
};

EditScale DepthScale(UnitSystem units) {
    return units == Metric ? EditScale{FT_TO_M, M_TO_FT} : EditScale{};
}

EditScale CasingScale(UnitSystem units) {
    return units == Metric ? EditScale{IN_TO_MM, MM_TO_IN} : EditScale{};
}

EditScale TorqueScale(UnitSystem units) {
    return units == Metric ? EditScale{FTLB_TO_NM, 1.0 / FTLB_TO_NM} : EditScale{};
}

// No value gives an empty text, which ReadEdit turns back into no value.
QString Shown(const std::optional<double>& stored, EditScale scale) {
    return stored ? Number(*stored * scale.toShown) : QString();
}

// Reads an edit in its shown unit into value, which holds the stored value before. A converted
// edit still showing the stored value keeps it exactly, so that opening and saving a well file
// does not move its numbers by a unit in the last place.
bool ReadScaled(const QLineEdit* edit, EditScale scale, std::optional<double>& value) {
    // The shown text has fewer digits than the stored number. For example, 1234.567 ft shows as
    // 376.29602 m, which would come back as about 1234.566995 ft. An unchanged text therefore
    // leaves value alone.
    if (scale.toStored != 1 && value && edit->text().trimmed() == Shown(value, scale)) {
        return true;
    }
    if (!ReadEdit(edit, value)) {
        return false;
    }
    // An empty edit has cleared value, so there may be nothing to convert.
    if (value) {
        *value *= scale.toStored;
    }
    return true;
}

// The study's notes as one sentence: "Top section lengthened by 2813 ft to reach surface; no
// torque on bit given."
QString NotesSentence(const std::vector<std::string>& lines) {
    QStringList parts;
    for (const std::string& line : lines) {
        parts << QString::fromStdString(line);
    }
    QString text = parts.join(QStringLiteral("; "));
    // Without notes the text stays empty: there is no first letter to raise, and a lone full stop
    // would look odd.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
        text += QLatin1Char('.');
    }
    return text;
}

QLabel* NewWrappedLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // A wrapped label needs more height as it gets narrower, which KeepLinesClear has to make up
    // for.
    label->setWordWrap(true);
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(110);
    return edit;
}

}  // namespace

// Builds the window and then fills it from the job. The units are read from the job here, and the
// edits, labels and messages work from that copy. The job and the help viewer are held by
// reference and must outlive the window. By default a survey's preview is run as a modal dialog,
// and its OK is the consent.
CWellPathDlg::CWellPathDlg(CZalJob& job, HelpViewer& help, std::optional<JarRange> jar,
                           QWidget* parent)
    : QDialog(parent),
      job_(job),
      units_(job.units),
      shown_(ChartUnitsFor(job.units)),
      help_(help),
      jar_(jar),
      confirm_([](CSurveyPreviewDlg& d) { return d.exec() == Accepted; }) {
    setWindowTitle(QStringLiteral("Z.A.L. Well Path and Drag"));
    surveyLabel_ = new QLabel(QStringLiteral("No survey"), this);
    surveyLabel_->setObjectName(QStringLiteral("surveyLabel"));
    auto* importButton = new QPushButton(QStringLiteral("&Import Survey..."), this);
    importButton->setObjectName(QStringLiteral("importSurveyButton"));
    saveButton_ = new QPushButton(QStringLiteral("&Save Well File"), this);
    saveButton_->setObjectName(QStringLiteral("saveWellFileButton"));
    auto* applyButton = new QPushButton(QStringLiteral("&Recalculate"), this);
    applyButton->setObjectName(QStringLiteral("recalculateButton"));

    QHBoxLayout* form = NewSettingsForm();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(importButton);
    buttons->addWidget(applyButton);
    buttons->addWidget(saveButton_);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addLayout(buttons);

    notes_ = NewWrappedLabel(this, QStringLiteral("studyNotes"));
    summary_ = NewWrappedLabel(this, QStringLiteral("dragSummary"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("chartTabs"));
    tabs_->setMinimumSize(760, 480);
    // Made once, with tabs_ as its parent, so tabs_ must exist before it. It becomes a page only
    // when ShowCharts adds it.
    trip_ = NewTripTab();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(surveyLabel_);
    layout->addLayout(top);
    layout->addWidget(notes_);
    layout->addWidget(summary_);
    layout->addWidget(tabs_, 1);
    buckled_ = NewWrappedLabel(this, QStringLiteral("buckledIntervals"));
    layout->addWidget(buckled_);
    status_ = NewWrappedLabel(this, QStringLiteral("statusLine"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* closeAndHelp =
        new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(closeAndHelp, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    // A Close button has the reject role, so its click arrives as rejected and not as accepted.
    connect(closeAndHelp, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(closeAndHelp, &QDialogButtonBox::helpRequested, this,
            [this] { help_.ShowTopic(job_.installFolder, "zalwellpath.htm"); });

    connect(importButton, &QPushButton::clicked, this, [this] { ImportSurvey(); });
    connect(applyButton, &QPushButton::clicked, this, [this] { Recompute(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveWellFile(); });
    // Comes last because it can run a whole study, which writes to the edits, labels and tabs made
    // above.
    LoadFromJob();
}

CWellPathDlg::~CWellPathDlg() = default;

QHBoxLayout* CWellPathDlg::NewSettingsForm() {
    bitDepthEdit_ = NewEdit(this, QStringLiteral("bitDepthEdit"));
    shoeEdit_ = NewEdit(this, QStringLiteral("shoeEdit"));
    casingEdit_ = NewEdit(this, QStringLiteral("casingEdit"));
    casedEdit_ = NewEdit(this, QStringLiteral("casedFrictionEdit"));
    openEdit_ = NewEdit(this, QStringLiteral("openFrictionEdit"));
    torqueEdit_ = NewEdit(this, QStringLiteral("torqueOnBitEdit"));
    // Start values for a job that has no well yet; LoadFromJob puts the setup's own factors in
    // their place.
    casedEdit_->setText(Number(kDefaultCasedFriction));
    openEdit_->setText(Number(kDefaultOpenFriction));
    // Two columns, the depths and the casing beside the friction and the torque, so that the
    // charts keep their height.
    auto* form = new QFormLayout;
    auto* more = new QFormLayout;
    const bool metric = units_ == Metric;
    form->addRow(metric ? QStringLiteral("Bit depth (m MD, empty: the string's length):")
                        : QStringLiteral("Bit depth (ft MD, empty: the string's length):"),
                 bitDepthEdit_);
    form->addRow(metric ? QStringLiteral("Casing shoe (m MD, empty: none):")
                        : QStringLiteral("Casing shoe (ft MD, empty: none):"),
                 shoeEdit_);
    form->addRow(metric ? QStringLiteral("Casing inside diameter (mm):")
                        : QStringLiteral("Casing inside diameter (in):"),
                 casingEdit_);
    more->addRow(QStringLiteral("Friction factor, cased hole:"), casedEdit_);
    more->addRow(QStringLiteral("Friction factor, open hole:"), openEdit_);
    more->addRow(QStringLiteral("Torque on bit, drilling (%1, empty: none):")
                     .arg(QString::fromUtf8(shown_.torqueName)),
                 torqueEdit_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    columns->addSpacing(16);
    columns->addLayout(more);
    return columns;
}

// Ties the tab to this window by two callbacks. Both lead to Recompute, which through ShowCharts
// calls the tab's Show, and that is how the tab gets the changed setup back.
CTripTab* CWellPathDlg::NewTripTab() {
    // The fitted factors go into the edits, then into the setup as a recalculation puts them.
    auto* trip = new CTripTab(
        job_, shown_,
        [this](std::optional<double> cased, std::optional<double> open) {
            if (cased) {
                casedEdit_->setText(Number(*cased));
            }
            if (open) {
                openEdit_->setText(Number(*open));
            }
            // Recompute takes the friction factors from the edits, so a factor written straight
            // into setup_ would be overwritten by the old text.
            Recompute();
        },
        [this](const StringLimitsSetup& limits) {
            if (setup_) {
                // The limits have no edit in this window, so they go straight into setup_, from
                // where Recompute copies them with the rest.
                setup_->limits = limits;
                Recompute();
            }
        },
        tabs_);
    trip->setObjectName(QStringLiteral("tripTab"));
    return trip;
}

std::optional<std::filesystem::path> CWellPathDlg::WellFilePath() const {
    if (job_.AssemblyPath().empty()) {
        // An assembly without a path has no place to derive the file from; SaveWellFile then asks
        // for one.
        return std::nullopt;
    }
    return StudyFilePathFor(job_.AssemblyPath());
}

void CWellPathDlg::LoadFromJob() {
    setup_ = job_.Well().setup;
    if (!setup_) {
        // Recompute enables the button again after the first study that succeeds.
        saveButton_->setEnabled(false);
        return;
    }
    // Shown makes the same text that ReadScaled compares with, so the Recompute at the end leaves
    // the stored numbers exactly as they were.
    bitDepthEdit_->setText(Shown(setup_->bitDepth, DepthScale(units_)));
    shoeEdit_->setText(Shown(setup_->shoeDepth, DepthScale(units_)));
    casingEdit_->setText(Shown(setup_->casingInsideDiameter, CasingScale(units_)));
    casedEdit_->setText(Number(setup_->ffCased));
    openEdit_->setText(Number(setup_->ffOpen));
    torqueEdit_->setText(Shown(setup_->torqueOnBit, TorqueScale(units_)));
    Recompute();
}

bool CWellPathDlg::ImportSurvey() {
    OpenFileRequest request;
    request.filters = {{"Surveys (*.csv *.txt *.xml)", {"*.csv", "*.txt", "*.xml"}},
                       {"All files (*.*)", {"*"}}};
    const std::optional<std::filesystem::path> path = job_.Prompts().AskOpenPath(request);
    return path && ImportSurveyFrom(*path);
}

// Reads the file up to a size limit, has the preview confirmed and puts its stations into the
// setup. False means that the file could not be read, the preview was not accepted or Recompute
// refused.
bool CWellPathDlg::ImportSurveyFrom(const std::filesystem::path& path) {
    std::string text;
    std::string error;
    if (!zal::ReadWholeFile(path, kMaxSurveyFileBytes, text, error)) {
        job_.Prompts().Message(kTitle, error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    // The format must be found before the next statement moves the text into the preview.
    const SurveyFormat format = DetectSurveyFormat(text);
    CSurveyPreviewDlg preview(path.filename().string(), std::move(text), format, units_, this);
    // The reading is tested apart from the answer, so a confirm_ that says yes to a failed reading
    // still imports nothing.
    if (!confirm_(preview) || !preview.Result().IsOk()) {
        return false;
    }
    // Starts from the present setup, so that a new survey keeps settings without an edit here,
    // such as the limits. The first import starts from the defaults.
    WellSetup setup = setup_.value_or(WellSetup{});
    setup.stations = preview.Result().stations;
    setup.surveySource = path.filename().string();
    // The survey is kept even when Recompute then refuses an edit, so the user can correct the
    // text and press Recalculate without importing again. The job gets it only after a study that
    // succeeded.
    setup_ = std::move(setup);
    return Recompute();
}

bool CWellPathDlg::Recompute() {
    if (!setup_) {
        return false;
    }
    // Works on a copy because ReadEdits may have changed some fields by the time it refuses a
    // later one.
    WellSetup setup = *setup_;
    if (const std::string refused = ReadEdits(setup); !refused.empty()) {
        job_.Prompts().Message(kTitle, refused, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    DragStudy study = RunDragStudy(job_.GetDrillString(), job_.GetDrillingParams(), setup,
                                   job_.PreparedWithPressure(), units_);
    if (!study.IsOk()) {
        job_.Prompts().Message(kTitle, study.error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    setup_ = std::move(setup);
    study_ = std::move(study);
    saveButton_->setEnabled(true);
    // Only the setup is replaced in a copy of the job's well, so its other parts go back
    // unchanged.
    JobWell well = job_.Well();
    well.setup = setup_;
    job_.SetWell(std::move(well));
    // Needs setup_ and study_ stored first, as it draws from both members and not from arguments.
    ShowCharts();
    return true;
}

// Returns the message for the first edit refused, or an empty text when all are accepted; after a
// refusal setup may be partly changed. Ranges are tested on the stored values, after the
// conversion, and the limit named in a message is converted to the shown unit.
std::string CWellPathDlg::ReadEdits(WellSetup& setup) const {
    const std::string length = shown_.lengthName;
    if (!ReadScaled(bitDepthEdit_, DepthScale(units_), setup.bitDepth)) {
        return "The bit depth must be a number (empty: the string's length).";
    }
    if (setup.bitDepth && !(*setup.bitDepth > 0 && *setup.bitDepth <= kMaxSurveyDepthFt)) {
        return "The bit depth must be above 0 and at most " +
               Number(kMaxSurveyDepthFt * DepthScale(units_).toShown).toStdString() + " " + length +
               " (empty: the string's length).";
    }
    const EditScale torque = TorqueScale(units_);
    // The message's unit in ASCII, as the study's notes write it.
    const std::string torqueUnit = units_ == Metric ? "N m" : "ft lb";
    if (!ReadScaled(torqueEdit_, torque, setup.torqueOnBit)) {
        return "The torque on bit must be a number in " + torqueUnit + " (empty: none).";
    }
    // Unlike the bit depth, 0 is accepted here. An empty edit passes as no torque given.
    if (setup.torqueOnBit && !(*setup.torqueOnBit >= 0 && *setup.torqueOnBit <= kMaxTorqueOnBit)) {
        return "The torque on bit must be 0 to " +
               Number(kMaxTorqueOnBit * torque.toShown).toStdString() + " " + torqueUnit +
               " (empty: none).";
    }
    // The setup's factors cannot be empty, so they are read into optionals first. An edit left
    // empty then shows up as no value and is refused.
    std::optional<double> cased = setup.ffCased;
    std::optional<double> open = setup.ffOpen;
    if (!ReadScaled(shoeEdit_, DepthScale(units_), setup.shoeDepth) ||
        !ReadScaled(casingEdit_, CasingScale(units_), setup.casingInsideDiameter) ||
        !ReadEdit(casedEdit_, cased) || !ReadEdit(openEdit_, open) || !cased || !open) {
        return "The shoe, the casing diameter and the friction factors must be numbers (the "
               "shoe and the casing may be left empty).";
    }
    setup.ffCased = *cased;
    setup.ffOpen = *open;
    return {};
}

void CWellPathDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    KeepLinesClear();
}

// Sets the window's least height to what the layout needs at its present width, so that wrapped
// lines are not squeezed. It runs after a resize and after new texts, since either can change the
// number of lines.
void CWellPathDlg::KeepLinesClear() {
    const int needed = layout()->totalMinimumHeightForWidth(width());
    // Setting the minimum can itself resize the window and lead back here through resizeEvent; the
    // comparison ends that round.
    if (needed > 0 && needed != minimumHeight()) {
        setMinimumHeight(needed);
    }
}

// Writes the texts from the last study, then rebuilds the chart pages and has the trip run again.
// Both setup_ and study_ must be set, and the setup must have at least one station, because back()
// is read below.
void CWellPathDlg::ShowCharts() {
    notes_->setText(NotesSentence(DragStudyNoteLines(study_->notes, units_)));
    const QString length = QString::fromUtf8(shown_.lengthName);
    // One substitution for all the parts: a "%2" in the file's name stays as it is.
    surveyLabel_->setText(
        QStringLiteral("Survey: %1, %2 stations to %3 %4; bit at %5 %4")
            .arg(FromBytes(setup_->surveySource), QString::number(setup_->stations.size()),
                 QString::number(setup_->stations.back().md * shown_.length, 'f', 1), length,
                 QString::number(study_->model->BitDepth() * shown_.length, 'f', 1)));
    QString summary;
    for (Motion operation : kMotions) {
        const OperationResult& result = study_->Of(operation);
        // Some results are told in words instead of a number; null means that the number is to be
        // shown.
        const char* words = result.HookloadInWords();
        const QString hookload = words != nullptr
                                     ? QString::fromLatin1(words)
                                     : QStringLiteral("%1 %2")
                                           .arg(result.hookload * shown_.force, 0, 'f', 0)
                                           .arg(QString::fromUtf8(shown_.forceName));
        summary += QStringLiteral("%1: hookload %2, torque %3 %4")
                       .arg(QString::fromLatin1(MotionName(operation)), hookload)
                       .arg(result.surfaceTorque * shown_.torque, 0, 'f', 0)
                       .arg(QString::fromUtf8(shown_.torqueName));
        // Of several points only the last in the list is named, and the test for an empty list
        // must come before back().
        if (!result.neutralPoints.empty()) {
            summary += QStringLiteral(", neutral point %1 %2 above the bit")
                           .arg(result.neutralPoints.back() * shown_.length, 0, 'f', 0)
                           .arg(length);
        }
        // The spaces part one operation from the next, and trimmed() below drops those after the
        // last.
        summary += QStringLiteral(".  ");
    }
    summary_->setText(summary.trimmed());
    QStringList buckled;
    for (const BuckledInterval& b : BuckledIntervals(*study_)) {
        buckled << QStringLiteral("%1 to %2 %3 %4, %5")
                       .arg(b.fromMd * shown_.length, 0, 'f', 0)
                       .arg(b.toMd * shown_.length, 0, 'f', 0)
                       .arg(length, QString::fromLatin1(MotionName(b.operation)).toLower(),
                            QString::fromLatin1(BucklingName(b.state)));
    }
    buckled_->setText(buckled.isEmpty()
                          ? QStringLiteral("Buckled: nowhere.")
                          : QStringLiteral("Buckled (measured depth): ") +
                                buckled.join(QStringLiteral("; ")) + QLatin1Char('.'));

    // Remembered so that a recalculation leaves the user on the same tab.
    const int current = tabs_->currentIndex();
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        // The trip tab is taken out but kept: it holds the measured points and the typed values.
        // This code can also run from inside one of its signals, by way of its callbacks, where
        // deleting it would pull the object from under its own running method.
        if (page != trip_) {
            delete page;
        }
    }
    const std::pair<QChart*, QString> charts[] = {
        {MakeAxialForceChart(*study_, jar_, shown_), QStringLiteral("Axial force")},
        {MakeTorqueChart(*study_, shown_), QStringLiteral("Torque")},
        {MakeVerticalSectionChart(*study_, shown_), QStringLiteral("Vertical section")},
        {MakePlanViewChart(*study_, shown_), QStringLiteral("Plan view")}};
    for (const auto& [chart, name] : charts) {
        // The view owns its chart, so the chart goes when the loop above deletes the page in the
        // next run.
        auto* view = new QChartView(chart, tabs_);
        view->setRenderHint(QPainter::Antialiasing);
        tabs_->addTab(view, name);
    }
    tabs_->addTab(trip_, QStringLiteral("Trip"));
    // The result is not used: when the trip cannot run, the tab has already shown its message, and
    // the drag study stands without it.
    trip_->Show(*setup_);
    // Set after all five tabs are back, since the old index may be that of the trip tab, 4. In the
    // first run it is -1, and the max selects the axial force chart.
    tabs_->setCurrentIndex(std::max(current, 0));
    // New texts can wrap to more lines at the same width, with no resize event to notice it.
    KeepLinesClear();
}

// Writes the well as the job holds it. False covers a window without a setup, a cancelled file
// question and a failed write; only the last shows an error box.
bool CWellPathDlg::SaveWellFile() {
    if (!setup_) {
        return false;
    }
    // The place follows from the assembly's own path, so the user is asked only when there is
    // none.
    std::optional<std::filesystem::path> path = WellFilePath();
    if (!path) {
        SaveFileRequest request;
        request.filters = {{"Study file (*.study.json)", {"*.study.json"}}};
        request.defaultExtension = "study.json";
        path = job_.Prompts().AskSavePath(request);
        if (!path) {
            return false;
        }
    }
    std::string error;
    if (!zal::WriteFileSafely(*path, StudyFileText(job_.Well()), error)) {
        job_.Prompts().Message(kTitle, Quoted(*path) + " cannot be written: " + error,
                               MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    status_->setText(QStringLiteral("Wrote the well and the check settings to %1")
                         .arg(QString::fromStdString(path->string())));
    return true;
}
