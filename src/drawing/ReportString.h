#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Units.h"
#include "drawing/Canvas.h"
#include "drawing/ReportPage.h"
#include "model/StringPosition.h"

class CDrillString;
class CPlacementEngine;

// What the string drawing of the printed report reads of the string and its analysis.
struct ReportStringSection {
    std::int32_t quantity = 0;
    double bodyOD = 0;         // in
    double length = 0;         // ft
    double lengthFromBit = 0;  // ft, this section and all below it
    std::string label;         // GetSectionLabel
    std::string name;          // GetSectionName in the report's unit system
};

struct ReportStringInput {
    std::vector<ReportStringSection> sections;  // index 0 at the top of the string
    bool hasBit = false;
    double largestOD = 0;  // body diameters
    double smallestOD = 0;
    double lastConnectionOD = 0;       // connection diameter of the last section
    std::int32_t topOfJewellery = -1;  // section index
    std::int32_t neutralFeetFromBit = 0;
    StringPosition jarRangeTop;
    StringPosition jarRangeBottom;
    std::string jarDisplayName;
    UnitSystem unitSystem = Imperial;
};

// Width in inches of a section of body diameter d: 0.5 in at dMax, 0.25 in at dRef and
// 0.1875 in at dMin, linear in between. When dMax equals dRef every section from dRef up is
// 0.5 in wide; when dRef equals dMin every narrower one is 0.1875 in wide.
double ReportSectionWidth(double d, double dMax, double dRef, double dMin);

// "%i %s" of the joints below a jar range end and its section's label, "%i %ss" unless the
// count is 1.
std::string CountLabel(std::int32_t jointsBelow, const std::string& sectionLabel);

// The string standing on the bit symbol at the lower left of the report page: the jewellery
// band, the pipe sections to scale, their labels, the hatched jar range with its note, and the
// neutral point dimension. Leaves textFont and lightPen selected.
void DrawReportString(Canvas& canvas, const ReportPage& page, const CanvasFont& textFont,
                      const CanvasPen& lightPen, const ReportStringInput& input);

// The input from the string and the results of its last analysis, in the given unit system.
ReportStringInput MakeReportStringInput(const CDrillString& string, const CPlacementEngine& engine,
                                        const StringPosition& jarRangeTop,
                                        const StringPosition& jarRangeBottom,
                                        UnitSystem unitSystem);
