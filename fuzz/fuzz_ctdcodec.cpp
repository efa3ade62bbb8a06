// The CTD codec against plain zlib: whatever our inflater accepts, zlib inflates to the
// same bytes, and what zlib inflates completely (within the cap) ours accepts; deflating
// any bytes (in one pass or in pieces, with pieces read back from any stream) and inflating
// them gives them back.

#include "FuzzSupport.h"

#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/DocumentErrors.h"

#include <zlib.h>

namespace {

constexpr qint64 kCap = 1 << 20; // small, so the fuzzer also runs into the cap

// Plain zlib: the whole stream inflated, or false when zlib refuses it, it goes past the
// cap, or bytes follow its end.
bool zlibInflate(const QByteArray &in, QByteArray *out) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    zs.avail_in = uInt(in.size());
    QByteArray buffer;
    int rc = Z_OK;
    while (rc == Z_OK && zs.total_out <= uLong(kCap)) {
        buffer.resize(qsizetype(zs.total_out) + 64 * 1024);
        zs.next_out = reinterpret_cast<Bytef *>(buffer.data() + zs.total_out);
        zs.avail_out = 64 * 1024;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_BUF_ERROR && zs.avail_out > 0)
            break; // input ended before the stream did
        if (rc == Z_BUF_ERROR)
            rc = Z_OK;
    }
    const bool whole = rc == Z_STREAM_END && zs.avail_in == 0 && zs.total_out <= uLong(kCap);
    buffer.resize(qsizetype(zs.total_out));
    inflateEnd(&zs);
    *out = buffer;
    return whole;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    QByteArray expected;
    const bool zlibTakesIt = zlibInflate(input, &expected);
    bool oursTakesIt = false;
    QByteArray ours;
    try {
        ours = CtdCodec::inflateDocument(input, kCap);
        oursTakesIt = true;
    } catch (const CorruptDocument &) {
    }
    // A stream with a preset dictionary is not a document: zlib stops with Z_NEED_DICT.
    FUZZ_CHECK(oursTakesIt == zlibTakesIt);
    if (oursTakesIt)
        FUZZ_CHECK(ours == expected);

    const QByteArray packed = CtdCodec::deflateDocument(input);
    FUZZ_CHECK(CtdCodec::hasZlibHeader(packed));
    FUZZ_CHECK(quint8(packed[0]) == 0x78 && quint8(packed[1]) == 0xDA);
    FUZZ_CHECK(CtdCodec::inflateDocument(packed, kCap) == input);

    // Written in pieces, from nothing and again from the cache of another text: plain zlib
    // reads the same bytes back.
    CtdPieceCache cache;
    DeflatePieced(input.left(input.size() / 2) + input, &cache);
    const QByteArray pieced = DeflatePieced(input, &cache);
    FUZZ_CHECK(quint8(pieced[0]) == 0x78 && quint8(pieced[1]) == 0xDA);
    QByteArray back;
    FUZZ_CHECK(zlibInflate(pieced, &back) && back == input);

    // Pieces read back from any bytes (a file as found on disk) lend only what they decode
    // to: the text they came from, and any other text, are written exactly. The input
    // itself is the stream; as text, the inflated bytes and the input are tried.
    CtdPieceCache seeded;
    seeded.seedFrom(input, kCap);
    for (const QByteArray &text : {expected, input}) {
        CtdPieceCache copy = seeded;
        FUZZ_CHECK(zlibInflate(DeflatePieced(text, &copy), &back) && back == text);
    }
    return 0;
}
