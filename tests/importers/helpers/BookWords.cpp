/*
 * Gives the import tests their expected words and a tag check. BookWords reads the sample markdown
 * and returns the title's words, then one word list per chapter. WordsOf removes bracket tags from
 * imported text and splits what is left into words, which makes the two comparable word by word.
 * CrossedTags walks the [B], [I] and [U] tags with a stack and reports the first close that does
 * not match, or the tags left open.
 */
#include "BookWords.h"

#include <QFile>
#include <QRegularExpression>

QByteArray ImporterFixture(const char *name) {
    QFile f(QStringLiteral(QUILLET_TEST_DATA "/importers/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

QList<QByteArrayList> BookWords() {
    // Starts with one list for the title, so index 0 is always the title even when the front
    // matter has none.
    QList<QByteArrayList> parts{{}};
    bool inHeader = false;
    for (QByteArray line : ImporterFixture("book.md").split('\n')) {
        // A "---" line opens the front matter and the next one closes it. Neither line adds words.
        if (line.trimmed() == "---") {
            inHeader = !inHeader;
            continue;
        }
        if (inHeader) {
            if (line.startsWith("title:"))
                parts[0] = line.mid(6).simplified().split(' ');
            continue;
        }
        // A "# " line starts a new chapter list, and the heading's own words go into it.
        if (line.startsWith("# "))
            parts.append(QByteArrayList());
        line.replace('#', "").replace('*', "").replace('_', "");
        for (const QByteArray &word : line.simplified().split(' '))
            if (!word.isEmpty())
                parts.last().append(word);
    }
    return parts;
}

QByteArrayList WordsOf(const QByteArray &text) {
    QString plain = QString::fromUtf8(text);
    // Removes tags made of an upper-case letter followed by upper-case letters or digits, opening
    // or closing, such as [B], [/TITLE] or [H1].
    plain.remove(QRegularExpression(QStringLiteral("\\[/?[A-Z][A-Z0-9]*\\]")));
    QByteArrayList words;
    for (const QByteArray &word : plain.toUtf8().simplified().split(' '))
        if (!word.isEmpty())
            words.append(word);
    return words;
}

QString CrossedTags(const QByteArray &text) {
    static const QRegularExpression tag(QStringLiteral("\\[(/?)([BIU])\\]"));
    QStringList open;
    auto it = tag.globalMatch(QString::fromUtf8(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // An opening tag is pushed. A closing tag must match the last open one, or its name,
        // offset and the open list are returned.
        if (m.captured(1).isEmpty()) {
            open.append(m.captured(2));
        } else if (open.isEmpty() || open.last() != m.captured(2)) {
            return QStringLiteral("[/%1] at %2 closes none of %3")
                .arg(m.captured(2))
                .arg(m.capturedStart())
                .arg(open.join(QLatin1Char(',')));
        } else {
            open.removeLast();
        }
    }
    return open.isEmpty() ? QString() : QStringLiteral("left open: ") + open.join(QLatin1Char(','));
}
