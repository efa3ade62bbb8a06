/*
 * Changes and compares letter case in UTF-8 text while keeping every byte that is not part of a
 * valid sequence exactly where it was. DecodeUtf8At and AppendUtf8 do the encoding by hand, so
 * invalid bytes are found and copied rather than replaced. FoldCase and TitleCase walk the text
 * one code point at a time. UpperCase and LowerCase hand each valid stretch to QString, since full
 * mappings can change the number of characters, and copy the stray bytes between stretches.
 * SentenceCase builds on LowerCase.
 */
#include "storage/CaseRule.h"

#include <QChar>
#include <QString>

namespace {

// Calls `run(begin, end)` for each stretch of valid UTF-8 and `stray(byte)` for each byte
// outside one, in order.
template <typename Run, typename Stray>
void forEachValidRun(const QByteArray &text, Run run, Stray stray) {
    qsizetype begin = 0, i = 0;
    char32_t c = 0;
    while (i < text.size()) {
        const int len = DecodeUtf8At(text, i, &c);
        if (len > 0) {
            i += len;
            continue;
        }
        if (i > begin)
            run(begin, i);
        // The pending valid run is flushed first, so output keeps the source order.
        stray(text[i]);
        begin = ++i;
    }
    if (i > begin)
        run(begin, i);
}

template <typename Map> QByteArray mappedRuns(const QByteArray &text, Map map) {
    QByteArray out;
    out.reserve(text.size());
    forEachValidRun(
        text,
        [&](qsizetype begin, qsizetype end) {
            // Only a valid run reaches fromUtf8, so no stray byte is turned into a replacement
            // character.
            out += map(QString::fromUtf8(text.constData() + begin, end - begin)).toUtf8();
        },
        [&](char byte) { out += byte; });
    return out;
}

bool continuesWord(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isApostrophe(char32_t c) {
    return c == '\'' || c == 0x2019; // typewriter and typographic
}

} // namespace

int DecodeUtf8At(const QByteArray &s, qsizetype i, char32_t *cp) {
    const auto b0 = quint8(s[i]);
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    }
    int len;
    char32_t value, least;
    // Lead bytes C0, C1 and F5 to FF never start a valid sequence (always overlong or beyond
    // U+10FFFF), so they are rejected here.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        len = 2, value = b0 & 0x1F, least = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        len = 3, value = b0 & 0x0F, least = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        len = 4, value = b0 & 0x07, least = 0x10000;
    else
        return 0;
    if (i + len > s.size())
        return 0;
    for (int k = 1; k < len; ++k) {
        const auto b = quint8(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (b & 0x3F);
    }
    // Catches the overlong forms and surrogates the lead byte allows: E0 80 80 decodes to 0, below
    // 0x800; ED A0 80 decodes to 0xD800.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return len;
}

// The byte count follows the code point's range: 0xE9 becomes C3 A9.
void AppendUtf8(QByteArray &out, char32_t c) {
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6))).append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)))
            .append(char(0x80 | ((c >> 6) & 0x3F)))
            .append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)))
            .append(char(0x80 | ((c >> 12) & 0x3F)))
            .append(char(0x80 | ((c >> 6) & 0x3F)))
            .append(char(0x80 | (c & 0x3F)));
    }
}

char32_t FoldCharacter(char32_t c) {
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    return QChar::toCaseFolded(c);
}

// One character out for each character in, though not always with the same number of bytes.
QByteArray FoldCase(const QByteArray &text) {
    QByteArray out;
    out.reserve(text.size());
    char32_t c = 0;
    for (qsizetype i = 0; i < text.size();) {
        const int len = DecodeUtf8At(text, i, &c);
        if (len == 0) {
            out.append(text[i++]);
            continue;
        }
        AppendUtf8(out, FoldCharacter(c));
        i += len;
    }
    return out;
}

QByteArray UpperCase(const QByteArray &text) {
    return mappedRuns(text, [](const QString &s) { return s.toUpper(); });
}

QByteArray LowerCase(const QByteArray &text) {
    return mappedRuns(text, [](const QString &s) { return s.toLower(); });
}

QByteArray TitleCase(const QByteArray &text) {
    QByteArray out;
    out.reserve(text.size());
    bool apostropheInWord = false; // the last character is an apostrophe inside a word
    bool inWord = false;
    char32_t c = 0;
    for (qsizetype i = 0; i < text.size();) {
        const int len = DecodeUtf8At(text, i, &c);
        if (len == 0) {
            out.append(text[i++]);
            inWord = apostropheInWord = false;
            continue;
        }
        // A letter starts a word only after something that continues no word, and not right after
        // an apostrophe inside one.
        const bool startsWord = QChar::isLetter(c) && !inWord && !apostropheInWord;
        // Characters left unchanged are copied from their source bytes.
        if (startsWord && QChar::toTitleCase(c) != c)
            AppendUtf8(out, QChar::toTitleCase(c));
        else
            out.append(text.constData() + i, len);
        i += len;
        // Uses inWord from before this character: in "it's" the apostrophe follows "t", so "s"
        // does not start a word, while in "'tis" the leading apostrophe follows nothing and "t" is
        // raised.
        apostropheInWord = isApostrophe(c) && inWord;
        inWord = continuesWord(c);
    }
    return out;
}

QByteArray SentenceCase(const QByteArray &text) {
    QByteArray out = LowerCase(text);
    char32_t c = 0;
    // Only the very first character is tested, so " hello" stays all lower case.
    const int len = out.isEmpty() ? 0 : DecodeUtf8At(out, 0, &c);
    if (len > 0 && QChar::isLetter(c) && QChar::toTitleCase(c) != c) {
        QByteArray first;
        AppendUtf8(first, QChar::toTitleCase(c));
        // A replace rather than an overwrite, since the title-case form may take a different
        // number of bytes.
        out.replace(0, len, first);
    }
    return out;
}
