#include "storage/DesktopFile.h"

#include "storage/AtomicFile.h"

#include <QFileInfo>

namespace DesktopFile {

QStringList ReadExistingFiles(const QString &desktopPath) {
    const QByteArray data = AtomicFile::read(desktopPath);
    QStringList files;
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && data[i] != '\r' && data[i] != '\n')
            continue;
        const QString line = QString::fromUtf8(data.mid(start, i - start));
        if (!line.isEmpty() && QFileInfo(line).isFile())
            files << line;
        if (i + 1 < n && data[i] == '\r' && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return files;
}

void Write(const QString &desktopPath, const QStringList &paths) {
    QByteArray data;
    for (const QString &path : paths)
        data += path.toUtf8() + "\r\n";
    AtomicFile::write(desktopPath, data);
}

} // namespace DesktopFile
