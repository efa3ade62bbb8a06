#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The shared recent lists ("FileMRU", "DeskMRU") of the settings file: most recent first, no
// two entries naming the same file (compared exactly where the file system tells letter case
// apart, ignoring case where it does not), only files that exist. Each update is one
// read-change-write with a fresh engine, and writes nothing when nothing changed.
namespace RecentLists {

inline const QByteArray FileMRU = QByteArrayLiteral("FileMRU");
inline const QByteArray DeskMRU = QByteArrayLiteral("DeskMRU");

// Moves `path` to the top (on a case-folding file system an entry differing only in case
// keeps its stored spelling), then
// drops entries whose files are gone, the new one included.
void Add(const QString &settingsFile, const QByteArray &list, const QString &path);

// Drops entries whose files are gone and returns what is left.
QStringList Prune(const QString &settingsFile, const QByteArray &list);

QStringList Read(const QString &settingsFile, const QByteArray &list);

} // namespace RecentLists
