#pragma once

// The book of the document benchmarks: 2,000 chapters of 50 prose-like lines, about 8 MB of
// STXT text, the same bytes for every benchmark that includes it (fixed seed); or as many
// chapters as asked (20,000 make about 80 MB).

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace BookFixture {

constexpr int kSections = 2000;

// Prose-like text: words from a small vocabulary, lines of about 80 characters.
inline QByteArray makeBook(int sectionCount = kSections) {
    static const char *words[] = {
        "the",    "night", "was",     "dark",  "and",     "she",         "walked",
        "along",  "river", "towards", "old",   "mill",    "where",       "nobody",
        "had",    "lived", "for",     "years", "quietly", "remembering", "letters",
        "from",   "her",   "brother", "who",   "sailed",  "north",       "in",
        "spring", "never", "came",    "back",  "again",   "said",        "Captain"};
    QRandomGenerator gen(2026);
    QByteArray names = "[Sections]\r\nCount=" + QByteArray::number(sectionCount) + "\r\n";
    QByteArray body;
    body.reserve(qsizetype(sectionCount) * 4200);
    for (int s = 0; s < sectionCount; ++s) {
        const QByteArray name = "Chapter " + QByteArray::number(s + 1);
        names += QByteArray::number(s + 1) + '=' + name + "\r\n";
        QByteArrayList lines;
        while (lines.size() < 50) {
            QByteArray line;
            while (line.size() < 76)
                line += QByteArray(words[gen.bounded(int(std::size(words)))]) + ' ';
            lines.append(line);
        }
        body += "[Section_" + name + "]\r\nCount=50\r\n";
        for (int i = 0; i < lines.size(); ++i)
            body += QByteArray::number(i + 1) + '=' + lines[i] + "\r\n";
        body += "\r\n";
    }
    return "[Properties]\r\nCreated=14/12/2026\r\nTitle=Bench\r\n\r\n"
           "[Header]\r\nGUIID={11111111-2222-3333-4444-555555555555}\r\n\r\n" +
           names + "\r\n[Options]\r\nLastSection=0\r\nLastPos=1\r\nPanelWidth=225\r\n\r\n" + body;
}

// The median of `runs` timings of `work`, in milliseconds.
inline double medianMs(const std::function<void()> &work, int runs = 5) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[size_t(runs) / 2];
}

} // namespace BookFixture
