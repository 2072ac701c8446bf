/*
 * Converts text between Latin-1 bytes and UTF-8; one direction accepts every byte, the other
 * refuses what a single byte cannot hold.
 */
#include "cli/JsonText.h"

namespace {

constexpr unsigned char kAsciiEnd = 0x80;
constexpr unsigned char kTwoByteLead = 0xC0;
constexpr unsigned char kContinuation = 0x80;
constexpr unsigned char kSixBits = 0x3F;
// Lead bytes C2 and C3 carry the characters U+0080 to U+00FF.
constexpr unsigned char kFirstLatin1Lead = 0xC2;
constexpr unsigned char kLastLatin1Lead = 0xC3;

}  // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < kAsciiEnd) {
            out += c;
        } else {
            // The top two bits go into the lead byte and the low six into the continuation: E9
            // becomes C3 A9.
            out += static_cast<char>(kTwoByteLead | (code >> 6));
            out += static_cast<char>(kContinuation | (code & kSixBits));
        }
    }
    return out;
}

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < kAsciiEnd) {
            out += utf8[i];
            continue;
        }
        // C0 and C1 would be overlong forms, C4 and above lie beyond U+00FF, and a lead at the end
        // has no continuation.
        if (lead < kFirstLatin1Lead || lead > kLastLatin1Lead || i + 1 >= utf8.size()) {
            return std::nullopt;
        }
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & ~kSixBits) != kContinuation) {
            return std::nullopt;
        }
        // C3 A9 gives C0 | 29, which is E9 again.
        out += static_cast<char>(((lead & 0x1F) << 6) | (next & kSixBits));
        ++i;
    }
    return out;
}
