#include "storage/TextSearch.h"

#include "storage/CaseRule.h"

#include <QChar>

namespace {

// Decodes the character at `i` (advancing `i`); a byte that starts no valid UTF-8 sequence
// is returned on its own as a negative value, so that it folds to itself.
int nextCharacter(const QByteArray &text, qsizetype &i) {
    const auto b0 = quint8(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (b0 > 0xF4)
        length = 0;
    if (length == 0 || i + length > text.size()) {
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

void appendUtf8(QByteArray &out, char32_t c) {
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

// The text from `from` with every character case-folded (simple folding: one character
// for one, so the folded text keeps the original's character boundaries).
QByteArray folded(const QByteArray &text, qsizetype from) {
    QByteArray out;
    out.reserve(text.size() - from);
    for (qsizetype i = from; i < text.size();) {
        const int c = nextCharacter(text, i);
        if (c < 0)
            out.append(char(-c));
        else
            appendUtf8(out, FoldCharacter(char32_t(c)));
    }
    return out;
}

// The byte offset in `text` (walked from `from`) of the character that begins at byte
// `target` of its folded form.
qsizetype originalOffset(const QByteArray &text, qsizetype from, qsizetype target) {
    qsizetype i = from, f = 0;
    QByteArray one;
    while (f < target && i < text.size()) {
        const int c = nextCharacter(text, i);
        one.clear();
        if (c < 0)
            one.append(char(-c));
        else
            appendUtf8(one, FoldCharacter(char32_t(c)));
        f += one.size();
    }
    return i;
}

// A UTF-8 continuation byte never starts a character.
bool startsCharacter(const QByteArray &text, qsizetype at) {
    return at >= text.size() || (quint8(text[at]) & 0xC0) != 0x80;
}

} // namespace

TextMatch FindText(const QByteArray &text, const QByteArray &term, qsizetype from, bool matchCase) {
    TextMatch match;
    if (term.isEmpty() || from < 0 || from >= text.size())
        return match;
    if (matchCase) {
        // A valid term can only match on character boundaries; a term holding stray bytes
        // is checked, so no match begins or ends inside a character.
        for (qsizetype at = text.indexOf(term, from); at >= 0; at = text.indexOf(term, at + 1)) {
            if (startsCharacter(text, at) && startsCharacter(text, at + term.size()))
                return {at, term.size()};
        }
        return match;
    }
    const QByteArray haystack = folded(text, from);
    const QByteArray needle = folded(term, 0);
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        if (!startsCharacter(haystack, at) || !startsCharacter(haystack, at + needle.size()))
            continue;
        const qsizetype start = originalOffset(text, from, at);
        const qsizetype end = originalOffset(text, start, needle.size());
        return {start, end - start};
    }
    return match;
}

QList<TextMatch> FindAllText(const QByteArray &text, const QByteArray &term, qsizetype from,
                             bool matchCase) {
    QList<TextMatch> matches;
    if (term.isEmpty() || from < 0 || from >= text.size())
        return matches;
    if (matchCase) {
        qsizetype at = text.indexOf(term, from);
        while (at >= 0) {
            if (startsCharacter(text, at) && startsCharacter(text, at + term.size())) {
                matches.append({at, term.size()});
                at = text.indexOf(term, at + term.size());
            } else {
                at = text.indexOf(term, at + 1);
            }
        }
        return matches;
    }
    const QByteArray haystack = folded(text, from);
    const QByteArray needle = folded(term, 0);
    // The original offsets are found by walking the text forward once, alongside the matches.
    qsizetype original = from, foldedAt = 0;
    auto advanceTo = [&](qsizetype target) {
        if (target > foldedAt) {
            original = originalOffset(text, original, target - foldedAt);
            foldedAt = target;
        }
        return original;
    };
    qsizetype at = haystack.indexOf(needle);
    while (at >= 0) {
        if (!startsCharacter(haystack, at) || !startsCharacter(haystack, at + needle.size())) {
            at = haystack.indexOf(needle, at + 1);
            continue;
        }
        const qsizetype start = advanceTo(at);
        const qsizetype end = advanceTo(at + needle.size());
        matches.append({start, end - start});
        at = haystack.indexOf(needle, at + needle.size());
    }
    return matches;
}
