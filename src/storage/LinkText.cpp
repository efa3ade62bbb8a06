#include "storage/LinkText.h"

#include "storage/CaseRule.h"

#include <QString>

namespace {

struct Scheme {
    const char *prefix; // as written before the address, lower case
    qsizetype length;
    bool mail;
};
const Scheme kSchemes[] = {
    {"https://", 8, false}, {"http://", 7, false}, {"ftp://", 6, false}, {"mailto:", 7, true}};

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

const Scheme *schemeAt(const char *text, qsizetype size, qsizetype i) {
    for (const Scheme &s : kSchemes) {
        if (size - i < s.length)
            continue;
        qsizetype k = 0;
        while (k < s.length && lower(text[i + k]) == s.prefix[k])
            ++k;
        if (k == s.length)
            return &s;
    }
    return nullptr;
}

// The length of the address character at `i`: printable ASCII but for the few that end an
// address in running text, or a whole valid UTF-8 character beyond ASCII; 0 ends the link.
int addressCharacter(const char *text, qsizetype size, qsizetype i) {
    const auto b = quint8(text[i]);
    if (b < 0x80) {
        if (b <= 0x20 || b == 0x7F)
            return 0;
        switch (b) {
        case '<':
        case '>':
        case '"':
        case '`':
        case '{':
        case '}':
        case '|':
        case '\\':
        case '^':
            return 0;
        default:
            return 1;
        }
    }
    char32_t c = 0;
    const int length =
        DecodeUtf8At(QByteArray::fromRawData(text + i, qMin<qsizetype>(4, size - i)), 0, &c);
    // Blanks beyond ASCII (no-break space, ideographic space) end it too.
    return length > 0 && !QChar::isSpace(c) ? length : 0;
}

// Leaves out what running text puts after an address: closing punctuation, and a bracket
// closing one opened before the link.
qsizetype trimmedEnd(const char *text, qsizetype start, qsizetype end) {
    for (;;) {
        const char last = text[end - 1];
        if (QByteArrayView(".,;:!?'*").contains(last)) {
            --end;
            continue;
        }
        const char open = last == ')' ? '(' : last == ']' ? '[' : 0;
        if (open) {
            const QByteArrayView link(text + start, end - start);
            if (link.count(open) < link.count(last)) {
                --end;
                continue;
            }
        }
        return end;
    }
}

} // namespace

QList<LinkSpan> FindLinks(const char *text, qsizetype size) {
    QList<LinkSpan> links;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = lower(text[i]);
        if (c != 'h' && c != 'f' && c != 'm')
            continue;
        if (i > 0 && isAsciiAlnum(text[i - 1]))
            continue; // glued to a word before it
        const Scheme *scheme = schemeAt(text, size, i);
        if (!scheme)
            continue;
        qsizetype end = i + scheme->length;
        for (int length; end < size && (length = addressCharacter(text, size, end)) > 0;)
            end += length;
        end = trimmedEnd(text, i, end);
        if (end <= i + scheme->length)
            continue;
        if (LinkUrl(QByteArray::fromRawData(text + i, end - i)).isEmpty())
            continue;
        links.append({i, end - i});
        i = end - 1;
    }
    return links;
}

QUrl LinkUrl(const QByteArray &linkText) {
    const Scheme *scheme = schemeAt(linkText.constData(), linkText.size(), 0);
    if (!scheme)
        return {};
    const QString written = QString::fromUtf8(linkText);
    if (written.toUtf8() != linkText) // bytes that are not UTF-8
        return {};
    for (const QChar ch : written)
        if (ch.isSpace() || ch.category() == QChar::Other_Control)
            return {};
    const QUrl url(written, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return {};
    if (scheme->mail) {
        const QString address = url.path();
        const qsizetype at = address.indexOf(QLatin1Char('@'));
        if (!url.host().isEmpty() || at <= 0 || at == address.size() - 1 ||
            address.indexOf(QLatin1Char('@'), at + 1) >= 0 || address.contains(QLatin1Char('/')))
            return {};
        return url;
    }
    const QString host = url.host();
    bool named = false;
    for (const QChar ch : host)
        named = named || ch.isLetterOrNumber();
    return named ? url : QUrl();
}
