#include "storage/TextSearch.h"

#include "storage/CaseRule.h"

#include <QByteArrayView>

#include <array>
#include <cstring>

namespace {

// The program's case rule (one character for one, so a folded text keeps the original's
// character boundaries). Every comparison without Match Case goes through here.
char32_t foldCase(char32_t c) {
    return FoldCharacter(c);
}

bool isContinuation(char b) {
    return (quint8(b) & 0xC0) == 0x80;
}

// Decodes the character at `i` (advancing `i`); a byte that starts no valid UTF-8 sequence
// is returned on its own as a negative value, so that it folds to itself.
int nextCharacter(const char *text, qsizetype size, qsizetype &i) {
    const auto b0 = quint8(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (b0 > 0xF4)
        length = 0;
    if (length == 0 || i + length > size) {
        ++i;
        return -int(b0);
    }
    char32_t code = b0 & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto b = quint8(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -int(b0);
        }
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters either.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++i;
        return -int(b0);
    }
    i += length;
    return int(code);
}

int toUtf8(char32_t c, char *out) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// A character folded, in UTF-8; a stray byte stands for itself.
int foldedUnit(int c, char *out) {
    if (c < 0) {
        out[0] = char(-c);
        return 1;
    }
    return toUtf8(foldCase(char32_t(c)), out);
}

using ByteSet = std::array<bool, 256>;

// The first bytes of every character that folds to `folded`. Found by asking the case rule
// about each code point once per term's first letter (a few milliseconds), so that the scan
// stops only where a match can begin, whatever the rule maps together (K and the Kelvin
// sign, s and the long s).
const ByteSet &firstBytesFoldingTo(char32_t folded) {
    thread_local char32_t cachedFor = 0xFFFFFFFF;
    thread_local ByteSet cached{};
    if (cachedFor != folded) {
        cached.fill(false);
        char bytes[4];
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c == 0xD800)
                c = 0xE000; // surrogates are no characters
            if (foldCase(c) == folded) {
                toUtf8(c, bytes);
                cached[quint8(bytes[0])] = true;
            }
        }
        cachedFor = folded;
    }
    return cached;
}

// Finds a term without regard to case: the text is walked byte by byte and only where a
// character that can begin a match starts are characters decoded and folded.
class AnyCaseSearch {
public:
    explicit AnyCaseSearch(const QByteArray &term) {
        char unit[4];
        for (qsizetype i = 0; i < term.size();) {
            const int c = nextCharacter(term.constData(), term.size(), i);
            m_needle.append(unit, foldedUnit(c, unit));
        }
        qsizetype i = 0;
        const int first = nextCharacter(term.constData(), term.size(), i);
        if (first >= 0)
            m_starts = firstBytesFoldingTo(foldCase(char32_t(first)));
        else if (!isContinuation(char(-first)))
            m_starts[-first] = true; // a stray byte only matches itself
        // (a term beginning inside a character matches nowhere)
        for (char32_t c = 0; c < 0x80; ++c)
            m_asciiFold[c] = foldCase(c);
    }

    TextMatch next(const char *text, qsizetype size, qsizetype from) const {
        const bool *starts = m_starts.data();
        for (qsizetype at = from; at < size; ++at) {
            if (!starts[quint8(text[at])])
                continue;
            const qsizetype length = lengthAt(text, size, at);
            if (length >= 0)
                return {at, length};
        }
        return {};
    }

private:
    // The length in the text of a match beginning at `at` (a character's first byte), or -1.
    qsizetype lengthAt(const char *text, qsizetype size, qsizetype at) const {
        const char *needle = m_needle.constData();
        const qsizetype needleSize = m_needle.size();
        qsizetype i = at, k = 0;
        char unit[4];
        while (k < needleSize) {
            if (i >= size)
                return -1;
            const auto b = quint8(text[i]);
            if (b < 0x80 && m_asciiFold[b] < 0x80) {
                if (needle[k] != char(m_asciiFold[b]))
                    return -1;
                ++i;
                ++k;
                continue;
            }
            const int length = foldedUnit(nextCharacter(text, size, i), unit);
            if (length > needleSize - k || std::memcmp(unit, needle + k, length) != 0)
                return -1;
            k += length;
        }
        // A match never ends inside a character (nor before a stray continuation byte).
        if (i < size && isContinuation(text[i]))
            return -1;
        return i - at;
    }

    QByteArray m_needle; // the term folded
    ByteSet m_starts{};  // first bytes of the characters a match can begin with
    std::array<char32_t, 0x80> m_asciiFold{};
};

// A match with case begins and ends on character boundaries: a term holding stray bytes is
// checked, so no match begins or ends inside a character.
TextMatch nextWithCase(const char *text, qsizetype size, const QByteArray &term, qsizetype from) {
    const QByteArrayView haystack(text, size);
    for (qsizetype at = haystack.indexOf(term, from); at >= 0;
         at = haystack.indexOf(term, at + 1)) {
        const qsizetype end = at + term.size();
        if (!isContinuation(text[at]) && (end >= size || !isContinuation(text[end])))
            return {at, term.size()};
    }
    return {};
}

} // namespace

TextMatch FindText(const char *text, qsizetype size, const QByteArray &term, qsizetype from,
                   bool matchCase) {
    if (term.isEmpty() || from < 0 || from >= size)
        return {};
    if (matchCase)
        return nextWithCase(text, size, term, from);
    return AnyCaseSearch(term).next(text, size, from);
}

QList<TextMatch> FindAllText(const char *text, qsizetype size, const QByteArray &term,
                             qsizetype from, bool matchCase) {
    QList<TextMatch> matches;
    if (term.isEmpty() || from < 0 || from >= size)
        return matches;
    if (matchCase) {
        for (TextMatch m = nextWithCase(text, size, term, from); m.found();
             m = nextWithCase(text, size, term, m.start + m.length))
            matches.append(m);
        return matches;
    }
    const AnyCaseSearch search(term);
    for (TextMatch m = search.next(text, size, from); m.found();
         m = search.next(text, size, m.start + m.length))
        matches.append(m);
    return matches;
}
