/*
 * Creates and checks folders only this user can enter. IsPrivate looks at a path without following
 * links. Ensure creates a missing folder, then on Unix examines it with lstat: it refuses links,
 * non-folders and folders of other users, narrows a wider mode, and asks IsPrivate once more.
 * Elsewhere it requires only a real folder that is not a link.
 */
#include "platform/core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Every failure goes through here, so callers may pass no error string.
void setError(QString *error, const QString &text) {
    if (error)
        *error = text;
}

} // namespace

namespace PrivateFolder {

bool IsPrivate(const QString &path) {
#ifdef Q_OS_UNIX
    struct stat st;
    // lstat and not stat: a link pointing to a private folder of ours is itself refused.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // The mask 077 covers every group and other bit; for example, mode 0750 leaves 050, so the
    // folder is not private.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
#else
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
#endif
}

bool Ensure(const QString &path, QString *error) {
    if (path.isEmpty()) {
        setError(error, QCoreApplication::translate("PrivateFolder", "No folder was named."));
        return false;
    }
    const QFileInfo info(path);
    // A dangling link neither exists nor is replaced here; the lstat check below finds it and
    // refuses it.
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkpath(info.absolutePath())) {
            setError(error, QCoreApplication::translate("PrivateFolder",
                                                        "The folder \"%1\" cannot be created.")
                                .arg(info.absolutePath()));
            return false;
        }
        // Created owner-only in one step, so there is no moment in which others may enter.
        QDir(info.absolutePath())
            .mkdir(info.fileName(),
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
#ifdef Q_OS_UNIX
    // Whether the mkdir above worked, or found the name already taken, is decided here from what
    // the path now is.
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0) {
        setError(error, QCoreApplication::translate("PrivateFolder",
                                                    "The folder \"%1\" cannot be created: %2.")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        setError(error, QCoreApplication::translate("PrivateFolder",
                                                    "\"%1\" is a link, not a private folder.")
                            .arg(path));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        setError(error,
                 QCoreApplication::translate("PrivateFolder", "\"%1\" is not a folder.").arg(path));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        setError(error, QCoreApplication::translate("PrivateFolder",
                                                    "The folder \"%1\" belongs to another user.")
                            .arg(path));
        return false;
    }
    // Our own folder left open to others (an old version, a wide umask): narrow it.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        setError(error, QCoreApplication::translate(
                            "PrivateFolder", "The folder \"%1\" is open to other users and cannot "
                                             "be made private: %2.")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    // Checks again after the chmod, so the answer describes the folder as it stands now.
    return IsPrivate(path);
#else
    if (!IsPrivate(path)) {
        setError(error,
                 QCoreApplication::translate("PrivateFolder", "\"%1\" is not a folder.").arg(path));
        return false;
    }
    return true;
#endif
}

} // namespace PrivateFolder
