// Reading and writing a long list through the INI engine, against the floor of reading the
// same file's bytes and splitting them into lines. The file is read a few times before
// anything is timed (so it is in the page cache), and every figure is the median of many
// runs, so the floor holds still on a busy machine. Targets: load + ReadStringList and
// WriteStringList + UpdateFile each at most 3 times the floor.
#include "storage/AtomicFile.h"
#include "storage/BigIniFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One hundred thousand lines, each of about 70 bytes, so the section holds several megabytes of
// list text.
constexpr int kLines = 100000;
// An odd run count gives the median as one middle element: with 31 sorted times it is index 15.
constexpr int kRuns = 31;
// Warm-up runs go through setup and the timed work untimed, so the file sits in the page cache and
// the first timed run is not slower than the rest.
constexpr int kWarmUps = 5;

// The tag makes list A and list B differ on every line, so writing one over the other is a real
// change. The trailing UTF-8 bytes keep the lines from being plain ASCII.
QByteArrayList makeList(const QByteArray &tag) {
    QByteArrayList list;
    list.reserve(kLines);
    for (int i = 0; i < kLines; ++i)
        list.append(tag + " line " + QByteArray::number(i) +
                    " of a section text, with some words to make it typical \xC3\xA4\xC3\xB6");
    return list;
}

// Setup runs before each timed call but outside the timer. The write figures use it to reload the
// engine, so each timed call starts from a freshly loaded file.
double medianMs(const std::function<void()> &setup, const std::function<void()> &timed) {
    for (int run = 0; run < kWarmUps; ++run) {
        setup();
        timed();
    }
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        setup();
        QElapsedTimer timer;
        timer.start();
        timed();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// LF, CR and CRLF each end one line. For example, "a\r\nb\rc\n" gives "a", "b", "c". A final line
// end adds no empty line, and empty input gives an empty list.
QByteArrayList splitLines(const QByteArray &data) {
    QByteArrayList lines;
    const char *p = data.constData();
    const char *end = p + data.size();
    while (p < end) {
        const char *q = p;
        while (q < end && *q != '\n' && *q != '\r')
            ++q;
        lines.append(QByteArray(p, q - p));
        if (q < end)
            q += (*q == '\r' && q + 1 < end && q[1] == '\n') ? 2 : 1;
        p = q;
    }
    return lines;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.stxt");
    const QByteArrayList listA = makeList("A");
    const QByteArrayList listB = makeList("B");
    {
        TBigIniFile ini(path);
        ini.WriteString("Options", "LastSection", "Text");
        ini.WriteStringList("Section_Text", listA);
        ini.UpdateFile();
    }
    const qint64 fileSize = QFileInfo(path).size();

    // Every timed run adds its line count here, and the exit code depends on it, so the reads
    // count as used.
    qsizetype sink = 0;
    auto floorRun = [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark file");
        sink += splitLines(file.readAll()).size();
    };
    const double floorMs = medianMs([] {}, floorRun);

    const double readMs = medianMs([] {},
                                   [&] {
                                       TBigIniFile ini(path);
                                       QByteArrayList list;
                                       ini.ReadStringList("Section_Text", list, "");
                                       if (list.size() != kLines)
                                           qFatal("list read back wrongly");
                                       sink += list.size();
                                   });

    std::unique_ptr<TBigIniFile> ini;
    bool nextIsB = true;
    // This figure times only the in-memory replacement. No UpdateFile follows, so the file keeps
    // list A, and each freshly loaded engine swaps A for B again.
    const double listOnlyMs = medianMs(
        [&] {
            ini.reset();
            ini = std::make_unique<TBigIniFile>(path);
        },
        [&] { ini->WriteStringList("Section_Text", listB); });
    ini.reset();
    // The bytes are read and written atomically to a separate copy, so the benchmark file itself
    // is left as it is.
    QByteArray content;
    const double saveOnlyMs = medianMs([] {},
                                       [&] {
                                           QFile file(path);
                                           if (!file.open(QIODevice::ReadOnly))
                                               qFatal("cannot read the benchmark file");
                                           content = file.readAll();
                                           TBigIniFile(QString{}).UpdateFile();
                                           AtomicFile::write(dir.filePath("copy.stxt"), content);
                                       });
    // Each update alternates B and A. The file always holds the list written last, so the next
    // write differs from what the reloaded engine has.
    const double writeMs = medianMs(
        [&] {
            ini.reset(); // unchanged: writes nothing
            ini = std::make_unique<TBigIniFile>(path);
        },
        [&] {
            ini->WriteStringList("Section_Text", nextIsB ? listB : listA);
            ini->UpdateFile();
            nextIsB = !nextIsB;
        });
    ini.reset();
    const double floorAfterMs = medianMs([] {}, floorRun);
    // The floor is taken before and after the INI runs, and the lower value is used, so a noisy
    // stretch of the machine does not shrink the ratios.
    const double floorBest = std::min(floorMs, floorAfterMs);

    std::printf("file: %d lines, %lld bytes; median of %d runs\n", kLines,
                static_cast<long long>(fileSize), kRuns);
    std::printf("floor (readAll + split lines):        %8.2f ms\n", floorBest);
    const double readRatio = readMs / floorBest;
    const double writeRatio = writeMs / floorBest;
    std::printf("load + ReadStringList:                %8.2f ms  ratio %.2f (target <= 3: %s)\n",
                readMs, readRatio, readRatio <= 3 ? "met" : "NOT met");
    std::printf("WriteStringList (changed) + UpdateFile: %6.2f ms  ratio %.2f (target <= 3: %s)\n",
                writeMs, writeRatio, writeRatio <= 3 ? "met" : "NOT met");
    std::printf("  of which WriteStringList alone:     %8.2f ms\n", listOnlyMs);
    std::printf("  (read + atomic write of the bytes:  %8.2f ms)\n", saveOnlyMs);
    // A zero sink means no run counted a line, so the benchmark reports failure.
    return sink > 0 ? 0 : 1;
}
