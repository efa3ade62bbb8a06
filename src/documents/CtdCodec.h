#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

// The CTD container: the whole STXT text as one zlib stream (RFC 1950 header, deflate at
// level 9, Adler-32 trailer), so a CTD file begins with the bytes 78 DA. No other header.
namespace CtdCodec {

// Inflating stops with an error past this size, so a small hostile file cannot exhaust
// memory (a 2,000-chapter book is about 10 MB).
constexpr qint64 kDefaultMaxInflatedBytes = qint64(256) * 1024 * 1024;

// Deflates the whole array as one zlib stream at level 9. A text larger than a reader will
// inflate (`maxPlainBytes`) is refused with an IoError before anything is compressed, so a
// CTD that was written can always be opened again.
QByteArray deflateDocument(const QByteArray &plain,
                           qint64 maxPlainBytes = kDefaultMaxInflatedBytes);

// Throws the IoError of deflateDocument when a text of `plainBytes` is over the cap.
void requireWritableSize(qint64 plainBytes, qint64 maxPlainBytes = kDefaultMaxInflatedBytes);

// Inflates one whole zlib stream, read to its end; bytes after it (a trailing line end
// another tool added) are ignored. Throws CorruptDocument (DocumentErrors.h) with a reason
// such as "not a zlib stream", "the compressed stream is truncated", "damaged (...)" or
// "larger than ... MB".
QByteArray inflateDocument(const QByteArray &stream,
                           qint64 maxInflatedBytes = kDefaultMaxInflatedBytes);

// The same text handed to `block` in order, a few hundred kilobytes at a time, so that a
// reader that looks at each byte once never holds the whole text. Throws as inflateDocument
// does; the blocks handed over before a throw are then not the whole text.
void inflateInBlocks(const QByteArray &stream, const std::function<void(QByteArrayView)> &block,
                     qint64 maxInflatedBytes = kDefaultMaxInflatedBytes);

// True when the first two bytes form a valid zlib header (deflate method, checksum right).
bool hasZlibHeader(const QByteArray &data);

} // namespace CtdCodec
