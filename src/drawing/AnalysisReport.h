#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Units.h"
#include "data/JarType.h"
#include "drawing/Canvas.h"
#include "drawing/ReportPage.h"
#include "drawing/ReportString.h"
#include "model/DrillingParams.h"

// Everything the printed analysis report shows, in plain values. Quantities are in the
// report's unit system unless stated.
struct AnalysisReportInput {
    UnitSystem unitSystem = Imperial;  // the results page's
    UnitSystem jobUnits = Imperial;    // the job's, for the hole size line
    std::string stringListing;
    std::string dateText;
    // The maker's address block: street; city, province and country; postal code and
    // telephone number.
    std::vector<std::string> addressLines;

    bool rigInfoEntered = false;
    RigInfo rig;
    std::string path;  // the assembly's folder and file name; empty when never saved or opened

    bool hasBit = false;
    double largestOD = 0;    // in
    double largestODmm = 0;  // mm

    double weightOnBit = 0;
    double holeDrag = 0;
    double mudWeight = 0;
    double maxOverpull = 0;
    double dryWeight = 0;             // lb or daN
    double buoyancyFactor = 1;        // imperial or metric factor
    double dryWeightBelowBottom = 0;  // below jarRangeBottom, lb or daN
    double dryWeightBelowTop = 0;     // below jarRangeTop, lb or daN
    std::string bottomCountLabel;     // of jarRangeBottom
    std::string topCountLabel;        // of jarRangeTop

    std::string jarName;  // display name (imperial) or metric name
    std::int32_t neutralFeetFromBit = 0;
    double lockUpLoad = 0;    // lb
    double lockDownLoad = 0;  // lb
    JarType jarType = JarType::Tk9;
    std::int32_t holeType = Vertical;
    bool tensionPlacement = false;
    bool forceTension = false;

    ReportStringInput drawing;
};

// The content rectangle of an 11 by 8.5 in landscape page: margins of 0.5 in left, right and
// bottom and 1 in at the top, from the paper's edges, clipped to the printable area.
CanvasRect AnalysisReportContent(int dx, int dy, CanvasSize printable, CanvasPoint offset);

// The two text columns.
std::string ComposeReportLeftColumn(const AnalysisReportInput& input);
std::string ComposeReportRightColumn(const AnalysisReportInput& input);

// Prints the one page as its own document on the canvas; false when the document could not
// be started (nothing is printed then).
bool DrawAnalysisReport(Canvas& canvas, const AnalysisReportInput& input);
