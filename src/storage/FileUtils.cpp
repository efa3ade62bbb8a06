#include "storage/FileUtils.h"

#include "storage/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QDir::separator();
}

qsizetype lastSeparator(const QString &path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path[i]))
            return i;
    }
    return -1;
}

// Position of the extension's full stop inside the file-name part, or -1.
qsizetype extensionDot(const QString &path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > lastSeparator(path) ? dot : -1;
}

QString asciiUpper(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

QString trimmedBelow33(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() < 33)
        ++begin;
    while (end > begin && text[end - 1].unicode() < 33)
        --end;
    return text.mid(begin, end - begin);
}

bool extensionListed(const QString &name, const QString &upperExtensions) {
    const QString ext = ExtractFileExt(trimmedBelow33(name));
    return !ext.isEmpty() && upperExtensions.contains(asciiUpper(ext));
}

// Returns false when the folder exists but cannot be listed. A missing folder lists nothing.
bool collectFiles(const QString &folder, QStringList &list, const QString &extensions,
                  const QString &upperExtensions, bool recurse) {
    const QString base = AddTrailingBackslash(folder);
    const QFileInfo folderInfo(base);
    if (!folderInfo.isDir())
        return true;
    if (!folderInfo.isReadable() || !folderInfo.isExecutable())
        return false;
    // Hidden entries and system entries (devices, sockets, broken links) are not listed.
    QDirIterator it(base, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const QString name = entry.fileName();
        if (entry.isDir()) {
            // Linked folders are not entered, so a link to a parent cannot loop forever.
            if (recurse && !entry.isSymLink() &&
                !collectFiles(base + name, list, extensions, upperExtensions, recurse))
                return false;
        } else if (extensions == QLatin1String("*.*") || extensionListed(name, upperExtensions)) {
            list.append(base + name);
        }
    }
    return true;
}

} // namespace

QString AddTrailingBackslash(const QString &path) {
    if (path.isEmpty() || isSeparator(path.back()))
        return path;
    return path + QDir::separator();
}

bool FindFiles(const QString &folder, QStringList &list, const QString &extensions, bool recurse) {
    if (!collectFiles(folder, list, extensions, asciiUpper(extensions), recurse)) {
        list.clear();
        return false;
    }
    return true;
}

void CheckRegularFile(const QString &path) {
    const QFileInfo info(path);
    QString why;
    if (!info.exists())
        why = info.isSymLink() ? QCoreApplication::translate("FileUtils", "it is a link to nothing")
                               : QCoreApplication::translate("FileUtils", "it does not exist");
    else if (info.isDir())
        why = QCoreApplication::translate("FileUtils", "it is a folder, not a file");
    else if (!info.isFile())
        why = QCoreApplication::translate(
            "FileUtils", "it is not a regular file (a pipe, a device or a socket)");
    else
        return;
    throw IoError(
        QCoreApplication::translate("FileUtils", "Cannot read \"%1\": %2.").arg(path, why));
}

void DeleteFolderTree(const QString &folder) {
    // An empty path would mean the current folder: never delete that by accident.
    if (folder.isEmpty())
        return;
    QString path = folder;
    while (path.size() > 1 && isSeparator(path.back()))
        path.chop(1);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // A link is removed as a link; what it points to belongs to someone else.
        QFile::remove(path);
        return;
    }
    if (info.isDir())
        QDir(path).removeRecursively(); // what cannot be deleted stays, silently
}

QString ExtractFileName(const QString &path) {
    return path.mid(lastSeparator(path) + 1);
}

QString ExtractFileExt(const QString &path) {
    const qsizetype dot = extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString ExtractFilePath(const QString &path) {
    return path.left(lastSeparator(path) + 1);
}

QString ChangeFileExt(const QString &path, const QString &ext) {
    const qsizetype dot = extensionDot(path);
    return (dot < 0 ? path : path.left(dot)) + ext;
}
