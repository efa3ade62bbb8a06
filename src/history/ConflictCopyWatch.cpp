/*
 * Reports the conflict copies of one watched file through copyAppeared. Folder change events
 * restart a single-shot settle timer, and a poll timer stands in where events are unavailable.
 * Both timers run lookNow, which lists the copies and emits those not yet in m_reported. setPath
 * resets the watcher, the timers and the reported set whenever the file changes.
 */
#include "history/ConflictCopyWatch.h"

#include "history/ConflictCopy.h"
#include "platform/core/FileWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

ConflictCopyWatch::ConflictCopyWatch(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this)),
      m_poll(new QTimer(this)) {
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    m_poll->setInterval(kPollMs);
    // Each event restarts the settle timer, so a burst of events ends in one look kSettleMs after
    // the last one.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
            qOverload<>(&QTimer::start));
    connect(m_settle, &QTimer::timeout, this, &ConflictCopyWatch::lookNow);
    connect(m_poll, &QTimer::timeout, this, &ConflictCopyWatch::lookNow);
}

void ConflictCopyWatch::setPath(const QString &path) {
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute == m_path)
        return;
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_poll->stop();
    m_settle->stop();
    m_reported.clear();
    m_path = absolute;
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    // Polling is the fallback both when the file system sends no events and when the watcher
    // refuses the folder.
    if (!FileWatch::givesChangeEvents(folder) || !m_watcher->addPath(folder))
        m_poll->start();
    // Copies that arrived while the file was closed are looked at too, once the window has
    // settled.
    m_settle->start();
}

QStringList ConflictCopyWatch::copiesOf(const QString &path) {
    const QFileInfo file(path);
    const QString original = file.absoluteFilePath();
    // Every naming form starts with the file's name up to its last extension.
    const QString stem = file.completeBaseName();
    QStringList copies;
    const QDir folder = file.absoluteDir();
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        // The prefix test is a cheap filter before the regular expressions. The file itself is
        // never counted as its own copy.
        if (!name.startsWith(stem) || name == file.fileName())
            continue;
        const QString candidate = folder.filePath(name);
        const std::optional<ConflictCopyName> named = RecogniseConflictCopy(candidate);
        // The recognised original must resolve to this file. "book2 (conflicted copy …).ctd"
        // starts with the stem "book", but it is not taken as a copy of "book.ctd".
        if (named && QFileInfo(named->original).absoluteFilePath() == original)
            copies << candidate;
    }
    return copies;
}

void ConflictCopyWatch::lookNow() {
    m_settle->stop();
    if (m_path.isEmpty())
        return;
    // The path is copied because a receiver of copyAppeared may call setPath during the loop,
    // which replaces m_path and clears m_reported.
    const QString watched = m_path;
    const QStringList now = copiesOf(watched);
    const QSet<QString> present(now.begin(), now.end());
    m_reported.intersect(present); // gone copies may be reported again when they come back
    for (const QString &copy : now) {
        if (m_reported.contains(copy))
            continue;
        m_reported.insert(copy);
        emit copyAppeared(copy);
        if (m_path != watched) // a receiver moved the watch to another file
            return;
    }
}
