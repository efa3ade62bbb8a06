/*
 * Works out a document's kind from its file extension and makes new uppercase braced identifiers.
 * It compares section names through IniText::sameText and finds them in a list. It also splits
 * text into lines and rewrites it with CR LF after every line.
 */
#include "documents/DocumentLayout.h"

#include "storage/IniText.h"

#include <QFileInfo>
#include <QUuid>

DocumentKind DocumentKindOf(const QString &path) {
    // The extension is matched without regard to case, so "Book.CTD" is Ctd; any other extension,
    // or none, gives Plain.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("stxt"))
        return DocumentKind::Stxt;
    if (ext == QLatin1String("ctd"))
        return DocumentKind::Ctd;
    return DocumentKind::Plain;
}

QByteArray NewGUIID() {
    return QUuid::createUuid().toByteArray(QUuid::WithBraces).toUpper();
}

bool SameSectionName(const QByteArray &a, const QByteArray &b) {
    return IniText::sameText(a, b);
}

int IndexOfSectionName(const QByteArrayList &names, const QByteArray &name) {
    for (int i = 0; i < names.size(); ++i)
        if (SameSectionName(names[i], name))
            return i;
    return -1;
}

// CR, LF and CR LF each end a line. A final line end adds no empty line: "a\r\nb\n" gives {a, b},
// "a\n\nb" gives {a, "", b}, and an empty text gives an empty list.
QByteArrayList SplitLines(const QByteArray &text) {
    QByteArrayList lines;
    const char *p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray WithCrLfLineEnds(const QByteArray &text) {
    const char *p = text.constData();
    const qsizetype n = text.size();
    // Most working copies already end every line with CR LF: keep the bytes as they are.
    bool alreadyCrLf = n == 0 || (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n');
    for (qsizetype i = 0; alreadyCrLf && i < n; ++i) {
        if (p[i] == '\n')
            alreadyCrLf = false;
        else if (p[i] == '\r') {
            if (i + 1 < n && p[i + 1] == '\n')
                ++i;
            else
                alreadyCrLf = false;
        }
    }
    if (alreadyCrLf)
        return text;

    QByteArray out;
    // Extra room for about one added byte per 16, plus a final line end.
    out.reserve(n + n / 16 + 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        out.append(p + start, i - start).append("\r\n", 2);
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end gets one: "a\nb" becomes "a\r\nb\r\n".
    if (start < n)
        out.append(p + start, n - start).append("\r\n", 2);
    return out;
}
