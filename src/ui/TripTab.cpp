/*
 * Runs a trip study along a well setup and shows it as three charts and a line of fitted friction
 * factors. Show is the centre: it keeps a copy of the setup, fills the limit boxes from it, runs
 * the study with the block weight and the measured points, and has the charts rebuilt. An import
 * of measured data calls Show again with the new points. Fitted factors and limits are not written
 * into that copy but handed to two callbacks, and they reach the tab when the owner calls Show
 * with the changed setup.
 */
#include "ui/TripTab.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/UserPrompts.h"
#include "app/ZalJob.h"
#include "platform/Latin1Text.h"
#include "platform/TripCharts.h"
#include "wellpath/io/MeasuredWeightsFile.h"

namespace {

const char* const kTitle = "Z.A.L. Trip";

// The grades in the order of the grade box, after its "No grade".
constexpr PipeGrade kGrades[] = {PipeGrade::E75, PipeGrade::X95, PipeGrade::G105, PipeGrade::S135};
// The order is that of the class box, so the box's index picks the class here: 0 is new, 1 is
// premium.
constexpr PipeClass kClasses[] = {PipeClass::New, PipeClass::Premium};

const char* ForceUnitName(ForceUnit unit) {
    switch (unit) {
        case ForceUnit::Pounds:
            return "lb";
        case ForceUnit::KiloPounds:
            return "klb";
        case ForceUnit::DecaNewtons:
            return "daN";
        case ForceUnit::KiloNewtons:
            return "kN";
    }
    // Reached only by a value outside the enumeration. With no default in the switch, a compiler
    // can warn when a unit is added without a name.
    return "";
}

const char* TorqueUnitName(TorqueUnit unit) {
    switch (unit) {
        case TorqueUnit::FootPounds:
            return "ft lb";
        case TorqueUnit::KiloFootPounds:
            return "kft lb";
        case TorqueUnit::NewtonMetres:
            return "N m";
    }
    return "";
}

std::string FitText(const std::optional<double>& ff) {
    if (!ff) {
        return "none";
    }
    char text[16];
    // Gives three decimals, so 0.2468 becomes "0.247"; snprintf cuts a longer text to the buffer
    // instead of writing past it.
    std::snprintf(text, sizeof text, "%.3f", *ff);
    return text;
}

}  // namespace

std::string MeasuredPreviewText(const MeasuredWeights& weights) {
    const MeasuredColumns& c = weights.columns;
    // The names must keep the order of the reader's index array: 0 is the depth, 1 to 3 are the
    // forces, 4 is the torque.
    const char* names[] = {"Bit depth", "Pick-up", "Slack-off", "Rotating", "Torque"};
    std::string text;
    for (std::size_t k = 0; k < kMeasuredColumnCount; ++k) {
        text += std::string(names[k]) + ": ";
        // A negative index marks a column that the reader did not find. It must be caught before
        // the index is used on the header.
        if (c.index[k] < 0) {
            text += "no column\n";
            continue;
        }
        // The three force columns have a unit apiece, and their array starts at the pick-up, hence
        // k - 1: the slack-off, with k = 2, takes forceUnits[1].
        const char* unit = k == 0   ? (c.depthInMetres ? "m" : "ft")
                           : k == 4 ? TorqueUnitName(c.torqueUnit)
                                    : ForceUnitName(c.forceUnits[k - 1]);
        text += "column \"" + c.header[c.index[k]] + "\" in " + unit + "\n";
    }
    text += std::to_string(weights.points.size()) + " rows read.";
    return text;
}

// Fits of 0.20 and 0.30 give 0.25. With one fit alone that one is the result, and with neither the
// empty slackOff is returned.
std::optional<double> MeanFit(std::optional<double> pickUp, std::optional<double> slackOff) {
    if (pickUp && slackOff) {
        return (*pickUp + *slackOff) / 2;
    }
    return pickUp ? pickUp : slackOff;
}

// Builds the tab without a study; the charts come with the first Show that succeeds. The job is
// held by reference and must outlive the tab.
CTripTab::CTripTab(CZalJob& job, const ChartUnits& shown, UseFactors useFactors,
                   UseLimits useLimits, QWidget* parent)
    : QWidget(parent),
      job_(job),
      shown_(shown),
      useFactors_(std::move(useFactors)),
      useLimits_(std::move(useLimits)) {
    // The default question, which SetPreviewConfirm replaces. Anything but Yes drops the import.
    confirm_ = [this](const std::string& preview) {
        return job_.Prompts().Message(kTitle, preview + "\n\nImport these measured weights?",
                                      MessageButtons::YesNo,
                                      MessageIcon::Question) == MessageAnswer::Yes;
    };
    auto* importButton = new QPushButton(QStringLiteral("Import &Measured Data..."), this);
    importButton->setObjectName(QStringLiteral("importMeasuredButton"));
    useButton_ = new QPushButton(QStringLiteral("&Use Fitted Factors"), this);
    useButton_->setObjectName(QStringLiteral("useFittedButton"));
    // Stays disabled until ShowStudy finds at least one fitted factor.
    useButton_->setEnabled(false);
    fit_ = new QLabel(QStringLiteral("No measured weights."), this);
    fit_->setObjectName(QStringLiteral("fitLabel"));
    fit_->setWordWrap(true);
    charts_ = new QTabWidget(this);
    charts_->setObjectName(QStringLiteral("tripCharts"));
    blockEdit_ = new QLineEdit(this);
    blockEdit_->setObjectName(QStringLiteral("blockWeightEdit"));
    blockEdit_->setMaximumWidth(90);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(
        QStringLiteral("Block weight (%1):").arg(QString::fromUtf8(shown_.forceName)), this));
    row->addWidget(blockEdit_);
    row->addWidget(importButton);
    row->addWidget(fit_, 1);
    row->addWidget(useButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(NewLimitsRow());
    layout->addWidget(charts_, 1);
    connect(importButton, &QPushButton::clicked, this, [this] { ImportMeasured(); });
    // The block weight is part of the study's input, so a new one means a new run. Before the
    // first setup the text just waits in the field, where Show reads it.
    connect(blockEdit_, &QLineEdit::editingFinished, this, [this] {
        if (setup_) {
            Show(*setup_);
        }
    });
    connect(useButton_, &QPushButton::clicked, this, [this] {
        if (study_ && study_->calibration) {
            const FrictionFit& fit = study_->calibration->fit;
            // The cased hole goes first and the open hole second. Both have the same type, so a
            // swap would compile and put the factors into the wrong holes.
            useFactors_(MeanFit(fit.ffCasedPickUp, fit.ffCasedSlackOff),
                        MeanFit(fit.ffOpenPickUp, fit.ffOpenSlackOff));
        }
    });
}

QHBoxLayout* CTripTab::NewLimitsRow() {
    gradeBox_ = new QComboBox(this);
    gradeBox_->setObjectName(QStringLiteral("pipeGradeBox"));
    gradeBox_->addItem(QStringLiteral("No grade"));
    for (PipeGrade grade : kGrades) {
        gradeBox_->addItem(QString::fromLatin1(PipeGradeName(grade)));
    }
    classBox_ = new QComboBox(this);
    classBox_->setObjectName(QStringLiteral("pipeClassBox"));
    for (PipeClass pipeClass : kClasses) {
        classBox_->addItem(QString::fromLatin1(PipeClassName(pipeClass)));
    }
    // Premium, to agree with the start value {0, 1} of shownPipe_; otherwise untouched boxes would
    // look like a change to ApplyLimits.
    classBox_->setCurrentIndex(1);
    hookEdit_ = new QLineEdit(this);
    hookEdit_->setObjectName(QStringLiteral("hookCapacityEdit"));
    hookEdit_->setMaximumWidth(90);
    auto* limitsRow = new QHBoxLayout;
    limitsRow->addWidget(new QLabel(QStringLiteral("Drill pipe:"), this));
    limitsRow->addWidget(gradeBox_);
    limitsRow->addWidget(classBox_);
    limitsRow->addWidget(new QLabel(
        QStringLiteral("Hook capacity (%1, empty: none):").arg(QString::fromUtf8(shown_.forceName)),
        this));
    limitsRow->addWidget(hookEdit_);
    limitsRow->addStretch(1);
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // ShowLimits can fill the boxes without setting off ApplyLimits.
    connect(gradeBox_, &QComboBox::activated, this, [this] { ApplyLimits(); });
    connect(classBox_, &QComboBox::activated, this, [this] { ApplyLimits(); });
    connect(hookEdit_, &QLineEdit::editingFinished, this, [this] { ApplyLimits(); });
    return limitsRow;
}

// Starts from a copy of the setup's limits, replaces what the boxes changed and hands the copy to
// useLimits_. It leaves setup_ alone, so the new limits count here only once Show brings them
// back.
bool CTripTab::ApplyLimits() {
    if (!setup_) {
        return false;
    }
    bool number = true;
    const QString typed = hookEdit_->text().trimmed();
    const double hook = typed.isEmpty() ? 0 : typed.toDouble(&number);
    if (!number || (!typed.isEmpty() && !(hook > 0))) {
        job_.Prompts().Message(kTitle, "The hook capacity must be a number above 0, or left empty.",
                               MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    StringLimitsSetup limits = setup_->limits;
    const int grade = gradeBox_->currentIndex();
    // The setup's own choices (per section, with a wall given) stay as they are until the
    // grade or the class shown for them is changed.
    if (std::pair{grade, classBox_->currentIndex()} != shownPipe_) {
        // With "No grade" chosen the list stays empty, so the setup has no pipe choice left.
        limits.pipes.clear();
        if (grade > 0) {
            // One entry takes the place of all earlier ones. The index is less by one because "No
            // grade" comes first in the box: box index 2 is kGrades[1], X95.
            limits.pipes.push_back(
                {-1, kGrades[grade - 1], kClasses[classBox_->currentIndex()], {}});
        }
    }
    limits.hookCapacity.reset();
    if (!typed.isEmpty()) {
        // The shown force is the stored one times shown_.force, so a typed value is divided by it:
        // with a factor of 0.5, a typed 100 is stored as 200.
        limits.hookCapacity = hook / shown_.force;
    }
    // Leaving the hook field calls this method even when nothing was typed. Limits equal to the
    // setup's are not handed on, which spares the owner a recalculation.
    if (!(limits == setup_->limits)) {
        useLimits_(limits);
    }
    return true;
}

// Shows the first pipe choice only; further ones stay in the setup unseen. A grade of G105, at
// place 2 in kGrades, selects box index 3. Without a pipe choice the class box keeps the class it
// had.
void CTripTab::ShowLimits(const StringLimitsSetup& limits) {
    gradeBox_->setCurrentIndex(0);
    if (!limits.pipes.empty()) {
        const PipeGradeChoice& first = limits.pipes.front();
        for (std::size_t i = 0; i < std::size(kGrades); ++i) {
            if (kGrades[i] == first.grade) {
                gradeBox_->setCurrentIndex(static_cast<int>(i) + 1);
            }
        }
        classBox_->setCurrentIndex(first.pipeClass == PipeClass::New ? 0 : 1);
    }
    // Taken after both boxes are set, so that ApplyLimits can tell a change by the user from what
    // the setup put there.
    shownPipe_ = {gradeBox_->currentIndex(), classBox_->currentIndex()};
    hookEdit_->setText(limits.hookCapacity
                           ? QString::number(*limits.hookCapacity * shown_.force, 'f', 0)
                           : QString());
}

bool CTripTab::Show(const WellSetup& setup) {
    // The setup is kept before anything is checked, so it stays even when the block weight or the
    // study is refused, while study_ and the charts keep the last good run. Calls from within the
    // tab pass *setup_ itself, so both sides can be the same object.
    setup_ = setup;
    ShowLimits(setup.limits);
    bool number = true;
    const QString typed = blockEdit_->text().trimmed();
    const double block = typed.isEmpty() ? 0 : typed.toDouble(&number);
    // An empty field counts as 0. The negated test refuses negative numbers and also "nan", for
    // which every comparison with >= is false.
    if (!number || !(block >= 0)) {
        job_.Prompts().Message(kTitle, "The block weight must be a number, 0 or more.",
                               MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    TripStudyInput input{job_.GetDrillString(), job_.GetDrillingParams(), *setup_,
                         job_.PreparedWithPressure()};
    // Brought back from the shown force unit to the stored one, as ApplyLimits does for the hook
    // capacity.
    input.trip.blockWeight = block / shown_.force;
    input.trip.step = DefaultTripStep(job_.units);
    // Whatever is not Metric is run as Imperial.
    input.trip.units = job_.units == Metric ? Metric : Imperial;
    input.measured = measured_;
    TripStudy study = RunTripStudy(input);
    if (!study.IsOk()) {
        job_.Prompts().Message(kTitle, study.error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    study_ = std::move(study);
    ShowStudy();
    return true;
}

bool CTripTab::ImportMeasured() {
    OpenFileRequest request;
    request.filters = {{"Rig data (*.csv *.txt)", {"*.csv", "*.txt"}}, {"All files (*.*)", {"*"}}};
    const std::optional<std::filesystem::path> path = job_.Prompts().AskOpenPath(request);
    return path && ImportMeasuredFrom(*path);
}

// Reads the file, has its preview confirmed, then tries the points in a study. Without a setup the
// points are only kept, and the first Show uses them.
bool CTripTab::ImportMeasuredFrom(const std::filesystem::path& path) {
    MeasuredWeights weights = ReadMeasuredWeightsFile(path);
    if (!weights.IsOk()) {
        job_.Prompts().Message(kTitle, weights.error, MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    if (!confirm_(MeasuredPreviewText(weights))) {
        return false;
    }
    // The old points are set aside because Show takes its measured data from measured_, so the new
    // ones must be in place before it is known whether they work.
    std::vector<MeasuredPoint> previous = std::move(measured_);
    measured_ = std::move(weights.points);
    // Show replaces study_ and the charts only after a run that succeeded, so putting the points
    // back is all there is to undo.
    if (setup_ && !Show(*setup_)) {
        measured_ = std::move(previous);  // a file the trip cannot use leaves the tab as it was
        return false;
    }
    return true;
}

void CTripTab::ShowStudy() {
    // Keeps the user's chart in front over the rebuild. With no tabs yet the index is -1, which
    // the max below turns into 0.
    const int current = charts_->currentIndex();
    // removeTab takes a page out without deleting it, so the delete is needed to keep old pages
    // from gathering with each run.
    while (charts_->count() > 0) {
        QWidget* page = charts_->widget(0);
        charts_->removeTab(0);
        delete page;
    }
    const std::pair<QChart*, QString> charts[] = {
        {MakeBroomstickChart(*study_, shown_), QStringLiteral("Hookload")},
        {MakeTripTorqueChart(*study_, shown_), QStringLiteral("Torque")},
        {MakeImpliedFrictionChart(*study_, shown_), QStringLiteral("Implied friction")}};
    for (const auto& [chart, name] : charts) {
        // The view takes ownership of its chart, so deleting the page in the loop above frees the
        // chart too.
        auto* view = new QChartView(chart, charts_);
        view->setRenderHint(QPainter::Antialiasing);
        charts_->addTab(view, name);
    }
    charts_->setCurrentIndex(std::max(current, 0));
    if (!study_->calibration) {
        fit_->setText(QStringLiteral("No measured weights."));
        useButton_->setEnabled(false);
        return;
    }
    const FrictionFit& fit = study_->calibration->fit;
    const std::string text = "Fitted open hole: pick-up " + FitText(fit.ffOpenPickUp) +
                             ", slack-off " + FitText(fit.ffOpenSlackOff) + "; cased: pick-up " +
                             FitText(fit.ffCasedPickUp) + ", slack-off " +
                             FitText(fit.ffCasedSlackOff) + " (" +
                             std::to_string(study_->measured.size()) + " measured points)";
    fit_->setText(FromBytes(text));
    // One fit of the four is enough, since MeanFit copes with a missing half and the callback with
    // a missing hole.
    useButton_->setEnabled(fit.ffOpenPickUp || fit.ffOpenSlackOff || fit.ffCasedPickUp ||
                           fit.ffCasedSlackOff);
}
