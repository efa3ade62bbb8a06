// The find bar's searches over a 50 MB text, as ratios to one QByteArray::indexOf scan of the
// same text for a term it lacks, measured in this run: counting every match (a plain term
// without case, a whole word, a regular expression), and the longest single step a count in
// slices takes, which is the longest the bar can hold up a key typed into it.

#include "BenchTiming.h"
#include "storage/TextFinder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

QByteArray makeText(qsizetype size) {
    const QByteArray lines[] = {"Le café de la gare ouvre à six heures, le CAFÉ ferme tard.\n",
                                "東京の喫茶店で café を飲む。\n",
                                "Plain line with nothing of note in it at all, just words.\n"};
    QByteArray text;
    text.reserve(size + 128);
    for (int i = 0; text.size() < size; ++i)
        text += lines[i % 3];
    return text;
}

struct Count {
    qsizetype matches = 0;
    double longestStepMs = 0;
};

// As the bar counts: slices of 1 MB, each search starting where the last match ended.
Count countInSlices(const TextFinder &finder, const QByteArray &text) {
    Count count;
    const TextFinder::Scope scope{0, text.size()};
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype limit = qMin(text.size(), from + 1024 * 1024);
        QElapsedTimer step;
        step.start();
        for (TextMatch m = finder.next(text, scope, from, limit); m.found();
             m = finder.next(text, scope, from, limit)) {
            ++count.matches;
            from = m.start + m.length;
        }
        from = qMax(from, limit);
        count.longestStepMs = qMax(count.longestStepMs, step.nsecsElapsed() / 1e6);
    }
    return count;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray text = makeText(qEnvironmentVariableIntValue("BENCH_MB") > 0
                                         ? qEnvironmentVariableIntValue("BENCH_MB") * 1024 * 1024
                                         : 50 * 1024 * 1024);
    volatile qsizetype sink = 0;
    const double floor = medianMs(5, [&] { sink = sink + text.indexOf("lighthouse"); });
    std::printf("text: %.1f MB; floor (indexOf of an absent term): %.1f ms\n",
                text.size() / 1048576.0, floor);

    struct Case {
        const char *name, *term;
        FindOptions options;
    };
    const Case cases[] = {
        {"plain, any case", "café", {false, false, false}},
        {"whole word, any case", "café", {false, true, false}},
        {"plain, match case", "café", {true, false, false}},
        {"regular expression, any case", "caf[eé]", {false, false, true}},
    };
    for (const Case &c : cases) {
        Count count;
        const double ms = medianMs(3, [&] {
            const TextFinder finder(c.term, c.options); // a new term: nothing decoded yet
            count = countInSlices(finder, text);
        });
        std::fflush(stdout);
        std::printf("count, %-30s %8lld matches  %8.1f ms  ratio %5.1f  longest slice %.1f ms\n",
                    c.name, static_cast<long long>(count.matches), ms, ms / floor,
                    count.longestStepMs);
    }

    // The marks: only the lines on screen (here 4 KB) are searched, whatever the text's size.
    const TextFinder finder("café", {});
    const double marks = medianMs(101, [&] {
        sink = sink +
               finder.allInStretch(text, {text.size() / 2, text.size() / 2 + 4096}, 2000).size();
    });
    std::printf("marks on a screen of 4 KB: %.3f ms, ratio %.5f\n", marks, marks / floor);
    return 0;
}
