#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "wellpath/SurveyCsvReader.h"

// The largest survey file read (bytes): tens of thousands of stations fit in a small part of it.
inline constexpr std::uintmax_t kMaxSurveyFileBytes = 32u << 20;

enum class SurveyFormat { Text, Witsml };

// A survey read in any format: the stations (or the error), the format it was read as and,
// for a text station list, how its columns were understood.
struct SurveyFileResult : SurveyReadResult {
    SurveyFormat format = SurveyFormat::Text;
    SurveyColumns columns;
};

// One survey format the program reads: its name, whether a file's text is of it, and its
// reader. A new format is one more row.
struct SurveyFormatRow {
    SurveyFormat format;
    std::string_view key;   // "witsml", as the command line names it
    std::string_view name;  // "WITSML trajectory", for messages and the import preview
    bool (*recognises)(std::string_view text);
    SurveyFileResult (*read)(std::string_view text, const SurveyCsvOptions& options);
};

// The formats, in the order they are tried on a file; the last, the text station list, takes
// whatever the others do not recognise.
std::span<const SurveyFormatRow> SurveyFormats();
const SurveyFormatRow& SurveyFormatOf(SurveyFormat format);
// The format of that key, or none.
std::optional<SurveyFormat> SurveyFormatNamed(std::string_view key);
// The keys in one line: "witsml or text".
std::string SurveyFormatKeys();

// The format of a survey's text: the first format that recognises it.
SurveyFormat DetectSurveyFormat(std::string_view text);

// Reads a survey's text in the given format, or in the one it is detected to be. The text
// options apply to a text station list only.
SurveyFileResult ReadSurveyText(std::string_view text, std::optional<SurveyFormat> format = {},
                                const SurveyCsvOptions& options = {});

// Reads a survey file (at most kMaxSurveyFileBytes, a regular file) as ReadSurveyText does;
// the error names the file.
SurveyFileResult ReadSurveyFile(const std::filesystem::path& path,
                                const SurveyCsvOptions& options = {},
                                std::optional<SurveyFormat> format = {});
