#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Units.h"
#include "cli/CliOptions.h"
#include "wellpath/StringLimits.h"
#include "wellpath/Trip.h"

// The options of `zal trip` beside the analyse and survey options. Depths and forces are given
// in the units of --units (ft and lb, or m and daN; torque ft lb or N m) and held here in ft,
// lb and ft lb.
struct TripOptions {
    TripSettings trip;
    StringLimitsSetup limits;
    std::optional<std::filesystem::path> measured;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> png;
};

// Reads the options; false with a one-line error naming the option and its value.
bool ReadTripOptions(const ParsedArgs& parsed, UnitSystem units, TripOptions& options,
                     std::string& error);

// "0.1,0.2,0.3" as factors; false for an empty list or a value that is not a number.
bool ReadFactorList(const std::string& text, std::vector<double>& factors);
// "G-105", "G-105:premium", "S-135:new:0.362" as one grade for every drill pipe section.
bool ReadPipeGradeOption(const std::string& text, PipeGradeChoice& choice);
