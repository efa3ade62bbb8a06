#include "storage/AtomicFile.h"

#include "storage/IoError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
qint64 g_failAfterBytes = -1;
int g_writesBeforeFailure = 0;
constexpr qint64 kChunk = 1 << 20;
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
        qint64 written = file.write(content.constData() + done, n);
        if (written != n) {
            QString why = file.errorString();
            file.cancelWriting();
            return fail(why);
        }
        done += written;
    }
    if (!file.flush() || !file.commit())
        return fail(file.errorString());
    return true;
}

void write(const QString &path, const QByteArray &content) {
    QString error;
    if (!tryWrite(path, content, &error))
        throw IoError(error);
}

QByteArray read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw IoError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    return data;
}

} // namespace AtomicFile
