#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <string_view>
#include <unordered_map>
#include <vector>

// Comparing texts line by line. A line includes its terminator (CR LF, LF or a lone CR);
// the last line of a text may have none. Lines are compared as whole numbers (LineIds), so
// the diff itself never looks at bytes.
namespace LineDiff {

// Where each line of a text starts; the last entry is the text's size, so line i is
// [starts[i], starts[i + 1]). An empty text has no lines.
std::vector<qsizetype> lineStarts(const QByteArray &text);

// The byte length of the terminator that ends `line` (0, 1 or 2).
int terminatorSize(QByteArrayView line);

// Gives equal lines equal numbers, across every text it is shown. With `ignoreLineEndStyle`
// lines that differ only in the style of their terminator count as equal (a line with a
// terminator still differs from the same bytes without one).
class LineIds {
public:
    explicit LineIds(bool ignoreLineEndStyle = false) : m_ignoreStyle(ignoreLineEndStyle) {}
    // The numbers of the lines of `text`, cut at `starts`. `text` must outlive this object.
    std::vector<int> of(const QByteArray &text, const std::vector<qsizetype> &starts);

private:
    bool m_ignoreStyle;
    std::unordered_map<std::string_view, int> m_ids;
};

// One difference: lines [aStart, aEnd) of the first sequence stand where the second has
// lines [bStart, bEnd). Either range may be empty (an insertion or a deletion), not both.
struct Hunk {
    qsizetype aStart = 0, aEnd = 0, bStart = 0, bEnd = 0;
    bool operator==(const Hunk &o) const {
        return aStart == o.aStart && aEnd == o.aEnd && bStart == o.bStart && bEnd == o.bEnd;
    }
};

// The hunks that turn sequence `a` into `b`, in order, never touching one another: Myers'
// O(ND) algorithm in linear space (the middle-snake bisection), after trimming the common
// start and end. Its work is bounded by `budget` steps (-1: a default that grows with the
// input, enough for thousands of scattered changes in a big text); a part still unresolved
// when the budget is spent becomes one hunk, so the result is always a correct difference,
// just a coarser one. Memory is linear in the input.
QList<Hunk> diff(const std::vector<int> &a, const std::vector<int> &b, qint64 budget = -1);

// One change of a text: `size` bytes at `offset` replaced by `text`.
struct Replacement {
    qsizetype offset = 0, size = 0;
    QByteArray text;
};

// The replacements, in increasing order and never overlapping, that turn `from` into `to`
// line by line: each covers whole lines (of `from`) that differ.
QList<Replacement> replacements(const QByteArray &from, const QByteArray &to);

// `text` with the replacements (in increasing order, not overlapping) made.
QByteArray applied(const QByteArray &text, const QList<Replacement> &changes);

} // namespace LineDiff
