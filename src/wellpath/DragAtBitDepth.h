#pragma once

#include "wellpath/DragStudy.h"

// The five operations with the bit at bitDepth and the given friction factors, everything else
// as the setup has it (shoe, casing, torque on bit): the drag study itself with that bit depth,
// so the string's top section is lengthened or shortened to reach surface exactly as
// `zal tnd --bit-depth` does. A bit inside the casing is cased all the way (the shoe taken up
// to the bit). The trip and the calibration run every bit depth through this one function; the
// error quotes depths in `units`.
DragStudy RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                            const WellSetup& setup, bool usePressure, double bitDepth,
                            double ffCased, double ffOpen, UnitSystem units);
// The same into `study`, reusing what it holds (RunDragStudy); the setup is copied into the
// study's buffers, whose memory is reused too.
void RunDragAtBitDepth(const CDrillString& string, const CDrillingParams& params,
                       const WellSetup& setup, bool usePressure, double bitDepth, double ffCased,
                       double ffOpen, UnitSystem units, DragStudy& study);
