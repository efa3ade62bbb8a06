#pragma once

#include "history/BlobStore.h"
#include "history/VersionEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class VersionIndex;

// Every version a save replaces, kept in a private folder of the data folder ("Versions"):
// the texts as shared compressed pieces (BlobStore), and for each file an index keyed by
// its full canonical path and, for a sectioned document, also by its identifier, so a book
// that was moved or renamed keeps its history. A version equal to the newest kept costs
// nothing. Older versions are thinned as they age (Thinning), and when the store grows past
// its budget the oldest versions of all files go first.
//
// Writers of the store take its lock file, so the program and quillet-doc can keep
// versions at the same time. Every file of the store is written atomically.
class VersionStore {
public:
    static constexpr qint64 kDefaultBudgetBytes = qint64(1024) * 1024 * 1024;
    // The store's folder in a data folder (which ends with a separator or not).
    static QString folderIn(const QString &dataFolder);

    explicit VersionStore(const QString &folder);

    void setClock(std::function<QDateTime()> now); // Clock::now by default
    void setBudgetBytes(qint64 bytes);
    qint64 budgetBytes() const { return m_budget; }
    QString folder() const { return m_folder; }

    struct Kept {
        bool added = false; // false: the newest kept version already held these bytes
        QByteArray id;
    };
    // Keeps `bytes` as the version of `path` that a write is about to replace. Throws
    // IoError when it cannot (the caller decides whether the write may go on). A version that
    // comes from elsewhere (a sync engine's conflict copy) is dated `writtenAt`, when it was
    // written there, but never later than just before now nor earlier than the last day. A
    // version handed over earlier and stored now (the background keeper) is dated
    // `replacedAt`, when its file was replaced.
    Kept keep(const QString &path, const QByteArray &bytes,
              const std::optional<QDateTime> &writtenAt = std::nullopt,
              const std::optional<QDateTime> &replacedAt = std::nullopt);
    // Now, by the store's clock.
    QDateTime now() const { return m_now(); }

    // The versions of the file at `path`, newest first: those kept under its path and, for a
    // sectioned document on disk, under its identifier. Lines of the index that cannot be
    // read are left out and described in `problems`.
    QList<VersionEntry> history(const QString &path, QStringList *problems = nullptr) const;
    // The version whose id begins with `id` (at least 4 hex digits). Throws IoError naming
    // the file when there is none or more than one.
    VersionEntry find(const QString &path, const QString &id) const;

    // The version's text (a CTD's inflated), checked against its id. Throws DamagedVersion.
    QByteArray text(const VersionEntry &version) const;
    // The file's bytes as they were (a CTD deflated again from its text).
    QByteArray fileBytes(const VersionEntry &version) const;

    // Drops the oldest versions of all files while the store is over its budget and removes
    // the pieces no version needs. keep() runs it now and then.
    void collect();
    // Bytes the store's pieces take on disk.
    qint64 diskUsage() const;

    static QString canonicalPath(const QString &path);

private:
    QString indexFileFor(const QByteArray &key) const;
    QStringList indexFilesFor(const QString &path, const QByteArray &identifier) const;
    void ensureFolder() const;
    void collectLocked();

    QString m_folder;
    BlobStore m_blobs;
    std::function<QDateTime()> m_now;
    qint64 m_budget = kDefaultBudgetBytes;
};
