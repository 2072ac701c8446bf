#pragma once

#include <memory>
#include <string_view>

#include "drawing/Canvas.h"

enum class PageOrientation { Portrait, Landscape };

// The box shown when a report did not reach its printer or file whole.
inline constexpr std::string_view kPrintFailedText =
    "The report could not be printed in full.\nA file printed to was left as it was.";

// Where the reports print: the print dialog and its printer, or a PDF file. AskPrinter
// answers a canvas on the chosen device set to the orientation, or none when the user
// cancelled. The canvas draws nothing before StartDocument.
class PrinterSource {
  public:
    virtual ~PrinterSource() = default;
    virtual std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) = 0;
};
