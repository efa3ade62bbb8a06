#include "platform/core/Environment.h"

#include "platform/core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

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

// Used only when the usual name is held by someone else: a fresh folder of unguessable
// name, kept for the rest of the process.
QString freshPrivateFolder() {
    static QString made;
    if (!made.isEmpty() && PrivateFolder::IsPrivate(made))
        return made;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillet-") + privateFolderTag() +
                      QStringLiteral("-XXXXXX"));
    if (!dir.isValid())
        return QString();
    dir.setAutoRemove(false);
    made = dir.path();
    return PrivateFolder::Ensure(made) ? made : QString();
}

// The platform layer sits below the string utilities, so it ends its folders itself.
QString withSeparator(const QString &folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()))
        return folder;
    return folder + QDir::separator();
}

QString withTrailingSeparatorOrLone(const QString &folder) {
    return folder.isEmpty() ? QString(QDir::separator()) : withSeparator(folder);
}

} // namespace

namespace Environment {

QString TempFolder() {
    const QString redirected = qEnvironmentVariable("QUILLET_TEMP_DIR");
    if (!redirected.isEmpty()) {
        if (!QFileInfo(redirected).isDir() && !PrivateFolder::Ensure(redirected))
            return QString();
        return withSeparator(redirected);
    }
    const QString usual = QDir::tempPath() + QStringLiteral("/quillet-") + privateFolderTag();
    if (PrivateFolder::Ensure(usual))
        return withSeparator(usual);
    return withSeparator(freshPrivateFolder());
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
    return withSeparator(folder);
}

} // namespace Environment
