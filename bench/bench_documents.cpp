// Opening, saving and switching sections of a book-sized CTD document, each as a ratio to
// the floor of plain zlib work on the same bytes (inflate plus deflate at level 9), both
// measured in this run. Target: at most 1.25 each.

#include "documents/CtdCodec.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "documents/WorkingCopy.h"
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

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

    const double inflateMs = medianMs([&] { CtdCodec::inflateDocument(packed); });
    const double deflateMs = medianMs([&] { CtdCodec::deflateDocument(text); });
    const double floorMs = inflateMs + deflateMs;

    OpenedDocument opened;
    const double openMs = medianMs([&] { opened = OpenDocument(path); });
    SectionedView view = opened.view;
    int counter = 0;
    const double saveMs = medianMs([&] {
        view.text = {"edited " + QByteArray::number(++counter)};
        SaveDocument(path, view);
    });
    int target = 0;
    const double switchMs = medianMs([&] {
        view.text = {"left " + QByteArray::number(++counter)};
        SwitchSection(path, view, target = (target + 997) % kSections);
    });

    // Where the time goes: the steps of one saving operation.
    QString wc;
    const double decompressMs = medianMs([&] { wc = DecompressDocument(path).fileName; });
    const double engineLoadMs = medianMs([&] { TBigIniFile ini(wc); });
    const double engineWriteMs =
        medianMs([&] {
            TBigIniFile ini(wc);
            ini.WriteString("Options", "LastPos", QByteArray::number(++counter));
            ini.UpdateFile();
        }) -
        engineLoadMs;
    const double compressMs = medianMs([&] {
        AtomicFile::write(wc + ".tmp.~ctd", AtomicFile::read(wc));
        CompressDocument(wc + ".tmp.~ctd", path);
    });

    std::printf("floor: inflate %.1f ms + deflate level 9 %.1f ms = %.1f ms\n", inflateMs,
                deflateMs, floorMs);
    std::printf("open    %7.1f ms  ratio %.2f\n", openMs, openMs / floorMs);
    std::printf("save    %7.1f ms  ratio %.2f\n", saveMs, saveMs / floorMs);
    std::printf("switch  %7.1f ms  ratio %.2f\n", switchMs, switchMs / floorMs);
    std::printf("steps: decompress to working copy %.1f ms, engine load %.1f ms, engine "
                "write %.1f ms, compress back %.1f ms\n",
                decompressMs, engineLoadMs, engineWriteMs, compressMs);
    const bool ok =
        openMs / floorMs <= 1.25 && saveMs / floorMs <= 1.25 && switchMs / floorMs <= 1.25;
    std::printf("target <= 1.25: %s\n", ok ? "met" : "NOT met");
    return 0;
}
