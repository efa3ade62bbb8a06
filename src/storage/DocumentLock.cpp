#include "storage/DocumentLock.h"

#include "storage/IoError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int kDefaultTimeoutMs = 5000;
int g_timeoutMs = kDefaultTimeoutMs;

// The files this process holds locked, by device and inode, with their nesting count.
QMutex g_heldMutex;
QHash<QPair<quint64, quint64>, int> g_held;

// The thread of a GUI application's windows, where no wait may sleep.
bool onWindowThread() {
    const QCoreApplication *app = QCoreApplication::instance();
    return app && app->inherits("QGuiApplication") && QThread::currentThread() == app->thread();
}

} // namespace

QString DocumentLock::timeoutMessage(const QString &path) {
    return QCoreApplication::translate("DocumentLock",
                                       "Cannot write \"%1\": another program has been writing "
                                       "it for more than %2 seconds. Nothing was changed; "
                                       "try again in a moment.")
        .arg(path)
        .arg(g_timeoutMs / 1000.0);
}

int DocumentLock::timeoutMs() {
    return g_timeoutMs;
}

void DocumentLock::setTimeoutForTests(int ms) {
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

DocumentLock::DocumentLock(const QString &path, Wait wait) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(g_timeoutMs);
    int pause = 1;
    for (;;) {
        // Non-blocking: a pipe named like the file must not stop the open.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        const QPair<quint64, quint64> key(quint64(st.st_dev), quint64(st.st_ino));
        {
            QMutexLocker guard(&g_heldMutex);
            auto it = g_held.find(key);
            if (it != g_held.end()) {
                ++*it;
                m_fd = fd;
                m_device = key.first;
                m_inode = key.second;
                m_nested = true;
                return;
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The name may have been given to a new file while we waited: lock that one.
            struct stat now;
            if (::stat(name.constData(), &now) == 0 && now.st_dev == st.st_dev &&
                now.st_ino == st.st_ino) {
                QMutexLocker guard(&g_heldMutex);
                g_held.insert(key, 1);
                m_fd = fd;
                m_device = key.first;
                m_inode = key.second;
                return;
            }
            ::close(fd);
            continue;
        }
        const int why = errno;
        ::close(fd);
        if (why != EWOULDBLOCK && why != EINTR)
            return; // a file system without locks: the compare before the replace remains
        if (why == EWOULDBLOCK && wait == Wait::No) {
            m_busy = true;
            return;
        }
        if (why == EWOULDBLOCK && onWindowThread())
            throw IoError(
                QCoreApplication::translate("DocumentLock",
                                            "Cannot write \"%1\": another program is writing it "
                                            "just now. Nothing was changed; try again in a moment.")
                    .arg(path));
        if (deadline.hasExpired())
            throw IoError(timeoutMessage(path));
        QThread::msleep(pause);
        pause = qMin(pause * 2, 25);
    }
#else
    Q_UNUSED(path);
#endif
}

DocumentLock::~DocumentLock() {
    release();
}

void DocumentLock::release() {
#ifdef Q_OS_UNIX
    if (m_fd < 0)
        return;
    {
        QMutexLocker guard(&g_heldMutex);
        const QPair<quint64, quint64> key(m_device, m_inode);
        auto it = g_held.find(key);
        if (it != g_held.end() && --*it <= 0)
            g_held.erase(it);
    }
    // Closing the descriptor lets go of the flock (only the outermost holds one).
    ::close(m_fd);
    m_fd = -1;
#endif
}
