/*
 * Builds an edit script between two line lists and a readable summary of it. diff matches the
 * shared head and tail first. If the middle fits under kMaxCells, it fills a
 * longest-common-subsequence table over it and walks that table from the top-left, emitting Same,
 * Removed and Added lines; otherwise the middle is emitted as removed and added whole. describe
 * runs diff, marks each change and its context, and prints each run of marked lines under a head
 * numbered in lines of `after`.
 */
#include "history/LineChanges.h"

#include <QCoreApplication>
#include <vector>

namespace LineChanges {

namespace {

// Above this many cells the middle is shown as replaced rather than compared.
constexpr qint64 kMaxCells = 4'000'000;

} // namespace

QList<Line> diff(const QByteArrayList &before, const QByteArrayList &after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The tail is bounded by what the head left over, so no line counts twice: before {x} and
    // after {x, x} give head 1 and tail 0.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype n = before.size() - head - tail, m = after.size() - head - tail;

    QList<Line> script;
    for (qsizetype i = 0; i < head; ++i)
        script.append({Op::Same, before[i]});
    // A zero-sized side skips the table and only emits removals or additions. A 2000 by 2000
    // middle needs 2001 × 2001 = 4,004,001 cells, just over the limit, so it is shown as replaced.
    if (n > 0 && m > 0 && qint64(n + 1) * qint64(m + 1) <= kMaxCells) {
        // lcs[i][j]: common lines of before[head+i..] and after[head+j..] in the middle.
        std::vector<int> lcs(size_t((n + 1) * (m + 1)), 0);
        auto at = [&](qsizetype i, qsizetype j) -> int & { return lcs[size_t(i * (m + 1) + j)]; };
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) = before[head + i] == after[head + j]
                               ? at(i + 1, j + 1) + 1
                               : std::max(at(i + 1, j), at(i, j + 1));
        qsizetype i = 0, j = 0;
        while (i < n && j < m) {
            if (before[head + i] == after[head + j]) {
                script.append({Op::Same, before[head + i]});
                ++i, ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                script.append({Op::Removed, before[head + i++]});
            } else {
                script.append({Op::Added, after[head + j++]});
            }
        }
        for (; i < n; ++i)
            script.append({Op::Removed, before[head + i]});
        for (; j < m; ++j)
            script.append({Op::Added, after[head + j]});
    } else {
        for (qsizetype i = 0; i < n; ++i)
            script.append({Op::Removed, before[head + i]});
        for (qsizetype j = 0; j < m; ++j)
            script.append({Op::Added, after[head + j]});
    }
    for (qsizetype i = before.size() - tail; i < before.size(); ++i)
        script.append({Op::Same, before[i]});
    return script;
}

QByteArray describe(const QByteArrayList &before, const QByteArrayList &after, int context) {
    const QList<Line> script = diff(before, after);
    // Which lines of the script are shown: the changes and `context` lines around them.
    QList<bool> shown(script.size(), false);
    // Context can run past either end of the script, so it is clamped to the script's bounds.
    for (qsizetype k = 0; k < script.size(); ++k)
        if (script[k].op != Op::Same)
            for (qsizetype c = qMax<qsizetype>(0, k - context);
                 c <= qMin(script.size() - 1, k + context); ++c)
                shown[c] = true;
    QByteArray out;
    qsizetype afterLine = 0;
    bool inStretch = false;
    for (qsizetype k = 0; k < script.size(); ++k) {
        const Line &line = script[k];
        // afterLine is the number of `after` lines up to and including this one; a removed line
        // has no `after` line of its own.
        if (line.op != Op::Removed)
            ++afterLine;
        if (!shown[k]) {
            // A hidden line ends the current stretch, so the next shown line opens a new head.
            // When nothing changed, no line is shown and the output stays empty.
            inStretch = false;
            continue;
        }
        if (!inStretch)
            out += QCoreApplication::translate("LineChanges", "@@ line %1")
                       .arg(line.op == Op::Removed ? afterLine + 1 : afterLine)
                       .toUtf8() +
                   '\n';
        inStretch = true;
        out += (line.op == Op::Same      ? "  "
                : line.op == Op::Removed ? "- "
                                         : "+ ") +
               line.text + '\n';
    }
    return out;
}

} // namespace LineChanges
