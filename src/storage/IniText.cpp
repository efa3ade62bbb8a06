/*
 * Case-insensitive comparison, hashing and key extraction for INI lines, plus the settings file's
 * integer syntax. sameText, foldedHash and folded all pass bytes through foldAscii, so two texts
 * that sameText calls equal always hash equal, which the key index relies on.
 */
#include "storage/IniText.h"

#include <cstring>

namespace IniText {

bool sameText(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    const char *p = a.data();
    const char *q = b.data();
    for (qsizetype i = 0, n = a.size(); i < n; ++i) {
        if (p[i] != q[i] && foldAscii(p[i]) != foldAscii(q[i]))
            return false;
    }
    return true;
}

quint32 foldedHash(QByteArrayView text) {
    quint32 h = 2166136261u; // FNV-1a
    for (char c : text) {
        h ^= quint8(foldAscii(c));
        h *= 16777619u;
    }
    return h;
}

QByteArray folded(QByteArrayView text) {
    QByteArray result(text.size(), Qt::Uninitialized);
    char *out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = foldAscii(text[i]);
    return result;
}

bool keyOf(const QByteArray &line, QByteArrayView *key) {
    const char *p = line.constData();
    // The key ends at the first "=", so it may be empty (a line "=x") but never holds one; the
    // view points into `line`'s own bytes.
    const void *eq = std::memchr(p, '=', size_t(line.size()));
    if (!eq)
        return false;
    *key = QByteArrayView(p, static_cast<const char *>(eq) - p);
    return true;
}

bool parseInteger(QByteArrayView text, qint32 *value) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or prefix with no digits after it is refused, as is empty text; blanks after the
    // number fail too, since any byte other than a digit returns false below.
    if (i == n)
        return false;
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    const quint64 base = hex ? 16 : 10;
    quint64 v = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        quint64 digit;
        if (c >= '0' && c <= '9')
            digit = quint64(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
            digit = quint64(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
            digit = quint64(c - 'A' + 10);
        else
            return false;
        v = v * base + digit;
        // Checking after every digit keeps v within 32 bits times the base plus a digit, so the
        // quint64 never overflows; decimal allows one more when negative, so "-2147483648" parses.
        if (v > limit)
            return false;
    }
    quint32 bits = quint32(v);
    if (negative)
        bits = 0u - bits;
    *value = qint32(bits);
    return true;
}

} // namespace IniText
