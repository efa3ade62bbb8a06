// The recovery copy of a 50 MB unsaved text: how long it takes to be on disk, and how long the
// window's event loop stalls meanwhile (the longest gap between ticks of a 1 ms timer), against
// the floor of writing the same bytes atomically in one call on the window's thread.
#include "editor/RecoveryWriter.h"
#include "editor/TfrmNotepad.h"
#include "storage/AtomicFile.h"
#include "storage/RecoveryStore.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "editor/EditorShell.h"
#include "storage/QuilletConfig.h"

namespace {

// The shell of a window that only keeps recovery copies.
class Shell : public EditorShell {
public:
    // The store is held by pointer and not owned; main declares the store before the shell, so the
    // store outlives it.
    explicit Shell(RecoveryStore *store) : store(store) {}
    QVariant shellSetting(SettingKey key) const override {
        return QuilletConfig::read(QString(), key); // the defaults
    }
    void setShellSettings(const QList<QPair<SettingKey, QVariant>> &) override {}
    bool shellBackupEnabled() const override { return false; }
    QString shellBackupFolder() const override { return {}; }
    bool shellMonitorFiles() const override { return false; }
    QString shellCurrentFolder() const override { return {}; }
    void setShellCurrentFolder(const QString &) override {}
    QStringList shellStartArgs() const override { return {}; }
    void shellAddRecentFile(const QString &) override {}
    void shellShowBalloon(const QString &) override {}
    // Of all the overrides, only this one reports anything: warnings go to stderr and show up in
    // the bench output.
    void shellShowWarningBalloon(const QString &text) override {
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
    }
    void shellApplyEditorSettings(QsciScintilla *) override {}
    bool shellHasTray() const override { return true; }
    void shellPopupTrayMenu(const QPoint &) override {}
    void shellShowAbout() override {}
    void shellShowSettings() override {}
    void shellShowUrlTracker() override {}
    QString shellTemplatesFolder() const override { return {}; }
    TemplateOptionState &shellTemplateOptions() override { return *options; }
    void shellOpenUrl(const QUrl &) override {}
    SearchState &shellSearchState() override { return *search; }
    bool shellAddSep() const override { return false; }
    bool shellTimeStamp() const override { return false; }
    QString shellSeperator() const override { return {}; }
    void setShellAddChoices(bool, bool) override {}
    // Hands the window the store that main opened under the temporary directory.
    RecoveryStore *shellRecoveryStore() override { return store; }
    RecoveryStore *store;
    TemplateOptionState *options = nullptr;
    SearchState *search = nullptr;
};

// Whole lines are appended until the size is reached, so the result overshoots by less than one
// line; reserving 128 extra bytes covers that. Each line has a two-byte UTF-8 é, a lone 0xFF byte
// that is not valid UTF-8, and a CRLF ending.
QByteArray makeText(qsizetype size) {
    QByteArray text;
    text.reserve(size + 128);
    int n = 0;
    while (text.size() < size)
        text +=
            "line " + QByteArray::number(n++) + " lorem ipsum dolor sit amet caf\xc3\xa9 \xff\r\n";
    return text;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    RecoveryStore store(dir.filePath("Recovery"));
    if (!store.open())
        return 1;
    Shell shell(&store);
    // 50 << 20 is 52,428,800 bytes.
    const QByteArray text = makeText(50 << 20);
    const int runs = 5;

    // Starting at 1e300 lets the first run's time become the minimum.
    double floorMs = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        // Each run rewrites the same file, and only the fastest of the five runs is kept.
        AtomicFile::write(dir.filePath("floor.bin"), text);
        floorMs = std::min(floorMs, t.nsecsElapsed() / 1e6);
    }

    TfrmNotepad window(shell);
    // With a length of 0, SCI_SETTEXT reads up to the first NUL byte, and makeText produces none.
    window.editor()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, text.constData());
    double bestTotal = 1e300, worstStall = 0, bestSnapshot = 1e300;
    for (int i = 0; i < runs; ++i) {
        // One typed character makes the copy due; the ticker measures the loop meanwhile.
        window.editor()->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "x");
        QElapsedTimer sinceTick, total;
        qint64 longest = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // Keeps the largest gap between consecutive timeouts. Anything that blocks the event loop
        // delays the next tick and shows up here as a long gap.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        bool done = false;
        // This is connected anew on each run and disconnected after the wait. Otherwise a later
        // signal would write to the `done` of a finished iteration.
        const QMetaObject::Connection c =
            QObject::connect(window.findChild<RecoveryWriter *>(), &RecoveryWriter::copyWritten,
                             [&done] { done = true; });
        ticker.start();
        sinceTick.start();
        total.start();
        QElapsedTimer snapshot;
        snapshot.start();
        window.findChild<RecoveryWriter *>()
            ->writeNow(); // the snapshot is taken here, on this thread
        // This covers only the synchronous part of writeNow, before control returns here.
        bestSnapshot = std::min(bestSnapshot, snapshot.nsecsElapsed() / 1e6);
        // WaitForMoreEvents sleeps until an event arrives. The 1 ms ticker keeps events coming, so
        // `done` is rechecked often.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(c);
        bestTotal = std::min(bestTotal, total.nsecsElapsed() / 1e6);
        // The gap from the last tick to the end of the write also counts, in case the loop was
        // stalled right up to the end.
        longest = std::max(longest, sinceTick.nsecsElapsed());
        // The stall is the worst across runs, while the times above are the best across runs.
        worstStall = std::max(worstStall, longest / 1e6);
    }
    // Dividing by 1048576 (2^20) prints 50 for this text.
    std::printf("recovery copy of %.0f MB (best of %d runs)\n", text.size() / 1048576.0, runs);
    std::printf(
        "  floor: atomic write on the calling thread  %8.1f ms (the loop stalls all of it)\n",
        floorMs);
    std::printf("  recovery copy on disk after               %8.1f ms  ratio %.2f\n", bestTotal,
                bestTotal / floorMs);
    std::printf("  snapshot on the window's thread           %8.1f ms  ratio %.2f\n", bestSnapshot,
                bestSnapshot / floorMs);
    std::printf("  longest event-loop stall while writing    %8.1f ms  ratio %.2f (worst run)\n",
                worstStall, worstStall / floorMs);
    // The window is no longer marked as modified when it is destroyed as main returns.
    window.setHostIsModified(false);
    return 0;
}
