/*
 * Converts between byte strings and Qt strings through Latin-1, with explicit lengths so that zero
 * bytes inside a text survive.
 */
#include "platform/Latin1Text.h"

QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Only characters up to U+00FF have a Latin-1 byte; others do not come back.
std::string ToBytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromBytesForDisplay(std::string_view bytes) {
    QString text = FromBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
