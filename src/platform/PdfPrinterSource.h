#pragma once

#include <filesystem>

#include "drawing/PrinterSource.h"
#include "platform/PrinterCanvas.h"

// A PDF file in place of a printer: US Letter at 1200 dpi without margins. It asks nothing;
// the file is written when the document ends.
class PdfPrinterSource : public PrinterSource {
  public:
    explicit PdfPrinterSource(std::filesystem::path path) : path_(std::move(path)) {}
    std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) override;
    // The same canvas, which can tell why the file was not written.
    std::unique_ptr<PrinterCanvas> MakeCanvas(PageOrientation orientation) const;

  private:
    std::filesystem::path path_;
};
