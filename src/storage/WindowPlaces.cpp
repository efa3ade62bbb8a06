/*
 * Remembers one window place per file path in a small line file and reads it back. The file is
 * loaded only on the first find or remember, and parse turns its bytes into entries. remember
 * builds the new list in memory, writes it through serialize and AtomicFile, and only then
 * replaces the cached entries. The cache and the file therefore agree after every successful call.
 */
#include "storage/WindowPlaces.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QFileInfo>

namespace {

// Far beyond any screen, yet small enough that adding a width never overflows an int.
constexpr int kFar = 1000000;

bool hasLineBreak(const QString &path) {
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

// "x y width height maximized path": five numbers, each followed by one blank, then the path.
bool parseLine(QByteArrayView line, WindowPlaces::Entry *entry) {
    // A missing blank gives -1 and two blanks in a row give an empty field, so either makes blank
    // <= at fail. For "10 20 800 600 1 C:\a.txt", at ends at 16 and the path is "C:\a.txt".
    int numbers[5];
    qsizetype at = 0;
    for (int &number : numbers) {
        const qsizetype blank = line.indexOf(' ', at);
        if (blank <= at)
            return false;
        bool ok = false;
        number = line.sliced(at, blank - at).toInt(&ok);
        if (!ok)
            return false;
        at = blank + 1;
    }
    // at >= line.size() rejects a line whose path is empty after the fifth blank.
    const auto [x, y, width, height, maximized] = numbers;
    if (qAbs(x) > kFar || qAbs(y) > kFar || width <= 0 || height <= 0 || width > kFar ||
        height > kFar || (maximized != 0 && maximized != 1) || at >= line.size())
        return false;
    entry->path = QString::fromUtf8(line.sliced(at));
    entry->place = {x, y, width, height, maximized == 1};
    return true;
}

} // namespace

QList<WindowPlaces::Entry> WindowPlaces::parse(const QByteArray &bytes) {
    QList<Entry> entries;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    // The loop runs to i == n so that a last line without a line end is still parsed.
    for (qsizetype i = 0; i <= n && entries.size() < kMaxFiles; ++i) {
        if (i < n && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        Entry entry;
        // Blank lines and lines that do not parse are skipped. The first entry for a path is kept
        // because lines are ordered most recent first.
        if (parseLine(QByteArrayView(bytes).sliced(start, i - start), &entry)) {
            bool seen = false;
            for (const Entry &e : std::as_const(entries))
                seen = seen || e.path == entry.path;
            if (!seen)
                entries << entry;
        }
        // CR LF counts as one break, so it does not produce an extra empty line.
        if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return entries;
}

QByteArray WindowPlaces::serialize(const QList<Entry> &entries) {
    QByteArray out;
    for (const Entry &e : entries) {
        // A path with a line break would split into lines that do not parse. An empty path would
        // fail parseLine's path check.
        if (hasLineBreak(e.path) || e.path.isEmpty())
            continue;
        const Place &p = e.place;
        out += QByteArray::number(p.x) + ' ' + QByteArray::number(p.y) + ' ' +
               QByteArray::number(p.width) + ' ' + QByteArray::number(p.height) + ' ' +
               (p.maximized ? '1' : '0') + ' ' + e.path.toUtf8() + "\r\n";
    }
    return out;
}

void WindowPlaces::load() const {
    if (m_loaded)
        return;
    // This is set before reading, so a missing, oversized or unreadable file is not retried and
    // the list stays empty.
    m_loaded = true;
    const QFileInfo info(m_file);
    if (!info.isFile() || info.size() > kMaxBytes)
        return;
    try {
        m_entries = parse(AtomicFile::read(m_file));
    } catch (const IoError &) {
        // Where windows were is a convenience: an unreadable list starts afresh.
    }
}

bool WindowPlaces::find(const QString &path, Place *place) const {
    load();
    for (const Entry &e : std::as_const(m_entries)) {
        if (e.path == path) {
            *place = e.place;
            return true;
        }
    }
    return false;
}

void WindowPlaces::remember(const QString &path, const Place &place) {
    if (path.isEmpty() || hasLineBreak(path) || place.width <= 0 || place.height <= 0)
        return;
    load();
    // The new entry goes first and its old line is dropped. With 200 entries and a new path, the
    // oldest entry falls off.
    QList<Entry> entries{{path, place}};
    for (const Entry &e : std::as_const(m_entries))
        if (e.path != path && entries.size() < kMaxFiles)
            entries << e;
    AtomicFile::write(m_file, serialize(entries));
    m_entries = entries; // only once written: a failed write leaves the file and the list
}
