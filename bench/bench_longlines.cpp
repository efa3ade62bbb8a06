// A file of four 5 MB lines in an editor window: open to painted, a key typed on a long line
// to painted, a paint that changes nothing, and Save followed by a paint. The floor is the
// same bytes cut into lines of about 100 bytes, measured the same way in this run.
//   bench_longlines [megabytes per line] [lines]   default 5 4
#include "BenchHome.h"
#include "editor/TfrmNotepad.h"
#include "shell/TfrmMain.h"

#include <memory>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Times {
    double open = 0, key = 0, paint = 0, save = 0;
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

Times run(EditorShell &shell, const QString &path) {
    Times t;
    TfrmNotepad window(shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    QsciScintilla *editor = window.editor();
    QElapsedTimer clock;
    clock.start();
    window.show();
    if (!window.LoadFile(path))
        std::fprintf(stderr, "LoadFile failed\n");
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.open = since(clock);

    editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 20UL);
    QApplication::processEvents();
    editor->viewport()->repaint();
    clock.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.key = since(clock);

    editor->viewport()->repaint();
    t.paint = since(clock);

    if (!window.SaveFile(path))
        std::fprintf(stderr, "SaveFile failed\n");
    QApplication::processEvents();
    editor->viewport()->repaint();
    t.save = since(clock);
    window.setHostIsModified(false);
    return t;
}

void print(const char *what, const Times &t, const Times &floor) {
    std::printf("  %-26s open %9.1f ms (%6.1fx)  key %9.1f ms (%6.1fx)  paint %8.1f ms  "
                "save %9.1f ms (%6.1fx)\n",
                what, t.open, t.open / floor.open, t.key, t.key / floor.key, t.paint, t.save,
                t.save / floor.save);
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir root;
    useBenchHome(root);
    QApplication app(argc, argv);
    auto shell = std::make_unique<TfrmMain>();
    shell->BlackBox = false;

    const double megabytes = argc > 1 ? QByteArray(argv[1]).toDouble() : 5;
    const int lines = argc > 2 ? QByteArray(argv[2]).toInt() : 4;
    const qsizetype lineBytes = qsizetype(megabytes * 1048576);
    auto write = [&](const QString &path, const QByteArray &text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    const QString shortPath = root.filePath("work/short.txt");
    const QString longPath = root.filePath("work/long.txt");
    if (!write(shortPath, makeText(lineBytes, lines, 100)) ||
        !write(longPath, makeText(lineBytes, lines, lineBytes * 2)))
        return 1;
    std::printf("bench_longlines: %d lines of %.1f MB (%s)\n", lines, megabytes,
                qPrintable(QApplication::platformName()));
    const Times floor = run(*shell, shortPath);
    print("floor: 100-byte lines", floor, floor);
    print("long lines", run(*shell, longPath), floor);
    shell.reset();
    return 0;
}
