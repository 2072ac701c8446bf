#include "base/Utf8Path.h"

#include <string>
#include <system_error>

std::filesystem::path Utf8Path(std::string_view text) {
    try {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    } catch (const std::system_error&) {
        // Not UTF-8 (Windows converts, and refuses): the bytes as the system reads a name.
        return std::filesystem::path(std::string(text));
    }
}
