#pragma once

#include <string>
#include <vector>

#include "base/Units.h"

class CDrillString;
struct BlowSettings;
struct CheckBlow;
struct CheckBlowDirection;
struct CheckResult;

// The check's blow section: the loads of each direction, what the numbers mean, per candidate
// its two findings, and the positions of the recommended range with the largest impulse and
// the largest peak force at the stuck point. Empty when the check holds no blow.
std::vector<std::string> CheckBlowLines(const CheckResult& result, const CDrillString& string,
                                        UnitSystem units);

// The sentence the blow's numbers are read with, wherever they are shown.
extern const char* const kBlowComparesPositions;

// Where the blows' trip load and stroke came from: "the lock-up load" or "the job's setting",
// "the catalogue's" or "the job's setting".
const char* TripLoadSource(const CheckBlowDirection& direction);
const char* StrokeSource(const CheckBlowDirection& direction);
// The rest of the blow settings in a few words each: "stuck at the bit", "stuck at the jar" or
// "stuck at 9000.0 ft"; "no accelerator" or its stiffness, precharge, stroke and distance;
// "no residual load" or the residual load.
std::string StuckPointText(const BlowSettings& settings, UnitSystem units);
std::string AcceleratorText(const BlowSettings& settings, UnitSystem units);
std::string ResidualText(const BlowSettings& settings, UnitSystem units);
// The blows' inputs in one line: each direction's trip load and stroke and where they came
// from, the stuck point, the accelerator, the residual load and the friction.
std::string BlowInputsText(const CheckBlow& blow, UnitSystem units);
