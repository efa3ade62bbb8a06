#include "storage/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace FolderFiles {

bool IsPlainName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString PathIn(const QString &folder, const QString &name) {
    if (folder.isEmpty() || !IsPlainName(name))
        return QString();
    return QDir(folder).filePath(name);
}

bool DeleteIn(const QString &folder, const QString &name) {
    const QString path = PathIn(folder, name);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // QFile::remove on a link removes the link; a real folder is never removed.
    if (!info.isSymLink() && !info.isFile())
        return false;
    return QFile::remove(path);
}

bool CopyInto(const QString &source, const QString &folder, const QString &name) {
    const QString target = PathIn(folder, name);
    if (target.isEmpty() || !QFileInfo(source).isFile())
        return false;
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir() && !targetInfo.isSymLink())
        return false;
    QString temporary;
    {
        QTemporaryFile reserve(QDir(folder).filePath(QStringLiteral(".copy-XXXXXX")));
        if (!reserve.open())
            return false;
        temporary = reserve.fileName();
    } // removed again: QFile::copy will not overwrite
    if (!QFile::copy(source, temporary))
        return false;
    // The old file (or the link itself) goes; the new one takes its name by rename, which
    // never follows a link.
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return false;
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace FolderFiles
