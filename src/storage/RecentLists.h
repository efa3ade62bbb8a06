#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The shared recent lists ("FileMRU", "DeskMRU") of the settings file: most recent first, no
// two entries equal ignoring case, only files that exist. Each update is one
// read-change-write with a fresh engine, and writes nothing when nothing changed.
namespace RecentLists {

inline const QByteArray FileMRU = QByteArrayLiteral("FileMRU");
inline const QByteArray DeskMRU = QByteArrayLiteral("DeskMRU");

// Moves `path` to the top (an entry equal ignoring case keeps its stored spelling), then
// drops entries whose files are gone, the new one included.
void Add(const QString &settingsFile, const QByteArray &list, const QString &path);

// Drops entries whose files are gone and returns what is left.
QStringList Prune(const QString &settingsFile, const QByteArray &list);

QStringList Read(const QString &settingsFile, const QByteArray &list);

} // namespace RecentLists
