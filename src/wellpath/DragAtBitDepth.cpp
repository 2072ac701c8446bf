/*
 * Runs the drag study on a copy of the setup with the bit depth and both friction factors
 * replaced, leaving the caller's setup unchanged.
 */
#include "wellpath/DragAtBitDepth.h"

DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen, UnitSystem units) {
    DragStudy study;
    RunDragAtBitDepth(string, params, setup, usePressure, bitDepth, ffCased, ffOpen, units, study);
    return study;
}

void RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, double bitDepth, double ffCased,
                       double ffOpen, UnitSystem units, DragStudy& study) {
    WellSetup& atDepth = study.buffers.setup;
    atDepth = setup;
    atDepth.bitDepth = bitDepth;
    atDepth.ffCased = ffCased;
    atDepth.ffOpen = ffOpen;
    // RunDragStudy rejects a shoe below the bit. With the shoe at 9000 and the bit at 5000, the
    // shoe becomes 5000, which passes because equal depths are accepted.
    if (atDepth.shoeDepth && *atDepth.shoeDepth > bitDepth) {
        atDepth.shoeDepth = bitDepth;
    }
    RunDragStudy(string, params, atDepth, usePressure, units, study);
}
