#pragma once

#include <QString>
#include <QStringList>

// A desktop file (".qlTop"): one full path per line, CR LF after every line.
namespace DesktopFile {

// A desktop lists a few files; one above this size is not a desktop and is refused unread.
inline constexpr qint64 kMaxBytes = qint64(4) * 1024 * 1024;
// Loading more windows than this at once is asked about first.
inline constexpr int kAskAbove = 30;

struct Listing {
    QStringList existing; // the listed paths that name existing files, in file order
    QStringList missing;  // the listed paths that name no file (or a folder)
};

// Lines end at CR LF, LF or CR; empty lines are skipped. Throws IoError when the desktop
// file cannot be read or is larger than kMaxBytes.
Listing Read(const QString &desktopPath);

// The listed paths that name existing files, in file order (Read().existing).
QStringList ReadExistingFiles(const QString &desktopPath);

// Writes the paths, each followed by CR LF (atomically); throws IoError on failure.
void Write(const QString &desktopPath, const QStringList &paths);

} // namespace DesktopFile
