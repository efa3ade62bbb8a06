/*
 * Decides, before Qt starts, whether the platform Qt would pick needs an X11 or Wayland server
 * that is absent: missingDisplay reads the environment and the command line, then asks
 * needsDisplayServer about the chosen platform list.
 */
#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QStringList>

namespace DisplayCheck {

bool needsDisplayServer(const QString &platforms) {
    for (const QString &entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name.isEmpty())
            continue;
        // Only the name before any colon counts, so "xcb:opt" reads as "xcb" and "wayland-egl"
        // still needs a server; one other name is enough to return false, as in
        // "wayland;offscreen".
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false; // offscreen, vnc, eglfs and the like bring their own output
    }
    return true;
}

QString missingDisplay(int argc, char **argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QString();
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Stops one short of argc because the name follows the flag; a later -platform overrides both
    // an earlier one and QT_QPA_PLATFORM.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform")
            platforms = QString::fromLocal8Bit(argv[i + 1]);
    }
    if (!needsDisplayServer(platforms))
        return QString();
    return QStringLiteral("no graphical display (DISPLAY or WAYLAND_DISPLAY is not set)");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QString();
#endif
}

} // namespace DisplayCheck
