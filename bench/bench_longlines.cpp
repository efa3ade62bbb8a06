// Files with very long lines in an editor window: open to usable (read, shown, painted), a key
// typed on a long line to painted, a paint that changes nothing, and Save with the paint after
// it. Each action is followed by half a second of the event loop, and the longest step of it
// is reported as "stall" (timers of the window that measure the text late would show there).
// Floors measured in this run: reading the file, and the same bytes cut into lines of about
// 100 bytes, measured the same way. Beside them, a bare editor component with the long lines
// (what other editors built on it pay; its save writes without a data sync).
//   bench_longlines                          four 5 MB lines, then one 50 MB line
//   bench_longlines [MB per line] [lines]    one case
#include "WindowBench.h"
#include "editor/TfrmNotepad.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Times {
    double open = 0, key = 0, paint = 0, save = 0;
    double openStall = 0, keyStall = 0, saveStall = 0;
    long wrap = 0;
};

QByteArray makeText(qsizetype lineBytes, int lines, qsizetype cutEvery) {
    const QByteArray words = "lorem ipsum caf\xc3\xa9 dolor \xe2\x82\xac sit amet, ";
    QByteArray text;
    text.reserve(lineBytes * lines + lines + lineBytes / cutEvery * lines);
    for (int l = 0; l < lines; ++l) {
        qsizetype sinceCut = 0;
        for (qsizetype n = 0; n < lineBytes; n += words.size()) {
            text += words;
            sinceCut += words.size();
            if (sinceCut >= cutEvery) {
                text += '\n';
                sinceCut = 0;
            }
        }
        text += '\n';
    }
    return text;
}

double since(QElapsedTimer &clock) {
    const double ms = clock.nsecsElapsed() / 1e6;
    clock.restart();
    return ms;
}

// Runs the event loop for half a second; the longest step, in milliseconds.
double settle() {
    QElapsedTimer total, step;
    total.start();
    double longest = 0;
    while (total.elapsed() < 500) {
        step.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        longest = qMax(longest, step.nsecsElapsed() / 1e6);
    }
    return longest;
}

Times run(EditorShell &shell, const QString &path) {
    Times t;
    TfrmNotepad window(shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    QsciScintilla *editor = window.editor();
    window.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    if (!window.LoadFile(path))
        std::fprintf(stderr, "LoadFile failed\n");
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.open = since(clock);
    t.openStall = settle();
    t.wrap = editor->SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE);

    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 20UL);
    QApplication::processEvents();
    editor->viewport()->repaint();
    settle();
    clock.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.key = since(clock);
    t.keyStall = settle();

    clock.restart();
    editor->viewport()->repaint();
    t.paint = since(clock);

    if (!window.SaveFile(path))
        std::fprintf(stderr, "SaveFile failed\n");
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.save = since(clock);
    t.saveStall = settle();
    window.setHostIsModified(false);
    return t;
}

// A bare editor component as other editors built on it use it (no wrap, its own settings):
// the text set whole, a key, and a save as the text taken out and written.
Times runBare(const QString &path) {
    Times t;
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.resize(1000, 700);
    editor.show();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return t;
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, in.readAll().constData());
    QApplication::processEvents();
    editor.viewport()->repaint();
    t.open = since(clock);
    t.openStall = settle();
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 20UL);
    QApplication::processEvents();
    editor.viewport()->repaint();
    settle();
    clock.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&editor, &press);
    QApplication::processEvents();
    editor.viewport()->repaint();
    t.key = since(clock);
    t.keyStall = settle();
    clock.restart();
    editor.viewport()->repaint();
    t.paint = since(clock);
    QFile out(path + QStringLiteral(".bare"));
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = static_cast<const char *>(
        editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    if (!out.open(QIODevice::WriteOnly) || out.write(data, length) != length || !out.flush())
        std::fprintf(stderr, "bare save failed\n");
    out.close();
    editor.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    QApplication::processEvents();
    editor.viewport()->repaint();
    t.save = since(clock);
    t.saveStall = settle();
    return t;
}

double readMs(const QString &path) {
    QElapsedTimer clock;
    clock.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll().isEmpty())
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return clock.nsecsElapsed() / 1e6;
}

void print(const char *what, const Times &t, const Times &floor, double read) {
    std::printf("  %-22s open %9.1f ms (%6.1fx short, %7.1fx read) stall %7.1f ms\n", what, t.open,
                t.open / floor.open, t.open / read, t.openStall);
    std::printf("  %-22s key  %9.1f ms (%6.1fx short)                  stall %7.1f ms\n", "", t.key,
                t.key / floor.key, t.keyStall);
    std::printf("  %-22s save %9.1f ms (%6.1fx short, %7.1fx read) stall %7.1f ms\n", "", t.save,
                t.save / floor.save, t.save / read, t.saveStall);
    std::printf("  %-22s paint that changes nothing %.1f ms; wrap mode %ld\n", "", t.paint, t.wrap);
}

void runCase(EditorShell &shell, const QTemporaryDir &root, double megabytes, int lines) {
    const qsizetype lineBytes = qsizetype(megabytes * 1048576);
    auto write = [&](const QString &path, const QByteArray &text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    const QString shortPath = root.filePath("work/short.txt");
    const QString longPath = root.filePath("work/long.txt");
    if (!write(shortPath, makeText(lineBytes, lines, 100)) ||
        !write(longPath, makeText(lineBytes, lines, lineBytes * 2)))
        return;
    std::printf("%d line(s) of %.1f MB (%s)\n", lines, megabytes,
                qPrintable(QApplication::platformName()));
    const double read = readMs(longPath);
    std::printf("  floor: reading the file %.1f ms\n", read);
    const Times floor = run(shell, shortPath);
    print("floor: 100-byte lines", floor, floor, read);
    print("long lines", run(shell, longPath), floor, read);
    print("bare component, long", runBare(longPath), floor, read);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    WindowBench bench(argc, argv);
    bench.shell().BlackBox = false;
    std::printf("bench_longlines\n");
    if (argc > 1) {
        runCase(bench.shell(), bench.root(), QByteArray(argv[1]).toDouble(),
                argc > 2 ? QByteArray(argv[2]).toInt() : 1);
    } else {
        runCase(bench.shell(), bench.root(), 5, 4);
        runCase(bench.shell(), bench.root(), 50, 1);
    }
    return 0;
}
