#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMultiHash>
#include <utility>
#include <vector>

// A CTD written in pieces, so that writing a document again compresses only what changed.
//
// The text is cut into pieces of about 64 KB, at line starts chosen by their content (a
// section header whose hash qualifies, past a minimum length), so an edit moves at most the
// cuts next to it. Each piece is raw deflate at level 9 with the 32 KB of text before it as
// preset dictionary, ended by a sync flush (the last one finishes the stream); the file is
// the zlib header 78 DA, the pieces, and the Adler-32 of the whole text combined from the
// pieces' checksums. Any zlib inflater reads it as one ordinary stream.
//
// The compressed pieces are remembered in a CtdPieceCache, keyed by their exact text, their
// dictionary and whether they end the stream; only pieces not found there are compressed,
// on all cores. A cache entry is verified byte for byte before it is used, so a cache that
// does not fit the text costs time and never a byte.
namespace CtdPieces {

struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The cut of `text` into pieces: consecutive, covering it all; one empty piece for an empty
// text.
std::vector<Piece> cut(QByteArrayView text);

// What one compression did; `compressed` counts the pieces that were deflated anew.
struct Stats {
    int pieces = 0;
    int compressed = 0;
};

} // namespace CtdPieces

// The compressed pieces of the text last written through it.
class CtdPieceCache {
public:
    void clear();
    bool isEmpty() const { return m_entries.empty(); }
    qsizetype textSize() const { return m_text.size(); }
    qsizetype packedSize() const { return m_packedSize; }
    // The buffer of the text written before the last one, for the next text to be built in
    // (fresh memory is costly to touch); empty when there is none.
    QByteArray takeSpareBuffer() { return std::exchange(m_spare, QByteArray()); }
    // Texts above this size keep no spare buffer: touching fresh memory costs less than
    // holding the text once more.
    static constexpr qsizetype kMaxSpareBytes = 16 * 1024 * 1024;
    // When `text` holds the same bytes as the text the pieces were cut from, the pieces keep
    // `text` (shared) instead, so the two are held once.
    void shareText(const QByteArray &text);
    // Fills an empty cache from a document as it lies on disk, so that the first write after
    // opening a book compresses only what changed: the stream is read block by block and
    // every run between two sync flushes (which the pieces above end with) becomes an
    // entry, with the text it decodes to. Anything unexpected leaves the cache empty.
    void seedFrom(const QByteArray &stream, qint64 maxPlainBytes = qint64(256) * 1024 * 1024);

private:
    friend QByteArray DeflatePieced(const QByteArray &, CtdPieceCache *, CtdPieces::Stats *, qint64,
                                    bool);
    struct Entry {
        qsizetype start = 0; // in m_text
        qsizetype length = 0;
        qsizetype dictionary = 0; // bytes of text before `start` used as dictionary
        bool final = false;
        quint32 adler = 1; // of the piece's text alone
        size_t hash = 0;   // of the piece's text, its key in m_byHash
        QByteArray packed; // raw deflate, ended by a sync flush or the end of the stream
    };
    QByteArray m_text; // the text the entries were cut from (shared, not copied)
    QByteArray m_spare;
    std::vector<Entry> m_entries;
    QMultiHash<size_t, int> m_byHash; // hash of a piece's text -> entry
    qsizetype m_packedSize = 0;
};

// The whole text as one zlib stream (78 DA ... Adler-32), built from pieces; `cache` (may be
// null) supplies pieces compressed before and receives this text's pieces. A text larger
// than `maxPlainBytes` is refused with an IoError, as CtdCodec::deflateDocument does. The
// pieces are compressed on all cores, or only on the calling thread (work in the background
// that must not compete with the user's).
QByteArray DeflatePieced(const QByteArray &text, CtdPieceCache *cache = nullptr,
                         CtdPieces::Stats *stats = nullptr,
                         qint64 maxPlainBytes = qint64(256) * 1024 * 1024,
                         bool callingThreadOnly = false);

namespace CtdPieces {
// Tests only: how many pieces DeflatePieced has compressed anew in this process.
qint64 compressedPiecesForTests();
} // namespace CtdPieces
