/*
 * Maintains most-recent-first lists of file paths, each list stored as a section of UTF-8 lines in
 * the settings file. Add and Prune each open a fresh engine, read the list, change it, write it
 * back and call UpdateFile. Read only reads and does no pruning.
 */
#include "storage/RecentLists.h"

#include "storage/BigIniFile.h"

#include <QFileInfo>

namespace {

QStringList toPaths(const QByteArrayList &lines) {
    QStringList paths;
    paths.reserve(lines.size());
    for (const QByteArray &line : lines)
        paths << QString::fromUtf8(line);
    return paths;
}

QByteArrayList toLines(const QStringList &paths) {
    QByteArrayList lines;
    lines.reserve(paths.size());
    for (const QString &path : paths)
        lines << path.toUtf8();
    return lines;
}

// Two spellings name one file only where the file system folds letter case; on a
// case-sensitive one "Notes.txt" and "notes.txt" are two files, and treating them as one
// would open the wrong file from the menu.
constexpr Qt::CaseSensitivity kPathCase =
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    Qt::CaseInsensitive;
#else
    // Every other platform compares paths exactly.
    Qt::CaseSensitive;
#endif

// Walks from the end so that removeAt never shifts an index not yet visited. Only regular files
// survive: directories count as gone too.
void dropMissing(QStringList &paths) {
    for (int i = paths.size() - 1; i >= 0; --i)
        if (!QFileInfo(paths[i]).isFile())
            paths.removeAt(i);
}

} // namespace

namespace RecentLists {

QStringList Read(const QString &settingsFile, const QByteArray &list) {
    TBigIniFile ini(settingsFile);
    QByteArrayList lines;
    ini.ReadStringList(list, lines, QByteArray());
    return toPaths(lines);
}

void Add(const QString &settingsFile, const QByteArray &list, const QString &path) {
    TBigIniFile ini(settingsFile);
    QByteArrayList lines;
    ini.ReadStringList(list, lines, QByteArray());
    QStringList paths = toPaths(lines);
    int found = -1;
    // The first matching entry wins, and the loop stops there.
    for (int i = 0; i < paths.size() && found < 0; ++i)
        if (paths[i].compare(path, kPathCase) == 0)
            found = i;
    if (found >= 0)
        paths.move(found, 0);
    else
        paths.prepend(path);
    // Runs after the insert, so a new path whose file does not exist is dropped right away, along
    // with any other gone entries.
    dropMissing(paths);
    ini.WriteStringList(list, toLines(paths));
    ini.UpdateFile();
}

QStringList Prune(const QString &settingsFile, const QByteArray &list) {
    TBigIniFile ini(settingsFile);
    QByteArrayList lines;
    ini.ReadStringList(list, lines, QByteArray());
    QStringList paths = toPaths(lines);
    dropMissing(paths);
    ini.WriteStringList(list, toLines(paths));
    ini.UpdateFile();
    return paths;
}

} // namespace RecentLists
