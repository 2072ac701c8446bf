#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "wellpath/SurveyCsvReader.h"

// The largest survey file read (bytes): tens of thousands of stations fit in a small part of it.
inline constexpr std::uintmax_t kMaxSurveyFileBytes = 32u << 20;

// Reads a survey file: WITSML trajectory XML when its first character other than a blank is
// '<', else a text station list (ReadSurveyCsv with the options). The error names the file.
SurveyCsvResult ReadSurveyFile(const std::filesystem::path& path,
                               const SurveyCsvOptions& options = {});

// Whether a survey file's text is XML: its first character other than a blank is '<'.
bool LooksLikeXml(std::string_view text);

// The whole of a file of at most maxBytes; false with a message when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& text,
                   std::string& error);
