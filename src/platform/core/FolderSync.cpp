/*
 * Opens a folder read-only and fsyncs it, retrying while a signal interrupts the call, so renames
 * done in it reach the disk; off Unix it reports success and does nothing.
 */
#include "platform/core/FolderSync.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Platform {

bool SyncFolder(const QString &folder) {
#ifdef Q_OS_UNIX
    // An empty name means the current folder; O_DIRECTORY makes the open fail for anything that is
    // not a folder.
    const QByteArray name = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do
        rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    ::close(fd);
    return rc == 0;
#else
    Q_UNUSED(folder);
    return true; // NTFS commits the rename with the file's metadata
#endif
}

} // namespace Platform
