/*
 * Turns two typed axes into a coloured map of analysis results and lets the user inspect and save
 * it. The constructor fills the axes from the job and calls Compute, which checks them, runs the
 * grid and swaps a new chart into the view. Mouse events then pass from the view through its
 * handler to OnPoint, which finds the cell and shows it. Inspection and both save functions read
 * the envelope held by chart_, so they follow the last completed computation, not later edits to
 * the axes.
 */
#include "ui/EnvelopeDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "advice/EnvelopeCsv.h"
#include "advice/GridAxis.h"
#include "advice/PlacementJob.h"
#include "app/HelpViewer.h"
#include "app/JobChoices.h"
#include "base/SafeFileWriter.h"
#include "model/DrillString.h"
#include "model/DrillingParams.h"
#include "platform/EnvelopeChart.h"
#include "platform/Latin1Text.h"
#include "ui/ZalSheet.h"

namespace {

constexpr std::string_view kEnvelopeTitle = "Z.A.L. Envelope";
constexpr double kMetricMudStep = 30.0;       // kg/m3, about 0.25 lb/gal
// Twelve steps of 30 reach 360 kg/m3 either side, so a job at 1200 spans 840 to 1560.
constexpr int kMetricMudPoints = 12;          // either side of the job's
constexpr double kMetricLightestMud = 120.0;  // kg/m3, about 1 lb/gal
constexpr int kProgressSteps = 1000;

// An axis as the user would type it: 15 significant digits, so that a start of 9.8 - 12 x 0.25
// reads 6.8 and not 6.800000000000001, and the grid read back from it is rounded to the
// decimals written (then the job's own 9.8 is exactly one of its points).
QString AxisText(const GridAxis& axis) {
    const auto number = [](double value) { return QString::number(value, 'g', 15); };
    return number(axis.from) + QLatin1Char(':') + number(axis.to) + QLatin1Char(':') +
           number(axis.step);
}

// The grid the window starts with, in the units the job shows.
EnvelopeGrid StartingGrid(const CDrillingParams& params, bool metric) {
    if (!metric) {
        return DefaultEnvelopeGrid(params.GetWeightOnBit(), params.GetMudWeight());
    }
    // The job's parameters are stored in imperial units, so both values are converted before the
    // grid is built around them.
    EnvelopeGrid grid = DefaultEnvelopeGrid(params.GetWeightOnBit() * LB_TO_DAN,
                                            params.GetMudWeight() * PPG_TO_KGM3);
    // Replaces the default mud axis with one stepped in round metric amounts; the weight on bit
    // axis stays as the default grid made it.
    grid.mud = AxisThrough(params.GetMudWeight() * PPG_TO_KGM3, kMetricMudStep, kMetricMudPoints,
                           kMetricMudPoints, kMetricLightestMud);
    return grid;
}

// The chart's text of a cell with its section named as the string list names it ("in the
// 6 1/2" - 91.00 lb/ft Drill Collar"), not by its index.
QString NamedCellText(const CEnvelopeChart& chart, const CDrillString& string, UnitSystem units,
                      std::size_t mudIndex, std::size_t wobIndex) {
    QString text = chart.CellText(mudIndex, wobIndex);
    const EnvelopeCell& cell = chart.Envelope().At(mudIndex, wobIndex);
    // This must match the chart's own wording exactly, because the swap works by comparing the end
    // of the text. For section 3 it cuts " in section 3" and appends the section's name; if the
    // wording differs, the text is returned with its index.
    const QString byIndex = QStringLiteral(" in section %1").arg(cell.sectionIndex);
    if (cell.placementFound && text.endsWith(byIndex)) {
        text.chop(byIndex.size());
        text += QStringLiteral(" in the ") +
                FromBytesForDisplay(string.GetSectionName(cell.sectionIndex, units));
    }
    return text;
}

}  // namespace

// A press of any mouse button counts as a click. The base class still gets the event afterwards,
// so the chart view's own mouse handling keeps working.
void CEnvelopeView::mousePressEvent(QMouseEvent* event) {
    if (handler_ && chart() != nullptr) {
        handler_(chart()->mapToValue(event->position()), true);
    }
    QChartView::mousePressEvent(event);
}

// Arrives without a button held because the view's constructor turns mouse tracking on; false
// tells the handler that this is a hover.
void CEnvelopeView::mouseMoveEvent(QMouseEvent* event) {
    if (handler_ && chart() != nullptr) {
        handler_(chart()->mapToValue(event->position()), false);
    }
    QChartView::mouseMoveEvent(event);
}

CEnvelopeDlg::CEnvelopeDlg(CZalSheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
    setWindowTitle(QString::fromLatin1(kEnvelopeTitle.data(), kEnvelopeTitle.size()));
    setObjectName(QStringLiteral("envelopeDlg"));
    // Built once and used both by Compute for the whole grid and by ShowCell for a single point.
    job_ = std::make_unique<CPlacementJob>(sheet.GetDrillString(), sheet.GetDrillingParams(),
                                           sheet.GetJarCatalogue(), JobChoices(sheet));
    const bool metric = sheet.units == Metric;
    const EnvelopeGrid grid = StartingGrid(sheet.GetDrillingParams(), metric);
    wob_ = new QLineEdit(AxisText(grid.wob), this);
    wob_->setObjectName(QStringLiteral("wobAxis"));
    mud_ = new QLineEdit(AxisText(grid.mud), this);
    mud_->setObjectName(QStringLiteral("mudAxis"));
    auto* compute = new QPushButton(QStringLiteral("&Compute"), this);
    auto* form = new QFormLayout;
    form->addRow(metric ? QStringLiteral("Weight on bit, daN (from:to:step)")
                        : QStringLiteral("Weight on bit, lb (from:to:step)"),
                 wob_);
    form->addRow(metric ? QStringLiteral("Mud weight, kg/m³ (from:to:step)")
                        : QStringLiteral("Mud weight, lb/gal (from:to:step)"),
                 mud_);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(compute);

    view_ = new CEnvelopeView(this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->SetHandler([this](QPointF value, bool clicked) { OnPoint(value, clicked); });
    hover_ = new QLabel(this);
    cellText_ = new QPlainTextEdit(this);
    cellText_->setObjectName(QStringLiteral("cellText"));
    cellText_->setReadOnly(true);
    cellText_->setMaximumHeight(150);
    cellText_->setPlaceholderText(
        QStringLiteral("Click a cell to see what the analysis finds there."));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    // The action role keeps the window open after a save, since such a button emits neither
    // accepted nor rejected.
    QPushButton* png =
        buttons->addButton(QStringLiteral("Save &PNG..."), QDialogButtonBox::ActionRole);
    QPushButton* csv =
        buttons->addButton(QStringLiteral("Save C&SV..."), QDialogButtonBox::ActionRole);
    png->setObjectName(QStringLiteral("savePngButton"));
    csv->setObjectName(QStringLiteral("saveCsvButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { sheet_.Help().ShowTopic(sheet_.installFolder, "zalenvelope.htm"); });
    connect(png, &QPushButton::clicked, this, &CEnvelopeDlg::SavePng);
    connect(csv, &QPushButton::clicked, this, &CEnvelopeDlg::SaveCsv);
    connect(compute, &QPushButton::clicked, this, &CEnvelopeDlg::Compute);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addWidget(hover_);
    layout->addWidget(cellText_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setWordWrap(true);
    layout->addWidget(status_);
    layout->addWidget(buttons);
    resize(900, 720);
    // Must stay last: Compute uses the view, the labels and the text box, whose pointers are unset
    // until created above. An invalid starting grid therefore shows its message during
    // construction.
    Compute();
}

// Runs before chart_ is destroyed and before the base class deletes the child widgets, so the view
// has let go of the computed chart by then.
CEnvelopeDlg::~CEnvelopeDlg() {
    // The view owns the chart it shows; the chart object only keeps a pointer to it.
    view_->setChart(new QChart);
}

bool CEnvelopeDlg::Compute() {
    GridAxis wob;
    GridAxis mud;
    std::string error;
    // The empty branch keeps the parser's message and skips the later checks, which need two
    // parsed axes. Only the error text decides below, so each failing check has to fill it.
    if (!ParseGridAxis(wob_->text().toStdString(), wob, error) ||
        !ParseGridAxis(mud_->text().toStdString(), mud, error)) {
    } else if (wob.from < 0) {
        error = "the weight on bit cannot be negative";
    } else if (wob.Count() > kMaxEnvelopeCells || mud.Count() > kMaxEnvelopeCells / wob.Count()) {
        error = "the grid would hold more than 250000 cells; take larger steps";
    } else {
        CheckGridValues(wob, mud, sheet_.units == Metric ? Metric : Imperial, error);
    }
    // The errors are fragments without a full stop, completed into a sentence here. The map
    // already shown stays untouched.
    if (!error.empty()) {
        sheet_.Prompts().Message(kEnvelopeTitle, "The grid cannot be computed: " + error + ".",
                                 MessageButtons::Ok, MessageIcon::Error);
        return false;
    }
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    // A large grid takes a while: a bar shows how far it has come and Cancel keeps the old map.
    QProgressDialog progress(QStringLiteral("Computing the envelope..."), QStringLiteral("Cancel"),
                             0, kProgressSteps, this);
    progress.setObjectName(QStringLiteral("envelopeProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // Computations expected to finish within 400 ms show no bar.
    progress.setMinimumDuration(400);
    OperatingEnvelope envelope =
        ComputeEnvelope(*job_, wob.Values(), mud.Values(), units, 0,
                        [&progress](std::size_t done, std::size_t total) {
                            // Multiplying before the integer division keeps the fraction: 100 of
                            // 400 cells gives 250 of 1000 steps, where dividing first would give 0
                            // until the end.
                            progress.setValue(static_cast<int>(done * kProgressSteps / total));
                            // Lets the click on Cancel be handled while the computation runs;
                            // window modality meanwhile keeps the user from pressing Compute
                            // again.
                            QCoreApplication::processEvents();
                            return !progress.wasCanceled();
                        });
    // A cancelled run is dropped without a message, before anything on display has changed.
    if (envelope.cancelled) {
        return false;
    }
    auto chart = std::make_unique<CEnvelopeChart>(std::move(envelope));
    // The view takes the new chart before the assignment below destroys the previous chart object.
    view_->setChart(chart->Chart());
    chart_ = std::move(chart);
    // These texts describe the former grid, so they must not stand beside the new map.
    cellText_->clear();
    hover_->clear();
    status_->clear();
    return true;
}

// Null until a computation has completed. The pointer holds only until the next successful
// Compute, which replaces the chart object.
const OperatingEnvelope* CEnvelopeDlg::Envelope() const {
    return chart_ ? &chart_->Envelope() : nullptr;
}

QString CEnvelopeDlg::CellTextShown() const {
    return cellText_->toPlainText();
}

// Needs a computed chart and indexes inside its grid; neither is checked here. OnPoint meets both
// by asking CellAt first.
void CEnvelopeDlg::ShowCell(std::size_t mudIndex, std::size_t wobIndex) {
    const OperatingEnvelope& envelope = chart_->Envelope();
    // Runs the analysis again at this one point to get the full summary. The weight on bit goes
    // first here, while cells are addressed by mud index first.
    const PlacementOutcome outcome =
        job_->RunWith(envelope.wob[wobIndex], envelope.mud[mudIndex], true);
    const std::string& summary =
        sheet_.units == Metric ? outcome.summaryMetric : outcome.summaryImperial;
    const UnitSystem units = sheet_.units == Metric ? Metric : Imperial;
    cellText_->setPlainText(
        NamedCellText(*chart_, sheet_.GetDrillString(), units, mudIndex, wobIndex) +
        QStringLiteral("\n") + FromBytesForDisplay(summary).trimmed());
}

void CEnvelopeDlg::OnPoint(QPointF value, bool clicked) {
    if (!chart_) {
        return;
    }
    // A point that belongs to no cell leaves the previous texts standing.
    const auto cell = chart_->CellAt(value);
    if (!cell) {
        return;
    }
    if (clicked) {
        ShowCell(cell->first, cell->second);
    } else {
        // Hovering only reads the stored cell, so moving the mouse starts no analysis as a click
        // does.
        hover_->setText(NamedCellText(*chart_, sheet_.GetDrillString(),
                                      sheet_.units == Metric ? Metric : Imperial, cell->first,
                                      cell->second));
    }
}

void CEnvelopeDlg::SavePng() {
    if (!chart_) {
        return;
    }
    const auto path = sheet_.Prompts().AskSavePath(
        SaveFileRequest{{{"PNG picture (*.png)", {"*.png"}}}, "png", {}, true});
    // No path means nothing is written, and the status line keeps its earlier text.
    if (!path) {
        return;
    }
    std::string error;
    if (!WriteEnvelopePng(chart_->Envelope(), *path, error)) {
        // Removes the line about an earlier successful save, which would otherwise stand beside
        // this failure.
        status_->clear();
        sheet_.Prompts().Message(kEnvelopeTitle, error, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    status_->setText(QStringLiteral("The envelope's picture was written to %1")
                         .arg(QString::fromStdString(path->string())));
}

void CEnvelopeDlg::SaveCsv() {
    if (!chart_) {
        return;
    }
    const auto path = sheet_.Prompts().AskSavePath(
        SaveFileRequest{{{"Comma-separated values (*.csv)", {"*.csv"}}}, "csv", {}, true});
    if (!path) {
        return;
    }
    std::string error;
    // The whole CSV text is composed in memory first and then handed to the writer, which supplies
    // the error shown below.
    if (!zal::WriteFileSafely(*path, EnvelopeCsv(chart_->Envelope()), error)) {
        status_->clear();
        sheet_.Prompts().Message(kEnvelopeTitle, error, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    status_->setText(QStringLiteral("The envelope's cells were written to %1")
                         .arg(QString::fromStdString(path->string())));
}
