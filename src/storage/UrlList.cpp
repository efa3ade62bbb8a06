#include "storage/UrlList.h"

#include "storage/AtomicFile.h"
#include "storage/LineTools.h"
#include "storage/StrUtils.h"

#include <QFileInfo>

#include <cstring>

namespace UrlList {

namespace {

bool endsUrl(char c) {
    switch (c) {
    case ' ':
    case '[':
    case ']':
    case '<':
    case '>':
    case '"':
    case '\'':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// Calls `take(begin, size)` for every line of `data`, in order, until it returns false; a
// final line end makes no extra empty line. Returns whether every line end is CR LF and the
// data, when not empty, ends with one: then the data is already in the written form.
template <class Take> bool forEachLine(const QByteArray &data, Take take) {
    const char *p = data.constData();
    const qsizetype n = data.size();
    bool canonical = true;
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && p[end] != '\r' && p[end] != '\n')
            ++end;
        if (!take(p + start, end - start))
            return canonical;
        if (end == n) {
            canonical = false; // the last line has no line end
            break;
        }
        if (p[end] == '\r' && end + 1 < n && p[end + 1] == '\n') {
            start = end + 2;
        } else {
            canonical = false;
            start = end + 1;
        }
    }
    return canonical;
}

} // namespace

const QByteArrayList &SchemePrefixes() {
    static const QByteArrayList prefixes{"HTTP:", "HTTPS:", "FTP:", "MAILTO:", "FILE:"};
    return prefixes;
}

QByteArray ExtractURL(const QByteArray &prefix, const QByteArray &text) {
    if (prefix.isEmpty())
        return QByteArray();
    const qsizetype start = UpperAscii(text).indexOf(UpperAscii(prefix));
    if (start < 0)
        return QByteArray();
    qsizetype end = start;
    while (end < text.size() && !endsUrl(text[end]))
        ++end;
    qsizetype first = start, last = end;
    while (first < last && uchar(text[first]) < 33)
        ++first;
    while (last > first && uchar(text[last - 1]) < 33)
        --last;
    return text.mid(first, last - first);
}

QByteArray FindURL(const QByteArray &text) {
    if (text.isEmpty())
        return QByteArray();
    const QByteArray upperText = UpperAscii(text);
    for (const QByteArray &prefix : SchemePrefixes())
        if (upperText.contains(prefix))
            return ExtractURL(prefix, text);
    return QByteArray();
}

bool SameIgnoringCase(const char *a, qsizetype aSize, const char *b, qsizetype bSize) {
    if (aSize != bSize)
        return false;
    for (qsizetype i = 0; i < aSize; ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

QByteArrayList Read(const QString &path) {
    QByteArrayList lines;
    if (!QFileInfo::exists(path))
        return lines;
    const QByteArray data = AtomicFile::read(path);
    forEachLine(data, [&](const char *begin, qsizetype size) {
        lines << QByteArray(begin, size);
        return true;
    });
    return lines;
}

QByteArray Serialize(const QByteArrayList &lines) {
    return LineTools::joinLines(lines);
}

void Write(const QString &path, const QByteArrayList &lines) {
    AtomicFile::write(path, Serialize(lines));
}

bool Add(const QString &path, const QByteArray &url) {
    const QByteArray data = QFileInfo::exists(path) ? AtomicFile::read(path) : QByteArray();
    bool listed = false;
    const bool canonical = forEachLine(data, [&](const char *begin, qsizetype size) {
        listed = SameIgnoringCase(begin, size, url.constData(), url.size());
        return !listed;
    });
    if (listed)
        return false;
    QByteArray written;
    if (canonical) {
        // Already one URL per CR LF line: the new one goes after the last.
        written.reserve(data.size() + url.size() + 2);
        written += data;
    } else {
        // Other line ends (an edited file): every line is written back in the list's form.
        written.reserve(data.size() * 2 + url.size() + 2);
        forEachLine(data, [&](const char *begin, qsizetype size) {
            written.append(begin, size);
            written += "\r\n";
            return true;
        });
    }
    written += url;
    written += "\r\n";
    AtomicFile::write(path, written);
    return true;
}

} // namespace UrlList
