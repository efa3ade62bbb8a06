// Resident memory of a big sectioned book in an editor window, as a ratio to the book's text:
// the book (20,000 chapters, about 80 MB of text, written in one pass as another program
// would) is opened in a real window (offscreen), its compressed pieces are prepared in the
// background, the window switches through sections with an edit in some of them, and is then
// closed. VmRSS after each step and VmHWM (the peak) are read from /proc/self/status.
// Target: at most 2.5 times the text while switching; most of it given back after closing.
//   bench_bookmemory [chapters] [switches]     default 20000 60
#include "BookFixture.h"
#include "WindowBench.h"
#include "documents/CtdCodec.h"
#include "documents/OpenDocumentCache.h"
#include "editor/BackgroundJob.h"
#include "editor/SectionController.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "platform/core/FreeMemory.h"
#include "shell/TfrmMain.h"
#include "storage/BigIniFile.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM"); -1 where there is none.
double statusMb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Runs the event loop until no background job is left (the pieces prepared after opening).
void waitForBackgroundWork() {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (!qApp->findChildren<BackgroundJob *>().isEmpty() && clock.elapsed() < 600000);
    QApplication::processEvents();
}

// What the allocator holds, in megabytes: in use by the program, and free but kept (in the
// heap and every thread's arena). Both -1 where the allocator does not say.
struct HeapMb {
    double used = -1;
    double kept = -1;
};

HeapMb heapMb() {
    HeapMb heap;
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    heap.used = double(info.uordblks + info.hblkhd) / 1048576.0;
    heap.kept = double(info.fordblks) / 1048576.0;
#endif
    return heap;
}

void report(const char *step, double textMb, double baseMb) {
    const double rss = statusMb("VmRSS");
    const HeapMb heap = heapMb();
    std::printf("  %-40s VmRSS %7.1f MB  (%.2fx the text, %.2fx above the empty window)"
                "  heap in use %.1f MB, free kept %.1f MB\n",
                step, rss, rss / textMb, (rss - baseMb) / textMb, heap.used, heap.kept);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    ReturnBigBuffersWhenFreed(); // as the program does at start
    WindowBench bench(argc, argv);
    const int chapters = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    const int switches = argc > 2 ? QByteArray(argv[2]).toInt() : 60;
    const QString path = bench.path(QStringLiteral("work/Book.ctd"));
    double textMb = 0;
    {
        const QByteArray text = BookFixture::makeBook(chapters);
        textMb = text.size() / 1048576.0;
        const QByteArray packed = CtdCodec::deflateDocument(text);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(packed) != packed.size())
            return 1;
        std::printf("bench_bookmemory: %d chapters, %.1f MB of text, %.1f MB compressed (%s)\n",
                    chapters, textMb, packed.size() / 1048576.0,
                    qPrintable(QApplication::platformName()));
    }

    bench.shell().BlackBox = false;
    auto *window = new TfrmNotepad(bench.shell());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();
    const double baseMb = statusMb("VmRSS");
    std::printf("  %-40s VmRSS %7.1f MB  heap in use %.1f MB\n", "empty window", baseMb,
                heapMb().used);

    QElapsedTimer clock;
    clock.start();
    if (!window->LoadFile(path))
        return 1;
    QApplication::processEvents();
    std::printf("  opened in %.1f s\n", clock.elapsed() / 1000.0);
    report("opened", textMb, baseMb);
    waitForBackgroundWork();
    report("pieces prepared in the background", textMb, baseMb);

    SectionController *sections = window->sections();
    QsciScintilla *editor = window->editor();
    clock.restart();
    for (int i = 0; i < switches; ++i) {
        if (i % 3 == 0) { // an edit in every third section before leaving it
            editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
            editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
        }
        sections->selectSection(int((qint64(i) * 7919 + 13) % chapters));
        QApplication::processEvents();
    }
    std::printf("  %d switches in %.1f s\n", switches, clock.elapsed() / 1000.0);
    report("after switching through sections", textMb, baseMb);
    const double switchedMb = statusMb("VmRSS");
    if (qEnvironmentVariableIsSet("BENCH_END_AFTER_SWITCHING")) {
        // Ends here, freeing nothing, so a heap profiler lists what is held at this point
        // as never freed.
        std::fflush(stdout);
        std::_Exit(0);
    }
    ReturnFreeMemory(); // what of that is live, and what the allocator only keeps
    report("the same, free memory handed back", textMb, baseMb);
    // The versions the switches handed over are stored in the background while the writer
    // reads on; what the window holds once they are.
    VersionKeeping::drain();
    QApplication::processEvents();
    report("the same, versions stored", textMb, baseMb);
    const double peakMb = statusMb("VmHWM");
    std::printf("  %-40s VmHWM %7.1f MB  (%.2fx the text)\n", "peak so far", peakMb,
                peakMb / textMb);

    window->setHostIsModified(false); // the switches wrote every change already
    window->close();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    report("window closed", textMb, baseMb);
    ReturnFreeMemory();
    report("the same, free memory handed back", textMb, baseMb);
    const double rss = statusMb("VmRSS");
    std::printf("target: resident after switching <= 2.5x the text: %s (%.2fx; peak %.2fx); after "
                "closing within 0.5x the text of the empty window: %s\n",
                switchedMb <= 2.5 * textMb ? "met" : "NOT met", switchedMb / textMb,
                statusMb("VmHWM") / textMb, rss - baseMb <= 0.5 * textMb ? "met" : "NOT met");
    {
        // What the process still keeps of the book for no window (taken out, so dropped; the
        // file is unchanged since, so an entry kept is found).
        const CachedDocument left = OpenDocumentCache::take(path);
        std::printf("  cache entry left after closing: %s\n",
                    left.engine || !left.pieces.isEmpty() || !left.fileBytes.isEmpty()
                        ? qPrintable(QStringLiteral("engine %1, pieces of %2 MB text, file %3 MB")
                                         .arg(left.engine ? "yes" : "no")
                                         .arg(left.pieces.textSize() / 1048576.0, 0, 'f', 1)
                                         .arg(left.fileBytes.size() / 1048576.0, 0, 'f', 1))
                        : "none");
    }
    OpenDocumentCache::clear();
    ReturnFreeMemory();
    report("nothing kept (for comparison)", textMb, baseMb);
    return 0;
}
