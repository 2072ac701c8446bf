/*
 * Chooses a reader for a survey and runs it. The kFormats table drives it all: detection tries its
 * rows in order, the lookups by format and by key search it, and ReadSurveyText calls the reader
 * of the chosen row. ReadSurveyFile adds the bounded read from disk and the file's name in a
 * reader's error.
 */
#include "wellpath/io/SurveyFile.h"

#include <array>

#include "base/BoundedRead.h"
#include "base/Quoted.h"
#include "wellpath/io/SurveyWitsmlReader.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";
constexpr std::string_view kUtf16LittleEndianMark = "\xff\xfe";
constexpr std::string_view kUtf16BigEndianMark = "\xfe\xff";

bool IsUtf16(std::string_view text) {
    return text.starts_with(kUtf16LittleEndianMark) || text.starts_with(kUtf16BigEndianMark);
}

// XML: its first character other than a blank is '<', after a byte order mark. A UTF-16 file
// is XML when its first character is '<' (the XML reader converts it).
bool LooksLikeXml(std::string_view text) {
    if (IsUtf16(text)) {
        const std::string_view rest = text.substr(2);
        const bool little = text.starts_with(kUtf16LittleEndianMark);
        // Steps through whole two-byte units, with c the low byte and other the high one. A '<' is
        // 3C 00 in little endian and 00 3C in big endian, and both give c == '<' with other zero.
        // The first unit that is not a blank decides, and an odd byte at the end is ignored.
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2) {
            const char c = little ? rest[i] : rest[i + 1];
            const char other = little ? rest[i + 1] : rest[i];
            if (other != '\0' || (c != ' ' && c != '\t' && c != '\r' && c != '\n')) {
                return other == '\0' && c == '<';
            }
        }
        return false;
    }
    if (text.starts_with(kUtf8Mark)) {
        text.remove_prefix(kUtf8Mark.size());
    }
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '<';
}

// Accepts everything, which makes its row the fallback of the detection.
bool AnyText(std::string_view) {
    return true;
}

SurveyFileResult ReadWitsml(std::string_view text, const SurveyCsvOptions&) {
    SurveyFileResult result;
    // Assigns the base part alone, the stations and the error; the format belongs to the derived
    // type and is set separately.
    static_cast<SurveyReadResult&>(result) = ReadSurveyWitsml(text);
    result.format = SurveyFormat::Witsml;
    return result;
}

SurveyFileResult ReadText(std::string_view text, const SurveyCsvOptions& options) {
    SurveyFileResult result;
    result.format = SurveyFormat::Text;
    // UTF-16 text that is not XML ends up here through the fallback row, as does any UTF-16 file
    // when the text format was asked for.
    if (IsUtf16(text)) {
        result.error = "the file is UTF-16 text; save it as UTF-8 (or plain ASCII) text";
        return result;
    }
    SurveyCsvResult read = ReadSurveyCsv(text, options);
    // The columns are not in the shared base part, so they are moved on their own before that part
    // is.
    result.columns = std::move(read.columns);
    static_cast<SurveyReadResult&>(result) = std::move(read);
    return result;
}

// The order matters. AnyText matches everything, so its row must stay last: a row after it would
// never be detected, and back() is used as the fallback.
constexpr std::array kFormats = {
    SurveyFormatRow{SurveyFormat::Witsml, "witsml", "WITSML trajectory", LooksLikeXml, ReadWitsml},
    SurveyFormatRow{SurveyFormat::Text, "text", "text station list", AnyText, ReadText},
};

}  // namespace

std::span<const SurveyFormatRow> SurveyFormats() {
    return kFormats;
}

const SurveyFormatRow& SurveyFormatOf(SurveyFormat format) {
    for (const SurveyFormatRow& row : kFormats) {
        if (row.format == format) {
            return row;
        }
    }
    return kFormats.back();
}

std::optional<SurveyFormat> SurveyFormatNamed(std::string_view key) {
    for (const SurveyFormatRow& row : kFormats) {
        if (row.key == key) {
            return row.format;
        }
    }
    return std::nullopt;
}

std::string SurveyFormatKeys() {
    std::string keys;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0) {
            // The last key is joined with "or", the others with commas: three keys a, b and c
            // would give "a, b or c".
            keys.append(i + 1 == kFormats.size() ? " or " : ", ");
        }
        keys.append(kFormats[i].key);
    }
    return keys;
}

SurveyFormat DetectSurveyFormat(std::string_view text) {
    for (const SurveyFormatRow& row : kFormats) {
        if (row.recognises(text)) {
            return row.format;
        }
    }
    return kFormats.back().format;
}

SurveyFileResult ReadSurveyText(std::string_view text, std::optional<SurveyFormat> format,
                                const SurveyCsvOptions& options) {
    // A format given by the caller wins over the detected one, whatever the text looks like.
    return SurveyFormatOf(format.value_or(DetectSurveyFormat(text))).read(text, options);
}

SurveyFileResult ReadSurveyFile(const std::filesystem::path& path, const SurveyCsvOptions& options,
                                std::optional<SurveyFormat> format) {
    SurveyFileResult result;
    std::string text;
    // A failed read returns its message as it stands; the file's name is added only to a reader's
    // error below.
    if (!zal::ReadWholeFile(path, kMaxSurveyFileBytes, text, result.error)) {
        return result;
    }
    result = ReadSurveyText(text, format, options);
    if (!result.IsOk()) {
        result.error = Quoted(path) + ": " + result.error;
    }
    return result;
}
