/*
 * Finds the executable's folder without an application object, then tries the module beside it and
 * then under installedDir. It returns the first entry point it resolves; each failed load or
 * resolve adds one line to the reasons given in why.
 */
#include "platform/core/ProgramModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <climits>
#include <unistd.h>
#endif

namespace {

// No application object may exist yet, so the executable's folder comes from the system.
QString executableFolder(const char *argv0) {
#ifdef Q_OS_LINUX
    char buffer[PATH_MAX];
    // Reads one byte less than the buffer holds; the length n, not a terminator, bounds the
    // conversion.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return QFileInfo(QString::fromLocal8Bit(buffer, int(n))).absolutePath();
#endif
    // Fallback: a relative argv0 is resolved against the current folder.
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace

QFunctionPointer LoadProgramModule(const char *argv0, const char *module, const char *installedDir,
                                   const char *entry, QString *why) {
    const QDir folder(executableFolder(argv0));
    const QString name = QString::fromLatin1(module);
    const QStringList candidates = {
        folder.filePath(name), folder.filePath(QString::fromLatin1(installedDir) + '/' + name)};
    QString errors;
    for (const QString &candidate : candidates) {
        QLibrary library(candidate);
        if (!library.load()) {
            errors += QLatin1Char('\n') + library.errorString();
            continue;
        }
        // A module that loads but lacks the entry does not stop the search; the next candidate is
        // tried.
        if (QFunctionPointer found = library.resolve(entry))
            return found;
        errors += QLatin1Char('\n') + library.errorString();
    }
    *why = errors;
    return nullptr;
}
