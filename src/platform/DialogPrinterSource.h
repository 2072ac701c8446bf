#pragma once

#include "drawing/PrinterSource.h"

class QWidget;

// The standard print dialog (no page range, no selection, no print to file); on OK its
// printer is set to the orientation, US Letter and grey-scale output.
class DialogPrinterSource : public PrinterSource {
  public:
    explicit DialogPrinterSource(QWidget* parent) : parent_(parent) {}
    std::unique_ptr<Canvas> AskPrinter(PageOrientation orientation) override;

  private:
    QWidget* parent_;
};
