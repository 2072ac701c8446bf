/*
 * Weights a section's length by its kind's drawing factor and sums the same values, so the parts
 * add up to the total.
 */
#include "drawing/DrawingLength.h"

#include "model/DrillString.h"
#include "model/ItemKind.h"

double SectionDrawingLength(const CDrillString& drillString, int index) {
    return drillString.GetSectionLength(index) *
           KindTraitsOf(drillString.GetSectionKind(index)).drawingFactor;
}

double DrawingLength(const CDrillString& drillString) {
    // Stays 0 without sections.
    double total = 0.0;
    for (int i = 0; i < drillString.GetSectionCount(); ++i) {
        total += SectionDrawingLength(drillString, i);
    }
    return total;
}
