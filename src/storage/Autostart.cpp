/*
 * Turns starting at login on or off by keeping a desktop entry in the XDG autostart folder, on
 * Unix systems other than macOS. Enable creates the folder and writes the whole entry through
 * AtomicFile; Disable removes it; IsEnabled counts an entry that exists or is a link. EntryText
 * builds the entry, quoting the program path in two layers through QuoteExecArgument.
 */
#include "storage/Autostart.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Autostart {

bool IsSupported() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

QString Folder() {
    // XDG_CONFIG_HOME when set (and absolute), ~/.config otherwise.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart"));
}

QString EntryPath() {
    return QDir(Folder()).filePath(QStringLiteral("io.github.quillet.Quillet.desktop"));
}

bool IsEnabled() {
    const QFileInfo entry(EntryPath());
    // exists() follows links, so a link whose target is gone counts through isSymLink().
    return entry.exists() || entry.isSymLink();
}

// Example: "/opt/my app/a$b" is quoted as "/opt/my app/a\$b", then string escaping doubles the
// backslash; "50%" becomes "50%%".
QByteArray QuoteExecArgument(const QString &argument) {
    // Inside double quotes the Exec line reserves '"', '`', '$' and '\'; field codes
    // start with '%'.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    // The value is a string first: its own escapes are undone before the quoting is read.
    QByteArray value;
    for (const char c : quoted.toUtf8()) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\r':
            value += "\\r";
            break;
        case '\t':
            value += "\\t";
            break;
        default:
            value += c;
        }
    }
    return value;
}

QByteArray EntryText(const QString &program) {
    QByteArray text;
    text += "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=Quillet\n";
    text += "Comment=Notes from the notification area\n";
    text += "Icon=io.github.quillet.Quillet\n";
    // The program is the only argument: no field codes are added.
    text += "Exec=" + QuoteExecArgument(program) + '\n';
    text += "Terminal=false\n";
    text += "StartupNotify=false\n";
    text += "X-GNOME-Autostart-enabled=true\n";
    return text;
}

void Enable(const QString &program) {
    if (!QDir().mkpath(Folder()))
        throw IoError(
            QCoreApplication::translate("Autostart", "The folder \"%1\" could not be created.")
                .arg(Folder()));
    AtomicFile::write(EntryPath(), EntryText(program));
}

void Disable() {
    const QString path = EntryPath();
    // Nothing there, not even a link: returns without error.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    // Any failure to remove throws, with the path in the message.
    if (!QFile::remove(path))
        throw IoError(
            QCoreApplication::translate("Autostart", "The file \"%1\" could not be removed.")
                .arg(path));
}

} // namespace Autostart
