#pragma once

#include <QPainter>
#include <memory>

#include "platform/PainterCanvas.h"

class QPrinter;

// A canvas on a printer: its resolution, its printable area and that area's offset from the
// paper's corner as the printer reports them; the drawing origin is the printable area's top
// left corner. The painter begins with the document.
class CPrinterCanvas : public PainterCanvas {
  public:
    explicit CPrinterCanvas(std::unique_ptr<QPrinter> printer);
    ~CPrinterCanvas() override;

    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    void EndPage() override {}
    void EndDocument() override;

    QPrinter& Printer() { return *printer_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int pagesStarted_ = 0;
};
