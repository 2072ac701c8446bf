/*
 * Runs one simulated jar blow and shows it as three charts and a few lines of numbers.
 * ShowSettings writes the settings into the fields in the shown units, ReadFields turns the fields
 * back into stored imperial values, and Simulate hands a checked copy to the job. The blow runs on
 * a worker thread that fills a shared result; OnFinished takes it over on the window's thread and
 * ShowResult displays it. Trip load and stroke exist once for each direction, so shownDirection_
 * records which pair the fields hold.
 */
#include "ui/BlowDlg.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>

#include "advice/BlowJob.h"
#include "advice/FindingText.h"
#include "advice/PlacementJob.h"
#include "app/HelpViewer.h"
#include "app/JobChoices.h"
#include "blow/JarBlow.h"
#include "model/DrillString.h"
#include "platform/BlowHistoryCharts.h"
#include "platform/Latin1Text.h"
#include "ui/ZalSheet.h"
#include "wellpath/DragStudy.h"

namespace {

// How a field shows a stored value: the factor from the stored unit and the shown unit.
struct FieldUnit {
    // Stored values are imperial, so the factor is 1 in an imperial window. It multiplies on the
    // way to the screen and divides on the way back, so it must not be zero.
    double toShown = 1;
    QString name;
};

enum class FieldKind { Force, Stroke, Depth, Stiffness };

FieldUnit UnitOf(FieldKind quantity, UnitSystem units) {
    const bool metric = units == Metric;
    switch (quantity) {
        case FieldKind::Force:
            return metric ? FieldUnit{LB_TO_DAN, QStringLiteral("daN")}
                          : FieldUnit{1, QStringLiteral("lb")};
        case FieldKind::Stroke:
            return metric ? FieldUnit{IN_TO_MM, QStringLiteral("mm")}
                          : FieldUnit{1, QStringLiteral("in")};
        case FieldKind::Depth:
            return metric ? FieldUnit{FT_TO_M, QStringLiteral("m")}
                          : FieldUnit{1, QStringLiteral("ft")};
        case FieldKind::Stiffness:
            // Stiffness is a force over a length, so the force factor is divided by the length
            // factor: with 0.4448 daN to the pound and 25.4 mm to the inch, 1000 lb/in shows as
            // about 17.5 daN/mm.
            return metric ? FieldUnit{LB_TO_DAN / IN_TO_MM, QStringLiteral("daN/mm")}
                          : FieldUnit{1, QStringLiteral("lb/in")};
    }
    // Reached only with a value outside the enumeration; factor 1 and an empty name leave the
    // stored number unchanged.
    return {};
}

QString ShownText(double stored, const FieldUnit& unit) {
    return QString::number(stored * unit.toShown, 'g', 10);
}

// The stored value a field asks for; the stored value itself while the field still shows it,
// so that a metric window does not move a setting by a unit in the last place.
bool ReadShown(const QString& text, std::optional<double> stored, const FieldUnit& unit,
               double& value) {
    const QString trimmed = text.trimmed();
    // A stored third shows as 0.3333333333; parsing that text again would lose the digits beyond
    // the tenth, so an unchanged text returns the stored number instead.
    if (stored && trimmed == ShownText(*stored, unit)) {
        value = *stored;
        return true;
    }
    bool ok = false;
    const double shown = trimmed.toDouble(&ok);
    value = shown / unit.toShown;
    return ok && std::isfinite(shown);
}

// An optional setting: empty is unset.
bool ReadOptional(const QLineEdit* edit, const QString& what, std::optional<double>& value,
                  const FieldUnit& unit, std::string& error) {
    if (edit->text().trimmed().isEmpty()) {
        value.reset();
        return true;
    }
    double read = 0;
    // The present value goes in as the stored one, so an untouched field gives it back exactly. On
    // failure it is left alone, and the error names field and unit, as in "The trip load takes a
    // number in lb".
    if (!ReadShown(edit->text(), value, unit, read)) {
        error = (what + QStringLiteral(" takes a number in ") + unit.name).toStdString();
        return false;
    }
    value = read;
    return true;
}

// The joint count is filled in first and the two texts together in one call, so a percent sign
// inside the length text is not taken for another placeholder.
QString PositionText(const CheckCandidate& c, bool recommended, UnitSystem units) {
    return QStringLiteral("%1 joints below, jar bottom %2%3")
        .arg(c.jointsBelow)
        .arg(FromBytesForDisplay(LengthText(c.jarBottomFeet, units)),
             recommended ? QStringLiteral(" (recommended)") : QString());
}

constexpr const char* kCompareNote =
    "The numbers compare positions with each other; their absolute values depend on what the "
    "model leaves out (damping, the stuck point's give, the jar's internals).";

}  // namespace

// The order of steps matters: the blow job is opened from the placement job, and the fields exist
// before FillPositions and ShowSettings write to them. settings_ starts as a copy of the job's
// blow settings, so edits in the window reach the job only through Simulate.
CBlowDlg::CBlowDlg(CZalSheet& sheet, std::optional<BlowPosition> position, QWidget* parent)
    : QDialog(parent), sheet_(sheet), settings_(sheet.Well().blow) {
    setWindowTitle(QStringLiteral("Z.A.L. Blow"));
    setObjectName(QStringLiteral("blowDlg"));
    // Held as a member declared before blowJob_, so it is destroyed after the blow job that was
    // opened from it.
    placement_ = std::make_unique<CPlacementJob>(sheet.GetDrillString(), sheet.GetDrillingParams(),
                                                 sheet.GetJarCatalogue(), JobChoices(sheet));
    BlowJobResult opened = OpenBlowJob(*placement_, sheet.Well().setup, sheet.Well().check,
                                       sheet.units == Metric ? Metric : Imperial);
    blowJob_ = std::move(opened.job);
    // A well that cannot be used does not keep the dialog from opening; the text is kept, and
    // Simulate quotes it when there is no position to run.
    wellError_ = std::move(opened.error);

    QWidget* fields = MakeFields();
    FillPositions(position);
    ShowSettings();

    auto* tabs = new QTabWidget(this);
    const QString titles[] = {QStringLiteral("&Forces"), QStringLiteral("&Velocities"),
                              QStringLiteral("Trav&el")};
    // The order forces, velocities, travel is the one in which ShowResult hands over its charts,
    // by the same index.
    for (int i = 0; i < 3; ++i) {
        charts_[i] = new QChartView(tabs);
        charts_[i]->setRenderHint(QPainter::Antialiasing);
        charts_[i]->setMinimumSize(560, 320);
        tabs->addTab(charts_[i], titles[i]);
    }
    numbers_ = new QLabel(this);
    numbers_->setObjectName(QStringLiteral("blowNumbers"));
    numbers_->setWordWrap(true);
    numbers_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    numbers_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* note = new QLabel(QString::fromLatin1(kCompareNote), this);
    note->setObjectName(QStringLiteral("compareNote"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { sheet_.Help().ShowTopic(sheet_.installFolder, "zalblow.htm"); });

    auto* right = new QVBoxLayout;
    right->addWidget(tabs, 1);
    right->addWidget(numbers_);
    auto* columns = new QHBoxLayout;
    columns->addWidget(fields);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(1040, 640);
}

CBlowDlg::~CBlowDlg() {
    if (thread_ != nullptr) {
        thread_->wait();
    }
}

QWidget* CBlowDlg::MakeFields() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    auto* box = new QWidget(this);
    auto* form = new QFormLayout;
    const auto edit = [box](const char* name) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    const auto label = [units](const char* text, FieldKind q) {
        return QString::fromLatin1(text) + QStringLiteral(" (") + UnitOf(q, units).name +
               QStringLiteral(")");
    };
    position_ = new QComboBox(box);
    position_->setObjectName(QStringLiteral("position"));
    form->addRow(QStringLiteral("&Position"), position_);
    up_ = new QRadioButton(QStringLiteral("&Up"), box);
    up_->setObjectName(QStringLiteral("directionUp"));
    down_ = new QRadioButton(QStringLiteral("&Down"), box);
    down_->setObjectName(QStringLiteral("directionDown"));
    // Checked before the signal is connected at the end of this method, so OnDirection does not
    // run while the fields are still being made.
    up_->setChecked(true);
    auto* directions = new QHBoxLayout;
    directions->addWidget(up_);
    directions->addWidget(down_);
    form->addRow(QStringLiteral("Direction"), directions);
    tripLoad_ = edit("tripLoad");
    form->addRow(label("&Trip load", FieldKind::Force), tripLoad_);
    stroke_ = edit("stroke");
    form->addRow(label("Free &stroke", FieldKind::Stroke), stroke_);
    residual_ = edit("residual");
    form->addRow(label("&Residual load", FieldKind::Force), residual_);
    stuckDepth_ = edit("stuckDepth");
    stuckDepth_->setPlaceholderText(QStringLiteral("at the bit"));
    form->addRow(label("Stuc&k depth", FieldKind::Depth), stuckDepth_);
    stuckAtJar_ = new QCheckBox(QStringLiteral("Stuck at the &jar"), box);
    stuckAtJar_->setObjectName(QStringLiteral("stuckAtJar"));
    form->addRow(QString(), stuckAtJar_);
    // A depth has no meaning while the string is stuck at the jar, so the field is greyed;
    // ReadFields drops the depth in that case too.
    connect(stuckAtJar_, &QCheckBox::toggled, stuckDepth_, &QWidget::setDisabled);

    accelerator_ = new QGroupBox(QStringLiteral("&Accelerator"), box);
    accelerator_->setObjectName(QStringLiteral("accelerator"));
    // The group's own check box says whether there is an accelerator; unchecking it also disables
    // the four fields inside.
    accelerator_->setCheckable(true);
    auto* accelerator = new QFormLayout(accelerator_);
    // The order stiffness, precharge, stroke, distance is repeated in ShowSettings and ReadFields,
    // which reach these fields by index, and in the braces that build the AcceleratorSpec. A
    // change here has to be made in each of them.
    const std::pair<const char*, FieldKind> parts[] = {{"Stiffness", FieldKind::Stiffness},
                                                       {"Precharge", FieldKind::Force},
                                                       {"Stroke", FieldKind::Stroke},
                                                       {"Above the jar", FieldKind::Depth}};
    const char* names[] = {"acceleratorStiffness", "acceleratorPrecharge", "acceleratorStroke",
                           "acceleratorDistance"};
    for (int i = 0; i < 4; ++i) {
        acceleratorFields_[i] = edit(names[i]);
        accelerator->addRow(label(parts[i].first, parts[i].second), acceleratorFields_[i]);
    }
    simulate_ = new QPushButton(QStringLiteral("Si&mulate"), box);
    simulate_->setObjectName(QStringLiteral("simulateButton"));
    simulate_->setDefault(true);
    busy_ = new QProgressBar(box);
    // An empty range makes the bar a moving busy sign; the simulation reports no progress that
    // could fill it.
    busy_->setRange(0, 0);
    busy_->setVisible(false);
    status_ = new QLabel(box);
    status_->setObjectName(QStringLiteral("blowStatus"));
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(accelerator_);
    layout->addWidget(simulate_);
    layout->addWidget(busy_);
    layout->addWidget(status_);
    layout->addStretch(1);
    box->setMaximumWidth(380);
    // The two radio buttons share a parent and exclude each other, so Up toggles at each change of
    // direction. Connecting Down as well would run OnDirection twice.
    connect(up_, &QRadioButton::toggled, this, [this] { OnDirection(); });
    connect(simulate_, &QPushButton::clicked, this, [this] { Simulate(); });
    return box;
}

void CBlowDlg::FillPositions(const std::optional<BlowPosition>& position) {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const BlowStudyInput candidates = blowJob_->Candidates();
    const std::optional<BlowPosition> chosen = position ? position : blowJob_->DefaultPosition();
    for (std::size_t i = 0; i < candidates.positions.size(); ++i) {
        // The study's positions and the check's candidates are walked with one index, so the two
        // lists must correspond entry by entry.
        const CheckCandidate& c = blowJob_->Check().candidates[i];
        // The recommended entries form one run with both ends included: with firstBest 2 and
        // lastBest 4, entries 2, 3 and 4 are marked. lastBest is read only when firstBest is set,
        // so the two must be set together.
        const bool recommended =
            candidates.firstBest && i >= *candidates.firstBest && i <= *candidates.lastBest;
        // The section index and joint count travel as the entry's data, in the order in which
        // Position reads them back.
        position_->addItem(PositionText(c, recommended, units),
                           QList<QVariant>{c.sectionIndex, c.jointsBelow});
        // When the wanted position is not among the candidates, the combo box stays on its first
        // entry, which it selects by itself when that entry is added.
        if (chosen && chosen->sectionIndex == c.sectionIndex &&
            chosen->jointsBelow == c.jointsBelow) {
            position_->setCurrentIndex(position_->count() - 1);
        }
    }
}

void CBlowDlg::ShowSettings() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const BlowDirection direction = Direction();
    const bool up = direction == BlowDirection::Up;
    const FieldUnit force = UnitOf(FieldKind::Force, units);
    const FieldUnit stroke = UnitOf(FieldKind::Stroke, units);
    const auto show = [](QLineEdit* edit, const std::optional<double>& value,
                         const FieldUnit& unit) {
        edit->setText(value ? ShownText(*value, unit) : QString());
    };
    show(tripLoad_, settings_.TripLoad(direction), force);
    // A job load of zero or less counts as none. The greyed text only tells what an empty field
    // will stand for; ReadFields does not see it and leaves the setting unset.
    const double jobLoad = JobTripLoad(blowJob_->Outcome(), direction);
    tripLoad_->setPlaceholderText(jobLoad > 0 ? ShownText(jobLoad, force) +
                                                    (up ? QStringLiteral(", the lock-up load")
                                                        : QStringLiteral(", the lock-down load"))
                                              : QStringLiteral("the job has none"));
    show(stroke_, settings_.Stroke(direction), stroke);
    const double catalogue = CatalogueStroke(blowJob_->Outcome(), direction);
    stroke_->setPlaceholderText(catalogue > 0
                                    ? ShownText(catalogue, stroke) + QStringLiteral(", the jar's")
                                    : QStringLiteral("the catalogue has none"));
    // The residual load is a plain number and not an optional one, so it shows even when it is 0.
    residual_->setText(ShownText(settings_.residual, force));
    show(stuckDepth_, settings_.stuckDepth, UnitOf(FieldKind::Depth, units));
    stuckAtJar_->setChecked(settings_.stuckAtJar);
    accelerator_->setChecked(settings_.accelerator.has_value());
    // The default spec only gives the array something to hold: without an accelerator each field
    // is passed an empty optional and shows blank, not the default numbers.
    const AcceleratorSpec a = settings_.accelerator.value_or(AcceleratorSpec{});
    const double values[] = {a.stiffness, a.precharge, a.strokeInches, a.distanceFeet};
    const FieldKind kinds[] = {FieldKind::Stiffness, FieldKind::Force, FieldKind::Stroke,
                               FieldKind::Depth};
    for (int i = 0; i < 4; ++i) {
        show(acceleratorFields_[i],
             settings_.accelerator ? std::optional<double>(values[i]) : std::nullopt,
             UnitOf(kinds[i], units));
    }
    // From here on the trip load and stroke fields belong to this direction. ReadFields goes by
    // this record and not by the radio buttons, which may already have changed.
    shownDirection_ = direction;
}

// Starts from the settings passed in and changes them field by field, so after a failure they can
// be half updated. Both callers therefore pass a copy and take it over only on success.
bool CBlowDlg::ReadFields(BlowSettings& settings, std::string& error) const {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const FieldUnit force = UnitOf(FieldKind::Force, units);
    // Wrapped in an optional so that the same reader serves it; an emptied field then becomes 0
    // below.
    std::optional<double> residual = settings.residual;
    // The conditions stop at the first field that fails, so the error text speaks of one field
    // only.
    if (!ReadOptional(tripLoad_, QStringLiteral("The trip load"),
                      settings.TripLoad(shownDirection_), force, error) ||
        !ReadOptional(stroke_, QStringLiteral("The free stroke"), settings.Stroke(shownDirection_),
                      UnitOf(FieldKind::Stroke, units), error) ||
        !ReadOptional(residual_, QStringLiteral("The residual load"), residual, force, error) ||
        !ReadOptional(stuckDepth_, QStringLiteral("The stuck depth"), settings.stuckDepth,
                      UnitOf(FieldKind::Depth, units), error)) {
        return false;
    }
    settings.residual = residual.value_or(0.0);
    settings.stuckAtJar = stuckAtJar_->isChecked();
    // The check box wins over a depth: the settings do not keep both.
    if (settings.stuckAtJar) {
        settings.stuckDepth.reset();
    }
    if (!accelerator_->isChecked()) {
        settings.accelerator.reset();
    } else {
        const AcceleratorSpec old = settings.accelerator.value_or(AcceleratorSpec{});
        const QString names[] = {QStringLiteral("The accelerator's stiffness"),
                                 QStringLiteral("The accelerator's precharge"),
                                 QStringLiteral("The accelerator's stroke"),
                                 QStringLiteral("The accelerator's distance above the jar")};
        const FieldKind kinds[] = {FieldKind::Stiffness, FieldKind::Force, FieldKind::Stroke,
                                   FieldKind::Depth};
        std::optional<double> values[] = {old.stiffness, old.precharge, old.strokeInches,
                                          old.distanceFeet};
        for (int i = 0; i < 4; ++i) {
            // Without an accelerator in the settings the fields started blank, so the default
            // numbers must not pass for stored values; clearing them makes ReadShown parse what
            // was typed.
            if (!settings.accelerator) {
                values[i].reset();
            }
            if (!ReadOptional(acceleratorFields_[i], names[i], values[i], UnitOf(kinds[i], units),
                              error)) {
                return false;
            }
            // Empty is a valid answer for the optional settings above, but an accelerator needs
            // all four of its numbers.
            if (!values[i]) {
                error = (names[i] + QStringLiteral(" is needed with an accelerator")).toStdString();
                return false;
            }
        }
        settings.accelerator = AcceleratorSpec{*values[0], *values[1], *values[2], *values[3]};
    }
    // Checked last, once the settings are complete, since this looks at them as a whole and not at
    // one field's text.
    if (const auto fault = CheckBlowSettings(settings)) {
        error = *fault;
        return false;
    }
    return true;
}

// Called after the radio button has changed but before shownDirection_ does. Going from Up to
// Down, ReadFields still files the typed load and stroke under Up, and ShowSettings then loads
// those of Down.
void CBlowDlg::OnDirection() {
    // The other direction's trip load and stroke are kept as typed, when they read.
    BlowSettings read = settings_;
    std::string ignored;
    // If one field does not read, none is taken over, and ShowSettings replaces the typed text
    // with the settings as they were.
    if (ReadFields(read, ignored)) {
        settings_ = read;
    }
    ShowSettings();
}

std::optional<BlowPosition> CBlowDlg::Position() const {
    const QList<QVariant> data = position_->currentData().toList();
    // An empty position list has no current data, which arrives here as an empty list and means no
    // position.
    if (data.size() != 2) {
        return std::nullopt;
    }
    return blowJob_->PositionAt(data[0].toInt(), data[1].toInt());
}

BlowDirection CBlowDlg::Direction() const {
    return down_->isChecked() ? BlowDirection::Down : BlowDirection::Up;
}

QString CBlowDlg::NumbersText() const {
    return numbers_->text();
}

// Works through checks that each end in one message box, and changes the job only after the last
// of them has passed. The result arrives later, through OnFinished.
bool CBlowDlg::Simulate() {
    if (IsRunning()) {
        return false;
    }
    const auto refuse = [this](const std::string& text) {
        sheet_.Prompts().Message(kZalErrorTitle, text, MessageButtons::Ok, MessageIcon::Error);
        return false;
    };
    BlowSettings read = settings_;
    std::string error;
    if (!ReadFields(read, error)) {
        return refuse(error);
    }
    const std::optional<BlowPosition> position = Position();
    if (!position) {
        return refuse(wellError_.empty()
                          ? "No placement was found, so there is no position to simulate."
                          : "The job's well cannot be used: " + wellError_);
    }
    // The study input is made for the chosen position alone; Input then adds the settings and the
    // job's own values, or reports which value is lacking.
    BlowStudyInput input(blowJob_->String(), {*position});
    switch (blowJob_->Input(read, Direction(), input)) {
        case BlowSettingsFault::None:
            break;
        case BlowSettingsFault::NoTripLoad:
            return refuse(
                "The job has no lock load in this direction to take as the trip load; "
                "give a trip load.");
        case BlowSettingsFault::NoStroke:
            return refuse("The jar catalogue gives no free stroke for this jar; give a stroke.");
        case BlowSettingsFault::StuckBelowBit:
            return refuse("The stuck depth lies below the bit.");
    }
    // The three charts are drawn from the history, so it has to be recorded.
    input.keepHistory = true;
    BlowSetup setup;
    if (const auto fault = MakeBlowSetup(input, *position, setup)) {
        return refuse(*fault);
    }
    // Only settings that give a blow become the job's.
    settings_ = read;
    // The well is copied, given the new blow settings and set as a whole, so its other parts stay
    // as they are.
    JobWell well = sheet_.Well();
    well.blow = settings_;
    sheet_.SetWell(std::move(well));
    // Kept apart from the settings because the fields can be edited while the blow runs;
    // ShowResult must name the values that were simulated.
    resultStroke_ = input.strokeInches;
    resultTripLoad_ = input.tripLoad;
    resultFriction_ = input.drag != nullptr && input.drag->IsOk();
    running_ = std::make_shared<BlowResult>();
    // Numbers the runs so that OnFinished can tell a late signal of an earlier run from that of
    // the present one.
    const int run = ++runs_;
    // The thread owns its setup and shares the result object, so it touches no member of the
    // dialog while it works.
    thread_ =
        QThread::create([setup = std::move(setup), out = running_] { *out = SimulateBlow(setup); });
    connect(thread_, &QThread::finished, this, [this, run] { OnFinished(run); });
    simulate_->setEnabled(false);
    busy_->setVisible(true);
    status_->setText(QStringLiteral("Simulating the blow..."));
    thread_->start();
    return true;
}

void CBlowDlg::WaitForResult() {
    if (thread_ != nullptr) {
        thread_->wait();
        // Called directly, without waiting for the event loop. The thread's own finished signal
        // may still be queued and is ignored when it comes.
        OnFinished(runs_);
    }
}

void CBlowDlg::OnFinished(int run) {
    // If WaitForResult has shown run 1 and run 2 has started since, the queued signal of run 1
    // still arrives: thread_ is set, but 1 differs from 2, so run 2 is left alone.
    if (thread_ == nullptr || run != runs_) {
        return;
    }
    // The finished signal is sent shortly before the thread has really ended, so this waits out
    // the rest before the object is given up.
    thread_->wait();
    thread_->deleteLater();
    // Cleared before ShowResult and resultShown, so whoever receives that signal finds IsRunning
    // false and can start another blow.
    thread_ = nullptr;
    result_ = std::move(*running_);
    running_.reset();
    simulate_->setEnabled(true);
    busy_->setVisible(false);
    status_->clear();
    ShowResult();
    emit resultShown();
}

void CBlowDlg::ShowResult() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const BlowResult& r = *result_;
    const auto text = [](const std::string& bytes) { return FromBytesForDisplay(bytes); };
    QStringList lines;
    lines << QStringLiteral("Trip load %1, free stroke %2; %3.")
                 .arg(text(ForceText(resultTripLoad_, units)),
                      text(DiameterText(resultStroke_, units)),
                      resultFriction_ ? QStringLiteral("friction from the survey's side forces")
                                      : QStringLiteral("no survey, so no friction"));
    // Without a blow there is no impact or peak force to list, so the text gives how far the jar
    // opened against its full stroke. The charts are drawn in either case.
    if (!r.blow) {
        lines << QStringLiteral(
                     "No blow: the jar opens %1 of its %2 stroke and the string pulls "
                     "it no further.")
                     .arg(text(DiameterText(r.largestTravelInches, units)),
                          text(DiameterText(resultStroke_, units)));
    } else {
        // The velocity is in feet per second, so the length factor alone converts it: 10 ft/s
        // shows as 3.05 m/s.
        const double velocity = units == Metric ? r.impactVelocity * FT_TO_M : r.impactVelocity;
        lines << QStringLiteral("Impact %1 s after firing at %2 %3.")
                     .arg(r.impactTime, 0, 'f', 4)
                     .arg(velocity, 0, 'f', 2)
                     .arg(units == Metric ? QStringLiteral("m/s") : QStringLiteral("ft/s"));
        lines << QStringLiteral("Peak force at the jar: %1.")
                     .arg(text(ForceText(r.peakForceAtJar, units)));
        // An impulse is a force times seconds, so ForceText converts it like a force and the
        // sentence adds the "s".
        lines << QStringLiteral("At the stuck point: peak force %1, impulse %2 s over %3 to %4 s.")
                     .arg(text(ForceText(r.peakForceAtStuckPoint, units)),
                          text(ForceText(r.impulse, units)))
                     .arg(r.pulseStart, 0, 'f', 4)
                     .arg(r.pulseEnd, 0, 'f', 4);
    }
    numbers_->setText(lines.join(QLatin1Char('\n')));
    QChart* charts[] = {MakeBlowForceChart(r.history, units),
                        MakeBlowVelocityChart(r.history, units),
                        MakeBlowTravelChart(r.history, resultStroke_, units)};
    for (int i = 0; i < 3; ++i) {
        // The view takes over the new chart but gives the old one back to the caller, so it is
        // deleted here. The first time round this is the empty chart the view was created with.
        QChart* old = charts_[i]->chart();
        charts_[i]->setChart(charts[i]);
        delete old;
    }
}
