#pragma once

#include <vector>

#include "drawing/Canvas.h"
#include "model/StringPosition.h"

class CDrillString;
class CPlacementEngine;

// What the diagram beside the wizard draws, read from the string and its analysis.
struct DiagramSection {
    double bodyOD = 0;         // in
    double drawingLength = 0;  // SectionDrawingLength
    double lengthFromBit = 0;  // ft, this section and all below it
};

struct DiagramPlacement {
    StringPosition neutralPoint;
    StringPosition jarRangeTop;
    StringPosition jarRangeBottom;
    double jarOutsideDiameter = 0;  // in
    // A range recommended within the jar range (the placement check's): drawn inside it and
    // marked on the left, beside the neutral point. None when its section index is -1.
    StringPosition recommendedTop;
    StringPosition recommendedBottom;
};

struct DiagramInput {
    std::vector<DiagramSection> sections;  // index 0 at the top of the string
    double largestOD = 0;                  // the largest body diameter, in
    double drawingLength = 0;              // DrawingLength
    DiagramPlacement placement;            // read only when the placement is shown
};

// The drawing column for a client area: a width to height ratio of 1 to 6, centred.
CanvasRect DiagramColumn(CanvasSize client);

// The whole diagram on the canvas (its printable size is the client area): the frame, the
// watermark when no placement is shown, the sections, and the jar range, the recommended range
// and neutral point marks when showPlacement is set. When the largest diameter or the drawing
// length is zero the scales are undefined, and only the frame and the watermark are drawn.
void DrawAssemblyDiagram(Canvas& canvas, const DiagramInput& input, bool showPlacement);

// The part of an area of that size (its top) to draw the diagram in so that the labels beside
// the column stay whole: the column, six times as high as wide, leaves kDiagramLabelRoom on
// each side. The area itself when it is narrow enough for that anyway.
inline constexpr int kDiagramLabelRoom = 50;
CanvasSize DiagramAreaFor(CanvasSize area);

// The input from the string and the results of its last analysis.
DiagramInput MakeDiagramInput(const CDrillString& string, const CPlacementEngine& engine,
                              const StringPosition& jarRangeTop,
                              const StringPosition& jarRangeBottom);
