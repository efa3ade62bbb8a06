#include "platform/core/FileWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStorageInfo>
#include <QTimer>

FileWatch::FileWatch(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_settle(new QTimer(this)),
      m_poll(new QTimer(this)), m_gone(new QTimer(this)) {
    m_settle->setSingleShot(true);
    m_gone->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    m_poll->setInterval(kPollMs);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::somethingHappened);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::somethingHappened);
    connect(m_settle, &QTimer::timeout, this, &FileWatch::settled);
    connect(m_poll, &QTimer::timeout, this, &FileWatch::report);
    connect(m_gone, &QTimer::timeout, this, &FileWatch::goneSettled);
}

bool FileWatch::givesChangeEvents(const QString &folder) {
    const QByteArray type = QStorageInfo(folder).fileSystemType();
    static const char *const remote[] = {"nfs",   "nfs4", "cifs", "smb3", "smbfs",
                                         "ncpfs", "afs",  "9p",   "coda", "davfs"};
    for (const char *name : remote)
        if (type == name)
            return false;
    // FUSE mounts (sshfs and the like) see only changes made through this machine's mount;
    // "fuseblk" is a local disk.
    return !type.startsWith("fuse.");
}

void FileWatch::setPath(const QString &path) {
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_settle->stop();
    m_poll->stop();
    m_gone->stop();
    m_goneSince.invalidate();
    m_path = path;
    if (m_path.isEmpty())
        return;
    if (!givesChangeEvents(QFileInfo(m_path).absolutePath())) {
        m_poll->start();
        return;
    }
    rearm();
}

bool FileWatch::isPolling() const {
    return m_poll->isActive();
}

void FileWatch::rearm() {
    // The file itself is watched while it exists; a file replaced by renaming another over
    // it (how careful programs save) or deleted drops its watch, so then its folder is
    // watched until a file of that name appears again.
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    bool armed;
    if (info.exists()) {
        armed = m_watcher->files().contains(m_path) || m_watcher->addPath(m_path);
        if (armed && m_watcher->directories().contains(folder))
            m_watcher->removePath(folder);
    } else {
        armed = m_watcher->directories().contains(folder) || m_watcher->addPath(folder);
    }
    // No watch to be had (the system's limit, a folder that is gone): poll slowly instead.
    if (!armed && !m_poll->isActive())
        m_poll->start();
    else if (armed && m_poll->isActive())
        m_poll->stop();
}

void FileWatch::somethingHappened() {
    if (!m_settle->isActive())
        m_settle->start();
}

void FileWatch::settled() {
    if (m_path.isEmpty())
        return;
    rearm();
    report();
}

void FileWatch::report() {
    if (m_suspended > 0) {
        m_missedReport = true;
        return;
    }
    if (!QFileInfo::exists(m_path)) {
        waitForQuietFolder();
        return;
    }
    emitReport();
}

void FileWatch::waitForQuietFolder() {
    // Every event in the folder meanwhile comes back here through the settle delay and
    // starts the quiet time again, up to the longest wait.
    if (!m_goneSince.isValid())
        m_goneSince.start();
    const qint64 left = kGoneMaxMs - m_goneSince.elapsed();
    if (left <= 0) {
        emitReport();
        return;
    }
    m_gone->start(int(qMin<qint64>(kGoneQuietMs, left)));
}

void FileWatch::goneSettled() {
    if (m_path.isEmpty())
        return;
    if (m_suspended > 0) {
        m_missedReport = true;
        return;
    }
    rearm(); // back by now, perhaps, without an event seen for it
    emitReport();
}

void FileWatch::emitReport() {
    m_gone->stop();
    m_goneSince.invalidate();
    emit mayHaveChanged();
}

void FileWatch::suspend() {
    ++m_suspended;
}

void FileWatch::resume() {
    if (m_suspended == 0 || --m_suspended > 0)
        return;
    if (m_missedReport) {
        m_missedReport = false;
        if (!m_path.isEmpty())
            report();
    }
}
