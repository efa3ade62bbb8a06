#include "platform/core/Environment.h"

#include "storage/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The folder name tells users apart; whether we may use it is decided by ownership and mode,
// since anyone can pre-create a name in the shared temporary folder.
QString privateFolderTag() {
#ifdef Q_OS_UNIX
    return QString::number(geteuid());
#else
    const QString user = CurrentUserName();
    return user.isEmpty() ? QStringLiteral("user") : user;
#endif
}

// True when `path` is a real folder (not a link) that only we can enter. A folder of ours
// with a wider mode is narrowed to 0700 first.
bool isPrivateFolder(const QString &path) {
#ifdef Q_OS_UNIX
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    if ((st.st_mode & 077) != 0 && chmod(native.constData(), 0700) != 0)
        return false;
    return true;
#else
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
#endif
}

bool pathExists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Creates the last folder of `path` as private; its parents with the default mode.
bool makePrivateFolder(const QString &path) {
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    return QDir().mkdir(path, kOwnerOnly) && isPrivateFolder(path);
}

// Used only when the usual name is held by someone else: a fresh folder of unguessable
// name, kept for the rest of the process.
QString freshPrivateFolder() {
    static QString made;
    if (!made.isEmpty() && isPrivateFolder(made))
        return made;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillet-") + privateFolderTag() +
                      QStringLiteral("-XXXXXX"));
    if (!dir.isValid())
        return QString();
    dir.setAutoRemove(false);
    made = dir.path();
    return isPrivateFolder(made) ? made : QString();
}

QString withTrailingSeparatorOrLone(const QString &folder) {
    return folder.isEmpty() ? QString(QDir::separator()) : AddTrailingBackslash(folder);
}

} // namespace

namespace Environment {

QString TempFolder() {
    const QString redirected = qEnvironmentVariable("QUILLET_TEMP_DIR");
    if (!redirected.isEmpty()) {
        if (!QFileInfo(redirected).isDir() && !makePrivateFolder(redirected))
            return QString();
        return AddTrailingBackslash(redirected);
    }
    const QString usual = QDir::tempPath() + QStringLiteral("/quillet-") + privateFolderTag();
    if (isPrivateFolder(usual))
        return AddTrailingBackslash(usual);
    if (!pathExists(usual) && makePrivateFolder(usual))
        return AddTrailingBackslash(usual);
    return AddTrailingBackslash(freshPrivateFolder());
}

QString CurrentUserName() {
    for (const char *name : {"USER", "LOGNAME", "USERNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
#ifdef Q_OS_UNIX
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return QString();
}

QString LocalComputerName() {
    return QSysInfo::machineHostName();
}

QString ShellFolder(const QString &name) {
    QString folder;
    if (name.compare(QLatin1String("AppData"), Qt::CaseInsensitive) == 0)
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    else if (name.compare(QLatin1String("Documents"), Qt::CaseInsensitive) == 0)
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return withTrailingSeparatorOrLone(folder);
}

QString ExecutableFolder() {
    QString folder = qEnvironmentVariable("QUILLET_EXE_DIR");
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    return AddTrailingBackslash(folder);
}

} // namespace Environment
