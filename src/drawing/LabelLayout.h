#pragma once

#include <vector>

// One text beside the drawing that it labels, in device units (y growing downwards).
struct LabelSlot {
    int top = 0;         // where the text stands when nothing is in its way
    int height = 0;      // of its lines
    bool fixed = false;  // it fits there and keeps that place whenever the others allow
    double weight = 1;   // how strongly it keeps near its place against the others
};

// Places the labels, given top to bottom, in the band from areaTop to areaBottom so that none
// overlaps another and their order stays. Fixed labels keep their tops; the others take the
// free places nearest to where they stand (least squares, weighted). When the labels between
// two fixed ones do not fit between them, the nearest fixed neighbours give way as well.
// Answers the tops; when all labels together are taller than the band they are stacked from
// its top (the caller shrinks the font before that happens).
std::vector<int> LayOutLabels(const std::vector<LabelSlot>& labels, int areaTop, int areaBottom);

// The total height of the labels.
int TotalLabelHeight(const std::vector<LabelSlot>& labels);
