/*
 * Runs the placement check on the current job and shows each candidate jar position in a coloured
 * table beside a diagram of the assembly. The dialog's constructor does the work in a fixed order:
 * it runs the placement, hands the outcome to RunPlacementCheck and stores the answer in result_.
 * FillTable and the diagram then both read result_, so they agree on the recommended range.
 * CRangeDiagram keeps its own input and draws from it at every repaint.
 */
#include "ui/PlacementCheckDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "advice/CheckText.h"
#include "advice/FindingText.h"
#include "advice/PlacementJob.h"
#include "app/JobChoices.h"
#include "model/DrillString.h"
#include "platform/HelpViewer.h"
#include "platform/Latin1Text.h"
#include "platform/PainterCanvas.h"
#include "ui/ZalSheet.h"

namespace {

const QColor kRecommended(220, 240, 220);
const QColor kWarned(255, 236, 204);
constexpr int kDiagramWidth = 140;

QString Text(const std::string& bytes) {
    return FromBytesForDisplay(bytes);
}

// Puts each finding on a line of its own, as rule and text, which is why the table later fits its
// row heights to the contents.
QString FindingsText(const CheckCandidate& candidate) {
    QStringList lines;
    for (const Finding& f : candidate.findings) {
        lines << Text(f.rule + ": " + f.text);
    }
    return lines.isEmpty() ? QStringLiteral("no warning") : lines.join(QLatin1Char('\n'));
}

// Both ends belong to the range: for 4 to 7 joints below, 4 and 7 match and 8 does not. Without a
// recommended range nothing matches.
bool InRange(const CheckResult& result, const CheckCandidate& c) {
    return result.recommendedRange && c.jointsBelow >= result.recommendedRange->firstJointsBelow &&
           c.jointsBelow <= result.recommendedRange->lastJointsBelow;
}

// The diagram's input with the recommended range in place of the analysis's range.
DiagramInput RangeDiagramInput(const CZalJob& job, const CheckResult& result) {
    DiagramInput input = MakeDiagramInput(job.GetDrillString(), job.GetPlacementEngine(),
                                          job.jarRangeTop, job.jarRangeBottom);
    if (result.recommendedRange) {
        const RecommendedRange& r = *result.recommendedRange;
        const std::int32_t kind = job.GetDrillString().GetSectionKind(r.sectionIndex);
        // Fewer joints below means a lower jar, so the first count marks the bottom of the range
        // and the last count its top. Both ends lie in the same section and share its kind.
        input.placement.jarRangeBottom = {0, r.firstJointsBelow, kind, r.sectionIndex};
        input.placement.jarRangeTop = {0, r.lastJointsBelow, kind, r.sectionIndex};
    }
    return input;
}

}  // namespace

CRangeDiagram::CRangeDiagram(DiagramInput input, bool showRange, QWidget* parent)
    : QWidget(parent), input_(std::move(input)), showRange_(showRange) {
    setObjectName(QStringLiteral("rangeDiagram"));
    setMinimumWidth(kDiagramWidth);
}

void CRangeDiagram::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The canvas is made anew from the current size, so the drawing follows a resized dialog. The
    // painter is declared first because the canvas uses it and must be destroyed before it.
    PainterCanvas canvas(&painter, logicalDpiX(), logicalDpiY(), CanvasSize{width(), height()},
                         CanvasPoint{});
    DrawAssemblyDiagram(canvas, input_, showRange_);
}

CPlacementCheckDlg::CPlacementCheckDlg(CZalSheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
    setWindowTitle(QStringLiteral("Z.A.L. Placement Check"));
    setObjectName(QStringLiteral("placementCheckDlg"));
    const CPlacementJob placement(sheet.GetDrillString(), sheet.GetDrillingParams(),
                                  sheet.GetJarCatalogue(), JobChoices(sheet));
    // Run comes before the check because its outcome is part of the input. The check works on the
    // string and parameters held by the placement job, not directly on the sheet's.
    const PlacementOutcome outcome = placement.Run();
    CheckInput input(placement.PreparedString(), placement.Params(), outcome, sheet.jarType);
    // Any setting other than Metric is treated as Imperial, and FillTable applies the same rule so
    // that findings and cells use one unit.
    input.units = sheet.units == Metric ? Metric : Imperial;
    result_ = RunPlacementCheck(input, CheckSettings{});

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("candidateTable"));
    stringFindings_ = new QLabel(this);
    stringFindings_->setWordWrap(true);
    recommended_ = new QLabel(this);
    recommended_->setObjectName(QStringLiteral("recommendedRange"));
    QFont bold = recommended_->font();
    bold.setBold(true);
    recommended_->setFont(bold);
    // FillTable writes to the labels and the table and reads result_, so all of them must be ready
    // by now.
    FillTable();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    // The Close button has the reject role, so it arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { sheet_.Help().ShowTopic(sheet_.installFolder, "zalcheck.htm"); });

    auto* left = new QVBoxLayout;
    left->addWidget(heading_);
    left->addWidget(table_, 1);
    left->addWidget(stringFindings_);
    left->addWidget(recommended_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(new CRangeDiagram(RangeDiagramInput(sheet, result_),
                                         result_.recommendedRange.has_value(), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);
    resize(980, 560);
}

CPlacementCheckDlg::~CPlacementCheckDlg() = default;

void CPlacementCheckDlg::FillTable() {
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    const std::vector<std::string> lines = CheckTextLines(result_, sheet_.GetDrillString(), units);
    // Only the first line serves as heading. CheckTextLines must return at least one, as front()
    // is undefined on an empty vector.
    heading_->setText(Text(lines.front()));
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Joints below"), QStringLiteral("Jar bottom"), QStringLiteral("Jar top"),
         QStringLiteral("Axial force at top"), QStringLiteral("Findings")});
    table_->setRowCount(static_cast<int>(result_.candidates.size()));
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CheckCandidate& c = result_.candidates[static_cast<std::size_t>(row)];
        // The sign gives the direction and is replaced by a word: -12000 is shown as the force
        // text for 12000 followed by "tension". Zero falls under compression.
        const double force = c.axialForceAtJarTop;
        const QString cells[] = {
            QString::number(c.jointsBelow), Text(LengthText(c.jarBottomFeet, units)),
            Text(LengthText(c.jarTopFeet, units)),
            Text(ForceText(std::fabs(force), units)) +
                (force < 0 ? QStringLiteral(" tension") : QStringLiteral(" compression")),
            FindingsText(c)};
        // The recommended colour takes precedence, so a candidate inside the range keeps it even
        // if it has a warning.
        const QColor background =
            InRange(result_, c) ? kRecommended : (c.HasWarning() ? kWarned : QColor(Qt::white));
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setBackground(background);
            // setItem hands the item over to the table, which deletes it.
            table_->setItem(row, column, item);
        }
    }
    table_->horizontalHeader()->setStretchLastSection(true);
    // Widths are settled before heights, because the height a wrapped finding needs depends on its
    // column's width.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();

    QStringList notes;
    // These findings concern the string as a whole and not one candidate, so they stand below the
    // table. With none, the label is hidden and takes no room.
    for (const Finding& f : result_.stringFindings) {
        notes << Text(std::string(SeverityName(f.severity)) + " " + f.rule + ": " + f.text);
    }
    stringFindings_->setText(notes.join(QLatin1Char('\n')));
    stringFindings_->setVisible(!notes.isEmpty());
    recommended_->setText(QStringLiteral("Recommended: ") +
                          Text(RecommendedRangeText(result_, sheet_.GetDrillString())));
}
