#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;
struct StudyAdvice;

// The caption of the study's blow page: what its two charts show and from which position, the
// loads of each direction, the stuck point, the accelerator, the friction, and that the numbers
// compare positions with each other.
std::vector<std::string> StudyBlowLines(const StudyAdvice& advice, const CDrillString& string,
                                        UnitSystem units);
