#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Case-insensitive text as the INI engine compares keys and section names. Only the ASCII
// letters A-Z fold: the text is UTF-8 bytes, and a locale-dependent folding would make a
// file read differently on another machine.
namespace IniText {

inline char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}
bool sameText(QByteArrayView a, QByteArrayView b);
quint32 foldedHash(QByteArrayView text);
QByteArray folded(QByteArrayView text);
// The key of a line: the bytes before its first "=". A line without "=" has no key.
bool keyOf(const QByteArray &line, QByteArrayView *key);
// An integer as the settings file writes it: optional leading blanks (space, tab), an
// optional sign, then decimal digits, or hexadecimal digits after "$" or "0x". Hexadecimal
// gives the 32-bit pattern ($FFFFFFFF is -1). False for anything else or out of range.
bool parseInteger(QByteArrayView text, qint32 *value);

} // namespace IniText
