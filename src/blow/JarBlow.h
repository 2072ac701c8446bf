#pragma once

#include <vector>

#include "base/WorkProgress.h"
#include "blow/BlowResult.h"
#include "blow/BlowSetup.h"

// Fires the jar once and follows the waves until the stuck point's first pulse after impact
// has passed, or, without an impact, for one quarter-wave period of the whole string (the time
// a uniform string takes to open as far as it can and shut again). The setup must have passed
// CheckBlowSetup.
BlowResult SimulateBlow(const BlowSetup& setup);

// Each setup's blow, in the setups' order, the setups shared out over up to `threads` threads
// (0: every core). Every setup must have passed CheckBlowSetup. The progress is told of the
// blows done; when it answers false the blows left are skipped and the list is empty.
std::vector<BlowResult> SimulateBlows(const std::vector<BlowSetup>& setups, unsigned threads = 0,
                                      const WorkProgress& progress = {});
