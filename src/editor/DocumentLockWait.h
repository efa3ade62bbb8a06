#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// The window's writes of a document, run under the document's lock without ever blocking the
// window. A write whose lock is free runs at once, holding it (the operations it calls take
// the lock again at once). While another program holds the lock the write waits here and a
// timer of the window's tries again every kRetryMs; when the lock comes the write runs, and
// when it has not come within DocumentLock::timeoutMs() every waiting write is given up with
// a message naming the file. A write runs as it would have at the moment it runs: it takes
// the window's text and state then, so nothing typed meanwhile is missed, and the user's text
// stays in the window (and its recovery copy) while it waits. The helper belongs to the
// window: closed or deleted, its writes are dropped and nothing more happens.
class DocumentLockWait : public QObject {
    Q_OBJECT
public:
    static constexpr int kRetryMs = 50;

    explicit DocumentLockWait(QObject *window);

    enum class Outcome {
        Done,    // ran now and succeeded
        Failed,  // ran now and failed (the write told the user)
        Waiting, // another program holds the lock: it runs later, or is given up
    };
    // Runs `write` under the lock of `path` (the file it replaces). Writes run in the order
    // asked; one asked while others wait joins them, and one with the same `kind` as a
    // waiting write takes that one's place (the latest switch of section wins).
    Outcome run(const QString &path, const QString &kind, std::function<bool()> write);

    bool isWaiting() const { return !m_waiting.isEmpty(); }
    // Drops every waiting write (the window closed, or left the document); with a kind,
    // only the waiting writes of that kind.
    void cancel(const QString &kind = QString());

signals:
    // A write is waiting for another program to let go of `path`.
    void waitingFor(const QString &path);
    // The waiting writes were given up; the user was told.
    void gaveUp(const QString &path);

private:
    struct Pending {
        QString path;
        QString kind;
        std::function<bool()> write;
    };
    void retry();

    QList<Pending> m_waiting;
    QTimer *m_timer;
    QDeadlineTimer m_deadline;
};
