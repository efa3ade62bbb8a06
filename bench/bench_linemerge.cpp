// The three-way line merge over texts of 1 MB and 8 MB, as a ratio to a floor measured in the
// same run: the three texts cut into lines and every line hashed once (what any line merge
// must do). Linear work keeps the ratio the same at both sizes; the cases are an entry
// appended on one side with a few edits on the other (the window's everyday merge), many
// scattered edits on both sides, and two unrelated texts (the diff's budget caps the work).
#include "BenchTiming.h"
#include "history/LineDiff.h"
#include "history/LineMerge.h"

#include <QElapsedTimer>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;
// Unrelated small texts spend the diff's fixed least budget (a few million steps), which
// shows as a higher ratio at 1 MB than at 8 MB.
constexpr double kTarget = 15.0;

QByteArray makeText(qsizetype bytes, int seed) {
    QByteArray text;
    text.reserve(bytes + 100);
    for (qint64 i = 0; text.size() < bytes; ++i)
        text += "Line " + QByteArray::number(i * 7919 + seed) + " of the notes, some words.\r\n";
    return text;
}

// Every `every`-th line changed.
QByteArray edited(const QByteArray &text, int every, const QByteArray &mark) {
    const std::vector<qsizetype> starts = LineDiff::lineStarts(text);
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        if (i % every == size_t(every / 2))
            out += mark;
        out.append(text.constData() + starts[i], starts[i + 1] - starts[i]);
    }
    return out;
}

volatile qsizetype g_sink;

} // namespace

int main() {
    int over = 0;
    for (qsizetype bytes : {qsizetype(1) << 20, qsizetype(8) << 20}) {
        const QByteArray base = makeText(bytes, 0);
        const QByteArray appended = base + "entry\r\n";
        const QByteArray fewEdits = edited(base, 5000, "typed ");
        const QByteArray ours = edited(base, 50, "ours ");
        const QByteArray theirs = edited(base, 37, "theirs ");
        const QByteArray other = makeText(bytes, 1);

        const double floor = medianMs(kRuns, [&] {
            qsizetype sum = 0;
            for (const QByteArray *text : {&base, &ours, &theirs}) {
                const std::vector<qsizetype> starts = LineDiff::lineStarts(*text);
                for (size_t i = 0; i + 1 < starts.size(); ++i)
                    sum += qsizetype(qHash(
                        QByteArrayView(text->constData() + starts[i], starts[i + 1] - starts[i])));
            }
            g_sink = sum;
        });
        const std::pair<const char *, std::function<qsizetype()>> cases[] = {
            {"append + few edits",
             [&] { return LineMerge::merge(base, fewEdits, appended).text.size(); }},
            {"scattered edits both sides",
             [&] { return LineMerge::merge(base, ours, theirs).text.size(); }},
            {"unrelated texts",
             [&] { return LineMerge::merge(base, base + "x\r\n", other).text.size(); }},
            {"window's replacements",
             [&] {
                 return LineDiff::replacements(fewEdits,
                                               LineMerge::merge(base, fewEdits, appended).text)
                     .size();
             }},
        };
        std::printf("Line merge over %lld bytes; floor (cut and hash three texts): %.2f ms\n",
                    static_cast<long long>(bytes), floor);
        for (const auto &[name, routine] : cases) {
            const double ms = medianMs(kRuns, [&] { g_sink = routine(); });
            const double ratio = ms / floor;
            if (ratio > kTarget)
                ++over;
            std::printf("  %-30s %9.2f ms  ratio %6.2f%s\n", name, ms, ratio,
                        ratio > kTarget ? "  (above the target)" : "");
        }
    }
    std::printf("target: each ratio at most %.0f; %d above\n", kTarget, over);
    return 0;
}
