#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Every file the program writes goes through here: the bytes go to a temporary file in the
// target's folder, which then replaces the target by rename. A crash or a full disk leaves
// the old file or the new one, never a truncated one.
namespace AtomicFile {

// Writes the whole content; throws IoError (the old file untouched) when anything fails.
void write(const QString &path, const QByteArray &content);

// Same, returning false and an error text instead of throwing.
bool tryWrite(const QString &path, const QByteArray &content, QString *error = nullptr);

// Reads a whole file; throws IoError when it exists but cannot be read.
QByteArray read(const QString &path);

// Reads a whole file piece by piece, so that a big one is never held twice: `expect` hears
// the file's size first (it may still change while it is read), then `take` gets every piece
// in order. Throws IoError as read() does, possibly after some pieces were taken: what they
// built is for the caller to drop.
void readInPieces(const QString &path, const std::function<void(qint64 size)> &expect,
                  const std::function<void(const char *data, qsizetype size)> &take);

// Tests only: the next writes fail after this many bytes (-1 switches the fault off); the
// first `skipWrites` of them still succeed, so a test can fail each write of an operation.
void setFailAfterBytesForTests(qint64 bytes, int skipWrites = 0);

} // namespace AtomicFile
