/*
 * Reads the general group of an INI settings file and answers single values as text or whole
 * numbers. Open loads the file within the input limit and ParseGeneralGroup fills the map:
 * NextLine cuts logical lines, UnescapeKey and UnescapeValue decode the two sides of the '='.
 * ReadText and ReadInt both go through Find, which answers nothing until Open has succeeded. Keys
 * and values are held as code points and turned back to UTF-8 only in ReadText.
 */
#include "cli/CliSettingsStore.h"

#include "base/BoundedRead.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char32_t kReplacementChar = 0xFFFD;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Takes a char32_t so that it serves both the decoded key text and the raw value bytes; -1 means
// not a hex digit and also ends a run of digits.
int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a') + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A') + 10;
    }
    return -1;
}

int OctalValue(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

// One code point as UTF-8.
void EncodeUtf8(char32_t c, std::string& out) {
    const auto put = [&out](std::uint32_t b) {
        out += static_cast<char>(static_cast<unsigned char>(b));
    };
    // The ranges follow the number of payload bits: 7, 11, 16 or 21. U+20AC falls in the third and
    // gives E2 82 AC.
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// UTF-8 to code points; a malformed sequence gives one replacement character per byte.
void AppendUtf8(std::string_view bytes, std::u32string& out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            out += static_cast<char32_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            out += kReplacementChar;
            ++i;
            continue;
        }
        // The last byte of the sequence must lie inside the text; this test guards the reads of
        // bytes[i + k] below.
        bool ok = i + extra < bytes.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is passed over, and the scan resumes at the next one. A text cut off
        // after E2 82 therefore gives two replacement characters.
        if (!ok) {
            out += kReplacementChar;
            ++i;
            continue;
        }
        out += code;
        i += static_cast<std::size_t>(extra) + 1;
    }
}

// Widens each char with no decoding, so it suits only ASCII names.
std::u32string FromAscii(std::string_view text) {
    return std::u32string(text.begin(), text.end());
}

// One logical line of the file: from its first non-blank character up to an unquoted line
// break or an unquoted ';'. A line that starts with ';' is a comment and is skipped whole.
// Answers false at the end of the data.
bool NextLine(std::string_view data, std::size_t& pos, std::string_view& line,
              std::size_t& equalsPos) {
    for (;;) {
        while (pos < data.size() && IsLineSpace(data[pos])) {
            ++pos;
        }
        if (pos >= data.size()) {
            return false;
        }
        if (data[pos] != ';') {
            break;
        }
        while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r') {
            ++pos;
        }
    }
    const std::size_t start = pos;
    bool inQuotes = false;
    equalsPos = std::string_view::npos;
    std::size_t i = start;
    while (i < data.size()) {
        const char c = data[i];
        // Inside quotes, line breaks and ';' belong to the value. A quote that is never closed
        // makes the line run to the end of the data.
        if ((c == '\n' || c == '\r' || c == ';') && !inQuotes) {
            break;
        }
        ++i;
        // Only the first unquoted '=' counts, and its place is kept relative to the line start, i
        // having already moved past it: in "Jar=1" it is 3. A line without one leaves npos.
        if (c == '=' && !inQuotes && equalsPos == std::string_view::npos) {
            equalsPos = i - 1 - start;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '\\' && i < data.size()) {
            // An escaped character, or a continued line (a break of one or two characters).
            const char escaped = data[i++];
            if (i < data.size() &&
                ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n'))) {
                ++i;
            }
        }
    }
    line = data.substr(start, i - start);
    // Left on the break or ';' that ended the line. For "Key=5 ; note" the next call starts at the
    // ';' and skips the rest as a comment.
    pos = i;
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsLineSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsLineSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Key names: '\' separates subkeys (read as '/'), %XX and %UXXXX stand for one character.
std::u32string UnescapeKey(std::string_view key) {
    std::u32string decoded;
    AppendUtf8(key, decoded);
    std::u32string result;
    std::size_t i = 0;
    while (i < decoded.size()) {
        const char32_t c = decoded[i];
        if (c == '\\') {
            result += U'/';
            ++i;
            continue;
        }
        // A '%' at the very end has no digits after it and stands for itself.
        if (c != '%' || i + 1 >= decoded.size()) {
            result += c;
            ++i;
            continue;
        }
        std::size_t first = i + 1;
        std::size_t digits = 2;
        // Only a capital U announces four digits: %20 is a blank, while %U20AC is a single
        // character.
        if (decoded[first] == 'U') {
            ++first;
            digits = 4;
        }
        char32_t code = 0;
        bool ok = first + digits <= decoded.size();
        for (std::size_t k = 0; ok && k < digits; ++k) {
            const int h = HexValue(decoded[first + k]);
            ok = h >= 0;
            code = (code << 4) | static_cast<char32_t>(h < 0 ? 0 : h);
        }
        // A bad or cut-off escape keeps its '%' and the scan goes on right after it, so "5%zz"
        // comes out unchanged.
        if (!ok) {
            result += U'%';
            ++i;
            continue;
        }
        result += code;
        i = first + digits;
    }
    return result;
}

// limit protects what an escape produced: the first limit characters stay even when they are
// blanks.
void ChopTrailingBlanks(std::u32string& text, std::size_t limit) {
    while (text.size() > limit && (text.back() == U' ' || text.back() == U'\t')) {
        text.pop_back();
    }
}

// One escape of a value, the backslash already passed (at raw[i] the escaped character): C
// escapes, \x hex and octal digits of up to 16 bits, a continued line. Answers where the value
// goes on.
std::size_t AppendEscape(std::string_view raw, std::size_t i, std::u32string& out) {
    // Reads at once, so the caller must make sure that i lies inside raw.
    const char e = raw[i++];
    switch (e) {
        case 'a':
            out += U'\a';
            break;
        case 'b':
            out += U'\b';
            break;
        case 'f':
            out += U'\f';
            break;
        case 'n':
            out += U'\n';
            break;
        case 'r':
            out += U'\r';
            break;
        case 't':
            out += U'\t';
            break;
        case 'v':
            out += U'\v';
            break;
        case '"':
        case '?':
        case '\'':
        case '\\':
            out += static_cast<char32_t>(e);
            break;
        case 'x': {
            char32_t code = 0;
            bool any = false;
            // Takes as many hex digits as follow, not just two, and keeps the low 16 bits: \x12345
            // ends as 0x2345. With no digit after the x nothing is added.
            while (i < raw.size() && HexValue(static_cast<unsigned char>(raw[i])) >= 0) {
                code = ((code << 4) | static_cast<char32_t>(HexValue(raw[i]))) & 0xFFFF;
                any = true;
                ++i;
            }
            if (any) {
                out += code;
            }
            break;
        }
        default:
            if (OctalValue(e) >= 0) {
                // The escaped character is itself the first digit: \101 runs through 1 and 8 to
                // 65, the letter A.
                char32_t code = static_cast<char32_t>(OctalValue(e));
                while (i < raw.size() && OctalValue(raw[i]) >= 0) {
                    code = ((code << 3) | static_cast<char32_t>(OctalValue(raw[i]))) & 0xFFFF;
                    ++i;
                }
                out += code;
            } else if ((e == '\n' || e == '\r') && i < raw.size() &&
                       (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) {
                ++i;  // the second character of a continued line's break
            }
            // Any other escaped character is dropped, as the store's own reader does.
            break;
    }
    return i;
}

// Typed values of the store's own notation; "@@" stands for a text starting with '@'.
void ApplyTypedNotation(std::u32string& out, CCliSettingsStore::Value& value) {
    const auto startsWith = [&out](std::u32string_view prefix) {
        return out.size() >= prefix.size() && out.compare(0, prefix.size(), prefix) == 0;
    };
    // Tested first, so that a doubled '@' shields a text that merely looks typed: "@@Size(1)" is
    // the text "@Size(1)".
    if (startsWith(U"@@")) {
        out.erase(0, 1);
    } else if (!out.empty() && out.back() == U')') {
        constexpr std::u32string_view byteArray = U"@ByteArray(";
        if (startsWith(byteArray)) {
            // Drops the prefix of 11 characters and the closing bracket: "@ByteArray(abc)" has 15,
            // leaving 3. The prefix ends in '(' and the text in ')', so the text is longer than
            // the prefix and the length cannot wrap below zero.
            out = out.substr(byteArray.size(), out.size() - byteArray.size() - 1);
        } else if (startsWith(U"@Variant(") || startsWith(U"@DateTime(") || startsWith(U"@Rect(") ||
                   startsWith(U"@Size(") || startsWith(U"@Point(") || out == U"@Invalid()") {
            value.valid = false;  // no text and no number
        }
    }
}

// The value after '=': leading blanks skipped, quotes grouping, backslash escapes (the C
// escapes, \x hex, octal digits, a continued line), unquoted trailing blanks dropped.
// An unquoted comma makes the value a list.
CCliSettingsStore::Value UnescapeValue(std::string_view raw) {
    CCliSettingsStore::Value value;
    std::u32string out;
    std::vector<std::u32string> items;
    bool inQuotes = false;
    bool quoted = false;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && IsBlank(raw[i])) {
            ++i;
        }
    };
    skipBlanks();
    // Length of the output up to the end of the last escape. Blanks written as escapes lie below
    // it and survive the trimming: "a\t" followed by two blanks keeps its tab and loses the
    // blanks.
    std::size_t chopLimit = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            // A lone backslash at the end has nothing to escape and is dropped; AppendEscape could
            // not read past it.
            if (i >= raw.size()) {
                break;
            }
            i = AppendEscape(raw, i, out);
            chopLimit = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are skipped here, because a value that had quotes is no
            // longer trimmed at its end; that keeps blanks inside the quotes.
            if (!inQuotes) {
                skipBlanks();
            }
        } else if (c == ',' && !inQuotes) {
            // Finishes one list item with the same trimming rule as the last one, then resets the
            // quote mark and the limit, which hold for a single item.
            if (!quoted) {
                ChopTrailingBlanks(out, chopLimit);
            }
            items.push_back(std::move(out));
            out.clear();
            ++i;
            quoted = false;
            chopLimit = 0;
            skipBlanks();
        } else {
            // Takes plain bytes as one run so that a multi-byte UTF-8 character reaches the
            // decoder whole. The first byte is taken untested, which is how a comma inside quotes
            // gets into the text.
            std::size_t j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') {
                ++j;
            }
            AppendUtf8(raw.substr(i, j - i), out);
            i = j;
        }
    }
    if (!quoted) {
        ChopTrailingBlanks(out, chopLimit);
    }
    // A list returns before the typed notation is looked at. "a, b" becomes the text "a,b", as
    // blanks after the comma are skipped.
    if (!items.empty()) {
        // The wizard's store reads a list as a text of its items joined by commas.
        items.push_back(std::move(out));
        value.isList = true;
        for (std::size_t k = 0; k < items.size(); ++k) {
            value.text += (k == 0 ? U"" : U",") + items[k];
        }
        return value;
    }
    ApplyTypedNotation(out, value);
    value.text = std::move(out);
    return value;
}

// Compares without regard to case, folding ASCII letters by hand so that the locale has no say.
bool IsGeneralGroup(std::string_view name) {
    constexpr std::string_view general = "general";
    if (name.size() != general.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != general[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Tries ZAL_SETTINGS, then XDG_CONFIG_HOME, then .config under HOME. The first is the file itself,
// the other two give a folder. With none of them usable the path is empty, and Open refuses an
// empty path.
std::filesystem::path CCliSettingsStore::DefaultPath() {
    const char* explicitPath = std::getenv("ZAL_SETTINGS");
    if (explicitPath != nullptr && *explicitPath != '\0') {
        return explicitPath;
    }
    std::filesystem::path folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute folder is accepted; a relative one is passed over in favour of HOME.
    if (configHome != nullptr && *configHome == '/') {
        folder = configHome;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') {
            return {};
        }
        folder = std::filesystem::path(home) / ".config";
    }
    return folder / "Halcyn Tool Inc." / "ZAL.ini";
}

bool CCliSettingsStore::ParseGeneralGroup(std::string_view data,
                                          std::map<std::u32string, Value>& values) {
    values.clear();
    // Left in place, the mark would become part of the first line, and a "[General]" there would
    // not begin with '['.
    if (data.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        data.remove_prefix(kUtf8Bom.size());
    }
    bool inGeneral = true;  // lines before the first group belong to it
    std::size_t pos = 0;
    std::string_view line;
    std::size_t equalsPos = 0;
    while (NextLine(data, pos, line, equalsPos)) {
        // front is valid because NextLine only answers lines of at least one character.
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos) {
                return false;  // the wizard's store refuses such a file as malformed
            }
            // The general group may appear several times; its parts all go into the same map.
            // Lines of other groups are still cut by NextLine, so their quoted breaks are
            // respected, and then passed over.
            inGeneral = IsGeneralGroup(Trimmed(line.substr(1, close - 1)));
            continue;
        }
        if (!inGeneral || equalsPos == std::string_view::npos) {
            continue;
        }
        const std::u32string key = UnescapeKey(Trimmed(line.substr(0, equalsPos)));
        // A key given twice keeps its last value.
        values[key] = UnescapeValue(line.substr(equalsPos + 1));
    }
    return true;
}

bool CCliSettingsStore::Open() {
    // Forgets the former content first, so after a failed reopening the store answers nothing
    // rather than old values.
    isOpen_ = false;
    values_.clear();
    std::error_code ec;
    // The error code form reports a failed file query as false instead of throwing, so a missing
    // file is simply a store that does not open.
    if (path_.empty() || !std::filesystem::is_regular_file(path_, ec)) {
        return false;
    }
    std::string data;
    if (zal::ReadFileBounded(path_, data) != zal::BoundedReadStatus::Ok) {
        return false;
    }
    if (!ParseGeneralGroup(data, values_)) {
        // The parse may have stored some keys before it met the malformed group line.
        values_.clear();
        return false;
    }
    isOpen_ = true;
    return true;
}

// Null covers a closed store, an unknown key and a typed value without a text. The pointer leads
// into values_ and ends with the next Open.
const CCliSettingsStore::Value* CCliSettingsStore::Find(std::string_view name) const {
    if (!isOpen_) {
        return nullptr;
    }
    const auto it = values_.find(FromAscii(name));
    if (it == values_.end() || !it->second.valid) {
        return nullptr;
    }
    return &it->second;
}

std::optional<std::string> CCliSettingsStore::ReadText(std::string_view name) {
    const Value* value = Find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The text values are folders and file names: UTF-8, as the file system takes them and
    // as the wizard's store gives them.
    std::string bytes;
    bytes.reserve(value->text.size());
    for (const char32_t c : value->text) {
        EncodeUtf8(c, bytes);
    }
    return bytes;
}

// Accepts blanks around an optional sign and decimal digits, nothing else: " -12 " gives -12,
// while "12.0", "0x10" and a list give none.
std::optional<std::int32_t> CCliSettingsStore::ReadInt(std::string_view name) {
    const Value* found = Find(name);
    if (found == nullptr || found->isList) {
        return std::nullopt;
    }
    const std::u32string& text = found->text;
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && (text[i] == U' ' || text[i] == U'\t')) {
        ++i;
    }
    while (end > i && (text[end - 1] == U' ' || text[end - 1] == U'\t')) {
        --end;
    }
    bool negative = false;
    if (i < end && (text[i] == U'+' || text[i] == U'-')) {
        negative = text[i] == U'-';
        ++i;
    }
    // Reached with an empty text, blanks only, or a sign with no digit after it.
    if (i == end) {
        return std::nullopt;
    }
    // One above the largest value, which is the magnitude of the smallest: 2147483648.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < end; ++i) {
        if (text[i] < U'0' || text[i] > U'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<std::int64_t>(text[i] - U'0');
        // Tested after each digit, so magnitude is at most kLimit before it is multiplied and the
        // 64-bit product cannot overflow, however long the text is.
        if (magnitude > kLimit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Only 2147483648 without a minus is stopped here; with one it is the smallest 32-bit value
    // and passes.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}
