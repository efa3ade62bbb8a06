// Loading a 50 MB plain file into an editor window and saving it again, against the floor of
// handing the same bytes straight to the editor component and writing them back.
#include "WindowBench.h"
#include "editor/TfrmNotepad.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

// Whole lines of 12 words plus CRLF are appended until the size is reached, so the text can
// overshoot by up to one line. Because the index is (n + 7w) mod 8, each line starts one word
// later than the one before, and lines mix ASCII, two- and three-byte UTF-8 characters and tabs.
QByteArray makeText(qsizetype size) {
    QByteArray text;
    text.reserve(size + 128);
    const QByteArray words[] = {"lorem ", "ipsum ",       "dolor ",        "sit ",
                                "amet, ", "caf\xc3\xa9 ", "\xe2\x82\xac ", "tab\t"};
    int n = 0;
    while (text.size() < size) {
        for (int w = 0; w < 12; ++w)
            text += words[(n + w * 7) % 8];
        text += "\r\n";
        ++n;
    }
    return text;
}

struct Times {
    // Starting at 1e300 makes the first keepBest take the measured values.
    double load = 1e300, save = 1e300;
    double total() const { return load + save; }
};

Times floorRun(const QByteArray &text, const QString &out) {
    Times t;
    QsciScintilla editor;
    editor.setUtf8(true);
    QElapsedTimer clock;
    clock.start();
    // SCI_SETTEXT takes the bytes as a NUL-terminated string, which the QByteArray data provides.
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.constData());
    t.load = clock.nsecsElapsed() / 1e6;
    clock.restart();
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // SCI_GETTEXT writes a terminating NUL, so the buffer has one extra byte that is then chopped.
    // For example, a 10-byte document needs an 11-byte buffer and gives back 10 bytes.
    QByteArray back(length + 1, Qt::Uninitialized);
    editor.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                         back.data());
    back.chop(1);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(back) != back.size())
        std::fprintf(stderr, "floor write failed\n");
    file.close();
    t.save = clock.nsecsElapsed() / 1e6;
    return t;
}

Times windowRun(EditorShell &shell, const QString &in, const QString &out) {
    Times t;
    TfrmNotepad window(shell); // the real shell: backups as configured
    // The window is a local object, so it must not delete itself on close.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QElapsedTimer clock;
    clock.start();
    if (!window.LoadFile(in))
        std::fprintf(stderr, "LoadFile failed\n");
    t.load = clock.nsecsElapsed() / 1e6;
    clock.restart();
    if (!window.SaveFile(out))
        std::fprintf(stderr, "SaveFile failed\n");
    t.save = clock.nsecsElapsed() / 1e6;
    // The modified flag is cleared before the window goes out of scope at the end of the function.
    window.setHostIsModified(false);
    return t;
}

// Load and save keep their best times separately, so a total can combine phases from different
// rounds.
void keepBest(Times &best, const Times &t) {
    best.load = qMin(best.load, t.load);
    best.save = qMin(best.save, t.save);
}

} // namespace

int main(int argc, char **argv) {
    // This is set before WindowBench, so useBenchHome finds the variable already set and leaves it
    // alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // even where a display is there
    WindowBench bench(argc, argv);

    // 50 << 20 is 52,428,800 bytes.
    const QByteArray text = makeText(50 << 20);
    const QString in = bench.path("work/big.txt");
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return 1;
    }
    const int rounds = 3;
    Times floor, plain, withBackup;
    // Each round times the floor, then the window with BlackBox off, then with it on. All three
    // write to the same work folder.
    for (int r = 0; r < rounds; ++r) {
        keepBest(floor, floorRun(text, bench.path("work/floor.txt")));
        bench.shell().BlackBox = false;
        keepBest(plain, windowRun(bench.shell(), in, bench.path("work/out.txt")));
        bench.shell().BlackBox = true;
        keepBest(withBackup, windowRun(bench.shell(), in, bench.path("work/out.txt")));
    }
    std::printf("bench_editor: 50 MB plain file, best of %d\n", rounds);
    std::printf("  floor  SCI_SETTEXT %8.1f ms  SCI_GETTEXT+write %8.1f ms  total %8.1f ms\n",
                floor.load, floor.save, floor.total());
    std::printf("  window LoadFile    %8.1f ms  SaveFile          %8.1f ms  total %8.1f ms\n",
                plain.load, plain.save, plain.total());
    // The ratios divide each window phase by the matching floor phase.
    std::printf("  ratio load %.2f  save %.2f  load+save %.2f (target <= 1.5)\n",
                plain.load / floor.load, plain.save / floor.save, plain.total() / floor.total());
    std::printf("  with backup copy on: SaveFile %8.1f ms, load+save ratio %.2f\n", withBackup.save,
                withBackup.total() / floor.total());
    return 0;
}
