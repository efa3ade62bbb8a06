// A section switch after an edit in a real editor window on a book-sized CTD document: one
// character typed into the current section with key events, then a mouse click on another
// entry of the section list, timed from the click until the document file is rewritten, and
// until the window has handled what the switch posted and painted. Beside it the core path
// alone (the document operation the window calls, as bench_documents times it), with and
// without versions kept, so the window's own share shows. A writer types for a while between
// two switches, so the version the last switch handed over is stored before the next click
// (the keeper is drained, untimed). Ratios to the floor of deflating the whole text at level
// 9 in one pass, measured in this run (medians; the machine may be shared), and the processor
// time a switch takes on all threads, which a busy machine stretches less than wall time.
// Target: the switch in the window at most 0.03.
//   bench_sectionswitch [--window-only | --core-only] [switches]      default 15
#include "BookFixture.h"
#include "WindowBench.h"
#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "editor/SectionController.h"
#include "editor/SectionPanel.h"
#include "editor/TfrmNotepad.h"
#include "history/VersionKeeping.h"
#include "storage/AtomicFile.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The file as a writer leaves it (a switch is tens of milliseconds apart from the last).
struct Stamp {
    qint64 size = 0, mtime = 0;
    explicit Stamp(const QString &path) {
        const QFileInfo info(path);
        size = info.size();
        mtime = info.lastModified().toMSecsSinceEpoch();
    }
    bool operator==(const Stamp &o) const { return size == o.size && mtime == o.mtime; }
};

// The processor time of the whole process so far, in milliseconds: the work a switch does on
// all its threads, which a loaded machine does not stretch the way it stretches wall time.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct SwitchTimes {
    double written = 0, settled = 0, cpu = 0, windowThread = 0;
};

// Types one character into the current section and clicks the list entry `target` as the
// user would; times the click until the file is rewritten and until the window is idle and
// painted again.
SwitchTimes switchInWindow(TfrmNotepad &window, const QString &path, int target) {
    QsciScintilla *editor = window.editor();
    QTest::keyClick(editor, Qt::Key_Q, Qt::NoModifier);
    QApplication::processEvents();
    QListWidget *list = window.sections()->panel()->lbCTD;
    QListWidgetItem *item = list->item(target);
    list->scrollToItem(item);
    QApplication::processEvents(); // painted as scrolled
    VersionKeeping::drain();
    const QPoint at = list->viewport()->mapTo(&window, list->visualItemRect(item).center());
    const Stamp before(path);
    QElapsedTimer clock;
    const double cpuBefore = processCpuMs(), threadBefore = threadCpuMs();
    clock.start();
    // Through the window system's entry, as a real click arrives (press and release).
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // The switch writes within the click unless another program holds the lock; then the
    // window's own wait finishes it.
    while (Stamp(path) == before && clock.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double written = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents(); // what the switch posted, the repaint of what it changed
    const double settled = clock.nsecsElapsed() / 1e6;
    const double cpu = processCpuMs() - cpuBefore;
    const double windowThread = threadCpuMs() - threadBefore;
    if (window.currentSection() != target || Stamp(path) == before)
        std::fprintf(stderr, "the click did not switch to %d\n", target);
    return {written, settled, cpu, windowThread};
}

struct WindowFigures {
    double written = 0, settled = 0, cpu = 0, windowThread = 0; // medians
    double pieces = 0;                                          // compressed anew per switch
};

// A window on the book, a few switches to warm up, then `switches` timed ones.
WindowFigures windowSwitches(EditorShell &shell, const QString &path, int switches) {
    std::vector<double> written, settled, cpu, windowThread;
    TfrmNotepad window(shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.LoadFile(path)) {
        std::fprintf(stderr, "the window did not open the book\n");
        std::exit(1);
    }
    QApplication::processEvents();
    int target = 0;
    qint64 piecesBefore = 0;
    for (int i = 0; i < 3 + switches; ++i) {
        if (i == 3)
            piecesBefore = CtdPieces::compressedPiecesForTests();
        target = (target + 997) % BookFixture::kSections;
        const SwitchTimes t = switchInWindow(window, path, target);
        if (i >= 3) {
            written.push_back(t.written);
            settled.push_back(t.settled);
            cpu.push_back(t.cpu);
            windowThread.push_back(t.windowThread);
        }
    }
    window.setHostIsModified(false);
    window.editor()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    window.hide();
    VersionKeeping::drain(); // the next measure starts without a backlog
    return {median(written), median(settled), median(cpu), median(windowThread),
            double(CtdPieces::compressedPiecesForTests() - piecesBefore) / switches};
}

// The document operation alone, as bench_documents times it (the keeper drained before each).
struct CoreFigures {
    double ms = 0, cpu = 0; // medians
};

CoreFigures corePath(const QString &path, int switches) {
    SectionedView view = OpenDocument(path).view;
    int target = 0, counter = 0;
    std::vector<double> times, cpu;
    for (int i = 0; i < 3 + switches; ++i) {
        if (view.text.isEmpty())
            view.text.append(QByteArray());
        view.text[0].append(char('a' + ++counter % 26));
        VersionKeeping::drain();
        QElapsedTimer clock;
        const double cpuBefore = processCpuMs();
        clock.start();
        SwitchSection(path, view, target = (target + 997) % BookFixture::kSections);
        if (i >= 3) {
            times.push_back(clock.nsecsElapsed() / 1e6);
            cpu.push_back(processCpuMs() - cpuBefore);
        }
    }
    VersionKeeping::drain();
    return {median(times), median(cpu)};
}

} // namespace

int main(int argc, char **argv) {
    WindowBench bench(argc, argv);
    // Offscreen windows cannot take size hints; that warning says nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // For profiling one path alone, without versions: --window-only, --core-only.
    QByteArray only;
    int switches = 15;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).startsWith("--"))
            only = QByteArray(argv[i]);
        else
            switches = qMax(3, QByteArray(argv[i]).toInt());
    }

    const QByteArray text = BookFixture::makeBook();
    const QByteArray pieced = DeflatePieced(text);
    const QString windowPath = bench.path("work/Book.ctd");
    const QString corePathFile = bench.path("work/Core.ctd");
    AtomicFile::write(windowPath, pieced); // throws on failure
    AtomicFile::write(corePathFile, pieced);
    std::printf("bench_sectionswitch: %d sections, %.1f MB of text, %d switches (%s)\n",
                BookFixture::kSections, text.size() / 1048576.0, switches,
                qPrintable(QApplication::platformName()));
    std::fflush(stdout);

    // Versions as the shell keeps them (when its settings keep any), then none.
    const bool versionsKept = VersionKeeping::store() != nullptr;
    if (!only.isEmpty()) {
        VersionKeeping::install(nullptr, QString());
        if (only == "--window-only") {
            const WindowFigures w = windowSwitches(bench.shell(), windowPath, switches);
            std::printf("window: click to file rewritten %.1f ms, processor %.1f ms\n", w.written,
                        w.cpu);
        } else {
            const CoreFigures c = corePath(corePathFile, switches);
            std::printf("core path: %.1f ms, processor %.1f ms\n", c.ms, c.cpu);
        }
        return 0;
    }
    const WindowFigures window = windowSwitches(bench.shell(), windowPath, switches);
    const CoreFigures coreKept = corePath(corePathFile, switches);
    VersionKeeping::install(nullptr, QString());
    const WindowFigures windowBare = windowSwitches(bench.shell(), windowPath, switches);
    const CoreFigures core = corePath(corePathFile, switches);

    const double floorMs = BookFixture::medianMs([&] { CtdCodec::deflateDocument(text); }, 5);
    std::printf("floor: one-pass deflate level 9 of the text %.1f ms (median of 5)\n", floorMs);
    auto row = [&](const char *what, double ms) {
        std::printf("  %-52s %8.1f ms  ratio %.3f\n", what, ms, ms / floorMs);
    };
    std::printf("versions kept%s:\n", versionsKept ? "" : " (none: the settings keep none)");
    row("window: click to file rewritten", window.written);
    row("window: click to idle and painted", window.settled);
    row("core path", coreKept.ms);
    row("the window's share (rewritten - core)", window.written - coreKept.ms);
    std::printf("no versions:\n");
    row("window: click to file rewritten", windowBare.written);
    row("window: click to idle and painted", windowBare.settled);
    row("core path (as bench_documents)", core.ms);
    row("the window's share (rewritten - core)", windowBare.written - core.ms);
    std::printf("processor time of a switch, all threads (no versions): window %.1f ms, core "
                "path %.1f ms; the window's thread %.1f ms of the window's\n",
                windowBare.cpu, core.cpu, windowBare.windowThread);
    std::printf("pieces compressed per switch in the window: %.1f\n", window.pieces);
    std::printf("target: window switch <= 0.03: %s\n",
                window.written / floorMs <= 0.03 ? "met" : "NOT met");
    return 0;
}
