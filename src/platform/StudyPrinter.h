#pragma once

#include <QPainter>
#include <filesystem>
#include <memory>

#include "drawing/Canvas.h"
#include "drawing/PrinterSource.h"

class QPrinter;

// One printed document made of several parts, each on pages of its own orientation: the
// placement study. A part draws either through a canvas (the reports and the text pages) or
// with the printer's painter directly (the charts). Each new page after the first starts
// with the orientation of the part that asks for it.
class CStudyPrinter {
  public:
    explicit CStudyPrinter(std::unique_ptr<QPrinter> printer);
    ~CStudyPrinter();
    CStudyPrinter(const CStudyPrinter&) = delete;
    CStudyPrinter& operator=(const CStudyPrinter&) = delete;

    // A PDF file on US Letter at 1200 dpi without margins, as the reports print to PDF.
    static std::unique_ptr<QPrinter> PdfPrinter(const std::filesystem::path& path);

    // A canvas whose document is one part of the study: its StartDocument and EndDocument
    // leave the study's document open, each StartPage starts a page of the study.
    std::unique_ptr<Canvas> PartCanvas(PageOrientation orientation);
    // Starts a page of that orientation and answers the painter on it; null when the printer
    // failed.
    QPainter* StartPainterPage(PageOrientation orientation);
    // The page's rectangle in the painter's coordinates: the paper less half an inch.
    QRectF PageContent() const;
    // Ends the document; answers false when any page could not be started or written.
    bool Finish();

    bool BeginDocument();
    bool StartPage(PageOrientation orientation);

  private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int pages_ = 0;
    bool failed_ = false;
};
