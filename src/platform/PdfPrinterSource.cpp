/*
 * Sets up a printer that writes one Letter-sized PDF file and hands it over to a canvas, which
 * then owns it.
 */
#include "platform/PdfPrinterSource.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include "platform/PrinterCanvas.h"

std::unique_ptr<Canvas> PdfPrinterSource::AskPrinter(PageOrientation orientation) {
    return MakeCanvas(orientation);
}

std::unique_ptr<PrinterCanvas> PdfPrinterSource::MakeCanvas(PageOrientation orientation) const {
    // Every setting is made before the canvas, whose constructor reads the resolution and the
    // printable area just once.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(path_.string())));
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    // Without margins the printable area is the whole sheet: in landscape 11 by 8.5 inches, or
    // 13200 by 10200 dots at 1200 dpi.
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    printer->setColorMode(QPrinter::GrayScale);
    printer->setCreator(QStringLiteral("ZAL"));
    return std::make_unique<PrinterCanvas>(std::move(printer));
}
