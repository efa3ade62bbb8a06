#pragma once

#include <QByteArray>

// The buffer an INI engine's write goes through, one per thread: kept for the next write
// while it is the size of a settings file or list (written often, so fresh memory is not
// touched each time); let go after the text of a document, or a thread that once wrote a big
// book would hold its size for good.
namespace IniWriteBuffer {

QByteArray &ofThisThread();
// After a write: drops the buffer when it is more than a small file's.
void writeDone();
// What the calling thread keeps between writes.
qsizetype keptBytes();

} // namespace IniWriteBuffer
