#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A window benchmark's throw-away home: offscreen unless a display is there, and every
// folder the program reads or writes (data, home, executable, temporary, runtime) in `root`.
inline void useBenchHome(const QTemporaryDir &root) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *dir : {"data", "home", "exe", "tmp", "work", "runtime"})
        QDir().mkpath(root.filePath(QLatin1String(dir)));
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
    qputenv("HOME", root.filePath("home").toUtf8());
    qputenv("QUILLET_EXE_DIR", root.filePath("exe").toUtf8());
    qputenv("QUILLET_TEMP_DIR", root.filePath("tmp").toUtf8());
    QFile::setPermissions(root.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root.filePath("runtime").toUtf8());
}
