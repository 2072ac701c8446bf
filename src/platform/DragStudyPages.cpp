/*
 * Prints a drag study on two landscape pages: the axial force chart, then summary lines above
 * three smaller charts. Each page moves the painter to the content's corner and scales it by
 * kScale, so that everything is laid out in chart pixels, and restores the painter afterwards.
 * RenderChart draws each chart through a temporary scene. The second page is started only if the
 * first succeeded.
 */
#include "platform/DragStudyPages.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLocale>
#include <QPainter>

#include "wellpath/DragStudy.h"

namespace {

constexpr double kScale = kStudyChartScale;
// The summary lines over the torque page's charts, in the charts' pixels (9 pt on paper).
constexpr int kSummaryPixels = 12;

// "154,404": thousands separated, no decimals, as the study's own pages print numbers.
QString Grouped(double value) {
    // The fixed English locale keeps the comma as separator whatever the system's settings are.
    return QLocale(QLocale::English).toString(value, 'f', 0);
}

QString SummaryLine(const DragStudy& study, Motion operation, const ChartUnits& units) {
    const OperationResult& result = study.Of(operation);
    const char* words = result.HookloadInWords();
    // When the result has words for the hookload, they replace both the number and its unit.
    const QString hookload = words != nullptr
                                 ? QString::fromLatin1(words)
                                 : Grouped(result.hookload * units.force) + QLatin1Char(' ') +
                                       QString::fromUtf8(units.forceName);
    QString line =
        QStringLiteral("%1: hookload %2, surface torque %3 %4, neutral points: ")
            .arg(QString::fromLatin1(MotionName(operation)), hookload,
                 Grouped(result.surfaceTorque * units.torque), QString::fromUtf8(units.torqueName));
    if (result.neutralPoints.empty()) {
        return line + QStringLiteral("none");
    }
    QStringList heights;
    // Each height is converted and grouped by itself, and the unit follows once at the end: 1200
    // and 3400 with a factor of 1 give "1,200, 3,400".
    for (double height : result.neutralPoints) {
        heights << Grouped(height * units.length);
    }
    return line + heights.join(QStringLiteral(", ")) +
           QStringLiteral(" %1 above the bit").arg(QString::fromUtf8(units.lengthName));
}

// The force chart's page.
bool PrintForcePage(CStudyPrinter& printer, const DragStudy& study,
                    const std::optional<JarRange>& jar, const ChartUnits& units) {
    QPainter* painter = printer.StartPainterPage(PageOrientation::Landscape);
    if (painter == nullptr) {
        return false;
    }
    // Dividing by the scale cancels the painter's scaling below: content 3000 wide at a scale of 3
    // is laid out as 1000 and fills the 3000 again.
    const QSizeF size = printer.PageContent().size() / kScale;
    painter->save();
    // Moving before scaling keeps the corner's offset in the printer's own units; the other way
    // round it would be multiplied by kScale.
    painter->translate(printer.PageContent().topLeft());
    painter->scale(kScale, kScale);
    std::unique_ptr<QChart> force(MakeAxialForceChart(study, jar, units));
    RenderChart(*force, *painter, QRectF(QPointF(0, 0), size));
    painter->restore();
    return true;
}

// The summary lines over the torque, vertical section and plan view charts.
bool PrintTorquePage(CStudyPrinter& printer, const DragStudy& study, UnitSystem unitSystem) {
    const ChartUnits units = ChartUnitsFor(unitSystem);
    QPainter* painter = printer.StartPainterPage(PageOrientation::Landscape);
    if (painter == nullptr) {
        return false;
    }
    const QSizeF size = printer.PageContent().size() / kScale;
    painter->save();
    painter->translate(printer.PageContent().topLeft());
    painter->scale(kScale, kScale);
    // The text gets the top 22% and the charts the rest: of a height of 500, 110 and 390.
    const double textHeight = size.height() * 0.22;
    QFont font(kStudyFontFamily);
    font.setPixelSize(kSummaryPixels);
    painter->setFont(font);
    QString text = QStringLiteral(
        "Torque and drag along the survey (soft-string model of "
        "Johancsik, Friesen and Dawson, 1984)\n");
    for (Motion operation : kMotions) {
        text += SummaryLine(study, operation, units) + QLatin1Char('\n');
    }
    // The line appears only when the study's notes yield one. LockUpLine takes the unit system
    // itself, which is why this function is given that and not ChartUnits.
    if (const std::optional<std::string> lockUp = LockUpLine(study.notes, unitSystem)) {
        text += QString::fromStdString(*lockUp) + QLatin1Char('\n');
    }
    painter->drawText(QRectF(0, 0, size.width(), textHeight), Qt::AlignLeft | Qt::AlignTop, text);
    const double width = size.width() / 3;
    // The page owns these charts, while RenderChart only borrows them; they are deleted when the
    // function returns.
    std::unique_ptr<QChart> charts[] = {
        std::unique_ptr<QChart>(MakeTorqueChart(study, units)),
        std::unique_ptr<QChart>(MakeVerticalSectionChart(study, units)),
        std::unique_ptr<QChart>(MakePlanViewChart(study, units))};
    for (int i = 0; i < 3; ++i) {
        // Three equal columns under the text: with a width of 300 they start at 0, 300 and 600.
        RenderChart(*charts[i], *painter,
                    QRectF(i * width, textHeight, width, size.height() - textHeight));
    }
    painter->restore();
    return true;
}

}  // namespace

// Each font is copied, given the new family and set again, so size and weight stay. Only axes
// already in the chart are reached, so the chart must be complete before this call.
void UseStudyFont(QChart& chart) {
    const auto family = [](QFont font) {
        font.setFamily(kStudyFontFamily);
        return font;
    };
    chart.setTitleFont(family(chart.titleFont()));
    chart.legend()->setFont(family(chart.legend()->font()));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(family(axis->labelsFont()));
        axis->setTitleFont(family(axis->titleFont()));
    }
}

void RenderChart(QChart& chart, QPainter& painter, const QRectF& target) {
    UseStudyFont(chart);
    QGraphicsScene scene;
    // The scene owns the chart from here until removeItem below. Without that removal the scene's
    // destructor would delete a chart that still belongs to the caller.
    scene.addItem(&chart);
    chart.resize(target.size());
    // Lays the chart out for its size, which places the plot area and its axes.
    QApplication::processEvents();
    scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
    scene.removeItem(&chart);
}

bool PrintDragStudyPages(CStudyPrinter& printer, const DragStudy& study,
                         const std::optional<JarRange>& jar, UnitSystem units) {
    return PrintForcePage(printer, study, jar, ChartUnitsFor(units)) &&
           PrintTorquePage(printer, study, units);
}
