#include "history/ContentChunks.h"

namespace ContentChunks {

namespace {

constexpr quint32 kLineHashStart = 2166136261u; // FNV-1a of the current line

// Whether a piece of `length` bytes ends after the byte `c`, with `lineHash` the line's hash
// up to and including it. About one line in 8 ends a piece once it has its minimum size
// (pieces of about 25-30 KB, so a big book is a few hundred files); a piece never grows past
// the maximum, even inside a very long line.
inline bool endsPiece(unsigned char c, quint32 lineHash, qsizetype length) {
    return (c == '\n' && length >= kMinPiece && (lineHash & 0x07) == 0) || length >= kMaxPiece;
}

} // namespace

QList<std::pair<qsizetype, qsizetype>> split(const QByteArray &text) {
    QList<std::pair<qsizetype, qsizetype>> pieces;
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    quint32 lineHash = kLineHashStart;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        lineHash = (lineHash ^ c) * 16777619u;
        if (endsPiece(c, lineHash, i + 1 - start)) {
            pieces.append({start, i + 1 - start});
            start = i + 1;
        }
        if (c == '\n')
            lineHash = kLineHashStart;
    }
    if (start < size)
        pieces.append({start, size - start});
    return pieces;
}

void Cutter::feed(QByteArrayView block) {
    const char *data = block.data();
    qsizetype from = 0; // the part of `block` not yet in m_current
    for (qsizetype i = 0; i < block.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        m_lineHash = (m_lineHash ^ c) * 16777619u;
        if (endsPiece(c, m_lineHash, m_current.size() + i + 1 - from)) {
            if (m_current.isEmpty()) {
                m_piece(block.sliced(from, i + 1 - from)); // whole in this block: no copy
            } else {
                m_current.append(data + from, i + 1 - from);
                m_piece(m_current);
                m_current.resize(0); // keeps its buffer for the next piece
            }
            from = i + 1;
        }
        if (c == '\n')
            m_lineHash = kLineHashStart;
    }
    if (from < block.size()) {
        if (m_current.capacity() < kMaxPiece)
            m_current.reserve(kMaxPiece);
        m_current.append(data + from, block.size() - from);
    }
}

void Cutter::finish() {
    if (!m_current.isEmpty())
        m_piece(m_current);
    m_current.clear();
    m_lineHash = kLineHashStart;
}

} // namespace ContentChunks
