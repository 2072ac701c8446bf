#include "platform/DragStudyPages.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>

#include "wellpath/DragStudy.h"

namespace {

// Charts lay themselves out in screen pixels; the page is drawn at a tenth of the printer's
// resolution and scaled up, so their fonts and lines keep their proportions.
constexpr double kScale = 10.0;

QString SummaryLine(const DragStudy& study, Motion operation, const ChartUnits& units) {
    const OperationResult& result = study.Of(operation);
    QString line = QStringLiteral("%1: hookload %2 %3, surface torque %4 %5, neutral points: ")
                       .arg(QString::fromLatin1(MotionName(operation)),
                            QString::number(result.hookload * units.force, 'f', 0),
                            QString::fromUtf8(units.forceName),
                            QString::number(result.surfaceTorque * units.torque, 'f', 0),
                            QString::fromUtf8(units.torqueName));
    if (result.neutralPoints.empty()) {
        return line + QStringLiteral("none");
    }
    QStringList heights;
    for (double height : result.neutralPoints) {
        heights << QString::number(height * units.length, 'f', 0);
    }
    return line + heights.join(QStringLiteral(", ")) +
           QStringLiteral(" %1 above the bit").arg(QString::fromUtf8(units.lengthName));
}

class DragStudyPart : public StudyPart {
  public:
    DragStudyPart(const DragStudy& study, const std::optional<JarRange>& jar,
                  const ChartUnits& units)
        : study_(study), jar_(jar), units_(units) {}

    bool Print(CStudyPrinter& printer) override {
        QPainter* painter = printer.StartPainterPage(PageOrientation::Landscape);
        if (painter == nullptr) {
            return false;
        }
        const QSizeF size = printer.PageContent().size() / kScale;
        painter->save();
        painter->translate(printer.PageContent().topLeft());
        painter->scale(kScale, kScale);
        std::unique_ptr<QChart> force(MakeAxialForceChart(study_, jar_, units_));
        RenderChart(*force, *painter, QRectF(QPointF(0, 0), size));
        painter->restore();

        painter = printer.StartPainterPage(PageOrientation::Landscape);
        if (painter == nullptr) {
            return false;
        }
        painter->save();
        painter->translate(printer.PageContent().topLeft());
        painter->scale(kScale, kScale);
        const double textHeight = size.height() * 0.22;
        QFont font = painter->font();
        font.setPixelSize(9);
        painter->setFont(font);
        QString text = QStringLiteral(
            "Torque and drag along the survey (soft-string model of "
            "Johancsik, Friesen and Dawson, 1984)\n");
        for (Motion operation : kMotions) {
            text += SummaryLine(study_, operation, units_) + QLatin1Char('\n');
        }
        painter->drawText(QRectF(0, 0, size.width(), textHeight), Qt::AlignLeft | Qt::AlignTop,
                          text);
        const double width = size.width() / 3;
        std::unique_ptr<QChart> charts[] = {
            std::unique_ptr<QChart>(MakeTorqueChart(study_, units_)),
            std::unique_ptr<QChart>(MakeVerticalSectionChart(study_, units_)),
            std::unique_ptr<QChart>(MakePlanViewChart(study_, units_))};
        for (int i = 0; i < 3; ++i) {
            RenderChart(*charts[i], *painter,
                        QRectF(i * width, textHeight, width, size.height() - textHeight));
        }
        painter->restore();
        return true;
    }

  private:
    const DragStudy& study_;
    std::optional<JarRange> jar_;
    ChartUnits units_;
};

}  // namespace

void RenderChart(QChart& chart, QPainter& painter, const QRectF& target) {
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.resize(target.size());
    // Lays the chart out for its size, which places the plot area and its axes.
    QApplication::processEvents();
    scene.render(&painter, target, QRectF(QPointF(0, 0), target.size()));
    scene.removeItem(&chart);
}

std::unique_ptr<StudyPart> MakeDragStudyPart(const DragStudy& study,
                                             const std::optional<JarRange>& jar,
                                             const ChartUnits& units) {
    return std::make_unique<DragStudyPart>(study, jar, units);
}
