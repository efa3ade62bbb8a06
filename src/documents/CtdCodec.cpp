#include "documents/CtdCodec.h"

#include "documents/DocumentErrors.h"

#include <zlib.h>

#include <QCoreApplication>

namespace {

// Frees the zlib state however the inflate loop ends.
struct InflateGuard {
    z_stream *zs;
    ~InflateGuard() { inflateEnd(zs); }
};

struct DeflateGuard {
    z_stream *zs;
    ~DeflateGuard() { deflateEnd(zs); }
};

QString zlibReason(const z_stream &zs, int rc) {
    if (zs.msg)
        return QString::fromLatin1(zs.msg);
    return QCoreApplication::translate("CtdCodec", "zlib error %1").arg(rc);
}

// Checks that `stream` starts as a zlib stream and starts the decompressor on it.
void startInflating(z_stream &zs, const QByteArray &stream) {
    if (!CtdCodec::hasZlibHeader(stream))
        throw CorruptDocument(QCoreApplication::translate(
            "CtdCodec", "not a zlib stream (the file is not a compressed "
                        "document, or it is damaged at its start)"));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    zs.avail_in = uInt(stream.size());
    if (inflateInit(&zs) != Z_OK)
        throw IoError(QCoreApplication::translate("CtdCodec", "Cannot start the decompressor"));
}

// A stream that inflates past the largest document there can be.
[[noreturn]] void throwTooLarge(qint64 maxInflatedBytes) {
    throw CorruptDocument(
        QCoreApplication::translate("CtdCodec",
                                    "it inflates to more than %1 MB, larger than any document")
            .arg(maxInflatedBytes / (1024 * 1024)));
}

// An inflate step that failed for another reason than a full output or a short input.
[[noreturn]] void throwInflateFailure(const z_stream &zs, int rc) {
    if (rc == Z_MEM_ERROR)
        throw IoError(QCoreApplication::translate("CtdCodec",
                                                  "Not enough memory to decompress the document"));
    throw CorruptDocument(
        QCoreApplication::translate("CtdCodec", "the compressed stream is damaged (%1)")
            .arg(zlibReason(zs, rc)));
}

} // namespace

namespace CtdCodec {

bool hasZlibHeader(const QByteArray &data) {
    if (data.size() < 2)
        return false;
    const unsigned cmf = quint8(data[0]);
    const unsigned flg = quint8(data[1]);
    // Compression method 8 (deflate), window at most 32 KB, header divisible by 31.
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

void requireWritableSize(qint64 plainBytes, qint64 maxPlainBytes) {
    if (plainBytes > maxPlainBytes)
        throw IoError(QCoreApplication::translate(
                          "CtdCodec", "The document is too large for a .ctd file: its text is "
                                      "%1 MB, and a .ctd holds at most %2 MB. Keep it as .stxt.")
                          .arg((plainBytes + (1 << 20) - 1) >> 20)
                          .arg(maxPlainBytes >> 20));
}

QByteArray deflateDocument(const QByteArray &plain, qint64 maxPlainBytes) {
    requireWritableSize(plain.size(), maxPlainBytes);
    z_stream zs{};
    if (deflateInit(&zs, 9) != Z_OK)
        throw IoError(QCoreApplication::translate("CtdCodec", "Cannot start the compressor"));
    DeflateGuard guard{&zs};
    // One pass into a buffer large enough for the worst case: no reallocation, no copying.
    QByteArray out;
    out.resize(qsizetype(deflateBound(&zs, uLong(plain.size()))));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    zs.avail_in = uInt(plain.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    if (rc != Z_STREAM_END)
        throw IoError(QCoreApplication::translate("CtdCodec", "Cannot compress the document: %1")
                          .arg(zlibReason(zs, rc)));
    out.resize(qsizetype(zs.total_out));
    return out;
}

QByteArray inflateDocument(const QByteArray &stream, qint64 maxInflatedBytes) {
    z_stream zs{};
    startInflating(zs, stream);
    InflateGuard guard{&zs};

    // Text usually shrinks to a quarter or less; start there and double as needed, never
    // past the cap (plus one byte, to tell "exactly the cap" from "more").
    const qint64 limit = maxInflatedBytes + 1;
    QByteArray out;
    out.resize(qsizetype(qMin(limit, qMax<qint64>(64 * 1024, qint64(stream.size()) * 4))));
    qint64 produced = 0;
    for (;;) {
        if (produced == out.size()) {
            if (out.size() >= limit)
                throwTooLarge(maxInflatedBytes);
            // Reserved first: resize alone would let the array grow its capacity by half
            // again, address space a big text never uses but keeps.
            const qsizetype grown = qsizetype(qMin(limit, qint64(out.size()) * 2));
            out.reserve(grown);
            out.resize(grown);
        }
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        zs.avail_out = uInt(out.size() - produced);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        produced = out.size() - zs.avail_out;
        if (rc == Z_STREAM_END)
            break;
        if (rc == Z_OK)
            continue;
        if (rc == Z_BUF_ERROR && zs.avail_out == 0)
            continue; // only the output was full
        if (rc == Z_BUF_ERROR)
            throw CorruptDocument(
                QCoreApplication::translate("CtdCodec", "the compressed stream is truncated"));
        throwInflateFailure(zs, rc);
    }
    // Bytes after the end of the stream (a line end added by another tool) are not part of
    // the document: the text ends where the stream does.
    if (produced > maxInflatedBytes)
        throwTooLarge(maxInflatedBytes);
    out.resize(qsizetype(produced));
    return out;
}

void inflateInBlocks(const QByteArray &stream, const std::function<void(QByteArrayView)> &block,
                     qint64 maxInflatedBytes) {
    z_stream zs{};
    startInflating(zs, stream);
    InflateGuard guard{&zs};
    QByteArray out(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        zs.next_out = reinterpret_cast<Bytef *>(out.data());
        zs.avail_out = uInt(out.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = out.size() - qsizetype(zs.avail_out);
        total += produced;
        if (total > maxInflatedBytes)
            throwTooLarge(maxInflatedBytes);
        if (rc == Z_BUF_ERROR && produced == 0) // no progress: the input ended early
            throw CorruptDocument(
                QCoreApplication::translate("CtdCodec", "the compressed stream is truncated"));
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            throwInflateFailure(zs, rc);
        if (produced > 0)
            block(QByteArrayView(out.constData(), produced));
        if (rc == Z_STREAM_END)
            return; // bytes after the stream are not part of the document
    }
}

} // namespace CtdCodec
