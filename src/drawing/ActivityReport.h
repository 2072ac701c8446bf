#pragma once

#include <string>
#include <string_view>

#include "drawing/Canvas.h"

class CDrillingParams;
class PrinterSource;

// The credit line at the foot of every activity report page.
inline constexpr std::string_view kActivityReportFooter =
    "Z.A.L. V1.3, the drilling jar placement program of Halcyn Tool Inc.";

struct ActivityReportInput {
    std::string logText;
    bool rigInfoEntered = false;
    std::string companyName;
    std::string companyRep;
    std::string dateText;
};

// The content rectangle of an 8.5 by 11 in portrait page: margins of 0.75 in from the paper's
// edges, not clipped to the printable area.
CanvasRect ActivityReportContent(int dx, int dy, CanvasSize printable, CanvasPoint offset);

// Prints the log as one document of portrait pages, each with the header, the company cells,
// the date and the footer. A log that fits the body is printed in one column; a taller one in
// two columns when its lines are narrow enough, else in one, and continued on as many pages as
// it needs, every column holding whole lines. False when the document could not be started
// or did not reach its device whole.
bool DrawActivityReport(Canvas& canvas, const ActivityReportInput& input);

// The company texts of the drilling parameters and today's date, with the given log.
ActivityReportInput MakeActivityReportInput(const CDrillingParams& params, std::string logText);

// The "Print" command of the activity report: the print dialog (portrait), then the pages.
// False when the pages did not reach the printer or file whole (a cancelled dialog is no
// failure).
bool PrintActivityReport(PrinterSource& printers, const ActivityReportInput& input);
