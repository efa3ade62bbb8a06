#include "spelling/SpellWords.h"

#include <QChar>

namespace SpellWords {

namespace {

// One decoded character: its code point (-1 for a byte that is not UTF-8) and its bytes.
struct Char {
    int code = -1;
    int size = 1;
};

Char decodeAt(const unsigned char *p, qsizetype left) {
    const unsigned char b = p[0];
    if (b < 0x80)
        return {b, 1};
    int size = 0, code = 0, min = 0;
    if ((b & 0xE0) == 0xC0)
        size = 2, code = b & 0x1F, min = 0x80;
    else if ((b & 0xF0) == 0xE0)
        size = 3, code = b & 0x0F, min = 0x800;
    else if ((b & 0xF8) == 0xF0)
        size = 4, code = b & 0x07, min = 0x10000;
    else
        return {};
    if (size > left)
        return {};
    for (int i = 1; i < size; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, size};
}

bool isAsciiLetter(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetter(int c) {
    if (c < 0x80)
        return isAsciiLetter(c);
    if (c < 0)
        return false;
    const auto category = QChar::category(char32_t(c));
    return QChar::isLetter(char32_t(c)) || category == QChar::Mark_NonSpacing ||
           category == QChar::Mark_SpacingCombining;
}

bool isDigit(int c) {
    if (c < 0x80)
        return c >= '0' && c <= '9';
    return c > 0 && QChar::isDigit(char32_t(c));
}

bool isApostrophe(int c) {
    return c == '\'' || c == 0x2019;
}

bool isBlank(unsigned char b) {
    return b <= ' ';
}

// "[B]", "[/H1]", "[BREAK]": a bracket, an optional slash, a letter, letters or digits, a
// bracket. Returns the tag's length, 0 when none starts here.
qsizetype markupTagAt(const char *p, qsizetype left) {
    qsizetype i = 1;
    if (i < left && p[i] == '/')
        ++i;
    if (i >= left || !isAsciiLetter(static_cast<unsigned char>(p[i])))
        return 0;
    const qsizetype first = i;
    while (i < left && i - first < 16 &&
           (isAsciiLetter(static_cast<unsigned char>(p[i])) || (p[i] >= '0' && p[i] <= '9')))
        ++i;
    return i < left && p[i] == ']' ? i + 1 : 0;
}

// "#AUTHOR#": a hash, capital letters, a hash.
qsizetype fieldTagAt(const char *p, qsizetype left) {
    qsizetype i = 1;
    while (i < left && i < 40 && p[i] >= 'A' && p[i] <= 'Z')
        ++i;
    return i > 1 && i < left && p[i] == '#' ? i + 1 : 0;
}

bool startsWithNoCase(const char *p, qsizetype left, const char *prefix) {
    qsizetype i = 0;
    for (; prefix[i]; ++i)
        if (i >= left || (p[i] >= 'A' && p[i] <= 'Z' ? p[i] + 32 : p[i]) != prefix[i])
            return false;
    return true;
}

// A chunk of non-blank text that is a link, an address or a path, as a whole.
bool isLinkChunk(const char *p, qsizetype size) {
    if (size >= 2 && (p[0] == '/' || (p[0] == '~' && p[1] == '/')))
        return true;
    qsizetype i = 0;
    // Leading punctuation ("(http://", "<www.") does not hide a link.
    while (i < size && (p[i] == '(' || p[i] == '<' || p[i] == '"' || p[i] == '\''))
        ++i;
    if (startsWithNoCase(p + i, size - i, "www.") || startsWithNoCase(p + i, size - i, "mailto:"))
        return true;
    for (qsizetype k = 0; k < size; ++k) {
        if (p[k] == ':' && k + 2 < size && p[k + 1] == '/' && p[k + 2] == '/')
            return true;
        if (p[k] == '@' && k > 0 && k + 1 < size && !isBlank(p[k - 1]) && p[k + 1] != '.')
            return true;
        if (p[k] == '\\')
            return true;
    }
    return false;
}

} // namespace

QList<Span> split(const char *data, qsizetype size) {
    QList<Span> words;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype chunkEnd = -1; // the end of the current chunk of non-blank text once judged
    qsizetype i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (isBlank(b)) {
            ++i;
            continue;
        }
        if (i >= chunkEnd) {
            // A new chunk: a link or path is passed over whole.
            qsizetype end = i;
            while (end < size && !isBlank(bytes[end]))
                ++end;
            if (isLinkChunk(data + i, end - i)) {
                i = end;
                continue;
            }
            chunkEnd = end;
        }
        if (b == '[') {
            if (const qsizetype tag = markupTagAt(data + i, size - i)) {
                i += tag;
                continue;
            }
        } else if (b == '#') {
            if (const qsizetype tag = fieldTagAt(data + i, size - i)) {
                i += tag;
                continue;
            }
        }
        const Char c = decodeAt(bytes + i, size - i);
        if (!isLetter(c.code) && !isDigit(c.code) && c.code != '_') {
            i += c.size;
            continue;
        }
        // A run of letters, digits, underscores and apostrophes between them.
        const qsizetype start = i;
        qsizetype end = i; // after the last letter, digit or underscore
        int letters = 0;
        bool other = false;
        while (i < size) {
            const Char d = decodeAt(bytes + i, size - i);
            if (isLetter(d.code)) {
                ++letters;
            } else if (isDigit(d.code) || d.code == '_') {
                other = true;
            } else if (isApostrophe(d.code)) {
                const Char next =
                    i + d.size < size ? decodeAt(bytes + i + d.size, size - i - d.size) : Char{};
                if (!isLetter(next.code))
                    break;
            } else {
                break;
            }
            i += d.size;
            end = i;
        }
        if (!other && letters > 1)
            words.append({start, end - start});
        if (i == start)
            ++i;
    }
    return words;
}

QList<Span> split(const QByteArray &text) {
    return split(text.constData(), text.size());
}

Span wordAt(const QByteArray &text, qsizetype offset) {
    // Only the line around the offset is looked at, so the cost does not grow with the text.
    qsizetype from = offset;
    while (from > 0 && text[from - 1] != '\n' && text[from - 1] != '\r')
        --from;
    qsizetype to = offset;
    while (to < text.size() && text[to] != '\n' && text[to] != '\r')
        ++to;
    for (const Span &s : split(text.constData() + from, to - from))
        if (offset >= from + s.start && offset <= from + s.start + s.length)
            return {from + s.start, s.length};
    return {};
}

} // namespace SpellWords
