// Find, Replace All and Save on a 50 MB file in an editor window, each as a ratio to its floor
// measured in this run:
//   Find near the end (any case, the window's Find Next)  /  one QByteArrayView::indexOf over
//     the editor's buffer where it lies;
//   Replace All (any case, every match, one undoable step)  /  copying the text out, replacing
//     with QByteArray::replace and handing the result to a bare editor component once;
//   Save (the window's Save, then a paint)  /  writing the same bytes to a new file with one
//     fdatasync and renaming it over the old one.
//   bench_findreplace [megabytes]   default 50
#include "WindowBench.h"
#include "editor/NotepadTextCommands.h"
#include "editor/TfrmNotepad.h"

#include "storage/TextSearch.h"
#include "widgets/EditorText.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

QByteArray makeText(qsizetype size) {
    QByteArray text;
    text.reserve(size + 256);
    const QByteArray line = "2024-06-11 12:00:00 INFO caf\xc3\xa9 worker=7 request served in 12 ms "
                            "\xe2\x82\xac path=/index.html\n";
    while (text.size() < size)
        text += line;
    text += "the Lighthouse keeper\n";
    return text;
}

double medianMs(int rounds, const std::function<void()> &setUp, const std::function<void()> &run) {
    std::vector<double> times;
    QElapsedTimer clock;
    for (int r = 0; r < rounds; ++r) {
        setUp();
        clock.start();
        run();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool writeSynced(const QString &path, const QByteArray &bytes) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    const bool ok = done == bytes.size() && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

} // namespace

int main(int argc, char **argv) {
    WindowBench bench(argc, argv);
    bench.shell().BlackBox = false; // the save measured is the write, not the backup copy

    const int megabytes = argc > 1 ? QByteArray(argv[1]).toInt() : 50;
    const QByteArray text = makeText(qsizetype(megabytes) << 20);
    const QString path = bench.path("work/big.txt");
    if (!writeSynced(path, text))
        return 1;

    TfrmNotepad window(bench.shell());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1000, 700);
    window.show();
    if (!window.LoadFile(path))
        return 1;
    QsciScintilla *editor = window.editor();
    const int rounds = 5;
    volatile qsizetype sink = 0;
    std::printf("bench_findreplace: %d MB text, median of %d (%s)\n", megabytes, rounds,
                qPrintable(QApplication::platformName()));

    // Find a word near the end.
    const double findFloor = medianMs(
        rounds, [] {}, [&] { sink = sink + EditorText::view(editor).indexOf("Lighthouse"); });
    const double find = medianMs(
        rounds, [] {},
        [&] { window.findChild<NotepadTextCommands *>()->findFromTop("LIGHTHOUSE"); });
    std::printf("  Find near the end: floor (indexOf in place) %7.1f ms  Find Next %7.1f ms  "
                "ratio %.2f\n",
                findFloor, find, find / findFloor);

    // Replace All of a word on every line.
    QsciScintilla bare;
    bare.setUtf8(true);
    bare.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    const double replaceFloor = medianMs(
        rounds,
        [&] {
            bare.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
            bare.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT,
                               static_cast<unsigned long>(text.size()), text.constData());
        },
        [&] {
            QByteArray copy(EditorText::view(&bare).data(), EditorText::view(&bare).size());
            copy.replace("served", "handled");
            bare.SendScintilla(QsciScintillaBase::SCI_TARGETWHOLEDOCUMENT);
            bare.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                               static_cast<unsigned long>(copy.size()), copy.constData());
        });
    qsizetype replaced = 0;
    const double replaceAll = medianMs(
        rounds,
        [&] {
            editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
            EditorText::load(editor, text);
        },
        [&] {
            const QByteArrayView now = EditorText::view(editor);
            const QList<TextMatch> matches =
                FindAllText(now.data(), now.size(), "SERVED", 0, false);
            replaced = matches.size();
            EditorText::replaceMatches(editor, matches, "handled");
        });
    std::printf("  Replace All (%lld matches): floor (copy, replace, hand over) %7.1f ms  "
                "Replace All %7.1f ms  ratio %.2f\n",
                static_cast<long long>(replaced), replaceFloor, replaceAll,
                replaceAll / replaceFloor);

    // Save after one key.
    const QString floorPath = bench.path("work/floor.txt");
    // As any safe save does: a new file beside the target, synced, renamed over it, the
    // folder synced.
    const double saveFloor = medianMs(
        rounds, [] {},
        [&] {
            const QByteArray next = QFile::encodeName(floorPath + QStringLiteral(".new"));
            writeSynced(QFile::decodeName(next), EditorText::view(editor).toByteArray());
            ::rename(next.constData(), QFile::encodeName(floorPath).constData());
            const int dir = ::open(QFile::encodeName(bench.path("work")).constData(), O_RDONLY);
            ::fsync(dir);
            ::close(dir);
        });
    const double save = medianMs(
        rounds,
        [&] {
            editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
            editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
        },
        [&] {
            window.SaveFile(path);
            editor->viewport()->repaint();
        });
    std::printf(
        "  Save after a key: floor (new file, fdatasync, rename) %7.1f ms  Save + paint %7.1f ms  "
        "ratio %.2f\n",
        saveFloor, save, save / saveFloor);
    window.setHostIsModified(false);
    return 0;
}
