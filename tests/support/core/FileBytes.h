#pragma once

#include <QByteArray>
#include <QString>

// A test's own view of files: their bytes exactly, past every routine under test.

// The file's bytes; "<missing>" when it cannot be read, so a missing file never passes for an
// empty one.
QByteArray readBytes(const QString &path);
// Replaces the file with `bytes`, making its folder first; a failed write fails the test.
void writeBytes(const QString &path, const QByteArray &bytes);
