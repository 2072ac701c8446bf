#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The reading shared by the JSON files kept beside a job (the study file, the well file): the
// whole file within its limit, refused before parsing when it nests deeper than the program
// reads, then parsed. Every refusal is one line without the file's name, so that the caller
// names the file once in its own message (JsonFileMessage, or the job's box).
using JsonValue = nlohmann::ordered_json;

// The text parsed into `json`; false with one line why not. `kind` names the file in the nesting
// message: "a well file".
bool ParseJsonText(std::string_view text, std::string_view kind, JsonValue& json,
                   std::string& error);
// The file of at most `limit` bytes read whole and parsed as ParseJsonText does.
bool ReadJsonFile(const std::filesystem::path& path, std::uint64_t limit, std::string_view kind,
                  JsonValue& json, std::string& error);

// "\"/jobs/a.well.json\": not readable JSON"
std::string JsonFileMessage(const std::filesystem::path& path, const std::string& error);
