#include "wellpath/DragAtBitDepth.h"

DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen) {
    WellSetup atDepth = setup;
    atDepth.bitDepth = bitDepth;
    atDepth.ffCased = ffCased;
    atDepth.ffOpen = ffOpen;
    if (atDepth.shoeDepth && *atDepth.shoeDepth > bitDepth) {
        atDepth.shoeDepth = bitDepth;
    }
    return RunDragStudy(string, params, atDepth, usePressure);
}
