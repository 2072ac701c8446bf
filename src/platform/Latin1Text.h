#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's texts are 8-bit bytes; only the user interface turns them into Qt strings,
// one byte for one character (Latin-1), so that every byte comes back unchanged.
QString FromBytes(std::string_view bytes);
std::string ToBytes(const QString& text);
// For boxes and labels: "\r\n" becomes one line break.
QString FromBytesForDisplay(std::string_view bytes);
