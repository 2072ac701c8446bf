#pragma once

#include <optional>
#include <string>

#include "advice/BlowSettings.h"
#include "advice/BlowStudy.h"
#include "blow/BlowSetup.h"

struct ParsedArgs;

// The options of `zal blow` besides the analyse and survey options; what is not given comes
// from the job (the trip load from its lock loads, the stroke from its catalogue jar).
struct BlowOptions {
    BlowDirection direction = BlowDirection::Up;
    std::optional<double> tripLoad;
    std::optional<double> strokeInches;
    std::optional<double> residual;
    std::optional<double> stuckDepth;  // measured depth
    bool stuckAtJar = false;
    std::optional<AcceleratorSpec> accelerator;
    std::optional<int> positionSection;
    int positionJoints = 0;
    bool history = false;
    std::optional<std::string> csv;
};

// False with a one-line error naming the option.
bool ReadBlowOptions(const ParsedArgs& parsed, BlowOptions& options, std::string& error);
// The job's blow settings with what the options give in their place (a stuck point given either
// way replaces the job's).
BlowSettings WithBlowOptions(BlowSettings settings, const BlowOptions& options);
