/*
 * Every selection tool takes the same path: splitLines breaks the bytes into lines, the tool
 * trims, filters, reorders or wraps them, and joinLines writes them back with CR LF. The work is
 * done on raw bytes; only sort decodes UTF-8, to get collation keys, and the wrap functions count
 * characters by skipping UTF-8 continuation bytes.
 */
#include "storage/LineTools.h"

#include <QCollator>
#include <QString>
#include <algorithm>

namespace LineTools {

namespace {

bool isBlankByte(char c) {
    return quint8(c) <= 32;
}

QByteArray trimmed(const QByteArray &line, TrimSide side) {
    qsizetype begin = 0, end = line.size();
    if (side != TrimSide::Right)
        while (begin < end && isBlankByte(line[begin]))
            ++begin;
    if (side != TrimSide::Left)
        while (end > begin && isBlankByte(line[end - 1]))
            --end;
    return line.mid(begin, end - begin);
}

// A UTF-8 continuation byte belongs to the character before it.
bool startsCharacter(char c) {
    return (quint8(c) & 0xC0) != 0x80;
}

} // namespace

QByteArrayList splitLines(const QByteArray &text) {
    QByteArrayList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR followed by LF is one break, but LF then CR is two, so "a\n\rb" gives "a", "" and
        // "b".
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text ending in a break leaves start at n, so no empty line is added; empty text gives no
    // lines at all.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray joinLines(const QByteArrayList &lines) {
    qsizetype size = 0;
    for (const QByteArray &line : lines)
        size += line.size() + 2;
    QByteArray out;
    // Each line is followed by the two bytes of CR LF, so this reserve is exact.
    out.reserve(size);
    for (const QByteArray &line : lines)
        out.append(line).append("\r\n");
    return out;
}

QByteArray trim(const QByteArray &text, TrimSide side) {
    QByteArrayList lines = splitLines(text);
    for (QByteArray &line : lines)
        line = trimmed(line, side);
    return joinLines(lines);
}

QByteArray removeBlankLines(const QByteArray &text) {
    QByteArrayList kept;
    for (const QByteArray &line : splitLines(text))
        if (!trimmed(line, TrimSide::Both).isEmpty())
            kept.append(line);
    return joinLines(kept);
}

QByteArray sort(const QByteArray &text, bool reverse) {
    const QByteArrayList lines = splitLines(text);
    // Each line is decoded once; the comparison keys are made by the collator once per line.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.emplace_back(collator.sortKey(QString::fromUtf8(lines[i])), i);
    // The sort is stable, so lines that collate equal keep their order; reversing afterwards flips
    // that order too.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    QByteArrayList sorted;
    sorted.reserve(lines.size());
    for (const auto &key : keys)
        sorted.append(lines[key.second]);
    if (reverse)
        std::reverse(sorted.begin(), sorted.end());
    return joinLines(sorted);
}

QByteArray wrapLine(const QByteArray &line, int width) {
    if (width <= 0)
        return line;
    QByteArray out;
    out.reserve(line.size() + line.size() / qMax(width, 1) * 2 + 2);
    qsizetype pieceStart = 0;
    int position = 0; // characters of the current piece so far, counting from 1
    char quote = 0;   // the quote character of the quoted stretch we are in, or 0
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = line[i];
        if (startsCharacter(c))
            ++position;
        if (c == '\'' || c == '"') {
            // A quote opens a stretch; the same quote closes it; the other quote inside a
            // stretch makes itself the one that closes it.
            quote = quote == c ? 0 : c;
            continue;
        }
        // Example, width 5, "ab cd ef gh": the first blank is only character 3, but the second is
        // character 6, so the piece "ab cd " ends there and "ef gh" follows unbroken at five
        // characters. A line with no blank, tab or hyphen past the width stays whole.
        if (quote == 0 && position >= width && (c == ' ' || c == '\t' || c == '-')) {
            out.append(line.constData() + pieceStart, i + 1 - pieceStart).append("\r\n");
            pieceStart = i + 1;
            position = 0;
        }
    }
    out.append(line.constData() + pieceStart, n - pieceStart);
    return out;
}

QByteArray wrapToGutter(const QByteArray &text, int width) {
    QByteArrayList lines = splitLines(text);
    // A width of 0 or less still splits and rejoins, so every line break becomes CR LF.
    if (width > 0) {
        for (QByteArray &line : lines) {
            qsizetype characters = 0;
            for (char c : line)
                characters += startsCharacter(c) ? 1 : 0;
            // Without this check, a line of exactly `width` characters ending in a blank would be
            // broken after that blank, leaving an empty piece.
            if (characters > width)
                line = wrapLine(line, width);
        }
    }
    return joinLines(lines);
}

} // namespace LineTools
