#include "wellpath/DragAtBitDepth.h"

DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen, double torqueOnBit) {
    WellSetup atDepth = setup;
    atDepth.bitDepth = bitDepth;
    atDepth.ffCased = ffCased;
    atDepth.ffOpen = ffOpen;
    atDepth.torqueOnBit = torqueOnBit;
    if (atDepth.shoeDepth && *atDepth.shoeDepth > bitDepth) {
        atDepth.shoeDepth = bitDepth;  // the bit inside casing: cased all the way
    }
    return RunDragStudy(string, params, atDepth, usePressure);
}
