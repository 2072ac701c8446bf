#pragma once

#include <QPainter>
#include <QPicture>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

#include "drawing/Canvas.h"
#include "drawing/PrinterSource.h"

class QPrinter;

// Charts lay themselves out in screen pixels; a study page draws them at this fraction of the
// printer's resolution and scales them up, so that their text comes out at 8 pt or more.
inline constexpr double kStudyChartScale = 12.5;
// The one family of the study's text: the reports' Arial (Liberation Sans on Linux).
inline const QString kStudyFontFamily = QStringLiteral("Arial");

// What identifies every page of the study after the first: the job file, the well's name and
// the date, with "Page N of M".
struct StudyFrame {
    std::string jobFile;
    std::string wellName;
    std::string dateText;
};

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

    // A rehearsal: until EndRehearsal, pages are drawn into a picture that is thrown away and
    // only counted, so that the pages printed after it can say how many there are.
    void StartRehearsal(StudyFrame frame);
    // Ends the rehearsal; answers the number of pages it drew.
    int EndRehearsal();

  private:
    void DrawFrame();

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QPicture rehearsal_;
    bool rehearsing_ = false;
    StudyFrame frame_;
    int total_ = 0;  // of the document, once a rehearsal counted them
    int pages_ = 0;
    bool failed_ = false;
};
