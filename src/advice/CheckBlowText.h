#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;
struct CheckResult;

// The check's blow section: the loads of each direction, what the numbers mean, per candidate
// its two findings, and the positions of the recommended range with the largest impulse and
// the largest peak force at the stuck point. Empty when the check holds no blow.
std::vector<std::string> CheckBlowLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units);

// The sentence the blow's numbers are read with, wherever they are shown.
extern const char* const kBlowComparesPositions;
