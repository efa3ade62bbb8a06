#include "editor/DocumentLockWait.h"

#include "platform/gui/ModalSeam.h"
#include "storage/DocumentLock.h"

#include <QFileInfo>
#include <QTimer>

DocumentLockWait::DocumentLockWait(QObject *window) : QObject(window), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("documentLockWait"));
    m_timer->setObjectName(QStringLiteral("tmrLockWait"));
    m_timer->setInterval(kRetryMs);
    connect(m_timer, &QTimer::timeout, this, &DocumentLockWait::retry);
}

DocumentLockWait::Outcome DocumentLockWait::run(const QString &path, const QString &kind,
                                                std::function<bool()> write) {
    if (!m_waiting.isEmpty()) {
        // Behind the writes already waiting, so the document sees them in the order asked.
        for (Pending &pending : m_waiting) {
            if (pending.kind == kind && pending.path == path) {
                pending.write = std::move(write);
                return Outcome::Waiting;
            }
        }
        m_waiting.append({path, kind, std::move(write)});
        return Outcome::Waiting;
    }
    {
        const DocumentLock lock(path, DocumentLock::Wait::No);
        if (!lock.busy())
            return write() ? Outcome::Done : Outcome::Failed;
    }
    m_waiting.append({path, kind, std::move(write)});
    m_deadline.setRemainingTime(DocumentLock::timeoutMs());
    m_timer->start();
    emit waitingFor(path);
    return Outcome::Waiting;
}

void DocumentLockWait::cancel(const QString &kind) {
    if (kind.isEmpty())
        m_waiting.clear();
    else
        m_waiting.removeIf([&kind](const Pending &pending) { return pending.kind == kind; });
    if (m_waiting.isEmpty())
        m_timer->stop();
}

void DocumentLockWait::retry() {
    // Stopped while a write runs: a question it asks must not let the timer in again.
    m_timer->stop();
    while (!m_waiting.isEmpty()) {
        const QString path = m_waiting.first().path;
        {
            const DocumentLock lock(path, DocumentLock::Wait::No);
            if (!lock.busy()) {
                const Pending next = m_waiting.takeFirst();
                // A write may ask the user something or end the window's document: the next
                // one then runs on what the window holds afterwards.
                next.write();
                m_deadline.setRemainingTime(DocumentLock::timeoutMs());
                continue;
            }
        }
        if (!m_deadline.hasExpired()) {
            m_timer->start(); // tries again
            return;
        }
        m_waiting.clear();
        Warning(QStringLiteral("Quillet"), DocumentLock::timeoutMessage(path) +
                                               QStringLiteral("\n\r") +
                                               tr("Your text is still in the window."));
        emit gaveUp(path);
        return;
    }
}
