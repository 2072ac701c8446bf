/*
 * Prints several parts into one document by keeping a single painter open on a single printer.
 * Whichever part comes first opens the document through BeginDocument, and later parts find the
 * painter active and carry on. Canvas parts reach StartPage through CStudyCanvas and charts
 * through StartPainterPage, so both share the page count and the failure flag. Finish comes after
 * the last part, ends the painter and answers for the whole document.
 */
#include "platform/StudyPrinter.h"

#include <QFile>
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
class CStudyCanvas : public PainterCanvas {
  public:
    // Starts without a painter, since the document may not be open yet. The printer serves as the
    // metrics device, so text can be measured before that. The study, painter and printer are held
    // by reference or pointer and must outlive the canvas.
    CStudyCanvas(CStudyPrinter& study, QPainter& painter, QPrinter& printer, CanvasSize page,
                 PageOrientation orientation)
        : PainterCanvas(nullptr, printer.resolution(), printer.resolution(), page,
                        CanvasPoint{0, 0}),
          study_(study),
          painter_(painter),
          orientation_(orientation) {
        SetMetricsDevice(&printer);
    }
    bool StartDocument(std::string_view) override {
        if (!study_.BeginDocument()) {
            return false;
        }
        // Attached only after the painter has begun, so the canvas does not draw on an inactive
        // one.
        AttachPainter(&painter_);
        return true;
    }
    bool StartPage() override { return study_.StartPage(orientation_); }
    bool EndDocument() override {
        AttachPainter(nullptr);
        return true;  // the study's printer ends with the whole study
    }

  private:
    CStudyPrinter& study_;
    QPainter& painter_;
    PageOrientation orientation_;
};

constexpr double kChartMarginInches = 0.5;

}  // namespace

CStudyPrinter::CStudyPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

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
        // Done only before painting starts. Later the copy of the layout below is turned instead,
        // so making a canvas does not change the printer under a page that is being drawn.
        printer_->setPageOrientation(LayoutOrientation(orientation));
    }
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(LayoutOrientation(orientation));
    const QRect page = layout.paintRectPixels(printer_->resolution());
    return std::make_unique<CStudyCanvas>(*this, painter_, *printer_,
                                          CanvasSize{page.width(), page.height()}, orientation);
}

// May be called again at no cost while the document is open. A failure is remembered, so no later
// part tries to begin a second document.
bool CStudyPrinter::BeginDocument() {
    if (painter_.isActive()) {
        return true;
    }
    if (failed_ || !painter_.begin(printer_.get())) {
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
    printer_->setPageOrientation(LayoutOrientation(orientation));
    ++pages_;
    // Beginning the painter already opens the first page, so newPage is asked for from the second
    // on; calling it for the first would leave a blank sheet in front.
    if (pages_ > 1 && !printer_->newPage()) {
        failed_ = true;
        return false;
    }
    return true;
}

QPainter* CStudyPrinter::StartPainterPage(PageOrientation orientation) {
    return StartPage(orientation) ? &painter_ : nullptr;
}

QRectF CStudyPrinter::PageContent() const {
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    // At 1200 dots per inch the margin is 600 dots, so an upright Letter sheet of 10200 by 13200
    // leaves 9000 by 12000.
    const double margin = kChartMarginInches * printer_->resolution();
    return QRectF(0, 0, paper.width(), paper.height()).adjusted(margin, margin, -margin, -margin);
}

// Ending the painter can itself fail, so it is done before the flag is read. A document without a
// single page also counts as failed.
bool CStudyPrinter::Finish() {
    if (painter_.isActive() && !painter_.end()) {
        failed_ = true;
    }
    return !failed_ && pages_ > 0;
}
