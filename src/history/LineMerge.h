#pragma once

#include <QByteArray>
#include <QList>

// Three-way merge of texts line by line: the changes that `ours` and `theirs` each made to
// their common ancestor `base` are combined. Bytes are never converted: every line of the
// result comes whole from one of the inputs (its line end included, invalid UTF-8 too).
//
// - A change made on one side only is taken.
// - The same change made on both sides is taken once.
// - Changes next to each other but not on the same lines are both taken: a line added at the
//   end by one side and a line edited in the middle (or at the very end) by the other merge
//   cleanly.
// - Lines both sides added at the same place, without changing any line of the base, are
//   all kept, theirs first (`joinAdditions`); where one side's addition starts with the
//   other's whole addition, the longer is kept once.
// - Whether the text ends with a line end is merged like a line of its own.
// Anything else both sides changed is an overlap: it is reported, and the result holds the
// text chosen by `overlap` there.
namespace LineMerge {

struct Options {
    enum class Overlap {
        KeepOurs,   // the result holds our lines there
        KeepTheirs, // their lines
        Markers     // both, between conflict marker lines (<<<<<<< ours, =======, >>>>>>> theirs)
    };
    Overlap overlap = Overlap::KeepOurs;
    // Lines that differ only in the style of their line end (CR LF, LF, CR) count as equal;
    // unchanged lines then keep our bytes. For texts that are written back in one style.
    bool ignoreLineEndStyle = false;
    bool joinAdditions = true;
    QByteArray oursLabel = "ours", theirsLabel = "theirs"; // for the markers
};

// A stretch of one input: bytes [offset, offset + size), lines [line, line + lines).
struct Span {
    qsizetype offset = 0, size = 0;
    qsizetype line = 0, lines = 0;
};

// Where both sides changed the same lines of the base differently.
struct Overlap {
    Span base, ours, theirs;
};

struct Result {
    QByteArray text;
    QList<Overlap> overlaps; // in order; empty when the merge is clean
    bool clean() const { return overlaps.isEmpty(); }
};

Result merge(const QByteArray &base, const QByteArray &ours, const QByteArray &theirs,
             const Options &options = Options());

} // namespace LineMerge
