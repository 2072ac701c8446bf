#pragma once

#include <QPainter>
#include <memory>
#include <string>

#include "platform/PainterCanvas.h"
#include "platform/SafePdfFile.h"

class QPrinter;

// A canvas on a printer: its resolution, its printable area and that area's offset from the
// paper's corner as the printer reports them; the drawing origin is the printable area's top
// left corner. The painter begins with the document.
//
// A printer that prints to a file prints to a temporary file beside it instead, which replaces
// the file at EndDocument only when the printer finished and the file is whole (CSafePdfFile).
class PrinterCanvas : public PainterCanvas {
  public:
    explicit PrinterCanvas(std::unique_ptr<QPrinter> printer);
    ~PrinterCanvas() override;

    bool StartDocument(std::string_view name) override;
    bool StartPage() override;
    void EndPage() override {}
    bool EndDocument() override;

    // Why StartDocument or EndDocument answered false, for a message; empty otherwise.
    const std::string& Error() const { return error_; }

  private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<CSafePdfFile> file_;
    std::string error_;
    QPainter painter_;
    int pagesStarted_ = 0;
};
