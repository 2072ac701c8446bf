/*
 * Runs a placement check on the job held by the sheet and shows its candidates, rules, diagram and
 * simulated blows in one dialog. RunCheck builds a BlowRun holding the check's own inputs and
 * fills result_; StartBlow then hands that BlowRun to a worker thread, and the Fill functions draw
 * whatever result_ holds at that moment. The thread writes into the BlowRun and never into a
 * widget; OnBlowFinished, on the window's thread, moves the blow into result_ and refills the
 * blow's cells, text and chart. The order RunCheck, StartBlow, FillTable matters, because the fill
 * functions ask IsSimulating whether to show placeholders. ApplyRules repeats that sequence after
 * changing the job's settings, while OpenBlow repeats only the blows.
 */
#include "ui/PlacementCheckDlg.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "advice/CheckBlow.h"
#include "advice/CheckBlowText.h"
#include "advice/CheckText.h"
#include "advice/DragRules.h"
#include "advice/FindingText.h"
#include "advice/PlacementJob.h"
#include "app/HelpViewer.h"
#include "app/JobChoices.h"
#include "data/JarCatalogue.h"
#include "model/DrillString.h"
#include "platform/BlowCharts.h"
#include "platform/Latin1Text.h"
#include "platform/PainterCanvas.h"
#include "ui/BlowDlg.h"
#include "ui/ShownText.h"
#include "ui/ZalSheet.h"

namespace {

const QColor kRecommended(220, 240, 220);
const QColor kWarned(255, 236, 204);
constexpr int kDiagramWidth = 240;
// The window's first size: within a screen of 1400 x 900 with its frame and a panel.
constexpr int kDefaultWidth = 1380;
// The widest the findings' column starts: a longer finding is read whole in its tooltip and the
// details under the table, and the blow's columns stay in sight.
constexpr int kFindingsWidth = 380;
constexpr int kDefaultHeight = 800;

QString Text(const std::string& bytes) {
    return FromBytesForDisplay(bytes);
}

// One line per finding, as "rule: text". The same string serves the table's cell, the tooltip and
// the details label, so a change here shows in all three.
QString FindingsText(const CheckCandidate& candidate) {
    QStringList lines;
    for (const Finding& f : candidate.findings) {
        lines << Text(f.rule + ": " + f.text);
    }
    return lines.isEmpty() ? QStringLiteral("no warning") : lines.join(QLatin1Char('\n'));
}

// Both ends count as inside: with a range of 3 to 6 joints below, 3 and 6 match and 7 does not.
// Without a recommended range no candidate matches.
bool InRange(const CheckResult& result, const CheckCandidate& c) {
    return result.recommendedRange && c.jointsBelow >= result.recommendedRange->firstJointsBelow &&
           c.jointsBelow <= result.recommendedRange->lastJointsBelow;
}

// The diagram's input: the range and the neutral point of the analysis the check ran, and the
// recommended range within that range when there is one.
DiagramInput RangeDiagramInput(const CZalJob& job, const PlacementOutcome& outcome,
                               const CheckResult& result) {
    DiagramInput input = MakeDiagramInput(job.GetDrillString(), job.GetPlacementEngine(),
                                          outcome.rangeTop, outcome.rangeBottom);
    input.placement.neutralPoint = outcome.neutralPoint;
    if (outcome.chosenJar != nullptr) {
        input.placement.jarOutsideDiameter = outcome.chosenJar->outsideDiameter;
    }
    // The smaller joint count gives the bottom, since a jar with fewer joints below it sits lower:
    // a range of 3 to 6 puts 3 at the bottom and 6 at the top. Both ends take the section and its
    // kind from the one range.
    if (result.recommendedRange) {
        const RecommendedRange& r = *result.recommendedRange;
        const std::int32_t kind = job.GetDrillString().GetSectionKind(r.sectionIndex);
        input.placement.recommendedBottom = {0, r.firstJointsBelow, kind, r.sectionIndex};
        input.placement.recommendedTop = {0, r.lastJointsBelow, kind, r.sectionIndex};
    }
    return input;
}

// The columns in display order, used as indexes. FillTable's header labels must keep the same
// order. The columns before kPeakUp are filled once per check and those from kPeakUp on are
// rewritten by FillBlowCells; kPeakUp is therefore also the number of fixed cells, 5, and
// kCandidateColumns the total, 9.
enum CandidateColumn {
    kJoints,
    kJarBottom,
    kJarTop,
    kAxialForce,
    kFindings,
    kPeakUp,
    kImpulseUp,
    kPeakDown,
    kImpulseDown,
    kCandidateColumns
};

constexpr int kBlowProgressMs = 200;

// A direction's blow at one candidate: its peak force at the stuck point and its impulse, or
// why there is none.
std::pair<QString, QString> BlowCells(const std::optional<CheckBlow>& blow, BlowDirection way,
                                      std::size_t i, UnitSystem units) {
    if (!blow) {
        return {QStringLiteral("-"), QStringLiteral("-")};
    }
    const CheckBlowDirection& d = blow->Of(way);
    // The study's candidates are looked up by the table's row number, so a study that was skipped,
    // or that holds fewer entries than the table has rows, gives dashes instead of a read past the
    // end.
    if (!d.skipped.empty() || i >= d.study.candidates.size()) {
        return {QStringLiteral("-"), QStringLiteral("-")};
    }
    const BlowResult& r = d.study.candidates[i].result;
    // Unlike the dashes, this position was simulated, but its result holds no blow.
    if (!r.blow) {
        return {QStringLiteral("no blow"), QStringLiteral("no blow")};
    }
    // An impulse is force times time, so it is formatted as a force in the job's units with
    // seconds added after it.
    return {Text(ForceText(r.peakForceAtStuckPoint, units)),
            Text(ForceText(r.impulse, units)) + QStringLiteral(" s")};
}

// Where a direction's blow is largest within the recommended range.
QString BestText(const CheckResult& result, const CheckBlowDirection& d, const char* way) {
    if (!d.skipped.empty()) {
        return QStringLiteral("%1: not simulated, %2.").arg(QLatin1String(way), Text(d.skipped));
    }
    // Turns an optional candidate index into words. An index that is absent or beyond the check's
    // candidates reads as "none".
    const auto at = [&result](const std::optional<std::size_t>& index) {
        return index && *index < result.candidates.size()
                   ? QString::number(result.candidates[*index].jointsBelow) +
                         QStringLiteral(" joints below")
                   : QStringLiteral("none");
    };
    return QStringLiteral("%1: largest impulse at %2, largest peak force at %3.")
        .arg(QLatin1String(way), at(d.study.byImpulse), at(d.study.byPeakForce));
}

enum RuleColumn { kRuleName, kRuleLimit, kRuleUnit, kRuleOn, kRuleColumns };

// How the rules table shows a limit: feet as metres in a metric job, a fraction as percent.
struct LimitScale {
    double toShown = 1;
    QString unit;
};

LimitScale ScaleOf(const CheckRule& rule, UnitSystem units) {
    switch (rule.limitUnit) {
        case CheckUnit::Fraction:
            return {100.0, QStringLiteral("% of the weight on bit")};
        case CheckUnit::Feet:
            return units == Metric ? LimitScale{FT_TO_M, QStringLiteral("m")}
                                   : LimitScale{1.0, QStringLiteral("ft")};
        default:
            return {1.0, QString::fromLatin1(CheckUnitName(rule.limitUnit))};
    }
}

// Ten significant digits at most, without trailing zeros: a stored fraction of 0.1 at a scale of
// 100 reads "10". ReadLimit compares an edit with this very text, so both must go on using the
// same format.
QString LimitText(double stored, const LimitScale& scale) {
    return QString::number(stored * scale.toShown, 'g', 10);
}

// The stored limit an edit asks for: the stored value itself while the edit still shows it, so
// that a metric window does not move a limit by a unit in the last place.
bool ReadLimit(const QString& text, double stored, const LimitScale& scale, double& value) {
    if (text.trimmed() == LimitText(stored, scale)) {
        value = stored;
        return true;
    }
    bool ok = false;
    const double shown = text.trimmed().toDouble(&ok);
    value = shown / scale.toShown;
    // The conversion also accepts words such as "inf" and "nan", so a successful parse alone is
    // not enough.
    return ok && std::isfinite(shown);
}

}  // namespace

CRangeDiagram::CRangeDiagram(DiagramInput input, bool showRange, QWidget* parent)
    : QWidget(parent), input_(std::move(input)), showRange_(showRange) {
    setObjectName(QStringLiteral("rangeDiagram"));
    setMinimumWidth(kDiagramWidth);
}

// The drawing area is worked out from the widget's current size at each paint, so the diagram
// follows a resize without any stored geometry. What is drawn comes from input_ and showRange_
// alone; new data has to arrive through SetInput, which also asks for a repaint.
void CRangeDiagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PainterCanvas canvas(&painter, logicalDpiX(), logicalDpiY(),
                         DiagramAreaFor(CanvasSize{width(), height()}), CanvasPoint{});
    DrawAssemblyDiagram(canvas, input_, showRange_);
}

// What the blows of one check read and write: the check's own copy of the job, its survey and
// its findings, which the window's thread leaves alone while the blows run.
struct CPlacementCheckDlg::BlowRun {
    std::unique_ptr<CPlacementJob> placement;
    PlacementOutcome outcome;
    std::unique_ptr<CDragRules> survey;
    std::unique_ptr<CheckInput> input;
    // A copy, because the window's thread goes on changing its own result_, for example when it
    // resets or fills the blow there.
    CheckResult check;
    // This flag and the two counters are touched by both threads while the blows run, hence
    // atomic. The window sets the flag; the thread sees it at its next progress report.
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::optional<CheckBlow> blow;  // the thread's, read once it has ended
};

CPlacementCheckDlg::CPlacementCheckDlg(CZalSheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L. Placement Check"));
    setObjectName(QStringLiteral("placementCheckDlg"));
    // Runs before any widget exists, so RunCheck must not touch one. Its call to StopBlow returns
    // at once here, as there is no thread yet.
    RunCheck();

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("candidateTable"));
    // A finding too long for its column ends in an ellipsis on its own line.
    table_->setWordWrap(false);
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("findingDetails"));
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The signal also carries the column and the previous cell; the lambda takes just the new row,
    // which is -1 when nothing is current.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowDetails(row); });
    stringFindings_ = new QLabel(this);
    stringFindings_->setWordWrap(true);
    recommended_ = new QLabel(this);
    recommended_->setObjectName(QStringLiteral("recommendedRange"));
    QFont bold = recommended_->font();
    bold.setBold(true);
    recommended_->setFont(bold);
    blowBest_ = new QLabel(this);
    blowBest_->setObjectName(QStringLiteral("blowBest"));
    blowBest_->setWordWrap(true);
    blowProgress_ = new QLabel(this);
    blowProgress_->setObjectName(QStringLiteral("blowProgress"));
    blowTimer_ = new QTimer(this);
    blowTimer_->setInterval(kBlowProgressMs);
    connect(blowTimer_, &QTimer::timeout, this, [this] { ShowBlowProgress(); });
    blowChart_ = new QChartView(this);
    blowChart_->setObjectName(QStringLiteral("blowChart"));
    blowChart_->setRenderHint(QPainter::Antialiasing);
    blowChart_->setMinimumHeight(280);
    auto* blowButton = new QPushButton(QStringLiteral("Bl&ow..."), this);
    blowButton->setObjectName(QStringLiteral("blowButton"));
    blowButton->setToolTip(QStringLiteral("The blow's histories at the selected position"));
    connect(blowButton, &QPushButton::clicked, this, [this] { OpenBlow(); });
    rules_ = new QTableWidget(this);
    rules_->setObjectName(QStringLiteral("rulesTable"));
    // Tab goes from the table through its limits and boxes, as through any other form's fields,
    // not from cell to cell of the table itself.
    rules_->setTabKeyNavigation(false);
    auto* apply = new QPushButton(QStringLiteral("&Apply the rules"), this);
    apply->setObjectName(QStringLiteral("applyRulesButton"));
    connect(apply, &QPushButton::clicked, this, [this] { ApplyRules(); });
    // Comes after the progress label and the timer, which it uses, and before FillTable, so that
    // the blow's columns open with "..." and not with the dashes of a check without blows.
    // FillRules in turn needs the Apply button to exist, as it looks it up by name.
    StartBlow();
    FillTable();
    FillRules();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { sheet_.Help().ShowTopic(sheet_.installFolder, "zalcheck.htm"); });

    LayOut(blowButton, apply, buttons);
    resize(kDefaultWidth, kDefaultHeight);
}

void CPlacementCheckDlg::LayOut(QPushButton* blowButton, QPushButton* apply,
                                QDialogButtonBox* buttons) {
    auto* left = new QVBoxLayout;
    left->addWidget(heading_);
    left->addWidget(table_, 1);
    left->addWidget(details_);
    left->addWidget(stringFindings_);
    left->addWidget(recommended_);
    left->addWidget(blowBest_);
    left->addWidget(blowProgress_);
    // The blow's chart and the rules side by side, so that the window fits a screen of 900
    // rows with room for the table.
    auto* blowColumn = new QVBoxLayout;
    blowColumn->addWidget(blowChart_, 1);
    blowColumn->addWidget(blowButton, 0, Qt::AlignLeft);
    auto* rulesColumn = new QVBoxLayout;
    auto* rulesLabel =
        new QLabel(QStringLiteral("&Rules of the check (the job's settings):"), this);
    rulesLabel->setBuddy(rules_);
    rulesColumn->addWidget(rulesLabel);
    rulesColumn->addWidget(rules_, 1);
    rulesColumn->addWidget(apply, 0, Qt::AlignLeft);
    auto* bottom = new QHBoxLayout;
    // The chart's column and the rules' column share the width 3 to 2: of 1000 pixels to divide,
    // about 600 go to the chart and 400 to the rules.
    bottom->addLayout(blowColumn, 3);
    bottom->addLayout(rulesColumn, 2);
    left->addLayout(bottom, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    // Made here and not with the other widgets, since its constructor wants the finished input,
    // drawn from the outcome and result that RunCheck left. Later checks reuse the widget through
    // SetInput.
    diagram_ = new CRangeDiagram(RangeDiagramInput(sheet_, outcome_, result_),
                                 result_.placementFound, this);
    columns->addWidget(diagram_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
}

// The row is an index into result_.candidates. A row of -1, for no selection, or one beyond the
// candidates shows the prompt instead.
void CPlacementCheckDlg::ShowDetails(int row) {
    if (row < 0 || row >= static_cast<int>(result_.candidates.size())) {
        details_->setText(QStringLiteral("Select a position to read its findings in full."));
        return;
    }
    const CheckCandidate& c = result_.candidates[static_cast<std::size_t>(row)];
    details_->setText(QStringLiteral("%1 joints below: ").arg(c.jointsBelow) + FindingsText(c));
}

// Analyses the placement, lets the well's survey add to the input where it can, then applies the
// rules. Everything the blows will need is gathered in a new BlowRun, which replaces the former
// one at the end. The blows are not started here; callers do that with StartBlow.
void CPlacementCheckDlg::RunCheck() {
    // The running thread reads the BlowRun that is about to be replaced, so it has to end first.
    StopBlow();
    auto run = std::make_shared<BlowRun>();
    run->placement =
        std::make_unique<CPlacementJob>(sheet_.GetDrillString(), sheet_.GetDrillingParams(),
                                        sheet_.GetJarCatalogue(), JobChoices(sheet_));
    run->outcome = run->placement->Run();
    outcome_ = run->outcome;
    run->input = std::make_unique<CheckInput>(
        run->placement->PreparedString(), run->placement->Params(), run->outcome, sheet_.jarType);
    CheckInput& input = *run->input;
    input.units = sheet_.units == Metric ? Metric : Imperial;
    input.blow = sheet_.Well().blow;
    // Cleared on every check, or an error from an earlier well would stay in the heading after the
    // well was corrected or removed.
    surveyError_.clear();
    if (const std::optional<WellSetup>& setup = sheet_.Well().setup) {
        run->survey =
            std::make_unique<CDragRules>(run->placement->PreparedString(), run->placement->Params(),
                                         *setup, run->outcome, input.units);
        // A failed survey does not stop the check: the input stays without the survey's additions,
        // and FillTable puts the error after the heading. Apply has to come before
        // RunPlacementCheck, which reads the input.
        if (run->survey->Study().IsOk()) {
            run->survey->Apply(input);
        } else {
            surveyError_ = run->survey->Study().error;
        }
    }
    result_ = RunPlacementCheck(input, sheet_.Well().check);
    run->check = result_;
    blowRun_ = std::move(run);
}

// Starts the blows for the current blowRun_ and leaves the rules' findings as they are. It can be
// called again on the same BlowRun, as OpenBlow does after changing the blow's settings, which is
// why the flag, the counters and the former blow are all reset first.
void CPlacementCheckDlg::StartBlow() {
    StopBlow();
    result_.blow.reset();
    // With no candidates no thread starts, so IsSimulating stays false and FillBlow says there is
    // no position to simulate.
    if (!blowRun_ || result_.candidates.empty()) {
        return;
    }
    BlowRun* run = blowRun_.get();
    run->stop = false;
    run->done = 0;
    run->total = 0;
    run->blow.reset();
    // Numbers this run, so that a finished signal still queued from an earlier thread can be told
    // from this one's.
    const int id = ++blowRuns_;
    // The lambda's copy of the shared pointer keeps the BlowRun alive for as long as the thread
    // object exists, even if blowRun_ is given another one. The raw pointer is there for writing
    // through.
    blowThread_ = QThread::create([keep = blowRun_, run] {
        run->blow =
            RunCheckBlow(*run->input, run->check, 0, [run](std::size_t done, std::size_t total) {
                run->done = done;
                run->total = total;
                // Returning false asks the simulation to end early; it is the only way a stop
                // request reaches it.
                return !run->stop;
            });
    });
    // With the dialog as context, the handler runs in the window's thread, where widgets may be
    // touched. The connection is made before the thread starts, so a very short run cannot finish
    // unnoticed.
    connect(blowThread_, &QThread::finished, this, [this, id] { OnBlowFinished(id); });
    ShowBlowProgress();
    blowProgress_->setVisible(true);
    blowTimer_->start();
    blowThread_->start();
}

// Ends the run and blocks the window's thread until the simulation has returned, which can take
// until its next progress report. Afterwards blowThread_ is null, so IsSimulating is false and the
// BlowRun may be changed. With no thread it does nothing, so it can be called at any time.
void CPlacementCheckDlg::StopBlow() {
    if (blowThread_ == nullptr) {
        return;
    }
    blowRun_->stop = true;
    blowThread_->wait();
    delete blowThread_;
    blowThread_ = nullptr;
    blowTimer_->stop();
    blowProgress_->setVisible(false);
}

void CPlacementCheckDlg::done(int result) {
    // Closed: the blows left are not started, and nothing more is shown.
    if (blowRun_) {
        // Only the request is made, without waiting, so that closing is not held up. The
        // destructor's StopBlow does the waiting.
        blowRun_->stop = true;
    }
    QDialog::done(result);
}

void CPlacementCheckDlg::WaitForBlow() {
    if (blowThread_ != nullptr) {
        blowThread_->wait();
        // The finished signal is queued for the window's thread, which was blocked in the wait, so
        // the result is taken over directly. When the queued signal arrives later, OnBlowFinished
        // finds no thread and returns.
        OnBlowFinished(blowRuns_);
    }
}

// Takes the blow over from the ended thread and shows it. A call with an old run number, or after
// the thread has already been dealt with, is ignored.
void CPlacementCheckDlg::OnBlowFinished(int run) {
    if (blowThread_ == nullptr || run != blowRuns_) {
        return;
    }
    // Read before StopBlow, which sets the flag itself; read afterwards, every run would look
    // stopped and no blow would ever be shown.
    const bool stopped = blowRun_->stop;
    StopBlow();
    if (stopped) {
        return;
    }
    // Reading the plain optional is allowed now because StopBlow has waited for the thread.
    // IsSimulating is also false by this point, so the fills below write figures in place of
    // "...".
    result_.blow = std::move(blowRun_->blow);
    blowRun_->blow.reset();
    FillBlowCells();
    FillBlow();
    WriteShown();
    emit blowShown();
}

void CPlacementCheckDlg::ShowBlowProgress() {
    // The total stays 0 until the simulation's first report, and until then the text gives no
    // count.
    const std::size_t total = blowRun_ ? blowRun_->total.load() : 0;
    const std::size_t done = blowRun_ ? blowRun_->done.load() : 0;
    blowProgress_->setText(
        total == 0 ? QStringLiteral("Simulating the blow at every position, up and down...")
                   : QStringLiteral("Simulating the blow at every position, up and down: %1 of "
                                    "%2 blows done...")
                         .arg(done)
                         .arg(total));
}

void CPlacementCheckDlg::FillRules() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const CheckSettings& check = sheet_.Well().check;
    const std::span<const CheckRule> rules = CheckRules();
    rules_->clear();
    rules_->setColumnCount(kRuleColumns);
    rules_->setHorizontalHeaderLabels({QStringLiteral("Rule"), QStringLiteral("Limit"),
                                       QStringLiteral("Unit"), QStringLiteral("On")});
    rules_->setRowCount(static_cast<int>(rules.size()));
    rules_->verticalHeader()->setVisible(false);
    // Tab runs from the table down its rows' fields to Apply, also after Apply made them anew.
    QWidget* previous = rules_;
    const auto chain = [this, &previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (int row = 0; row < rules_->rowCount(); ++row) {
        const CheckRule& rule = rules[static_cast<std::size_t>(row)];
        auto* name = new QTableWidgetItem(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(rule.title.data(), rule.title.size()),
                                          QString::fromLatin1(rule.name.data(), rule.name.size())));
        // Names and units are read-only, because ApplyRules reads just the edit and check box
        // widgets; a change typed into a plain cell would be lost.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        rules_->setItem(row, kRuleName, name);
        // A rule without a limit gets no edit in its row, and ApplyRules takes the missing widget
        // as the sign that there is no limit to read.
        if (rule.HasLimit()) {
            const LimitScale scale = ScaleOf(rule, units);
            auto* edit = new QLineEdit(LimitText(rule.get(check), scale), rules_);
            edit->setObjectName(QStringLiteral("limit-") +
                                QString::fromLatin1(rule.name.data(), rule.name.size()));
            rules_->setCellWidget(row, kRuleLimit, edit);
            chain(edit);
            auto* unit = new QTableWidgetItem(scale.unit);
            unit->setFlags(unit->flags() & ~Qt::ItemIsEditable);
            rules_->setItem(row, kRuleUnit, unit);
        }
        auto* on = new QCheckBox(rules_);
        on->setObjectName(QStringLiteral("on-") +
                          QString::fromLatin1(rule.name.data(), rule.name.size()));
        // The jar length's box: this length in place of the catalogue's.
        on->setChecked(rule.switchable ? check.IsOn(rule.name) : !check.jarLengthFromCatalogue);
        rules_->setCellWidget(row, kRuleOn, on);
        chain(on);
    }
    // Ends the Tab chain at the Apply button, found by the object name the constructor gave it;
    // the two names must stay the same.
    chain(findChild<QPushButton*>(QStringLiteral("applyRulesButton")));
    rules_->resizeColumnsToContents();
    rules_->horizontalHeader()->setStretchLastSection(true);
}

bool CPlacementCheckDlg::ApplyRules() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    // A copy that collects all the edits. It reaches the sheet only after the last row has been
    // accepted, so a refusal halfway leaves the job as it was.
    JobWell well = sheet_.Well();
    const std::span<const CheckRule> rules = CheckRules();
    for (int row = 0; row < rules_->rowCount(); ++row) {
        const CheckRule& rule = rules[static_cast<std::size_t>(row)];
        const auto* on = qobject_cast<QCheckBox*>(rules_->cellWidget(row, kRuleOn));
        std::string error;
        if (const auto* edit = qobject_cast<QLineEdit*>(rules_->cellWidget(row, kRuleLimit))) {
            double value = 0;
            // A text that is no finite number fails in ReadLimit and leaves the error empty, so
            // the message is built from the rule's own help. A number that SetCheckLimit refuses
            // can bring its own error text, which is then shown instead.
            if (!ReadLimit(edit->text(), rule.get(well.check), ScaleOf(rule, units), value) ||
                !SetCheckLimit(well.check, rule, value, error)) {
                sheet_.Prompts().Message(kZalErrorTitle,
                                         error.empty() ? std::string("the setting ") +
                                                             std::string(rule.name) + " takes " +
                                                             std::string(rule.valueHelp)
                                                       : error,
                                         MessageButtons::Ok, MessageIcon::Error);
                return false;
            }
        }
        if (!rule.switchable) {
            // The one box with the opposite sense: ticked means the limit typed here is used, so
            // the setting for the catalogue's length is its negation, just as FillRules shows it.
            well.check.jarLengthFromCatalogue = !on->isChecked();
        } else if (!SetCheckSetting(well.check, rule.name, on->isChecked() ? "on" : "off", error)) {
            return false;
        }
    }
    // Must come before RunCheck, which reads the settings back from the sheet. The blows start
    // before FillTable, as in the constructor, and the rules table is rebuilt to show the limits
    // as they are now stored.
    sheet_.SetWell(std::move(well));
    RunCheck();
    StartBlow();
    FillTable();
    FillRules();
    diagram_->SetInput(RangeDiagramInput(sheet_, outcome_, result_), result_.placementFound);
    return true;
}

CPlacementCheckDlg::~CPlacementCheckDlg() {
    // The thread must have ended before its thread object goes. The timer and the progress label
    // that StopBlow uses are still there, since Qt deletes child widgets only later, in the base
    // classes' destructors.
    StopBlow();
}

void CPlacementCheckDlg::FillTable() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const std::vector<std::string> lines = CheckTextLines(result_, sheet_.GetDrillString(), units);
    heading_->setText(surveyError_.empty()
                          ? Text(lines.front())
                          : Text(lines.front() + " The job's well is not used: " + surveyError_));
    table_->setColumnCount(kCandidateColumns);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Joints below"), QStringLiteral("Jar bottom"), QStringLiteral("Jar top"),
         QStringLiteral("Axial force at top"), QStringLiteral("Findings"),
         QStringLiteral("Blow up: peak"), QStringLiteral("Impulse up"),
         QStringLiteral("Blow down: peak"), QStringLiteral("Impulse down")});
    table_->setRowCount(static_cast<int>(result_.candidates.size()));
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CheckCandidate& c = result_.candidates[static_cast<std::size_t>(row)];
        const double force = c.axialForceAtJarTop;
        // One text for each column before kPeakUp, in the enum's order. The force is shown without
        // its sign, which becomes a word: below zero is tension, zero and above compression.
        const QString cells[kPeakUp] = {
            QString::number(c.jointsBelow), Text(LengthText(c.jarBottomFeet, units)),
            Text(LengthText(c.jarTopFeet, units)),
            Text(ForceText(std::fabs(force), units)) +
                (force < 0 ? QStringLiteral(" tension") : QStringLiteral(" compression")),
            FindingsText(c)};
        for (int column = 0; column < kPeakUp; ++column) {
            SetCell(row, column, cells[column]);
        }
    }
    FillBlowCells();
    table_->resizeRowsToContents();
    // Called directly because a new check can leave the same row current, and then no signal would
    // refresh the details with the new findings.
    ShowDetails(table_->currentRow());

    QStringList notes;
    for (const Finding& f : result_.stringFindings) {
        notes << Text(std::string(SeverityName(f.severity)) + " " + f.rule + ": " + f.text);
    }
    stringFindings_->setText(notes.join(QLatin1Char('\n')));
    stringFindings_->setVisible(!notes.isEmpty());
    recommended_->setText(QStringLiteral("Recommended: ") +
                          Text(RecommendedRangeText(result_, sheet_.GetDrillString())) +
                          (result_.placementFound && !result_.recommendedRange
                               ? QStringLiteral(" (the diagram shows the analysis's range)")
                               : QString()));
    FillBlow();
    // Last, so that the text written out matches the labels and cells just filled.
    WriteShown();
}

void CPlacementCheckDlg::SetCell(int row, int column, const QString& text) {
    const CheckCandidate& c = result_.candidates[static_cast<std::size_t>(row)];
    // The recommended range wins over a warning: a candidate inside the range is green even if it
    // has one, and the findings column still tells of it.
    const QColor background =
        InRange(result_, c) ? kRecommended : (c.HasWarning() ? kWarned : QColor(Qt::white));
    auto* item = new QTableWidgetItem(text);
    item->setBackground(background);
    item->setToolTip(FindingsText(c));
    // The table takes ownership of the item and deletes the one it replaces, so cells can be
    // rewritten as often as needed.
    table_->setItem(row, column, item);
}

void CPlacementCheckDlg::FillBlowCells() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const QString pending = QStringLiteral("...");
    for (int row = 0; row < table_->rowCount(); ++row) {
        const std::size_t index = static_cast<std::size_t>(row);
        auto [peakUp, impulseUp] = BlowCells(result_.blow, BlowDirection::Up, index, units);
        auto [peakDown, impulseDown] = BlowCells(result_.blow, BlowDirection::Down, index, units);
        // While the blows run, "..." replaces the dashes BlowCells gives for a missing blow, so a
        // pending position is not mistaken for one without a simulation.
        if (IsSimulating()) {
            peakUp = impulseUp = peakDown = impulseDown = pending;
        }
        SetCell(row, kPeakUp, peakUp);
        SetCell(row, kImpulseUp, impulseUp);
        SetCell(row, kPeakDown, peakDown);
        SetCell(row, kImpulseDown, impulseDown);
    }
    table_->resizeColumnsToContents();
    // Sizing to the contents would let one long finding push the blow's columns out of view, so
    // the width is capped afterwards. A narrower column keeps its own width.
    table_->setColumnWidth(kFindings, std::min(table_->columnWidth(kFindings), kFindingsWidth));
}

void CPlacementCheckDlg::WriteShown() const {
    WriteShownText(QStringLiteral("placementCheck"), *table_,
                   {{QStringLiteral("heading"), heading_},
                    {QStringLiteral("blowBest"), blowBest_},
                    {QStringLiteral("stringFindings"), stringFindings_},
                    {QStringLiteral("recommended"), recommended_}});
}

void CPlacementCheckDlg::FillBlow() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    QChart* old = blowChart_->chart();
    blowChart_->setChart(MakeBlowPositionChart(result_, ChartUnitsFor(units)));
    // Setting a new chart hands the former one back to the caller, so it has to be deleted here,
    // and only after it has been replaced.
    delete old;
    if (IsSimulating()) {
        blowBest_->setText(QStringLiteral("The blow at the stuck point: being simulated."));
        return;
    }
    // Not simulating and still without a blow: StartBlow found no candidates and started no
    // thread.
    if (!result_.blow) {
        blowBest_->setText(QStringLiteral("The blow: no candidate position to simulate."));
        return;
    }
    blowBest_->setText(
        QStringLiteral("The blow at the stuck point (%1) within the recommended range. ")
            .arg(Text(BlowInputsText(*result_.blow, units))) +
        BestText(result_, result_.blow->up, "Up") + QLatin1Char(' ') +
        BestText(result_, result_.blow->down, "Down") + QLatin1Char(' ') +
        QString::fromLatin1(kBlowComparesPositions));
}

void CPlacementCheckDlg::OpenBlow() {
    // Stays empty when no row is selected, and the Blow window is then opened without a position.
    std::optional<BlowPosition> position;
    const int row = table_->currentRow();
    if (row >= 0 && row < static_cast<int>(result_.candidates.size())) {
        const CheckCandidate& c = result_.candidates[static_cast<std::size_t>(row)];
        position = BlowPosition{c.sectionIndex, c.jointsBelow, c.jarBottomFeet, c.jarTopFeet};
    }
    CBlowDlg dialog(sheet_, position, this);
    dialog.exec();
    // The Blow window puts what it simulated into the job's settings: the blows here follow.
    if (blowRun_ && blowRun_->input->blow != sheet_.Well().blow) {
        // The thread reads this input, so it must have ended before the settings are changed. The
        // findings and candidates stay valid, as only the blow's settings differ, so the blows are
        // run again without a new check.
        StopBlow();
        blowRun_->input->blow = sheet_.Well().blow;
        StartBlow();
        FillBlowCells();
        FillBlow();
        WriteShown();
    }
}
