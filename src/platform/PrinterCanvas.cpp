/*
 * Carries a painter on a printer from StartDocument to EndDocument. If the printer has an output
 * file, the start turns it to the print path of a safe file, and the end closes the painter and
 * commits that file with the outcome. Without an output file, success rests on the painter and the
 * printer alone.
 */
#include "platform/PrinterCanvas.h"

#include <QFile>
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

// The base class is initialized before the members, so it reads the printer's values before
// printer_ takes the printer over.
PrinterCanvas::PrinterCanvas(std::unique_ptr<QPrinter> printer)
    : PainterCanvas(nullptr, printer->resolution(), printer->resolution(),
                    PrintableSizeOf(*printer), PrintableOffsetOf(*printer)),
      printer_(std::move(printer)) {
    SetMetricsDevice(printer_.get());
}

PrinterCanvas::~PrinterCanvas() {
    // Ends a document left open while the printer it draws on still exists.
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool PrinterCanvas::StartDocument(std::string_view name) {
    printer_->setDocName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    const QString target = printer_->outputFileName();
    if (!target.isEmpty()) {
        file_ = std::make_unique<CSafePdfFile>(QFile::encodeName(target).toStdString());
        if (!file_->Open()) {
            error_ = file_->Error();
            file_.reset();
            return false;
        }
        // Must come before the painter begins, as a QPrinter's output file cannot be changed once
        // printing is under way.
        printer_->setOutputFileName(QFile::decodeName(file_->PrintPath().string().c_str()));
    }
    if (!painter_.begin(printer_.get())) {
        error_ = "the printer cannot start the document";
        file_.reset();
        return false;
    }
    AttachPainter(&painter_);
    return true;
}

bool PrinterCanvas::StartPage() {
    if (!painter_.isActive()) {
        return false;
    }
    ++pagesStarted_;
    // Beginning the painter already opens the first page, so newPage is needed only from the
    // second on.
    return pagesStarted_ == 1 || printer_->newPage();
}

bool PrinterCanvas::EndDocument() {
    AttachPainter(nullptr);
    // The painter has to end before the commit, because ending it makes the printer complete the
    // file.
    const bool ended = painter_.isActive() && painter_.end();
    const bool finished = ended && printer_->printerState() != QPrinter::Error;
    if (!file_) {
        if (!finished) {
            error_ = "the printer did not finish the document";
        }
        return finished;
    }
    const bool committed = file_->Commit(finished);
    if (!committed) {
        error_ = file_->Error();
    }
    file_.reset();
    return committed;
}
