#pragma once

#include "wellpath/DragStudy.h"

// The five operations with the bit at bitDepth and the given friction factors (the setup's
// shoe and casing kept), the string's top section lengthened or shortened to reach surface.
// The trip and the calibration run every bit depth through this one function.
DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen, double torqueOnBit = 0);
