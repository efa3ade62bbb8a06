#include "storage/FolderFiles.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QByteArray bytes;
    try {
        bytes = AtomicFile::read(source);
    } catch (const IoError &) {
        return false;
    }
    // A link in the folder is replaced, never written through: only the link itself goes.
    if (targetInfo.isSymLink() && !QFile::remove(target))
        return false;
    return AtomicFile::tryWrite(target, bytes);
}

} // namespace FolderFiles
