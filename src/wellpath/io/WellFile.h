#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "wellpath/WellSetup.h"

// The well file, JOB.well.json beside the job file JOB.da: the survey stations, the bit depth,
// the shoe, the friction factors and the casing of one job, kept out of the job file so that
// the job file stays as it always was. A JSON object:
//   "format": "ZAL well", "version": 2,
//   "survey": {"source": text, "stations": [{"md", "inc", "azi", optional "tvd"}, ...]},
//   "bitDepth", "shoeDepth", "casingInsideDiameter": number or null,
//   "frictionFactors": {"cased": number, "open": number},
//   "torqueOnBit": number or null (version 2)
// in ft, degrees, in and ft lb. Version 1 files (no torque on bit) are read as they are;
// readers ignore members they do not know.
inline constexpr int kWellFileVersion = 2;
inline constexpr std::string_view kWellFileFormat = "ZAL well";
inline constexpr std::uintmax_t kMaxWellFileBytes = 32u << 20;

struct WellFileResult {
    WellSetup setup;
    std::string error;

    bool IsOk() const { return error.empty(); }
};

// The well file's path for a job file: the job's name with ".well.json" for its extension.
std::filesystem::path WellFilePathFor(const std::filesystem::path& jobFile);

std::string WellFileText(const WellSetup& setup);
// The well file's object, which the study file holds as its "well".
nlohmann::ordered_json WellFileJson(const WellSetup& setup);
// Reads the text; the stations and the setup are checked (CheckSurveyStations, CheckWellSetup).
WellFileResult ParseWellFile(std::string_view text);
// Reads the well file's object, parsed already.
WellFileResult ReadWellJson(const nlohmann::ordered_json& json);

// Every refusal is one line naming the file.
WellFileResult ReadWellFile(const std::filesystem::path& path);
// Writes the file through the program's safe writer: a temporary file beside it, put in its
// place only when complete.
bool WriteWellFile(const std::filesystem::path& path, const WellSetup& setup, std::string& error);
