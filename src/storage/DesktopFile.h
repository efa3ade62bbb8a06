#pragma once

#include <QString>
#include <QStringList>

// A desktop file (".qlTop"): one full path per line, CR LF after every line.
namespace DesktopFile {

// The listed paths that name existing files, in file order; lines end at CR LF, LF or CR.
// Throws IoError when the desktop file exists but cannot be read.
QStringList ReadExistingFiles(const QString &desktopPath);

// Writes the paths, each followed by CR LF (atomically); throws IoError on failure.
void Write(const QString &desktopPath, const QStringList &paths);

} // namespace DesktopFile
