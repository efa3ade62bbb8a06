#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// Keeps versions off the writer's thread. A writer hands over the bytes its write replaces
// and goes on; one worker thread (at a lowered priority in the background) hashes,
// compresses and stores them in the order they came, so the versions of one file keep their
// order. Every version handed over is kept: the thinning of the store keeps every version of
// the last day anyway, and each save is a point the user may want back.
//
// Memory stays bounded: while more than maxPendingBytes wait, a writer handing over more
// waits for the worker. A writer that could give the replaced file a second name hands over
// that name instead (handOverFile): the bytes stay on disk, where they lay anyway, and the
// worker reads them when their turn comes, so a backlog of versions of a big book costs no
// memory; the files waiting are bounded by maxHeldBytes the same way. drain() waits until
// every version handed over is stored; the program drains at exit, so nothing handed over
// is lost.
class VersionKeeper {
public:
    static constexpr qint64 kDefaultMaxPendingBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 kDefaultMaxHeldBytes = qint64(512) * 1024 * 1024;

    // `keep` stores one version (path, bytes, when it was replaced); it runs on the worker
    // thread and reports a failure by throwing.
    using KeepFunction =
        std::function<void(const QString &path, const QByteArray &bytes, const QDateTime &at)>;

    // `background`: the worker yields to everything else (a window's process); otherwise it
    // runs at the writer's priority (a short command that drains at once).
    VersionKeeper(KeepFunction keep, bool background,
                  qint64 maxPendingBytes = kDefaultMaxPendingBytes,
                  qint64 maxHeldBytes = kDefaultMaxHeldBytes);
    // Stops the worker after the version it is storing; call drain() first, nothing is
    // stored from here.
    ~VersionKeeper();
    VersionKeeper(const VersionKeeper &) = delete;
    VersionKeeper &operator=(const VersionKeeper &) = delete;

    void handOver(const QString &path, const QByteArray &bytes, const QDateTime &at);
    // The same for bytes that lie in the file `heldFile` (`size` bytes), which the keeper
    // removes once it has read them (or when it stops before their turn).
    void handOverFile(const QString &path, const QString &heldFile, qint64 size,
                      const QDateTime &at);

    // Waits until every version handed over so far is stored (or failed). Returns the
    // failures since the last drain, one message each (empty: all kept).
    QStringList drain();

    qint64 pendingBytes() const; // in memory
    qint64 heldBytes() const;    // in files handed over

private:
    struct Item {
        QString path;
        QByteArray bytes;
        QDateTime at;
        QString heldFile; // where the bytes lie instead, when not empty
        qint64 heldSize = 0;
    };
    void run();

    KeepFunction m_keep;
    const qint64 m_maxPending;
    const qint64 m_maxHeld;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;   // the worker: work or stop
    std::condition_variable m_stored; // writers and drain: an item was stored
    std::deque<Item> m_queue;
    qint64 m_pendingBytes = 0; // queued plus the one being stored
    qint64 m_heldBytes = 0;    // the same, of the files handed over
    bool m_busy = false;
    bool m_stop = false;
    QStringList m_failures;
    std::unique_ptr<QThread> m_thread;
};
