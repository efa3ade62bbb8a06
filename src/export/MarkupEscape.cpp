/*
 * Escapes text for the export formats. validXmlUtf8 repairs the bytes for XML, escapeXml builds on
 * it for element content and attributes, and markdown escapes with backslashes while tracking
 * whether it still stands at a line start.
 */
#include "export/MarkupEscape.h"

#include <QString>

namespace MarkupEscape {

QByteArray validXmlUtf8(const QByteArray &text) {
    // QString::fromUtf8 replaces invalid sequences with U+FFFD, so the round trip yields valid
    // UTF-8; input that is already valid is used as it is.
    const QByteArray utf8 = text.isValidUtf8() ? text : QString::fromUtf8(text).toUtf8();
    static const char replacement[] = "\xEF\xBF\xBD";
    QByteArray out;
    out.reserve(utf8.size());
    const qsizetype n = utf8.size();
    // Works byte by byte: the bytes of multi-byte sequences are 0x80 or above, so they pass
    // through unchanged unless they form U+FFFE or U+FFFF.
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += replacement;
        } else if (c == 0xEF && i + 2 < n && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
                   (static_cast<unsigned char>(utf8[i + 2]) == 0xBE ||
                    static_cast<unsigned char>(utf8[i + 2]) == 0xBF)) {
            // EF BF BE and EF BF BF are the UTF-8 forms of U+FFFE and U+FFFF; all three bytes are
            // skipped and one replacement is written.
            out += replacement;
            i += 2;
        } else {
            out += char(c);
        }
    }
    return out;
}

namespace {

QByteArray escapeXml(const QByteArray &text, bool attribute) {
    const QByteArray clean = validXmlUtf8(text);
    QByteArray out;
    // Leaves room for some entities without regrowing.
    out.reserve(clean.size() + clean.size() / 8);
    for (char c : clean) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QByteArray xml(const QByteArray &text) {
    return escapeXml(text, false);
}

QByteArray xmlAttribute(const QByteArray &text) {
    return escapeXml(text, true);
}

QByteArray markdown(const QByteArray &text, bool lineStart) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    // Blanks do not clear atStart, so "  - x" given as a line start still has its dash escaped.
    bool atStart = lineStart;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '<':
        case '>':
        case '&':
        case '|':
        case '~':
        case '#':
            out += '\\';
            break;
        case '+':
        case '-':
        case '=':
            if (atStart)
                out += '\\';
            break;
        default:
            // Digits at a line start followed by '.' or ')' would open an ordered list, so only
            // that one character is escaped: "12. x" becomes "12\. x". The whole digit run is
            // copied at once, and the loop resumes after it.
            if (atStart && c >= '0' && c <= '9') {
                qsizetype j = i;
                while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                    ++j;
                out += text.mid(i, j - i);
                if (j < text.size() && (text[j] == '.' || text[j] == ')')) {
                    out += '\\';
                    out += text[j];
                    ++j;
                }
                i = j - 1;
                atStart = false;
                continue;
            }
        }
        out += c;
        if (c != ' ' && c != '\t')
            atStart = false;
    }
    return out;
}

} // namespace MarkupEscape
