/*
 * Reads and writes desktop files. Read refuses an oversized file before loading it, then splits
 * the bytes into lines and sorts each path by whether it names an existing file. Write joins the
 * paths with CR LF and hands them to an atomic write.
 */
#include "storage/DesktopFile.h"

#include "storage/AtomicFile.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DesktopFile {

Listing Read(const QString &desktopPath) {
    const qint64 size = QFileInfo(desktopPath).size();
    if (size > kMaxBytes)
        throw IoError(QCoreApplication::translate(
                          "DesktopFile", "\"%1\" is %2 MB: too large to be a desktop, which lists "
                                         "a few files. Nothing was opened.")
                          .arg(desktopPath)
                          .arg(size / (1024 * 1024)));
    const QByteArray data = AtomicFile::read(desktopPath);
    Listing listing;
    qsizetype start = 0;
    const qsizetype n = data.size();
    // Running to i == n treats the end of the data as a final break, so a last line without one is
    // kept.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && data[i] != '\r' && data[i] != '\n')
            continue;
        const QString line = QString::fromUtf8(data.mid(start, i - start));
        if (!line.isEmpty())
            (QFileInfo(line).isFile() ? listing.existing : listing.missing) << line;
        // A CR LF pair counts as one break; a lone CR or LF also ends a line.
        if (i + 1 < n && data[i] == '\r' && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return listing;
}

QStringList ReadExistingFiles(const QString &desktopPath) {
    return Read(desktopPath).existing;
}

void Write(const QString &desktopPath, const QStringList &paths) {
    QByteArray data;
    for (const QString &path : paths)
        data += path.toUtf8() + "\r\n";
    AtomicFile::write(desktopPath, data);
}

} // namespace DesktopFile
