#include "storage/AtomicFile.h"

#include "platform/core/FolderSync.h"
#include "storage/FileUtils.h"
#include "storage/IoError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {
qint64 g_failAfterBytes = -1;
int g_writesBeforeFailure = 0;
constexpr qint64 kChunk = 1 << 20;
// The device's own text, or the system's last error where the device has none.
QString reason(const QFileDevice &file) {
    const int savedErrno = errno;
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty() &&
        file.errorString() != QLatin1String("Unknown error"))
        return file.errorString();
    if (savedErrno != 0)
        return qt_error_string(savedErrno);
    return QStringLiteral("the system accepted no more bytes");
}

} // namespace

namespace AtomicFile {

void setFailAfterBytesForTests(qint64 bytes, int skipWrites) {
    g_failAfterBytes = bytes;
    g_writesBeforeFailure = skipWrites;
}

bool tryWrite(const QString &path, const QByteArray &content, QString *error) {
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("Cannot write \"%1\": %2").arg(path, why);
        return false;
    };
    const bool injectFailure = g_failAfterBytes >= 0 && g_writesBeforeFailure-- <= 0;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    qint64 done = 0;
    while (done < content.size()) {
        qint64 n = qMin(kChunk, content.size() - done);
        if (injectFailure && done + n > g_failAfterBytes) {
            file.cancelWriting();
            return fail(QStringLiteral("simulated write failure"));
        }
        // A disk that fills up part-way first accepts fewer bytes without an error; writing
        // the rest then fails with the real cause, which is what the user must be told.
        errno = 0;
        const qint64 written = file.write(content.constData() + done, n);
        if (written <= 0) {
            const QString why = reason(file);
            file.cancelWriting();
            return fail(why);
        }
        done += written;
    }
    errno = 0;
    if (!file.flush()) {
        const QString why = reason(file);
        file.cancelWriting();
        return fail(why);
    }
    errno = 0;
    if (!file.commit())
        return fail(reason(file));
    // The rename is an entry of the folder: flush it too, or a power loss right after the
    // save could bring the old file back.
    Platform::SyncFolder(QFileInfo(path).absolutePath());
    return true;
}

void write(const QString &path, const QByteArray &content) {
    QString error;
    if (!tryWrite(path, content, &error))
        throw IoError(error);
}

QByteArray read(const QString &path) {
    CheckRegularFile(path); // before opening: opening a FIFO would wait for a writer
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    return data;
}

void readInPieces(const QString &path, const std::function<void(qint64 size)> &expect,
                  const std::function<void(const char *data, qsizetype size)> &take) {
    CheckRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    expect(file.size());
    QByteArray piece(qsizetype(4) << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
        if (got == 0)
            return;
        take(piece.constData(), qsizetype(got));
    }
}

} // namespace AtomicFile
