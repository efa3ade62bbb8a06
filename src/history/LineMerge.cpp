#include "history/LineMerge.h"

#include "history/LineDiff.h"

#include <algorithm>

namespace LineMerge {

namespace {

using LineDiff::Hunk;

// One input, cut into lines. A text that does not end with a line end is given one ('\n')
// for the merge, so that adding lines after its last line does not count as changing that
// line; whether the result ends with a line end is merged on its own.
struct Text {
    QByteArray bytes;
    qsizetype realSize = 0;
    bool endsWithLineEnd = true; // an empty text counts as ending cleanly
    std::vector<qsizetype> starts;
    std::vector<int> ids;

    Text(const QByteArray &text, LineDiff::LineIds &lineIds) : bytes(text), realSize(text.size()) {
        if (!text.isEmpty() && text.back() != '\n' && text.back() != '\r') {
            endsWithLineEnd = false;
            bytes.append('\n');
        }
        starts = LineDiff::lineStarts(bytes);
        ids = lineIds.of(bytes, starts);
    }
    qsizetype lines() const { return qsizetype(ids.size()); }
    // Appends lines [from, to) to `out`.
    void copy(QByteArray &out, qsizetype from, qsizetype to) const {
        out.append(bytes.constData() + starts[from], starts[to] - starts[from]);
    }
    Span span(qsizetype from, qsizetype to) const {
        Span s;
        s.line = from;
        s.lines = to - from;
        s.offset = qMin(starts[from], realSize);
        s.size = qMin(starts[to], realSize) - s.offset;
        return s;
    }
    // The line end the text mostly starts with, for lines the merge writes itself.
    QByteArray lineEnd() const {
        if (starts.size() < 2)
            return "\n";
        const QByteArrayView first(bytes.constData(), starts[1]);
        const int size = LineDiff::terminatorSize(first);
        return QByteArray(first.data() + first.size() - size, size);
    }
};

bool sameLines(const Text &x, qsizetype xFrom, const Text &y, qsizetype yFrom, qsizetype count) {
    return std::equal(x.ids.begin() + xFrom, x.ids.begin() + xFrom + count, y.ids.begin() + yFrom);
}

bool empty(const Hunk &h) {
    return h.aStart == h.aEnd;
}

// Whether hunk `h` (starting at or after the region's start) touches the same base lines as
// the region [start, end): lines both change, an insertion inside the other's lines, or two
// insertions at one place. An insertion at the edge of a change is no overlap: its place is
// clear.
bool overlapsRegion(const Hunk &h, qsizetype start, qsizetype end) {
    if (start == end) // the region is an insertion
        return empty(h) && h.aStart == start;
    if (empty(h))
        return start < h.aStart && h.aStart < end;
    return h.aStart < end;
}

class Merger {
public:
    Merger(const Text &base, const Text &ours, const Text &theirs, const Options &options)
        : base(base), ours(ours), theirs(theirs), options(options) {}

    Result run() {
        const QList<Hunk> oursHunks = LineDiff::diff(base.ids, ours.ids);
        const QList<Hunk> theirsHunks = LineDiff::diff(base.ids, theirs.ids);
        result.text.reserve(qMax(ours.bytes.size(), theirs.bytes.size()) + 64);
        qsizetype ia = 0, ib = 0;
        qsizetype done = 0; // base lines [0, done) are in the result
        qsizetype oursDelta = 0,
                  theirsDelta = 0; // a side's line = base line + delta, between hunks
        const auto before = [](const Hunk &x, const Hunk &y) {
            // In base order; at one place an insertion goes first.
            return x.aStart < y.aStart || (x.aStart == y.aStart && empty(x) && !empty(y));
        };
        while (ia < oursHunks.size() || ib < theirsHunks.size()) {
            const bool takeOurs =
                ib >= theirsHunks.size() ||
                (ia < oursHunks.size() && !before(theirsHunks[ib], oursHunks[ia]));
            const Hunk &first = takeOurs ? oursHunks[ia] : theirsHunks[ib];
            qsizetype start = first.aStart, end = first.aEnd;
            const qsizetype fromA = ia, fromB = ib;
            (takeOurs ? ia : ib)++;
            for (bool grown = true; grown;) {
                grown = false;
                if (ia < oursHunks.size() && overlapsRegion(oursHunks[ia], start, end)) {
                    end = qMax(end, oursHunks[ia++].aEnd);
                    grown = true;
                }
                if (ib < theirsHunks.size() && overlapsRegion(theirsHunks[ib], start, end)) {
                    end = qMax(end, theirsHunks[ib++].aEnd);
                    grown = true;
                }
            }
            // Unchanged lines up to the region, as ours has them.
            ours.copy(result.text, done + oursDelta, start + oursDelta);

            qsizetype oStart = start + oursDelta, oEnd = end + oursDelta;
            if (ia > fromA) {
                oStart = oursHunks[fromA].bStart - (oursHunks[fromA].aStart - start);
                oEnd = oursHunks[ia - 1].bEnd + (end - oursHunks[ia - 1].aEnd);
            }
            qsizetype tStart = start + theirsDelta, tEnd = end + theirsDelta;
            if (ib > fromB) {
                tStart = theirsHunks[fromB].bStart - (theirsHunks[fromB].aStart - start);
                tEnd = theirsHunks[ib - 1].bEnd + (end - theirsHunks[ib - 1].aEnd);
            }
            resolve(start, end, oStart, oEnd, tStart, tEnd, ia > fromA, ib > fromB);
            oursDelta = oEnd - end;
            theirsDelta = tEnd - end;
            done = end;
        }
        ours.copy(result.text, done + oursDelta, ours.lines());

        // Whether the text ends with a line end: the side that changed it decides.
        const bool endsWithLineEnd = ours.endsWithLineEnd == base.endsWithLineEnd
                                         ? theirs.endsWithLineEnd
                                         : ours.endsWithLineEnd;
        if (!endsWithLineEnd)
            result.text.chop(LineDiff::terminatorSize(result.text));
        return std::move(result);
    }

private:
    void resolve(qsizetype start, qsizetype end, qsizetype oStart, qsizetype oEnd, qsizetype tStart,
                 qsizetype tEnd, bool oursChanged, bool theirsChanged) {
        QByteArray &out = result.text;
        const qsizetype oLines = oEnd - oStart, tLines = tEnd - tStart, bLines = end - start;
        if (!theirsChanged ||
            (oLines == tLines && sameLines(ours, oStart, theirs, tStart, oLines))) {
            ours.copy(out, oStart, oEnd);
            return;
        }
        if (!oursChanged) {
            theirs.copy(out, tStart, tEnd);
            return;
        }
        if (options.joinAdditions && oLines >= bLines && tLines >= bLines &&
            sameLines(ours, oStart, base, start, bLines) &&
            sameLines(theirs, tStart, base, start, bLines)) {
            // Both only added lines after the same base lines.
            const qsizetype oAdded = oLines - bLines, tAdded = tLines - bLines;
            const qsizetype oFrom = oStart + bLines, tFrom = tStart + bLines;
            if (tAdded <= oAdded && sameLines(ours, oFrom, theirs, tFrom, tAdded)) {
                ours.copy(out, oStart, oEnd);
            } else if (oAdded <= tAdded && sameLines(ours, oFrom, theirs, tFrom, oAdded)) {
                theirs.copy(out, tStart, tEnd);
            } else {
                ours.copy(out, oStart, oFrom);
                theirs.copy(out, tFrom, tEnd);
                ours.copy(out, oFrom, oEnd);
            }
            return;
        }
        result.overlaps.append(
            {base.span(start, end), ours.span(oStart, oEnd), theirs.span(tStart, tEnd)});
        switch (options.overlap) {
        case Options::Overlap::KeepOurs:
            ours.copy(out, oStart, oEnd);
            break;
        case Options::Overlap::KeepTheirs:
            theirs.copy(out, tStart, tEnd);
            break;
        case Options::Overlap::Markers: {
            const QByteArray eol = ours.lineEnd();
            out.append("<<<<<<< ").append(options.oursLabel).append(eol);
            ours.copy(out, oStart, oEnd);
            out.append("=======").append(eol);
            theirs.copy(out, tStart, tEnd);
            out.append(">>>>>>> ").append(options.theirsLabel).append(eol);
            break;
        }
        }
    }

    const Text &base, &ours, &theirs;
    const Options &options;
    Result result;
};

} // namespace

Result merge(const QByteArray &base, const QByteArray &ours, const QByteArray &theirs,
             const Options &options) {
    LineDiff::LineIds ids(options.ignoreLineEndStyle);
    const Text b(base, ids), o(ours, ids), t(theirs, ids);
    return Merger(b, o, t, options).run();
}

} // namespace LineMerge
