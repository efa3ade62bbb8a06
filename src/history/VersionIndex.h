#pragma once

#include "history/VersionEntry.h"

#include <QByteArrayList>
#include <QList>
#include <QString>

// The list of kept versions under one key (a file's path, or a document's identifier), one
// line per version, oldest first. A line that cannot be read is kept as it is and reported,
// never taken for a version.
class VersionIndex {
public:
    // A missing file is an empty index. Throws IoError when the file cannot be read.
    static VersionIndex load(const QString &file);
    // Writes atomically; throws IoError.
    void save(const QString &file) const;

    QList<VersionEntry> entries; // oldest first
    QByteArrayList damagedLines;

    static QByteArray lineOf(const VersionEntry &entry);
    static bool parseLine(const QByteArray &line, VersionEntry *entry);
};
