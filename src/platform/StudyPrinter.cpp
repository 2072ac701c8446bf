/*
 * Prints several parts as one document through a single painter that stays open from the first
 * page until Finish. Canvas parts and chart parts both reach StartPage, which begins the document
 * when needed, sets the orientation, counts the page and draws the running frame from the second
 * page on. A rehearsal takes the same calls into a QPicture just to count pages, so it has to be
 * ended before the printed pass. Failures collect in failed_, which Finish reports.
 */
#include "platform/StudyPrinter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "platform/PainterCanvas.h"

namespace {

QPageLayout::Orientation LayoutOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

// A canvas on the study's painter for one part.
class StudyCanvas : public PainterCanvas {
  public:
    StudyCanvas(CStudyPrinter& study, QPainter& painter, QPrinter& printer, CanvasSize page,
                PageOrientation orientation)
        : PainterCanvas(nullptr, printer.resolution(), printer.resolution(), page,
                        CanvasPoint{0, 0}),
          study_(study),
          painter_(painter),
          orientation_(orientation) {
        // No painter is attached before StartDocument, so the printer is handed over as the device
        // for metrics.
        SetMetricsDevice(&printer);
    }
    bool StartDocument(std::string_view) override {
        if (!study_.BeginDocument()) {
            return false;
        }
        AttachPainter(&painter_);
        return true;
    }
    bool StartPage() override { return study_.StartPage(orientation_); }
    bool EndDocument() override {
        // Lets go of the shared painter without ending it, so the next part goes on in the same
        // document.
        AttachPainter(nullptr);
        return true;  // the study's printer ends with the whole study
    }

  private:
    // References into the study: a canvas must not outlive the CStudyPrinter that made it.
    CStudyPrinter& study_;
    QPainter& painter_;
    PageOrientation orientation_;
};

constexpr double kChartMarginInches = 0.5;
// The running header and footer: 8 pt in bands 0.2 in high, 0.25 in from the paper's edges.
constexpr double kFrameInches = 0.5;
constexpr double kFrameTopInches = 0.2;
constexpr double kFrameBandInches = 0.2;
constexpr double kFramePoints = 8;

}  // namespace

CStudyPrinter::CStudyPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

// Members are destroyed in reverse order, rehearsal_ before painter_, so a painter still active on
// the picture has to be ended here.
CStudyPrinter::~CStudyPrinter() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

std::unique_ptr<QPrinter> CStudyPrinter::PdfPrinter(const std::filesystem::path& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(path.string())));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    printer->setCreator(QStringLiteral("ZAL"));
    printer->setDocName(QStringLiteral("Placement study"));
    return printer;
}

std::unique_ptr<Canvas> CStudyPrinter::PartCanvas(PageOrientation orientation) {
    // The orientation applies from the part's first page on; the canvas measures for it. The
    // paper has no margins, so the printable area is the whole sheet at no offset. The first
    // page takes its orientation when the document begins.
    if (!painter_.isActive()) {
        printer_->setPageOrientation(LayoutOrientation(orientation));
    }
    // Works on a copy, so that making a canvas while a page is open does not turn the printer. At
    // 1200 dpi a Letter sheet gives 10200 by 13200 pixels upright and 13200 by 10200 in landscape.
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(LayoutOrientation(orientation));
    const QRect page = layout.paintRectPixels(printer_->resolution());
    return std::make_unique<StudyCanvas>(*this, painter_, *printer_,
                                         CanvasSize{page.width(), page.height()}, orientation);
}

// May be called repeatedly: an active painter is success. After one failure failed_ keeps it from
// trying again.
bool CStudyPrinter::BeginDocument() {
    if (painter_.isActive()) {
        return true;
    }
    QPaintDevice* device = rehearsing_ ? static_cast<QPaintDevice*>(&rehearsal_) : printer_.get();
    if (failed_ || !painter_.begin(device)) {
        failed_ = true;
        return false;
    }
    return true;
}

bool CStudyPrinter::StartPage(PageOrientation orientation) {
    if (!painter_.isActive()) {
        printer_->setPageOrientation(LayoutOrientation(orientation));
    }
    if (!BeginDocument()) {
        return false;
    }
    // Has to come before newPage, which gives the new page the orientation set at that time.
    printer_->setPageOrientation(LayoutOrientation(orientation));
    ++pages_;
    if (rehearsing_) {
        return true;
    }
    // Beginning the painter already opened page one, so newPage is called from the second page on.
    if (pages_ > 1 && !printer_->newPage()) {
        failed_ = true;
        return false;
    }
    if (pages_ > 1) {
        DrawFrame();
    }
    return true;
}

void CStudyPrinter::StartRehearsal(StudyFrame frame) {
    frame_ = std::move(frame);
    rehearsing_ = true;
    pages_ = 0;
}

// The painter ends before its picture is replaced. The count moves to total_ and pages_ returns to
// 0, so the first printed page is number 1 again.
int CStudyPrinter::EndRehearsal() {
    if (painter_.isActive()) {
        painter_.end();
    }
    rehearsal_ = QPicture();
    rehearsing_ = false;
    total_ = pages_;
    pages_ = 0;
    return total_;
}

void CStudyPrinter::DrawFrame() {
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const double dpi = printer_->resolution();
    const QRectF band(kFrameInches * dpi, 0, paper.width() - 2 * kFrameInches * dpi,
                      kFrameBandInches * dpi);
    // At 1200 dpi the header runs from 240 to 480 pixels below the top edge; on an upright Letter
    // sheet, 13200 pixels high, the footer runs from 12720 to 12960.
    const QRectF header = band.translated(0, kFrameTopInches * dpi);
    const QRectF footer =
        band.translated(0, paper.height() - (kFrameTopInches + kFrameBandInches) * dpi);
    // Keeps the part's own font and pen. The frame is laid out in device pixels, so a part that
    // scales the painter must undo that before it starts its next page.
    painter_.save();
    QFont font(kStudyFontFamily);
    // At 1200 dpi this is 8 * 1200 / 72 = 133.3, cut to 133 pixels.
    font.setPixelSize(static_cast<int>(kFramePoints * dpi / 72));
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // Each text keeps to its third of the band, shortened with an ellipsis when longer.
    const QFontMetricsF metrics(font, printer_.get());
    // Texts are cut one average character short of the third, which keeps neighbours apart.
    const double third = header.width() / 3;
    const auto text = [&](const std::string& t) {
        return metrics.elidedText(QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size())),
                                  Qt::ElideRight, third - metrics.averageCharWidth());
    };
    painter_.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, text(frame_.jobFile));
    painter_.drawText(header, Qt::AlignHCenter | Qt::AlignVCenter, text(frame_.wellName));
    painter_.drawText(header, Qt::AlignRight | Qt::AlignVCenter, text(frame_.dateText));
    painter_.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("ZAL placement study"));
    const QString page = total_ > 0 ? QStringLiteral("Page %1 of %2").arg(pages_).arg(total_)
                                    : QStringLiteral("Page %1").arg(pages_);
    painter_.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, page);
    painter_.restore();
}

QPainter* CStudyPrinter::StartPainterPage(PageOrientation orientation) {
    return StartPage(orientation) ? &painter_ : nullptr;
}

// Follows the printer's current orientation, so ask after starting the page. At 1200 dpi the
// margin is 600 pixels, which leaves 9000 by 12000 on an upright Letter sheet.
QRectF CStudyPrinter::PageContent() const {
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    const double margin = kChartMarginInches * printer_->resolution();
    return QRectF(0, 0, paper.width(), paper.height()).adjusted(margin, margin, -margin, -margin);
}

bool CStudyPrinter::Finish() {
    if (painter_.isActive() && !painter_.end()) {
        failed_ = true;
    }
    // A study without a single page counts as failed too.
    return !failed_ && pages_ > 0;
}
