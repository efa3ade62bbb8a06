#include "storage/BlackboxCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString BlackboxCopyPath(const QString &path, const QString &blackboxDir) {
    return QDir(blackboxDir).filePath(QFileInfo(path).fileName());
}

bool MakeBlackboxCopy(const QString &path, const QString &blackboxDir) {
    if (path.isEmpty() || blackboxDir.isEmpty())
        return false;
    const QString target = BlackboxCopyPath(path, blackboxDir);
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        return false; // saving a file inside the backup folder itself: nothing to keep
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        QFile::remove(target);
    if (!QFileInfo(path).isFile())
        return false;
    // QFile::copy writes to a temporary name beside the target and renames it, so an
    // interrupted copy never leaves a truncated file under the copy's name.
    return QFile::copy(path, target);
}
