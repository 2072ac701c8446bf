#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;
struct CheckResult;
struct DragStudy;

// The check as the study prints it: the recommended range first, then what holds for the
// string as a whole (a rule broken at every position is listed there once), then one row per
// position from the lowest, the recommended ones marked, each with its findings beneath it.
std::vector<std::string> StudyCheckLines(const CheckResult& result, const CDrillString& string,
                                         UnitSystem units);

// The intervals of the string that buckle, per motion: "Sliding: helical from 5,810 ft to
// 6,240 ft MD"; one line saying none when nothing buckles.
std::vector<std::string> BuckledIntervalLines(const DragStudy& study, UnitSystem units);
