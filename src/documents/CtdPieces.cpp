#include "documents/CtdPieces.h"

#include "documents/CtdCodec.h"
#include "storage/IoError.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstring>
#include <zlib.h>

namespace {

// A piece ends at a qualifying section header once it holds kMinPiece bytes; one header in
// four qualifies, so with chapters of a few KB a piece is about 64 KB. A long run without a
// qualifying header is cut at a qualifying line past kMaxPiece, or at any line past
// kForcedPiece. A single line is never split.
constexpr qsizetype kMinPiece = 48 * 1024;
constexpr qsizetype kMaxPiece = 256 * 1024;
constexpr qsizetype kForcedPiece = 1024 * 1024;
constexpr qsizetype kDictionary = 32 * 1024;

std::atomic<qint64> g_compressedPieces{0};

// FNV-1a of the line at `p` (at most 200 bytes), to decide cuts by content, not position.
quint32 lineHash(const char *p, const char *end) {
    quint32 h = 2166136261u;
    for (int i = 0; p < end && i < 200 && *p != '\r' && *p != '\n'; ++p, ++i) {
        h ^= quint8(*p);
        h *= 16777619u;
    }
    return h;
}

struct Job {
    CtdPieces::Piece piece;
    qsizetype dictionary = 0;
    bool final = false;
    int cached = -1; // entry of the old cache that holds it, or -1 to compress
    quint32 adler = 1;
    QByteArray packed;
};

// One deflate state, reset for each piece: level 9, raw deflate, 32 KB window.
class PieceCompressor {
public:
    PieceCompressor() {
        m_ok = deflateInit2(&m_zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~PieceCompressor() {
        if (m_ok)
            deflateEnd(&m_zs);
    }
    PieceCompressor(const PieceCompressor &) = delete;
    PieceCompressor &operator=(const PieceCompressor &) = delete;

    bool run(const QByteArray &text, Job &job) {
        if (!m_ok || deflateReset(&m_zs) != Z_OK)
            return false;
        const auto *base = reinterpret_cast<const Bytef *>(text.constData());
        const Bytef *in = base + job.piece.start;
        if (job.dictionary > 0 &&
            deflateSetDictionary(&m_zs, in - job.dictionary, uInt(job.dictionary)) != Z_OK)
            return false;
        job.adler = quint32(adler32(1, in, uInt(job.piece.length)));
        QByteArray out;
        out.resize(qsizetype(deflateBound(&m_zs, uLong(job.piece.length))) + 64);
        m_zs.next_in = const_cast<Bytef *>(in);
        m_zs.avail_in = uInt(job.piece.length);
        qsizetype produced = 0;
        const int flush = job.final ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            m_zs.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
            m_zs.avail_out = uInt(out.size() - produced);
            const int rc = deflate(&m_zs, flush);
            produced = out.size() - m_zs.avail_out;
            if (rc == Z_STREAM_END || (rc == Z_OK && !job.final && m_zs.avail_out > 0))
                break; // finished, or flushed with room to spare: all output is out
            if (rc != Z_OK && rc != Z_BUF_ERROR)
                return false;
            out.resize(out.size() * 2);
        }
        out.resize(produced);
        job.packed = std::move(out);
        return true;
    }

private:
    z_stream m_zs{};
    bool m_ok = false;
};

QThreadPool &compressionPool() {
    static QThreadPool pool;
    return pool;
}

// Compresses the jobs listed in `todo` on all cores (or only on the calling thread); the
// calling thread works too.
bool compressJobs(const QByteArray &text, std::vector<Job> &jobs, const std::vector<int> &todo,
                  bool callingThreadOnly) {
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        PieceCompressor compressor;
        for (size_t i; (i = next.fetch_add(1)) < todo.size();) {
            if (!compressor.run(text, jobs[size_t(todo[i])]))
                failed = true;
        }
    };
    const int cores = callingThreadOnly ? 1 : qMax(1, QThread::idealThreadCount());
    const int helpers = int(qMin<size_t>(size_t(cores - 1), todo.size() ? todo.size() - 1 : 0));
    QSemaphore finished;
    QThreadPool &pool = compressionPool();
    if (pool.maxThreadCount() < helpers)
        pool.setMaxThreadCount(helpers);
    for (int h = 0; h < helpers; ++h)
        pool.start([&] {
            work();
            finished.release();
        });
    work();
    finished.acquire(helpers);
    return !failed;
}

} // namespace

namespace CtdPieces {

std::vector<Piece> cut(QByteArrayView text) {
    std::vector<Piece> pieces;
    const char *base = text.data();
    const char *end = base + text.size();
    qsizetype start = 0;
    // No piece ends before it holds kMinPiece bytes, so the lines before that are skipped
    // unread: the search for a line end starts where a line could start at that length.
    qsizetype from = kMinPiece - 1;
    while (from < text.size()) {
        const void *nl = std::memchr(base + from, '\n', size_t(text.size() - from));
        if (!nl)
            break;
        const char *p = static_cast<const char *>(nl) + 1; // a line starts here
        if (p == end)
            break;
        const qsizetype length = (p - base) - start; // at least kMinPiece
        bool cutHere = length >= kForcedPiece;
        if (!cutHere && (*p == '[' || length >= kMaxPiece)) {
            const quint32 h = lineHash(p, end);
            if (*p == '[')
                cutHere = ((h >> 7) & 3) == 0;
            if (!cutHere && length >= kMaxPiece)
                cutHere = ((h >> 9) & 15) == 0;
        }
        if (cutHere) {
            pieces.push_back({start, length});
            start = p - base;
            from = start + kMinPiece - 1;
        } else {
            from = p - base;
        }
    }
    pieces.push_back({start, text.size() - start});
    return pieces;
}

qint64 compressedPiecesForTests() {
    return g_compressedPieces.load();
}

} // namespace CtdPieces

void CtdPieceCache::shareText(const QByteArray &text) {
    if (!m_text.isEmpty() && m_text.constData() != text.constData() && m_text == text)
        m_text = text;
}

void CtdPieceCache::clear() {
    m_text.clear();
    m_spare.clear();
    m_entries.clear();
    m_byHash.clear();
    m_packedSize = 0;
}

namespace {

// A run of the stream between two byte-aligned empty stored blocks (a sync flush) or from
// the last one to the end of the deflate data.
struct Run {
    qsizetype inStart = 0, inEnd = 0;   // in the stream
    qsizetype outStart = 0, outEnd = 0; // in the text
    bool final = false;
};

// Inflates `stream` (zlib format) block by block into `text`, noting the runs. False on any
// damage, a preset dictionary, a text over `maxPlainBytes`, or bytes after the stream.
bool inflateRuns(const QByteArray &stream, qint64 maxPlainBytes, QByteArray &text,
                 std::vector<Run> &runs) {
    if (stream.size() < 6)
        return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    const auto *in = reinterpret_cast<const unsigned char *>(stream.constData());
    zs.next_in = const_cast<Bytef *>(in);
    zs.avail_in = uInt(stream.size());
    text.resize(qMax<qsizetype>(4096, stream.size() * 4));
    qsizetype runIn = -1, runOut = 0, blockOut = 0;
    bool ok = false;
    for (;;) {
        if (zs.total_out == uLong(text.size())) {
            if (text.size() >= maxPlainBytes)
                break;
            text.resize(qsizetype(qMin<qint64>(maxPlainBytes, qint64(text.size()) * 2)));
        }
        zs.next_out = reinterpret_cast<Bytef *>(text.data() + zs.total_out);
        zs.avail_out = uInt(text.size() - qsizetype(zs.total_out));
        const int rc = inflate(&zs, Z_BLOCK);
        const qsizetype inPos = qsizetype(zs.total_in), outPos = qsizetype(zs.total_out);
        if (rc == Z_STREAM_END) {
            // The last run ends where the deflate data does, before the 4-byte checksum.
            if (runIn >= 0 && zs.avail_in == 0 && inPos - 4 > runIn)
                runs.push_back({runIn, inPos - 4, runOut, outPos, true});
            ok = zs.avail_in == 0;
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR)
            break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // truncated
        if (!(zs.data_type & 128))
            continue;    // stopped for output room, not at a block's end
        if (runIn < 0) { // the header is behind us: the first run starts here
            runIn = inPos;
            blockOut = outPos;
            continue;
        }
        const bool aligned = (zs.data_type & 7) == 0;
        const bool emptyStored = aligned && outPos == blockOut && inPos - runIn >= 4 &&
                                 std::memcmp(in + inPos - 4, "\x00\x00\xff\xff", 4) == 0;
        if (emptyStored) {
            if (outPos > runOut)
                runs.push_back({runIn, inPos, runOut, outPos, false});
            runIn = inPos;
            runOut = outPos;
        }
        blockOut = outPos;
    }
    text.resize(qsizetype(zs.total_out));
    inflateEnd(&zs);
    return ok;
}

// `n` bytes of `owner` from `from` as an array sharing its buffer, so a piece and the stream
// it lies in are held once.
QByteArray sharedSlice(const QByteArray &owner, qsizetype from, qsizetype n) {
    auto *data = const_cast<QByteArray &>(owner).data_ptr().d_ptr();
    if (!data)
        return owner.mid(from, n);
    data->ref();
    return QByteArray(
        QByteArray::DataPointer(data, const_cast<char *>(owner.constData()) + from, n));
}

} // namespace

void CtdPieceCache::seedFrom(const QByteArray &stream, qint64 maxPlainBytes) {
    if (!isEmpty())
        return;
    // Runs end at sync flushes, whose empty stored block ends in 00 00 FF FF: a stream
    // without those bytes (a book written in one pass) has nothing to seed, and costs a scan
    // instead of an inflate.
    if (!QByteArrayView(stream).contains(QByteArrayView("\x00\x00\xff\xff", 4)))
        return;
    QByteArray text;
    std::vector<Run> runs;
    try {
        if (!inflateRuns(stream, maxPlainBytes, text, runs) || runs.empty())
            return;
    } catch (const std::bad_alloc &) { // a cache that cannot be had costs time only
        return;
    }
    text.squeeze();
    m_text = text;
    m_entries.reserve(runs.size());
    for (const Run &r : runs) {
        const qsizetype length = r.outEnd - r.outStart;
        const char *piece = m_text.constData() + r.outStart;
        const size_t hash = qHashBits(piece, size_t(length));
        m_byHash.insert(hash, int(m_entries.size()));
        m_entries.push_back(
            {r.outStart, length, qMin(kDictionary, r.outStart), r.final,
             quint32(adler32(1, reinterpret_cast<const Bytef *>(piece), uInt(length))), hash,
             sharedSlice(stream, r.inStart, r.inEnd - r.inStart)});
        m_packedSize += r.inEnd - r.inStart;
    }
}

QByteArray DeflatePieced(const QByteArray &text, CtdPieceCache *cache, CtdPieces::Stats *stats,
                         qint64 maxPlainBytes, bool callingThreadOnly) {
    CtdCodec::requireWritableSize(text.size(), maxPlainBytes);
    const std::vector<CtdPieces::Piece> pieces = CtdPieces::cut(text);
    std::vector<Job> jobs(pieces.size());
    std::vector<size_t> hashes(pieces.size());
    std::vector<int> todo;
    // Whether the old entry `index` holds piece `i`, byte for byte: the piece, its dictionary
    // and its ending. The dictionary lies in the piece before; when that piece was found as
    // the entry right before this one, its bytes (the dictionary among them) are known equal.
    const auto holds = [&](int index, size_t i) {
        const CtdPieceCache::Entry &e = cache->m_entries[size_t(index)];
        const Job &job = jobs[i];
        if (e.final != job.final || e.length != job.piece.length || e.dictionary != job.dictionary)
            return false;
        const char *old = cache->m_text.constData() + e.start;
        const char *now = text.constData() + job.piece.start;
        qsizetype before = job.dictionary;
        if (i > 0 && index > 0 && jobs[i - 1].cached == index - 1) {
            const CtdPieceCache::Entry &previous = cache->m_entries[size_t(index - 1)];
            if (previous.start + previous.length == e.start && job.dictionary <= previous.length)
                before = 0;
        }
        return std::memcmp(old - before, now - before, size_t(before + e.length)) == 0;
    };
    int expected = 0; // the old entry that holds the next piece when nothing moved
    for (size_t i = 0; i < pieces.size(); ++i) {
        Job &job = jobs[i];
        job.piece = pieces[i];
        job.dictionary = qMin(kDictionary, job.piece.start);
        job.final = i + 1 == pieces.size();
        bool hashed = false;
        if (cache) {
            // Most pieces are where they were (the text around an edit is unchanged): the
            // entry after the last one used is tried first, without hashing the piece.
            if (expected < int(cache->m_entries.size()) && holds(expected, i))
                job.cached = expected;
            if (job.cached < 0) {
                hashes[i] = qHashBits(text.constData() + job.piece.start, size_t(job.piece.length));
                hashed = true;
                for (auto it = cache->m_byHash.constFind(hashes[i]);
                     it != cache->m_byHash.cend() && it.key() == hashes[i]; ++it) {
                    if (it.value() != expected && holds(it.value(), i)) {
                        job.cached = it.value();
                        break;
                    }
                }
            }
            if (job.cached >= 0) {
                const CtdPieceCache::Entry &e = cache->m_entries[size_t(job.cached)];
                job.adler = e.adler;
                job.packed = e.packed;
                if (!hashed)
                    hashes[i] = e.hash; // the same bytes
                expected = job.cached + 1;
            } else {
                ++expected; // an edited piece: the next one is likely where it was
            }
        } else {
            hashes[i] = qHashBits(text.constData() + job.piece.start, size_t(job.piece.length));
        }
        if (job.cached < 0)
            todo.push_back(int(i));
    }
    if (!todo.empty() && !compressJobs(text, jobs, todo, callingThreadOnly))
        throw IoError(QCoreApplication::translate("CtdPieces",
                                                  "Cannot compress the document (out of memory?)"));
    g_compressedPieces += qint64(todo.size());
    if (stats) {
        stats->pieces = int(jobs.size());
        stats->compressed = int(todo.size());
    }

    qsizetype total = 2 + 4;
    for (const Job &job : jobs)
        total += job.packed.size();
    QByteArray out(total, Qt::Uninitialized);
    char *w = out.data();
    *w++ = char(0x78); // deflate, 32 KB window
    *w++ = char(0xDA); // level 9, no dictionary, header check bits
    uLong adler = 1;
    std::vector<qsizetype> packedAt; // where each piece lies in `out`
    packedAt.reserve(jobs.size());
    for (const Job &job : jobs) {
        packedAt.push_back(w - out.constData());
        std::memcpy(w, job.packed.constData(), size_t(job.packed.size()));
        w += job.packed.size();
        adler = adler32_combine(adler, job.adler, z_off_t(job.piece.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        *w++ = char((adler >> shift) & 0xFF);

    if (cache) {
        QByteArray spare = std::move(cache->m_text);
        cache->clear();
        if (spare.size() <= CtdPieceCache::kMaxSpareBytes)
            cache->m_spare = std::move(spare);
        cache->m_text = text;
        cache->m_entries.reserve(jobs.size());
        for (size_t i = 0; i < jobs.size(); ++i) {
            Job &job = jobs[i];
            cache->m_packedSize += job.packed.size();
            cache->m_byHash.insert(hashes[i], int(i));
            // The pieces share the stream's buffer: it is the file's content, kept anyway.
            cache->m_entries.push_back({job.piece.start, job.piece.length, job.dictionary,
                                        job.final, job.adler, hashes[i],
                                        sharedSlice(out, packedAt[i], job.packed.size())});
        }
    }
    return out;
}
