/*
 * Decodes HTML character references by scanning for each "&" and handing it to a numeric or a
 * named decoder. Each decoder appends UTF-8 to the output and returns how many bytes it used, or 0
 * to leave the "&" as plain text. Named references are found by binary search in a sorted table.
 * Names without ";" fall back to the longest legacy prefix. Decoding resumes after the used bytes,
 * so decoded output is never scanned again.
 */
#include "importers/HtmlEntities.h"

#include "importers/HtmlEntityTable.h"

#include <algorithm>
#include <cstring>

namespace {

// The longest name in the table ("CounterClockwiseContourIntegral").
constexpr qsizetype kMaxNameLength = 31;
// The longest legacy name ("frac34", "middot", ...).
constexpr qsizetype kMaxLegacyLength = 6;

bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// std::lower_bound needs the table sorted by byte-wise name order. Each comparison measures the
// table's name with strlen.
const HtmlEntity *findEntity(QByteArrayView name) {
    const HtmlEntity *end = kHtmlEntities + kHtmlEntityCount;
    const HtmlEntity *it =
        std::lower_bound(kHtmlEntities, end, name, [](const HtmlEntity &e, QByteArrayView n) {
            return QByteArrayView(e.name, qsizetype(std::strlen(e.name))).compare(n) < 0;
        });
    if (it != end && QByteArrayView(it->name, qsizetype(std::strlen(it->name))) == name)
        return it;
    return nullptr;
}

// Encodes standard UTF-8 by range; for example U+00E9 becomes 0xC3 0xA9.
void appendUtf8(QByteArray &out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// What a browser makes of a numeric reference.
char32_t numericCharacter(quint32 n) {
    static const char16_t windows1252[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    // Zero, surrogates and anything past U+10FFFF all become U+FFFD.
    if (n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
        return 0xFFFD;
    // 0x80 to 0x9F index the table from its start, so 0x80 reads entry 0.
    if (n >= 0x80 && n <= 0x9F)
        return windows1252[n - 0x80];
    return char32_t(n);
}

// A numeric reference at text[at] ("&#..."): its length, or 0 when there is none.
qsizetype decodeNumeric(QByteArrayView text, qsizetype at, QByteArray &out) {
    qsizetype i = at + 2;
    // After "&#" comes an optional "x" or "X", then the digits.
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex)
        ++i;
    const qsizetype digitsStart = i;
    quint32 n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        // Clamping at 0x110000 keeps the multiply from overflowing on long digit runs. Any clamped
        // value lies past U+10FFFF and becomes U+FFFD.
        n = qMin<quint32>(n * (hex ? 16 : 10) + quint32(d), 0x110000); // past it is past it
    }
    // "&#;" or "&#x" has no digits, so the "&" stays as text.
    if (i == digitsStart)
        return 0;
    // The ";" is optional. For example, "&#x41;" at 0 reads the digits "41", ends at 6 and returns
    // a length of 6.
    if (i < text.size() && text[i] == ';')
        ++i;
    appendUtf8(out, numericCharacter(n));
    return i - at;
}

// A named reference at text[at]: its length, or 0 when there is none.
qsizetype decodeNamed(QByteArrayView text, qsizetype at, QByteArray &out) {
    qsizetype end = at + 1;
    // The scan may take one byte more than the longest name. A run of 32 letters then fails the
    // size check below and is never looked up with its ";".
    while (end < text.size() && end - at - 1 < kMaxNameLength + 1 && isAsciiAlnum(text[end]))
        ++end;
    const QByteArrayView run = text.sliced(at + 1, end - at - 1);
    const HtmlEntity *entity = nullptr;
    qsizetype length = 0;
    if (end < text.size() && text[end] == ';' && run.size() <= kMaxNameLength) {
        entity = findEntity(run);
        // The length counts the "&", the name and the ";".
        length = run.size() + 2;
    }
    // Without the ";" only the legacy names count, the longest that fits ("&notit" is
    // "¬it").
    for (qsizetype n = qMin(run.size(), kMaxLegacyLength); !entity && n >= 2; --n) {
        const HtmlEntity *e = findEntity(run.first(n));
        if (e && e->legacy) {
            entity = e;
            // The length counts the "&" and the n letters. Any letters after them stay as text.
            length = n + 1;
        }
    }
    if (!entity)
        return 0;
    appendUtf8(out, entity->first);
    if (entity->second)
        appendUtf8(out, entity->second);
    return length;
}

} // namespace

QByteArray DecodeHtmlEntities(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf('&', i);
        if (amp < 0)
            break;
        out += text.sliced(i, amp - i);
        qsizetype used = 0;
        // A trailing lone "&" reaches neither decoder and is copied as it is.
        if (amp + 1 < text.size())
            used =
                text[amp + 1] == '#' ? decodeNumeric(text, amp, out) : decodeNamed(text, amp, out);
        if (used == 0) {
            out += '&';
            used = 1;
        }
        i = amp + used;
    }
    out += text.sliced(i);
    return out;
}
