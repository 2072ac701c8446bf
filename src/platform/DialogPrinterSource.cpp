/*
 * Lets the user choose a printer in Qt's print dialog and returns it wrapped as a Canvas, or null
 * when the dialog is not accepted.
 */
#include "platform/DialogPrinterSource.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/PrinterCanvas.h"

std::unique_ptr<Canvas> DialogPrinterSource::AskPrinter(PageOrientation orientation) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    // Set after the dialog closes, so orientation and grey scale override whatever was chosen in
    // it.
    printer->setPageOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    printer->setColorMode(QPrinter::GrayScale);
    // The canvas takes over the printer. The dialog only points to it and is destroyed while the
    // printer still exists.
    return std::make_unique<PrinterCanvas>(std::move(printer));
}
