/*
 * Byte-string helpers for the editor's text commands: word counting and splitting on a fixed
 * delimiter set, exact and case-insensitive replacing, ASCII case changes, trimming, reversing,
 * byte shifting, URL encoding, hex parsing, tag stripping and file-name cleaning. Every function
 * takes its text by const reference and returns a new value. Only the case-insensitive replace
 * reads UTF-8: UnitFolder cuts both texts into folded units, and matchEnd compares them.
 */
#include "storage/StrUtils.h"

#include "storage/CaseRule.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

// This must list the same bytes as makeDelimiterTable, because SplitFirstWord trims with this
// string but ends the word with the table.
const QByteArray WordDelimiters = QByteArrayLiteral("\t\n\r !\"'(),.:;?[]{}");

namespace {

// The table is built at compile time. Indexing through quint8 keeps a char with a negative value
// inside 0..255.
constexpr std::array<bool, 256> makeDelimiterTable() {
    std::array<bool, 256> set{};
    for (char c : {'\t', '\n', '\r', ' ', '!', '"', '\'', '(', ')', ',', '.', ':', ';', '?', '[',
                   ']', '{', '}'})
        set[quint8(c)] = true;
    return set;
}

constexpr std::array<bool, 256> kDelimiters = makeDelimiterTable();

bool isDelimiter(char c) {
    return kDelimiters[quint8(c)];
}

bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char asciiUpper(char c) {
    return isAsciiLower(c) ? char(c - 'a' + 'A') : c;
}
char asciiLower(char c) {
    return isAsciiUpper(c) ? char(c - 'A' + 'a') : c;
}

// Drops bytes 0 to 32 (the control bytes and space) from both ends. CountWords uses it only to
// spot a text made of nothing else.
QByteArray trimmedBelow33(const QByteArray &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && quint8(text[begin]) < 33)
        ++begin;
    while (end > begin && quint8(text[end - 1]) < 33)
        --end;
    return text.mid(begin, end - begin);
}

// --- Case-insensitive matching over UTF-8 ------------------------------------------------
//
// The source is cut into units (one valid code point, or one stray byte that is no valid
// UTF-8), each unit is folded on its own by the one case rule, and a match must begin and end
// on unit boundaries. Positions always refer to the source, and bytes that are not valid
// UTF-8 only ever match the same byte.

constexpr char32_t kStrayByteBase = 0x110000; // above every code point

// Holds the folded form of one unit. The vector is reused from call to call, so what unit()
// returns is good only until the next fold().
class UnitFolder {
public:
    // Folds the unit at byte `i`; returns its length. The folding is in unit().
    int fold(const QByteArray &text, qsizetype i) {
        m_unit.clear();
        char32_t cp = 0;
        const int len = DecodeUtf8At(text, i, &cp);
        // A length of 0 means no valid code point starts at i, so this one byte becomes a stray
        // unit of length 1.
        if (len == 0) {
            m_unit.push_back(kStrayByteBase + quint8(text[i]));
            return 1;
        }
        m_unit.push_back(FoldCharacter(cp));
        return len;
    }
    const std::vector<char32_t> &unit() const { return m_unit; }

private:
    std::vector<char32_t> m_unit;
};

// The byte just past a case-insensitive match of `pattern` starting at unit `i`, or -1.
qsizetype matchEnd(const QByteArray &source, qsizetype i, const std::vector<char32_t> &pattern,
                   UnitFolder &folder) {
    // Folds the source one unit at a time and checks each unit against the next pattern values.
    // With the pattern folded from "ab", the source "xAB" and i = 1, "A" folds like "a" and "B"
    // like "b", so 3 is returned. The function returns -1 if the source runs out first.
    size_t matched = 0;
    while (matched < pattern.size()) {
        if (i >= source.size())
            return -1;
        i += folder.fold(source, i);
        const std::vector<char32_t> &unit = folder.unit();
        // A unit must match whole.
        if (unit.size() > pattern.size() - matched ||
            !std::equal(unit.begin(), unit.end(), pattern.begin() + qsizetype(matched)))
            return -1;
        matched += unit.size();
    }
    return i;
}

QByteArray replaceIgnoringCase(const QByteArray &source, const QByteArray &find,
                               const QByteArray &replacement, bool all) {
    // Precondition: find is not empty, which ReplaceText checks. That gives pattern at least one
    // value, so pattern[0] below is valid.
    UnitFolder folder;
    std::vector<char32_t> pattern;
    for (qsizetype i = 0; i < find.size();) {
        i += folder.fold(find, i);
        pattern.insert(pattern.end(), folder.unit().begin(), folder.unit().end());
    }

    QByteArray result;
    qsizetype copied = 0; // source bytes before this are already in the result
    qsizetype i = 0;
    while (i < source.size()) {
        const char c = source[i];
        // An ASCII byte is always a unit of its own. If its fold differs from the pattern's first
        // value, no match can start here.
        if (quint8(c) < 0x80 && FoldCharacter(char32_t(c)) != pattern[0]) {
            ++i; // quick rejection of an ASCII byte, the common case
            continue;
        }
        const qsizetype end = matchEnd(source, i, pattern, folder);
        if (end < 0) {
            char32_t cp = 0;
            // After a failed try, this steps over the whole unit (at least one byte), so the next
            // try starts on a unit boundary.
            i += qMax(1, DecodeUtf8At(source, i, &cp));
            continue;
        }
        result += source.mid(copied, i - copied);
        result += replacement;
        // Scanning resumes after the match, so matches never overlap and the replacement is never
        // searched.
        copied = i = end;
        if (!all)
            break;
    }
    result += source.mid(copied);
    return result;
}

// Replaces left to right without overlap: "aaa" with find "aa" and ReplaceAll gives the
// replacement followed by "a". find must not be empty, or `from` would never move forward.
QByteArray replaceExact(const QByteArray &source, const QByteArray &find,
                        const QByteArray &replacement, bool all) {
    QByteArray result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = source.indexOf(find, from);
        if (p < 0)
            break;
        result += source.mid(from, p - from);
        result += replacement;
        from = p + find.size();
        if (!all)
            break;
    }
    result += source.mid(from);
    return result;
}

constexpr std::array<bool, 256> makeUnsafeFileNameChars() {
    std::array<bool, 256> set{};
    set[0x1F] = true;
    for (int b = 0x21; b <= 0x2D; ++b)
        set[size_t(b)] = true;
    set[0x2F] = set[0x3A] = set[0x3C] = set[0x3E] = set[0x3F] = true;
    for (int b = 0x7B; b <= 0x80; ++b)
        set[size_t(b)] = true;
    for (int b = 0x82; b <= 0x8C; ++b)
        set[size_t(b)] = true;
    set[0x8E] = true;
    for (int b = 0x91; b <= 0x9C; ++b)
        set[size_t(b)] = true;
    for (int b = 0x9E; b <= 0xFF; ++b)
        set[size_t(b)] = true;
    return set;
}

constexpr std::array<bool, 256> kUnsafeFileNameChars = makeUnsafeFileNameChars();

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// A word is a maximal run of non-delimiter bytes, so "Hi, you there." counts 3, and UTF-8
// characters above ASCII are never delimiters. Because of the trim test, a text made only of bytes
// below 33 counts 0, even when one of them, such as 0x01, is not a delimiter.
int CountWords(const QByteArray &text) {
    if (trimmedBelow33(text).isEmpty())
        return 0;
    int count = 0;
    bool inWord = false;
    for (char c : text) {
        if (isDelimiter(c)) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

QByteArray FormatThousands(qint64 value) {
    // Callers pass counts; a negative number still comes out grouped, sign in front.
    QByteArray digits = QByteArray::number(value);
    QByteArray sign;
    if (digits.startsWith('-')) {
        sign = "-";
        digits.remove(0, 1);
    }
    QByteArray out;
    out.reserve(digits.size() + digits.size() / 3);
    // A comma goes before each digit that leaves a multiple of three digits after it. "1234567"
    // gets commas before the 2 and the 5, giving "1,234,567".
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return sign + out;
}

// Drops leading bytes that appear anywhere in chars. An empty chars leaves the text as it is.
QByteArray TrimCharsLeft(const QByteArray &text, const QByteArray &chars) {
    qsizetype i = 0;
    while (i < text.size() && chars.contains(text[i]))
        ++i;
    return text.mid(i);
}

QByteArray TrimCharsRight(const QByteArray &text, const QByteArray &chars) {
    qsizetype n = text.size();
    while (n > 0 && chars.contains(text[n - 1]))
        --n;
    return text.left(n);
}

// Skips leading delimiters, then takes bytes up to the next delimiter, which stays at the front of
// rest. "  hello, world" gives "hello" with rest ", world". rest may be null, and a text of
// delimiters only gives two empty results.
QByteArray SplitFirstWord(const QByteArray &text, QByteArray *rest) {
    const QByteArray trimmed = TrimCharsLeft(text, WordDelimiters);
    qsizetype end = 0;
    while (end < trimmed.size() && !isDelimiter(trimmed[end]))
        ++end;
    if (rest)
        *rest = trimmed.mid(end);
    return trimmed.left(end);
}

QByteArray ToTitleCase(const QByteArray &text) {
    return TitleCase(text);
}

QByteArray ToSentenceCase(const QByteArray &text) {
    return SentenceCase(text);
}

// Adds offset to each byte modulo 256. ShiftBytesDown with the same offset undoes it: 0xFF shifted
// up by 2 is 0x01, and shifted down by 2 again is 0xFF.
QByteArray ShiftBytesUp(const QByteArray &text, quint8 offset) {
    QByteArray out = text;
    for (char &c : out)
        c = char(quint8(quint8(c) + offset));
    return out;
}

QByteArray ShiftBytesDown(const QByteArray &text, quint8 offset) {
    QByteArray out = text;
    for (char &c : out)
        c = char(quint8(quint8(c) - offset));
    return out;
}

QByteArray ReplaceText(const QByteArray &source, const QByteArray &find,
                       const QByteArray &replacement, ReplaceFlags flags) {
    // The empty-find check here is what protects both replacers from an empty pattern.
    if (find.isEmpty() || source.isEmpty())
        return source;
    const bool all = flags & ReplaceAll;
    if (flags & IgnoreCase)
        return replaceIgnoringCase(source, find, replacement, all);
    return replaceExact(source, find, replacement, all);
}

QByteArray ReplaceAllText(const QByteArray &source, const QByteArray &find,
                          const QByteArray &replacement) {
    return ReplaceText(source, find, replacement, ReplaceAll | IgnoreCase);
}

QByteArray CleanFileName(const QByteArray &text) {
    // The result is never longer than the input, so one buffer of the input's size is filled and
    // then cut at the write pointer. Bytes marked in kUnsafeFileNameChars are dropped, and the
    // rest keep their order.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *o = out.data();
    for (char c : text) {
        if (!kUnsafeFileNameChars[quint8(c)])
            *o++ = c;
    }
    out.truncate(o - out.constData());
    return out;
}

QByteArray ReverseText(const QByteArray &text) {
    QByteArray out = text;
    // Reverses byte by byte, so a multi-byte UTF-8 character comes out with its bytes in reverse
    // order.
    std::reverse(out.begin(), out.end());
    return out;
}

QByteArray URLEncode(const QByteArray &text) {
    static const char hex[] = "0123456789ABCDEF";
    // Three bytes per input byte is the worst case, and the buffer is cut to what was written.
    // Only ASCII letters and digits pass unchanged. Space becomes "+", and every other byte
    // becomes %XX with upper-case hex, so "a b/" gives "a+b%2F".
    QByteArray out(text.size() * 3, Qt::Uninitialized);
    char *o = out.data();
    for (char c : text) {
        const auto b = quint8(c);
        if (isAsciiLower(c) || isAsciiUpper(c) || (c >= '0' && c <= '9')) {
            *o++ = c;
        } else if (c == ' ') {
            *o++ = '+';
        } else {
            *o++ = '%';
            *o++ = hex[b >> 4];
            *o++ = hex[b & 0x0F];
        }
    }
    out.truncate(o - out.constData());
    return out;
}

QByteArray URLDecode(const QByteArray &text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char *o = out.data();
    const char *p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '+') {
            *o++ = ' ';
        } else if (c == '%') {
            // Fewer than two bytes follow the "%": "ab%4" gives "ab" followed by a zero byte.
            if (i + 2 >= n) {
                // A truncated escape stands for a zero byte and ends the text.
                *o++ = '\0';
                break;
            }
            *o++ = char(quint8(HexToInt(QByteArray::fromRawData(p + i + 1, 2))));
            i += 2;
        } else {
            *o++ = c;
        }
    }
    out.truncate(o - out.constData());
    return out;
}

int HexToInt(const QByteArray &text) {
    qsizetype n = text.size();
    // A trailing H or h is taken as a hex suffix, so "1Fh" and "1F" both give 31. Any other
    // non-hex byte makes the whole result 0, and an empty text also gives 0.
    if (n > 0 && asciiUpper(text[n - 1]) == 'H')
        --n;
    quint32 value = 0; // unsigned, so a long text wraps instead of overflowing
    for (qsizetype i = 0; i < n; ++i) {
        const int d = hexDigit(asciiUpper(text[i]));
        if (d < 0)
            return 0;
        value = value * 16 + quint32(d);
    }
    // With more than eight digits, only the low 32 bits are kept. Values above 0x7FFFFFFF come out
    // negative, so "FFFFFFFF" gives -1.
    return int(value);
}

QByteArray StripTags(const QByteArray &text) {
    // The first "<" pairs with the first ">" at or after it. A "<" that is never closed is
    // kept, with the rest of the text, as ordinary text: dropping it would lose user text.
    QByteArray out;
    // "a<b>c<d" gives "ac<d": the tag is cut, and the unclosed "<d" is kept.
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf('<', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf('>', open);
        if (close < 0)
            break;
        out += text.mid(from, open - from);
        from = close + 1;
    }
    out += text.mid(from);
    return out;
}

QByteArray TrimBlanks(const QByteArray &text) {
    qsizetype begin = 0, end = text.size();
    // Trims the same bytes as trimmedBelow33, 0 through 32, from both ends.
    while (begin < end && quint8(text[begin]) <= 32)
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QByteArray UpperAscii(const QByteArray &text) {
    QByteArray out = text;
    // Only the bytes a to z change. Bytes of 0x80 and above, such as those of UTF-8 sequences,
    // pass through unchanged.
    for (char &c : out)
        c = asciiUpper(c);
    return out;
}

QByteArray LowerAscii(const QByteArray &text) {
    QByteArray out = text;
    for (char &c : out)
        c = asciiLower(c);
    return out;
}
