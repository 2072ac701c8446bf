/*
 * Turns an analysed job into one PDF study. WriteStudyPdf has the contents decided, opens the safe
 * file, prints into it through PrintStudy and commits it with the result. PrintStudy goes through
 * the parts twice, and PrintPart picks the drawing by the part's kind: reports and text pages get
 * a canvas, while the envelope, broomstick and blow charts share PrintChartPage, which scales the
 * page and sets the caption. A stop asked for by the progress comes back along the same path as
 * false.
 */
#include "platform/PlacementStudy.h"

#include <QChart>
#include <QPainter>
#include <QPrinter>
#include <functional>

#include "drawing/AnalysisReport.h"
#include "drawing/ReportDate.h"
#include "drawing/StudyTextPages.h"
#include "drawing/SummaryPage.h"
#include "platform/BlowCharts.h"
#include "platform/DragStudyPages.h"
#include "platform/EnvelopeChart.h"
#include "platform/SafePdfFile.h"
#include "platform/TripCharts.h"

namespace {

// A chart page's caption: the lines under the chart in the study's font, each wrapped to the
// page's width, so that a long line never runs past the page or into the next.
constexpr int kCaptionPixels = 12;  // 9 pt on paper
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// Every line ends with its own break, so word wrapping works inside a line and never joins two of
// them.
QString CaptionText(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())) + '\n';
    }
    return text;
}

void SetCaptionFont(QPainter& painter) {
    QFont font(kStudyFontFamily);
    font.setPixelSize(kCaptionPixels);
    painter.setFont(font);
}

// The height the caption takes across the width, with half a line to spare above it.
double CaptionHeight(QPainter& painter, double width, const QString& text) {
    // Saving and restoring keeps the caption's font from leaking into the chart that is drawn
    // next.
    painter.save();
    SetCaptionFont(painter);
    // The box is made 1e6 units high so that only the width limits the text. A caption that
    // measures 40 units reserves 48.4, since 0.7 of 12 pixels is 8.4.
    const QRectF needed = painter.boundingRect(QRectF(0, 0, width, 1e6), kCaptionFlags, text);
    painter.restore();
    return needed.height() + kCaptionPixels * 0.7;
}

bool PrintReport(CStudyPrinter& printer, const AnalysisReportInput& input) {
    const std::unique_ptr<Canvas> canvas = printer.PartCanvas(PageOrientation::Landscape);
    return DrawAnalysisReport(*canvas, input);
}

bool PrintTextPages(CStudyPrinter& printer, const StudyPart& part) {
    const std::unique_ptr<Canvas> canvas = printer.PartCanvas(PageOrientation::Portrait);
    return DrawStudyTextPages(*canvas, part.title, part.lines);
}

// A landscape chart page: the chart drawn by draw into the area above its caption.
bool PrintChartPage(CStudyPrinter& printer, const std::vector<std::string>& lines,
                    const std::function<void(QPainter&, const QRectF&)>& draw) {
    // Without a painter the page could not be started, so nothing is drawn and the part counts as
    // failed.
    QPainter* painter = printer.StartPainterPage(PageOrientation::Landscape);
    if (painter == nullptr) {
        return false;
    }
    const QRectF page = printer.PageContent();
    constexpr double kScale = kStudyChartScale;
    // Dividing by the scale balances the painter's scaling below: were the scale 2, a page 2000
    // dots wide would be laid out as 1000 units and still be filled edge to edge.
    const QSizeF size = page.size() / kScale;
    painter->save();
    painter->translate(page.topLeft());
    painter->scale(kScale, kScale);
    const QString caption = CaptionText(lines);
    // Measured before the chart is drawn, because the chart gets the height the caption leaves: on
    // a page 600 units high, a caption of 48.4 leaves 551.6.
    const double textHeight = CaptionHeight(*painter, size.width(), caption);
    draw(*painter, QRectF(0, 0, size.width(), size.height() - textHeight));
    // Set again, since CaptionHeight restored the painter's former font and the drawing may have
    // chosen another.
    SetCaptionFont(*painter);
    painter->drawText(QRectF(0, size.height() - textHeight, size.width(), textHeight),
                      kCaptionFlags, caption);
    painter->restore();
    return true;
}

// The map, and under it the envelope in words.
bool PrintEnvelope(CStudyPrinter& printer, const StudyContents& contents,
                   const std::vector<std::string>& lines) {
    return PrintChartPage(printer, lines, [&contents](QPainter& painter, const QRectF& area) {
        CEnvelopeChart chart(contents.advice.envelope);
        // Each row gives one point to either edge at the same mud weight, so the two lists stay
        // equally long. AddBand takes values of the axes, so the rows must be in the envelope's
        // units. With no rows the map carries no band.
        if (!contents.recommendedBand.empty()) {
            QList<QPointF> left;
            QList<QPointF> right;
            for (const StudyContents::BandRow& row : contents.recommendedBand) {
                left.append(QPointF(row.wobFrom, row.mud));
                right.append(QPointF(row.wobTo, row.mud));
            }
            chart.AddBand(left, right, QStringLiteral("The recommended range holds"));
        }
        UseStudyFont(*chart.Chart());
        chart.Render(painter, area);
    });
}

// The broomstick on one landscape page, its caption under it.
bool PrintBroomstick(CStudyPrinter& printer, const StudyContents& contents,
                     const std::vector<std::string>& lines) {
    // The drawing below dereferences the trip, so a missing one has to end here, before a page is
    // started.
    if (!contents.trip) {
        return false;
    }
    return PrintChartPage(printer, lines, [&contents](QPainter& painter, const QRectF& area) {
        const std::unique_ptr<QChart> chart(
            MakeBroomstickChart(*contents.trip, ChartUnitsFor(contents.units)));
        RenderChart(*chart, painter, area);
    });
}

// The blow against position on the left half, the recommended position's histories on the
// right, the caption under both.
bool PrintBlow(CStudyPrinter& printer, const StudyContents& contents,
               const std::vector<std::string>& lines) {
    const StudyAdvice& advice = contents.advice;
    return PrintChartPage(
        printer, lines, [&advice, &contents](QPainter& painter, const QRectF& area) {
            const ChartUnits units = ChartUnitsFor(contents.units);
            // In an area 1000 units wide the left chart covers 0 to 500, and the same rectangle
            // moved by its own width covers 500 to 1000 for the histories.
            const QRectF left(area.topLeft(), QSizeF(area.width() / 2, area.height()));
            const std::unique_ptr<QChart> positions(MakeBlowPositionChart(advice.check, units));
            RenderChart(*positions, painter, left);
            // Either direction may be missing and is then passed as null; with neither, the right
            // half stays empty.
            if (advice.blowUp || advice.blowDown) {
                const std::unique_ptr<QChart> history(
                    MakeBlowHistoryChart(advice.blowUp ? &*advice.blowUp : nullptr,
                                         advice.blowDown ? &*advice.blowDown : nullptr, units));
                RenderChart(*history, painter, left.translated(left.width(), 0));
            }
        });
}

bool PrintDrag(CStudyPrinter& printer, const StudyContents& contents) {
    const DragStudy* drag = contents.Drag();
    if (drag == nullptr) {
        return false;
    }
    std::optional<JarRange> jar;
    // The range needs both ends; if only one is known, the pages are printed without a jar.
    if (contents.jarBottomFeet && contents.jarTopFeet) {
        jar = JarRange{*contents.jarBottomFeet, *contents.jarTopFeet};
    }
    return PrintDragStudyPages(printer, *drag, jar, contents.units);
}

bool PrintPart(CStudyPrinter& printer, const StudyContents& contents, const StudyPart& part) {
    switch (part.kind) {
        case StudyPartKind::Summary:
            return DrawSummaryPage(*printer.PartCanvas(PageOrientation::Portrait),
                                   contents.summary);
        case StudyPartKind::AnalysisReport:
            return PrintReport(printer, contents.report);
        case StudyPartKind::TextPages:
            return PrintTextPages(printer, part);
        case StudyPartKind::Envelope:
            return PrintEnvelope(printer, contents, part.lines);
        case StudyPartKind::DragPages:
            return PrintDrag(printer, contents);
        case StudyPartKind::Broomstick:
            return PrintBroomstick(printer, contents, part.lines);
        case StudyPartKind::Blow:
            return PrintBlow(printer, contents, part.lines);
    }
    // Reached only by a kind the switch does not handle, which then counts as a part that failed.
    return false;
}

}  // namespace

bool PrintStudy(CStudyPrinter& printer, const StudyContents& contents,
                const StepProgress& progress) {
    // The pages are drawn twice: once to count them, then with "Page N of M".
    const WorkProgress parts = ProgressOfStep(progress, "printing", "parts");
    const std::size_t total = 2 * contents.parts.size();
    std::size_t done = 0;
    // Reports the drawings already begun and answers whether to go on, which is always so without
    // a progress. Seven parts make a total of 14: the calls before each drawing report 0 to 13,
    // and the call after the loops reports 14.
    const auto goOn = [&parts, &done, total] { return !parts || parts(done++, total); };
    printer.StartRehearsal(
        StudyFrame{contents.frame.jobFile, contents.frame.wellName, contents.frame.dateText});
    for (const StudyPart& part : contents.parts) {
        if (!goOn()) {
            return false;
        }
        // The result is ignored here because the same part is printed again in the second pass,
        // where a failure counts.
        PrintPart(printer, contents, part);
    }
    printer.EndRehearsal();
    bool ok = true;
    for (const StudyPart& part : contents.parts) {
        if (!goOn()) {
            return false;
        }
        // PrintPart stands before ok so that the parts after a failed one are still printed.
        ok = PrintPart(printer, contents, part) && ok;
    }
    if (parts && !parts(total, total)) {
        return false;
    }
    // Finish is called even when a part has failed, but not after a stop, which returns earlier.
    return printer.Finish() && ok;
}

bool WriteStudyPdf(const CZalJob& job, bool placementFound, const std::string& stringListing,
                   const std::filesystem::path& path, std::string& error,
                   const StepProgress& progress) {
    // Stopped by the progress, the study writes nothing: the file is put in place only whole.
    bool stopped = false;
    StudyRequest request;
    request.placementFound = placementFound;
    request.stringListing = stringListing;
    request.dateText = CurrentReportDate();
    if (progress) {
        request.progress = [&progress, &stopped](std::string_view step, std::string_view unit,
                                                 std::size_t done, std::size_t total) {
            // A stop is final: after the first false the caller's progress is not asked again, and
            // every later step is told to stop too. The flag also chooses the error text after
            // printing.
            stopped = stopped || !progress(step, unit, done, total);
            return !stopped;
        };
    }
    const std::string unchanged = "; an existing file of that name was left unchanged";
    const StudyContents contents = DecideStudyContents(job, request);
    if (contents.cancelled) {
        error = "the study was stopped before it was printed" + unchanged;
        return false;
    }
    if (!contents.error.empty()) {
        error = contents.error;
        return false;
    }
    // Opened only after the contents are decided, so a stop or an error up to here leaves the
    // target untouched.
    CSafePdfFile file(path);
    if (!file.Open()) {
        error = "cannot write \"" + path.string() + "\": " + file.Error();
        return false;
    }
    bool printed = false;
    {
        // The printer finishes the document when it goes, before the file is checked.
        CStudyPrinter printer(CStudyPrinter::PdfPrinter(file.PrintPath()));
        // This takes the wrapped progress, not the caller's, so that a stop during printing sets
        // the flag as well.
        printed = PrintStudy(printer, contents, request.progress);
    }
    // Commit is given the printing's result, so a study that failed or was stopped is not put in
    // place.
    if (!file.Commit(printed)) {
        error = stopped ? "the study was stopped while it was printed"
                        : "cannot write \"" + path.string() + "\": " + file.Error();
        error.append(unchanged);
        return false;
    }
    return true;
}
