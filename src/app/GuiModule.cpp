#include "app/GuiModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <climits>
#include <unistd.h>
#endif

namespace {

// The launcher runs before any application object exists, so it finds its own folder itself.
QString executableFolder(const char *argv0) {
#ifdef Q_OS_LINUX
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return QFileInfo(QString::fromLocal8Bit(buffer, int(n))).absolutePath();
#endif
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace

namespace GuiModule {

QuilletGuiMain load(const char *argv0, QString *why) {
    const QDir folder(executableFolder(argv0));
    const QStringList candidates = {
        folder.filePath(QStringLiteral(QUILLET_GUI_MODULE)),
        folder.filePath(QStringLiteral(QUILLET_INSTALLED_MODULE_DIR "/" QUILLET_GUI_MODULE))};
    QString errors;
    for (const QString &candidate : candidates) {
        QLibrary library(candidate);
        if (!library.load()) {
            errors += QLatin1Char('\n') + library.errorString();
            continue;
        }
        // Never unloaded: the program runs inside it until the process ends.
        if (auto entry = reinterpret_cast<QuilletGuiMain>(library.resolve(QUILLET_GUI_ENTRY)))
            return entry;
        errors += QLatin1Char('\n') + library.errorString();
    }
    *why = QStringLiteral("cannot load the windowed part of Quillet:") + errors;
    return nullptr;
}

} // namespace GuiModule
