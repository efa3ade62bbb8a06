/*
 * Gives a file a second name through POSIX link() and returns true only when that succeeded; off
 * Unix it always returns false, so the caller copies instead.
 */
#include "platform/core/HardLink.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Platform {

bool HardLink(const QString &existing, const QString &link) {
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(existing).constData(), QFile::encodeName(link).constData()) ==
           0;
#else
    Q_UNUSED(existing);
    Q_UNUSED(link);
    return false;
#endif
}

} // namespace Platform
