/*
 * One worker thread stores the versions that writers queue. One mutex guards the queue, the byte
 * counters, the busy flag and the failure list. Writers wait on `m_stored` while their item would
 * pass a limit, then push and signal `m_wake`. `run` takes items one at a time and calls `m_keep`
 * without the lock. It then subtracts the item's bytes, records any failure and signals
 * `m_stored`, which also wakes `drain`. The destructor sets `m_stop`, joins, and deletes the held
 * files of items still queued.
 */
#include "history/VersionKeeper.h"

#include "platform/core/ThreadPriority.h"
#include "storage/AtomicFile.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>
#include <exception>

VersionKeeper::VersionKeeper(KeepFunction keep, bool background, qint64 maxPendingBytes,
                             qint64 maxHeldBytes)
    : m_keep(std::move(keep)), m_maxPending(qMax<qint64>(1, maxPendingBytes)),
      m_maxHeld(qMax<qint64>(1, maxHeldBytes)) {
    m_thread.reset(QThread::create([this, background] {
        if (background)
            Platform::LowerThisThreadPriority();
        run();
    }));
    m_thread->setObjectName(QStringLiteral("VersionKeeper"));
    m_thread->start();
}

VersionKeeper::~VersionKeeper() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread->wait();
    for (const Item &item : m_queue) // never stored: their second names go
        if (!item.heldFile.isEmpty())
            QFile::remove(item.heldFile);
}

void VersionKeeper::handOver(const QString &path, const QByteArray &bytes, const QDateTime &at) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stored.wait(
        lock, [&] { return m_pendingBytes == 0 || m_pendingBytes + bytes.size() <= m_maxPending; });
    m_queue.push_back({path, bytes, at, QString(), 0});
    m_pendingBytes += bytes.size();
    lock.unlock();
    m_wake.notify_one();
}

void VersionKeeper::handOverFile(const QString &path, const QString &heldFile, qint64 size,
                                 const QDateTime &at) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stored.wait(lock, [&] { return m_heldBytes == 0 || m_heldBytes + size <= m_maxHeld; });
    m_queue.push_back({path, QByteArray(), at, heldFile, size});
    m_heldBytes += size;
    lock.unlock();
    m_wake.notify_one();
}

QStringList VersionKeeper::drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_busy covers the item taken off the queue but not yet stored, so an empty queue alone does
    // not end the wait.
    m_stored.wait(lock, [&] { return m_queue.empty() && !m_busy; });
    QStringList failures;
    failures.swap(m_failures);
    return failures;
}

qint64 VersionKeeper::pendingBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pendingBytes;
}

qint64 VersionKeeper::heldBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heldBytes;
}

void VersionKeeper::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        QString failure;
        try {
            if (!item.heldFile.isEmpty()) {
                // The guard deletes the held file when this block ends, after the read, even when
                // the read throws.
                const auto removeHeld = qScopeGuard([&item] { QFile::remove(item.heldFile); });
                item.bytes = AtomicFile::read(item.heldFile);
            }
            m_keep(item.path, item.bytes, item.at);
        } catch (const std::exception &e) {
            failure = QStringLiteral("The version of \"%1\" was not kept: %2")
                          .arg(item.path, QString::fromUtf8(e.what()));
        } catch (...) {
            failure = QStringLiteral("The version of \"%1\" was not kept.").arg(item.path);
        }
        if (!failure.isEmpty())
            qWarning("%s", qPrintable(failure));
        // A held item counted only toward m_heldBytes; the bytes read into it were never added to
        // m_pendingBytes.
        const qint64 size = item.heldFile.isEmpty() ? item.bytes.size() : 0;
        const qint64 held = item.heldSize;
        item = Item();
        lock.lock();
        if (!failure.isEmpty())
            m_failures.append(failure);
        m_busy = false;
        m_pendingBytes -= size;
        m_heldBytes -= held;
        m_stored.notify_all();
    }
}
