/*
 * Holds one reusable write buffer per thread; writeDone releases it once its capacity exceeds one
 * mebibyte.
 */
#include "storage/IniWriteBuffer.h"

namespace {

constexpr qsizetype kKeptBytes = 1024 * 1024;
thread_local QByteArray t_buffer;

} // namespace

namespace IniWriteBuffer {

QByteArray &ofThisThread() {
    return t_buffer;
}

void writeDone() {
    if (t_buffer.capacity() > kKeptBytes)
        t_buffer = QByteArray();
}

qsizetype keptBytes() {
    return t_buffer.capacity();
}

} // namespace IniWriteBuffer
