#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Content-addressed, compressed pieces of kept versions: each lies under the SHA-256 of its
// bytes (blobs/ab/cdef...), zlib-compressed behind a small header, written atomically. A
// piece already stored is not written again, so an unchanged text costs nothing.
class BlobStore {
public:
    explicit BlobStore(const QString &folder);

    static QByteArray hashOf(const QByteArray &content); // 32 raw bytes

    // Stores `content` unless a piece of that hash is there; returns its hash. `written`
    // (when given) gets the bytes added to the disk (0 when it was there). Throws IoError.
    QByteArray put(const QByteArray &content, qint64 *written = nullptr);
    // The same for content whose hash the caller has just computed.
    void putAs(const QByteArray &hash, QByteArrayView content, qint64 *written = nullptr);
    // The content of a piece, checked against its hash. Throws DamagedVersion when it is
    // missing, unreadable or not what its name says.
    QByteArray get(const QByteArray &hash) const;
    bool has(const QByteArray &hash) const;
    bool remove(const QByteArray &hash);
    QString pathOf(const QByteArray &hash) const;

    // Every piece on disk with its size in bytes; names that are not a piece's are skipped.
    QList<std::pair<QByteArray, qint64>> all() const;

private:
    QString m_folder;
};
