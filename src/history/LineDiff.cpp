/*
 * Cuts texts into lines, numbers the lines, and finds line differences with a budgeted Myers
 * bisection. lineStarts gives the line bounds, and LineIds turns each distinct line into an
 * integer so the diff compares only ints. Differ splits boxes at middle snakes on an explicit
 * stack and marks changed lines in changedA and changedB; hunks() then collects the runs of marks.
 * replacements chains these steps into byte ranges of `from`, and applied writes them back in
 * order.
 */
#include "history/LineDiff.h"

#include <algorithm>

namespace LineDiff {

std::vector<qsizetype> lineStarts(const QByteArray &text) {
    std::vector<qsizetype> starts;
    starts.push_back(0);
    const char *d = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char c = d[i];
        if (c == '\r') {
            // CR LF counts as one terminator and a lone CR ends a line too: "a\r\nb" gives starts
            // {0, 3, 4}.
            i += (i + 1 < n && d[i + 1] == '\n') ? 2 : 1;
            starts.push_back(i);
        } else if (c == '\n') {
            starts.push_back(++i);
        } else {
            ++i;
        }
    }
    // A text ending in a terminator already ends at n, so it gets no empty last line; an empty
    // text keeps just {0}, which means zero lines.
    if (starts.back() != n)
        starts.push_back(n);
    return starts;
}

int terminatorSize(QByteArrayView line) {
    const qsizetype n = line.size();
    if (n == 0)
        return 0;
    // "\r\n" gives 2, "\n" gives 1, and a lone trailing "\r" gives 1.
    if (line[n - 1] == '\n')
        return n >= 2 && line[n - 2] == '\r' ? 2 : 1;
    return line[n - 1] == '\r' ? 1 : 0;
}

std::vector<int> LineIds::of(const QByteArray &text, const std::vector<qsizetype> &starts) {
    std::vector<int> ids;
    const qsizetype count = qsizetype(starts.size()) - 1;
    // qMax guards an empty `starts`, where count would be -1.
    ids.reserve(size_t(qMax<qsizetype>(count, 0)));
    for (qsizetype i = 0; i < count; ++i) {
        const char *begin = text.constData() + starts[i];
        qsizetype size = starts[i + 1] - starts[i];
        const int ends = terminatorSize(QByteArrayView(begin, size));
        if (m_ignoreStyle)
            size -= ends;
        // The keys are views into `text`, not copies. A repeated line keeps the id it got first,
        // and a new line gets the map's current size, so ids are dense from 0.
        const auto found =
            m_ids.try_emplace(std::string_view(begin, size_t(size)), int(m_ids.size()));
        const int id = found.first->second;
        // Without the terminator in the key, "having one" still tells lines apart.
        ids.push_back(m_ignoreStyle ? id * 2 + (ends ? 0 : 1) : id);
    }
    return ids;
}

namespace {

// Lines [a0, a1) of a against [b0, b1) of b.
struct Box {
    qsizetype a0, a1, b0, b1;
};

class Differ {
public:
    Differ(const std::vector<int> &a, const std::vector<int> &b, qint64 budget)
        : a(a), b(b), changedA(a.size(), 0), changedB(b.size(), 0), budget(budget) {}

    void run() {
        // An explicit stack instead of recursion keeps deep splits off the call stack.
        std::vector<Box> todo{{0, qsizetype(a.size()), 0, qsizetype(b.size())}};
        while (!todo.empty()) {
            Box box = todo.back();
            todo.pop_back();
            while (box.a0 < box.a1 && box.b0 < box.b1 && a[box.a0] == b[box.b0])
                ++box.a0, ++box.b0;
            while (box.a0 < box.a1 && box.b0 < box.b1 && a[box.a1 - 1] == b[box.b1 - 1])
                --box.a1, --box.b1;
            // With one side empty, the rest of the box is a pure insertion or deletion.
            if (box.a0 == box.a1 || box.b0 == box.b1) {
                markChanged(box);
                continue;
            }
            qsizetype x = 0, y = 0;
            const qsizetype n = box.a1 - box.a0, m = box.b1 - box.b0;
            // A split at either corner would push the same box again and loop forever, so such a
            // box is taken whole.
            if (budget <= 0 || !bisect(box, &x, &y) || (x == 0 && y == 0) || (x == n && y == m)) {
                markChanged(box); // out of budget: one coarse hunk, still a correct diff
                continue;
            }
            // Each half is strictly smaller than the box, so the loop ends.
            todo.push_back({box.a0 + x, box.a1, box.b0 + y, box.b1});
            todo.push_back({box.a0, box.a0 + x, box.b0, box.b0 + y});
        }
    }

    QList<Hunk> hunks() const {
        QList<Hunk> out;
        const qsizetype n = qsizetype(a.size()), m = qsizetype(b.size());
        qsizetype i = 0, j = 0;
        // Unmarked lines of a and b pair off in order, because every box trims or splits matched
        // lines equally on both sides. Each hunk is a maximal run of marks starting where the two
        // walks stand.
        while (i < n || j < m) {
            if (i < n && j < m && !changedA[i] && !changedB[j]) {
                ++i, ++j;
                continue;
            }
            Hunk h;
            h.aStart = i;
            h.bStart = j;
            while (i < n && changedA[i])
                ++i;
            while (j < m && changedB[j])
                ++j;
            h.aEnd = i;
            h.bEnd = j;
            out.append(h);
        }
        return out;
    }

private:
    void markChanged(const Box &box) {
        std::fill(changedA.begin() + box.a0, changedA.begin() + box.a1, 1);
        std::fill(changedB.begin() + box.b0, changedB.begin() + box.b1, 1);
    }

    // Myers' middle snake: a point (x, y) of a shortest edit path through the box, found by
    // running the greedy search from both corners until the paths meet. False when the
    // budget ran out first.
    bool bisect(const Box &box, qsizetype *splitX, qsizetype *splitY) {
        const int *t1 = a.data() + box.a0;
        const int *t2 = b.data() + box.b0;
        const qsizetype len1 = box.a1 - box.a0, len2 = box.b1 - box.b0;
        // maxD is half the worst-case number of edits. offset keeps negative diagonals k ≥ -d at
        // valid indices, and the length leaves room for k + 1 and k - 1 at the edges.
        const qsizetype maxD = (len1 + len2 + 1) / 2;
        const qsizetype offset = maxD + 1;
        const qsizetype length = 2 * maxD + 3;
        v1.assign(size_t(length), -1);
        v2.assign(size_t(length), -1);
        // The seed at diagonal 1 makes the first step (d = 0, k = 0) start at x = 0.
        v1[offset + 1] = 0;
        v2[offset + 1] = 0;
        const qsizetype delta = len1 - len2;
        // The parity of delta decides which search can reach the other's diagonals first, so only
        // that side checks for the overlap.
        const bool front = (delta % 2) != 0; // odd: the forward search finds the overlap
        qsizetype k1start = 0, k1end = 0, k2start = 0, k2end = 0;
        for (qsizetype d = 0; d < maxD; ++d) {
            if (budget <= 0)
                return false;
            for (qsizetype k1 = -d + k1start; k1 <= d - k1end; k1 += 2) {
                const qsizetype k1o = offset + k1;
                // The step comes from diagonal k + 1 (a step down, an insertion) or k - 1 plus one
                // (a step right, a deletion), whichever has gone further.
                qsizetype x1 = (k1 == -d || (k1 != d && v1[k1o - 1] < v1[k1o + 1]))
                                   ? v1[k1o + 1]
                                   : v1[k1o - 1] + 1;
                qsizetype y1 = x1 - k1;
                const qsizetype from = x1;
                while (x1 < len1 && y1 < len2 && t1[x1] == t2[y1])
                    ++x1, ++y1;
                // Each diagonal costs one step, plus one for every matched line along its snake.
                budget -= 1 + (x1 - from);
                v1[k1o] = x1;
                // Once a path leaves the box, the edge diagonals are dropped from later rounds.
                if (x1 > len1) {
                    k1end += 2; // ran off the right edge
                } else if (y1 > len2) {
                    k1start += 2; // ran off the bottom edge
                } else if (front) {
                    // The reverse search counts from the bottom-right corner, so forward diagonal
                    // k1 is reverse diagonal delta - k1.
                    const qsizetype k2o = offset + delta - k1;
                    if (k2o >= 0 && k2o < length && v2[k2o] != -1 && x1 >= len1 - v2[k2o]) {
                        *splitX = x1;
                        *splitY = y1;
                        return true;
                    }
                }
            }
            for (qsizetype k2 = -d + k2start; k2 <= d - k2end; k2 += 2) {
                const qsizetype k2o = offset + k2;
                qsizetype x2 = (k2 == -d || (k2 != d && v2[k2o - 1] < v2[k2o + 1]))
                                   ? v2[k2o + 1]
                                   : v2[k2o - 1] + 1;
                qsizetype y2 = x2 - k2;
                const qsizetype from = x2;
                while (x2 < len1 && y2 < len2 && t1[len1 - x2 - 1] == t2[len2 - y2 - 1])
                    ++x2, ++y2;
                budget -= 1 + (x2 - from);
                v2[k2o] = x2;
                if (x2 > len1) {
                    k2end += 2;
                } else if (y2 > len2) {
                    k2start += 2;
                } else if (!front) {
                    const qsizetype k1o = offset + delta - k2;
                    if (k1o >= 0 && k1o < length && v1[k1o] != -1) {
                        const qsizetype x1 = v1[k1o];
                        // Since k1o = offset + k1, this is y1 = x1 - k1.
                        const qsizetype y1 = offset + x1 - k1o;
                        if (x1 >= len1 - x2) {
                            *splitX = x1;
                            *splitY = y1;
                            return true;
                        }
                    }
                }
            }
        }
        return false; // nothing in common: the caller takes the box as one hunk
    }

    const std::vector<int> &a;
    const std::vector<int> &b;
    std::vector<char> changedA, changedB;
    qint64 budget;
    std::vector<qsizetype> v1, v2;
};

} // namespace

QList<Hunk> diff(const std::vector<int> &a, const std::vector<int> &b, qint64 budget) {
    // For 10,000 plus 10,000 lines the default is 4,000,000 + 2,000,000 = 6,000,000 steps.
    if (budget < 0) {
        // About a hundred steps per line, and a floor so that small texts always get the
        // shortest difference: a few tenths of a second at most, whatever the input.
        budget = 4'000'000 + 100 * qint64(a.size() + b.size());
    }
    Differ differ(a, b, budget);
    differ.run();
    return differ.hunks();
}

QList<Replacement> replacements(const QByteArray &from, const QByteArray &to) {
    const std::vector<qsizetype> fromStarts = lineStarts(from);
    const std::vector<qsizetype> toStarts = lineStarts(to);
    LineIds ids;
    const std::vector<int> a = ids.of(from, fromStarts);
    const std::vector<int> b = ids.of(to, toStarts);
    QList<Replacement> out;
    for (const Hunk &h : diff(a, b)) {
        Replacement r;
        // Hunk ends can equal the line count; the extra entry of `starts` (the text's size) covers
        // that index. A hunk with no lines of `from` becomes a zero-size insertion at the start of
        // the next line.
        r.offset = fromStarts[h.aStart];
        r.size = fromStarts[h.aEnd] - r.offset;
        r.text = to.mid(toStarts[h.bStart], toStarts[h.bEnd] - toStarts[h.bStart]);
        out.append(r);
    }
    return out;
}

QByteArray applied(const QByteArray &text, const QList<Replacement> &changes) {
    QByteArray out;
    qsizetype size = text.size();
    // The final size is known in advance, so the output is reserved once.
    for (const Replacement &r : changes)
        size += r.text.size() - r.size;
    out.reserve(size);
    qsizetype at = 0;
    for (const Replacement &r : changes) {
        // Each step copies the unchanged gap up to the replacement. The increasing,
        // non-overlapping order keeps r.offset - at from going negative.
        out.append(text.constData() + at, r.offset - at);
        out.append(r.text);
        at = r.offset + r.size;
    }
    // The bytes after the last replacement, or the whole text when there are none.
    out.append(text.constData() + at, text.size() - at);
    return out;
}

} // namespace LineDiff
