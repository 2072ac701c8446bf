#include "platform/PrinterCanvas.h"

#include <QPrinter>
#include <QString>

namespace {

CanvasSize PrintableSizeOf(const QPrinter& printer) {
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    return CanvasSize{page.width(), page.height()};
}

CanvasPoint PrintableOffsetOf(const QPrinter& printer) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    return CanvasPoint{static_cast<int>(page.left() - paper.left()),
                       static_cast<int>(page.top() - paper.top())};
}

}  // namespace

CPrinterCanvas::CPrinterCanvas(std::unique_ptr<QPrinter> printer)
    : PainterCanvas(nullptr, printer->resolution(), printer->resolution(),
                    PrintableSizeOf(*printer), PrintableOffsetOf(*printer)),
      printer_(std::move(printer)) {
    SetMetricsDevice(printer_.get());
}

CPrinterCanvas::~CPrinterCanvas() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool CPrinterCanvas::StartDocument(std::string_view name) {
    printer_->setDocName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!painter_.begin(printer_.get())) {
        return false;
    }
    AttachPainter(&painter_);
    return true;
}

bool CPrinterCanvas::StartPage() {
    if (!painter_.isActive()) {
        return false;
    }
    ++pagesStarted_;
    return pagesStarted_ == 1 || printer_->newPage();
}

void CPrinterCanvas::EndDocument() {
    AttachPainter(nullptr);
    if (painter_.isActive()) {
        painter_.end();
    }
}
