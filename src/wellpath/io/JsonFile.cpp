/*
 * Reads a JSON file in two stages, bytes first and then the parse, and reports failure through a
 * bool and a one-line reason instead of an exception. ReadJsonFile chains the stages so that the
 * parse runs only on a complete read and the error comes from the stage that failed.
 * JsonFileMessage adds the file's name afterwards, for callers that want it.
 */
#include "wellpath/io/JsonFile.h"

#include <system_error>

#include "base/BoundedRead.h"
#include "base/JsonNesting.h"
#include "base/Quoted.h"

namespace {

// The whole file in `bytes`; false with why it cannot be read.
bool ReadBytes(const std::filesystem::path& path, std::uint64_t limit, std::string& bytes,
               std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // A missing file can show as an error code or as a not-found status without one, so both are
    // tested and the second case gets its message from the standard error.
    if (ec || !std::filesystem::exists(status)) {
        error.assign("it cannot be read: ")
            .append(ec ? ec.message()
                       : std::make_error_code(std::errc::no_such_file_or_directory).message());
        return false;
    }
    // Tested before the read, so that a folder gets its own message and not the general one at the
    // end.
    if (std::filesystem::is_directory(status)) {
        error = "it is a folder, not a file";
        return false;
    }
    switch (zal::ReadFileBounded(path, bytes, limit)) {
        case zal::BoundedReadStatus::Ok:
            return true;
        case zal::BoundedReadStatus::TooLarge:
            error = zal::TooLargeReason(limit);
            return false;
        case zal::BoundedReadStatus::CannotOpen:
        case zal::BoundedReadStatus::ReadError:
            break;
    }
    error = "it cannot be opened or read";
    return false;
}

}  // namespace

bool ParseJsonText(std::string_view text, std::string_view kind, JsonValue& json,
                   std::string& error) {
    if (zal::JsonNestsDeeperThan(text)) {
        error.assign("not valid JSON for ")
            .append(kind)
            .append(": it nests deeper than ")
            .append(std::to_string(zal::kMaxJsonDepth))
            .append(" levels");
        return false;
    }
    // The last argument turns exceptions off: a syntax error then gives a discarded value, which
    // is replaced by a plain null before returning.
    json = JsonValue::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        json = nullptr;
        error = "not readable JSON";
        return false;
    }
    return true;
}

bool ReadJsonFile(const std::filesystem::path& path, std::uint64_t limit, std::string_view kind,
                  JsonValue& json, std::string& error) {
    std::string bytes;
    return ReadBytes(path, limit, bytes, error) && ParseJsonText(bytes, kind, json, error);
}

std::string JsonFileMessage(const std::filesystem::path& path, const std::string& error) {
    return Quoted(path).append(": ").append(error);
}
