#include "history/ContentChunks.h"

namespace ContentChunks {

QList<std::pair<qsizetype, qsizetype>> split(const QByteArray &text) {
    QList<std::pair<qsizetype, qsizetype>> pieces;
    const char *data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    quint32 lineHash = 2166136261u; // FNV-1a of the current line
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        lineHash = (lineHash ^ c) * 16777619u;
        const qsizetype length = i + 1 - start;
        // About one line in 8 ends a piece once it has its minimum size (pieces of about
        // 25-30 KB, so a big book is a few hundred files); a piece never grows past the
        // maximum, even inside a very long line.
        const bool lineEnd = c == '\n';
        if ((lineEnd && length >= kMinPiece && (lineHash & 0x07) == 0) || length >= kMaxPiece) {
            pieces.append({start, length});
            start = i + 1;
        }
        if (lineEnd)
            lineHash = 2166136261u;
    }
    if (start < size)
        pieces.append({start, size - start});
    return pieces;
}

} // namespace ContentChunks
