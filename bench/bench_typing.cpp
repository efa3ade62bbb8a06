// Typing at the end of a big text, key by key, in a shown editor window: each key is sent to
// the editor and the editor painted before the next one, and the time from the key to the
// painted result is taken. Quillet's window with a 50 MB and a 200 MB file, beside a bare
// QScintilla editor holding the same text, and the window with a ten-line note (the floor:
// what a key costs when the text is small). Spell checking: the window with checking off, on
// (the lines on screen checked a moment after typing stops) and on with the check run after
// every key, as when the typist pauses after each one (the worst case).
// Run it under X (DISPLAY set) or offscreen.
//   bench_typing [--window-only] [megabytes...]      default: 50 200
#include "WindowBench.h"
#include "editor/SpellCommands.h"
#include "editor/TfrmNotepad.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kKeys = qEnvironmentVariableIntValue("BENCH_KEYS") > 1
                      ? qEnvironmentVariableIntValue("BENCH_KEYS")
                      : 41; // the first one wakes things up and is not counted

QByteArray makeText(qsizetype size) {
    QByteArray text;
    text.reserve(size + 256);
    const QByteArray line = "2024-06-11 12:00:00 INFO caf\xc3\xa9 worker=7 request served in 12 ms "
                            "\xe2\x82\xac path=/index.html\n";
    while (text.size() < size)
        text += line;
    return text;
}

struct Figures {
    double median = 0, p95 = 0;
};

Figures figuresOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    Figures f;
    f.median = times[times.size() / 2];
    f.p95 = times[std::min(times.size() - 1, size_t(times.size() * 95 / 100))];
    return f;
}

// Types kKeys characters at the end of the editor's text, painting after each (and running
// `afterKey`, when given, before the paint).
Figures typeInto(QsciScintilla *editor, const std::function<void()> &afterKey = {}) {
    editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
    editor->setFocus();
    QApplication::processEvents();
    editor->viewport()->repaint();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int k = 0; k < kKeys; ++k) {
        const QChar c = QLatin1Char(char('a' + k % 26));
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + k % 26, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + k % 26, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QApplication::sendEvent(editor, &release);
        QApplication::processEvents(); // the window's own after-key work (status, timers)
        if (afterKey)
            afterKey();
        editor->viewport()->repaint();
        if (k > 0)
            times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return figuresOf(times);
}

enum class Spelling { AsIs, Off, CheckEveryKey };

Figures windowRun(EditorShell &shell, const QString &path, Spelling spelling = Spelling::AsIs) {
    TfrmNotepad window(shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    window.show();
    if (!window.LoadFile(path))
        std::fprintf(stderr, "LoadFile failed\n");
    auto *spell = window.findChild<SpellCommands *>();
    if (spelling == Spelling::Off)
        spell->actToolsSpelling->setChecked(false);
    else
        spell->checkVisibleLines(); // the dictionary is loaded before the clock runs
    const Figures f = spelling == Spelling::CheckEveryKey
                          ? typeInto(window.editor(), [spell] { spell->checkVisibleLines(); })
                          : typeInto(window.editor());
    window.setHostIsModified(false);
    window.editor()->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    window.hide();
    return f;
}

Figures bareRun(const QByteArray &text) {
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.resize(1000, 700);
    editor.show();
    // Filled without change notices, as any program loading a file would.
    const long events = editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()),
                         text.constData());
    editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK,
                         static_cast<unsigned long>(events));
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    return typeInto(&editor);
}

void print(const char *what, const Figures &f, const Figures &floor) {
    std::printf("  %-34s median %8.2f ms  p95 %8.2f ms  (median %.1fx the floor)\n", what, f.median,
                f.p95, f.median / floor.median);
}

} // namespace

int main(int argc, char **argv) {
    WindowBench bench(argc, argv);

    QList<int> sizes;
    bool bare = true;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--window-only")
            bare = false;
        else
            sizes.append(QByteArray(argv[i]).toInt());
    }
    if (sizes.isEmpty())
        sizes = {50, 200};

    auto write = [&](const QString &path, const QByteArray &text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    const QString notePath = bench.path("work/note.txt");
    write(notePath, makeText(600));
    const Figures floor = windowRun(bench.shell(), notePath);
    std::printf("bench_typing: %d keys at the end of the text, key to painted (%s)\n", kKeys - 1,
                qPrintable(QApplication::platformName()));
    print("floor: window, ten-line note", floor, floor);
    for (int megabytes : sizes) {
        const QString path = bench.path("work/big.txt");
        {
            const QByteArray text = makeText(qsizetype(megabytes) << 20);
            if (!write(path, text))
                return 1;
            if (bare)
                print(qPrintable(QStringLiteral("bare QScintilla, %1 MB").arg(megabytes)),
                      bareRun(text), floor);
        }
        const Figures window = windowRun(bench.shell(), path);
        print(qPrintable(QStringLiteral("Quillet window, %1 MB").arg(megabytes)), window, floor);
        const Figures off = windowRun(bench.shell(), path, Spelling::Off);
        print(qPrintable(QStringLiteral("  spelling off, %1 MB").arg(megabytes)), off, floor);
        const Figures every = windowRun(bench.shell(), path, Spelling::CheckEveryKey);
        print(qPrintable(QStringLiteral("  spelling checked every key, %1 MB").arg(megabytes)),
              every, floor);
        std::printf("  spelling on / off: %.2fx; checked every key / off: %.2fx\n",
                    window.median / off.median, every.median / off.median);
        QFile::remove(path);
    }
    return 0;
}
