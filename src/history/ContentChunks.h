#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

// Cuts a text into pieces for the version store. Cuts fall at line ends chosen by the
// content of the line before them (not by position), so an edit changes only the piece
// around it: the other pieces of the next version are the same bytes, already stored.
namespace ContentChunks {

inline constexpr qsizetype kMinPiece = 24 * 1024;
inline constexpr qsizetype kMaxPiece = 128 * 1024;

// (offset, length) of each piece, in order, covering the whole text; none for an empty one.
QList<std::pair<qsizetype, qsizetype>> split(const QByteArray &text);

} // namespace ContentChunks
