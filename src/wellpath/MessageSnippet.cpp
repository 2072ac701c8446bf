/*
 * Copies a bounded number of bytes and blanks control characters; the cast spares bytes above 0x7f
 * where char is signed.
 */
#include "wellpath/MessageSnippet.h"

std::string Snippet(std::string_view text, std::size_t maxLength) {
    std::string snippet(text.substr(0, maxLength));
    for (char& c : snippet) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = ' ';
        }
    }
    return snippet;
}
