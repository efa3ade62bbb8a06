// Search Entire File on a book-sized CTD, as a ratio to the floor of inflating the same bytes
// and scanning them once with QByteArray::indexOf, both measured in this run. Target: at most 3.

#include "documents/CtdCodec.h"
#include "documents/DocumentSearch.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSections = 2000;
constexpr int kRuns = 5;

// Prose-like text: words from a small vocabulary, lines of about 80 characters.
QByteArray makeBook() {
    static const char *words[] = {
        "the",    "night", "was",     "dark",  "and",     "she",         "walked",
        "along",  "river", "towards", "old",   "mill",    "where",       "nobody",
        "had",    "lived", "for",     "years", "quietly", "remembering", "letters",
        "from",   "her",   "brother", "who",   "sailed",  "north",       "in",
        "spring", "never", "came",    "back",  "again",   "said",        "Captain"};
    QRandomGenerator gen(2026);
    QByteArray names = "[Sections]\r\nCount=" + QByteArray::number(kSections) + "\r\n";
    QByteArray body;
    body.reserve(9 * 1024 * 1024);
    for (int s = 0; s < kSections; ++s) {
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

double medianMs(const std::function<void()> &work) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[kRuns / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir docs, temp;
    qputenv("QUILLET_TEMP_DIR", temp.path().toLocal8Bit());
    const QString path = docs.filePath("Book.ctd");
    const QByteArray text = makeBook();
    const QByteArray packed = CtdCodec::deflateDocument(text);
    AtomicFile::write(path, packed);
    std::printf("book: %d sections, %.1f MB of text, %.1f MB compressed\n", kSections,
                text.size() / 1048576.0, packed.size() / 1048576.0);

    // A term that occurs in no section, so every byte is looked at.
    const QByteArray term = "lighthouse";
    volatile qsizetype sink = 0;
    const double floor = medianMs([&] {
        const QByteArray plain = CtdCodec::inflateDocument(AtomicFile::read(path));
        sink = sink + plain.indexOf(term);
    });
    const double exact = medianMs([&] { sink = sink + SearchDocument(path, term, true).size(); });
    const double anyCase =
        medianMs([&] { sink = sink + SearchDocument(path, term, false).size(); });
    std::printf("floor (read + inflate + indexOf): %.1f ms\n", floor);
    std::printf("Search Entire File, match case: %.1f ms, ratio %.2f\n", exact, exact / floor);
    std::printf("Search Entire File, any case:   %.1f ms, ratio %.2f\n", anyCase, anyCase / floor);
    return 0;
}
