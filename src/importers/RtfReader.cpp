#include "importers/RtfReader.h"

#include "importers/CodePages.h"

#include <limits>

namespace {

// Only lower-case letters make a control word: after "\B" the default case of the symbol switch
// drops the backslash, and "B" is then read as text.
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

constexpr char32_t kReplacement = 0xFFFD;
// Checked before each append, so a name stops growing once it reaches 256 bytes and may end at
// most one character's UTF-8 bytes longer.
constexpr int kMaxFontNameBytes = 256;

// Destinations that hold no running text even without "\*" in front.
bool isHiddenDestination(QByteArrayView word) {
    static const char *const words[] = {"colortbl",  "stylesheet",        "info",   "pict",
                                        "listtable", "listoverridetable", "revtbl", "filetbl"};
    for (const char *w : words)
        if (word == QByteArrayView(w))
            return true;
    return false;
}

// Control words that stand for one character.
char32_t symbolOf(QByteArrayView word) {
    struct Symbol {
        const char *word;
        char32_t codePoint;
    };
    static const Symbol symbols[] = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
    };
    for (const Symbol &s : symbols)
        if (word == QByteArrayView(s.word))
            return s.codePoint;
    // 0 means no symbol; controlWord then passes the word on to the handler.
    return 0;
}

} // namespace

TRTFParser::Group &TRTFParser::group() {
    Group &g = m_groups.back();
    // Splits the shared entry only when it stands for more than one group. For "{{{" the entry's
    // repeat goes from 1 to 4; "\f2" then leaves 3 and pushes a copy with repeat 1, and the next
    // "}" pops that copy. Past kMaxGroupStates the change lands on the shared entry.
    if (g.repeat > 1 && m_groups.size() < kMaxGroupStates) {
        --g.repeat;
        Group own = g;
        own.repeat = 1;
        m_groups.push_back(own);
    }
    return m_groups.back();
}

char32_t TRTFParser::decodeByte(quint8 byte) const {
    if (byte < 0x80)
        return byte;
    int page = 0;
    // The lookup order is the current font's code page (else "\deff"), then the document's, then
    // kDefaultCodePage; page 0 and pages CodePageTable does not know fall through. Byte 0xE9 reads
    // entry 0x69.
    const int font = top().font >= 0 ? top().font : m_defaultFont;
    if (font >= 0) {
        const auto it = m_fonts.constFind(font);
        if (it != m_fonts.constEnd())
            page = it->codePage;
    }
    const char16_t *table = page ? CodePageTable(page) : nullptr;
    if (!table)
        table = CodePageTable(m_codePage);
    if (!table)
        table = CodePageTable(kDefaultCodePage);
    return table[byte - 0x80];
}

void TRTFParser::character(Handler &handler, char32_t codePoint) {
    const Group &g = top();
    if (g.destination == Destination::Skipped)
        return;
    if (m_skip > 0) { // a fallback of the "\uN" before
        --m_skip;
        return;
    }
    if (g.destination == Destination::FontTable) {
        // Text outside an entry (before its "\f" or after its ";") is dropped.
        if (m_tableFont < 0)
            return;
        Font &font = m_fonts[m_tableFont];
        if (codePoint == ';')
            m_tableFont = -1;
        else if (font.name.size() < kMaxFontNameBytes)
            font.name += QString::fromUcs4(&codePoint, 1).toUtf8();
        return;
    }
    if (m_highSurrogate) { // a lone high surrogate before: it stands for nothing readable
        m_highSurrogate = 0;
        handler.text(kReplacement);
    }
    handler.text(codePoint);
}

void TRTFParser::unicode(Handler &handler, int parameter) {
    const Group &g = top();
    if (g.destination != Destination::Text)
        return;
    const qint64 value = parameter < 0 ? qint64(parameter) + 65536 : qint64(parameter);
    m_skip = 0; // "\u" itself is never a fallback of the one before
    char32_t cp = (value < 0 || value > 0xFFFF) ? kReplacement : char32_t(value);
    // A high surrogate waits for its low half; a second high surrogate first reports the waiting
    // one as U+FFFD.
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        if (m_highSurrogate)
            handler.text(kReplacement);
        m_highSurrogate = cp;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
        // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a low half with no
        // high one becomes U+FFFD.
        if (m_highSurrogate)
            cp = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (cp - 0xDC00);
        else
            cp = kReplacement;
        m_highSurrogate = 0;
        handler.text(cp);
    } else {
        character(handler, cp);
    }
    m_skip = top().fallbackChars;
}

void TRTFParser::controlWord(Handler &handler, QByteArrayView word, bool hasParameter,
                             int parameter) {
    if (top().destination == Destination::Skipped)
        return;
    if (word == "u") {
        if (hasParameter)
            unicode(handler, parameter);
        return;
    }
    // Any other control word inside the fallback counts as one skipped character.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (top().destination == Destination::FontTable) {
        if (word == "f") {
            m_tableFont = parameter;
            m_fonts[parameter]; // an entry, even without a name
        } else if (m_tableFont >= 0 && word == "fcharset") {
            m_fonts[m_tableFont].codePage = CodePageOfCharset(parameter);
        } else if (m_tableFont >= 0 && word == "cpg" && CodePageTable(parameter)) {
            m_fonts[m_tableFont].codePage = parameter;
        }
        return;
    }
    if (word == "fonttbl") {
        // Set through group(), so the table destination ends with this group.
        group().destination = Destination::FontTable;
        m_tableFont = -1;
        return;
    }
    if (isHiddenDestination(word)) {
        group().destination = Destination::Skipped;
        return;
    }
    if (word == "uc") {
        group().fallbackChars = qMax(0, parameter);
        return;
    }
    if (word == "ansicpg") {
        m_codePage = parameter;
        return;
    }
    if (word == "mac" || word == "pc" || word == "pca") {
        m_codePage = word == "mac" ? 10000 : word == "pc" ? 437 : 850;
        return;
    }
    if (word == "deff") {
        m_defaultFont = parameter;
        return;
    }
    // "\f" also goes on to the handler, which looks up the name. "\plain" writes only when the
    // font is not already -1, because group() would otherwise split a shared entry for nothing.
    if (word == "f")
        group().font = parameter;
    else if (word == "plain" && top().font != -1)
        group().font = -1;
    if (const char32_t symbol = symbolOf(word)) {
        character(handler, symbol);
        return;
    }
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        handler.text(kReplacement);
    }
    handler.controlWord(word, hasParameter, parameter);
}

void TRTFParser::read(Handler &handler) {
    const char *p = m_rtf.constData();
    const qsizetype n = m_rtf.size();
    m_pos = 0;
    // All reading state starts afresh, so read may be called again; one root entry stands for the
    // outermost level.
    m_groups.assign(1, Group());
    m_fonts.clear();
    m_skip = 0;
    m_highSurrogate = 0;
    m_codePage = 0;
    m_defaultFont = -1;
    m_tableFont = -1;

    while (m_pos < n) {
        const char c = p[m_pos];
        if (c == '{') {
            ++m_pos;
            // A fallback never runs across a brace, and the new group shares the current entry
            // until it changes something.
            m_skip = 0;
            ++m_groups.back().repeat;
            handler.groupStart();
            continue;
        }
        if (c == '}') {
            ++m_pos;
            m_skip = 0;
            Group &g = m_groups.back();
            if (g.repeat > 1 || m_groups.size() > 1) { // a closing brace too many is ignored
                if (--g.repeat == 0)
                    m_groups.pop_back();
                handler.groupEnd();
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        if (c != '\\') {
            // "..." in a fallback stands for the one character the pre-cleaning replaced.
            if (m_skip > 0 && c == '.' && m_pos + 2 < n && p[m_pos + 1] == '.' &&
                p[m_pos + 2] == '.') {
                m_pos += 3;
                --m_skip;
                continue;
            }
            ++m_pos;
            if (c == '\t')
                controlWord(handler, "tab", false, 0);
            else
                character(handler, decodeByte(quint8(c)));
            continue;
        }

        // A backslash: control word, control symbol or escape.
        ++m_pos;
        // A backslash as the last byte is dropped.
        if (m_pos >= n)
            break;
        const char s = p[m_pos];
        if (isLetter(s)) {
            const qsizetype start = m_pos;
            while (m_pos < n && isLetter(p[m_pos]))
                ++m_pos;
            // The whole run of letters is consumed; only the first kMaxWordLength are reported.
            const QByteArrayView word(p + start, qMin<qsizetype>(m_pos - start, kMaxWordLength));
            bool negative = false;
            // A minus counts only before a digit: in "\li-x" it is left to be read as text.
            if (m_pos + 1 < n && p[m_pos] == '-' && isDigit(p[m_pos + 1])) {
                negative = true;
                ++m_pos;
            }
            bool hasParameter = false;
            qint64 value = 0;
            while (m_pos < n && isDigit(p[m_pos])) {
                hasParameter = true;
                // Capped at INT_MAX so long digit runs cannot overflow: "\fs99999999999" reports
                // 2147483647, and the negation stays in range.
                value = qMin<qint64>(value * 10 + (p[m_pos] - '0'),
                                     qint64(std::numeric_limits<int>::max()));
                ++m_pos;
            }
            if (m_pos < n && p[m_pos] == ' ')
                ++m_pos; // the blank that ends the word is not text
            const int parameter = int(negative ? -value : value);
            if (word == "bin") {
                // Binary data: never text, and it may hold braces and backslashes.
                m_pos += qMin<qint64>(qMax(0, parameter), n - m_pos);
                if (m_skip > 0)
                    --m_skip;
                continue;
            }
            controlWord(handler, word, hasParameter, parameter);
            continue;
        }
        ++m_pos;
        switch (s) {
        case '\\':
        case '{':
        case '}':
            character(handler, char32_t(s));
            break;
        case '\'': {
            int value = 0;
            int digits = 0;
            // At most two hex digits: "\'e9x" reads 0xE9, "\'4" reads 4, and "\'" with no digit
            // reports nothing.
            while (digits < 2 && m_pos < n && hexValue(p[m_pos]) >= 0) {
                value = value * 16 + hexValue(p[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits > 0)
                character(handler, decodeByte(quint8(value)));
            break;
        }
        case '*':
            group().destination = Destination::Skipped;
            break;
        // Non-breaking space and non-breaking hyphen.
        case '~':
            character(handler, 0x00A0);
            break;
        case '_':
            character(handler, 0x2011);
            break;
        case '.':
            // The pre-cleaning turns "\'85" into "\...": the first full stop is text too.
            if (m_skip > 0 && m_pos + 1 < n && p[m_pos] == '.' && p[m_pos + 1] == '.') {
                m_pos += 2;
                --m_skip;
            } else {
                character(handler, '.');
            }
            break;
        // A backslash before a line end is a paragraph mark.
        case '\r':
        case '\n':
            controlWord(handler, "par", false, 0);
            break;
        case '\t':
            controlWord(handler, "tab", false, 0);
            break;
        default: // "\-" optional hyphen, "\|", "\:" and unknown symbols: nothing to show
            if (m_skip > 0)
                --m_skip;
            break;
        }
    }
    // A high surrogate still waiting at the end is reported as U+FFFD.
    if (m_highSurrogate) {
        m_highSurrogate = 0;
        handler.text(kReplacement);
    }
}
