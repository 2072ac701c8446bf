#pragma once

#include <memory>

#include "drawing/Canvas.h"

enum class PageOrientation { Portrait, Landscape };

// Where the reports print: the print dialog and its printer, or a PDF file. AskPrinter
// answers a canvas on the chosen device set to the orientation, or none when the user
// cancelled. The canvas draws nothing before StartDocument.
class PrinterSource {
  public:
    virtual ~PrinterSource() = default;
    virtual std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) = 0;
};
