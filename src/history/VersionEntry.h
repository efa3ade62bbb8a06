#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One kept version of a file, as the store's index records it.
struct VersionEntry {
    // SHA-256 of the version's manifest (the hashes of its pieces in order), 64 hex digits;
    // the same text always has the same id. Shown shortened.
    QByteArray id;
    QDateTime time;        // when the version was replaced (kept)
    qint64 size = 0;       // size of the file as it was on disk
    bool deflated = false; // a CTD: its text is stored inflated and deflated when written back
    QByteArray manifest;   // hex hash of the blob listing the version's pieces (= id)
    QByteArray identifier; // the document's identifier then; empty for plain files
    QString path;          // where the file was

    static constexpr int kShortIdLength = 12;
    QString shortId() const { return QString::fromLatin1(id.left(kShortIdLength)); }
};
