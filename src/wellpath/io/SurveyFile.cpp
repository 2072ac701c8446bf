/*
 * Loads a survey from disk and hands its text to the XML or the delimited-text reader, judging by
 * the content and not by the file's extension. Both outcomes are brought into one result type.
 * Messages from the readers get the file's name in front, while those of ReadWholeFile already
 * carry it.
 */
#include "wellpath/io/SurveyFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "base/Quoted.h"
#include "wellpath/io/WitsmlSurveyReader.h"

bool ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& text,
                   std::string& error) {
    const std::string name = Quoted(path);
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = name + " cannot be read: " + code.message();
        return false;
    }
    // The size is checked before any content is read, so an oversized file costs no memory.
    if (size > maxBytes) {
        error = name + " is too large (" + std::to_string(size) + " bytes; at most " +
                std::to_string(maxBytes) + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    if (!in || !(contents << in.rdbuf())) {
        // Streaming an empty buffer sets the fail bit although nothing went wrong, so a file of
        // size 0 yields an empty text, not an error.
        if (size != 0) {
            error = name + " cannot be read";
            return false;
        }
    }
    text = contents.str();
    return true;
}

bool LooksLikeXml(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '<';
}

SurveyCsvResult ReadSurveyFile(const std::filesystem::path& path, const SurveyCsvOptions& options) {
    SurveyCsvResult result;
    std::string text;
    if (!ReadWholeFile(path, kMaxSurveyFileBytes, text, result.error)) {
        return result;
    }
    if (LooksLikeXml(text)) {
        // The options play no part for XML, and `columns` keeps its defaults.
        SurveyReadResult read = ReadWitsmlTrajectory(text);
        result.stations = std::move(read.stations);
        result.error = std::move(read.error);
    } else {
        result = ReadSurveyCsv(text, options);
    }
    if (!result.IsOk()) {
        result.error = Quoted(path) + ": " + result.error;
    }
    return result;
}
