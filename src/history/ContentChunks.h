#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <utility>

// Cuts a text into pieces for the version store. Cuts fall at line ends chosen by the
// content of the line before them (not by position), so an edit changes only the piece
// around it: the other pieces of the next version are the same bytes, already stored.
namespace ContentChunks {

inline constexpr qsizetype kMinPiece = 24 * 1024;
inline constexpr qsizetype kMaxPiece = 128 * 1024;

// (offset, length) of each piece, in order, covering the whole text; none for an empty one.
QList<std::pair<qsizetype, qsizetype>> split(const QByteArray &text);

// The same cut for a text that arrives in blocks (inflated as it is read): each piece is
// handed to `piece` whole as soon as it ends, so only the piece being filled is held.
class Cutter {
public:
    explicit Cutter(std::function<void(QByteArrayView)> piece) : m_piece(std::move(piece)) {}
    void feed(QByteArrayView block);
    void finish(); // hands over the last piece, if any

private:
    std::function<void(QByteArrayView)> m_piece;
    QByteArray m_current;
    quint32 m_lineHash = 2166136261u;
};

} // namespace ContentChunks
