// Switching sections and saving a book-sized CTD document, each as a ratio to the floor of
// deflating the same text whole at level 9 in one pass, measured in this run (medians; the
// machine may be shared). Targets: a switch after an edit at most 0.06, a switch without
// an edit at most 0.03, the first save after opening at most 0.6 (two cores), or 0.3 once
// the pieces are prepared after opening, and the pieced file at most 1.01 times the
// one-pass size.

#include "BookFixture.h"
#include "documents/CtdCodec.h"
#include "documents/CtdPieces.h"
#include "documents/OpenDocumentCache.h"
#include "documents/SectionOps.h"
#include "documents/SectionedDocument.h"
#include "history/VersionKeeping.h"
#include "history/VersionStore.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 15;

using BookFixture::kSections;
using BookFixture::makeBook;

double medianMs(const std::function<void()> &work, int runs = kRuns,
                const std::function<void()> &setup = {}) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One character typed into the first line of the section's text.
void typeOneCharacter(SectionedView &view, int counter) {
    if (view.text.isEmpty())
        view.text.append(QByteArray());
    view.text[0].append(char('a' + counter % 26));
}

struct Result {
    const char *name;
    double ms;
    double target; // ratio to the floor; 0: none
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir docs, temp;
    qputenv("QUILLET_TEMP_DIR", temp.path().toLocal8Bit());
    const QString path = docs.filePath("Book.ctd");
    const QByteArray text = makeBook();
    const QByteArray onePass = CtdCodec::deflateDocument(text);
    const QByteArray pieced = DeflatePieced(text);
    if (CtdCodec::inflateDocument(pieced) != text)
        qFatal("the pieced stream does not inflate to the text");
    std::printf("book: %d sections, %.1f MB of text, %.2f MB compressed in one pass, %d "
                "pieces, %d cores\n",
                kSections, text.size() / 1048576.0, onePass.size() / 1048576.0,
                int(CtdPieces::cut(text).size()), QThread::idealThreadCount());

    // The floor: the whole text deflated at level 9 in one pass, on one core.
    const double floorMs = medianMs([&] { CtdCodec::deflateDocument(text); }, 7);
    std::vector<Result> results;
    // The compression alone of a first save: every piece, no cache, all cores.
    results.push_back(
        {"pieced deflate of the whole text", medianMs([&] { DeflatePieced(text); }, 7), 0});

    // First save after opening a book written in one pass: nothing is cached, every piece is
    // compressed, on all cores.
    int counter = 0;
    SectionedView view;
    results.push_back({"first save after opening (one-pass book)",
                       medianMs([&] { SaveDocument(path, view); }, 7,
                                [&] {
                                    OpenDocumentCache::clear();
                                    AtomicFile::write(path, onePass);
                                    view = OpenDocument(path).view;
                                    typeOneCharacter(view, ++counter);
                                }),
                       0.6});

    // The same once the window has prepared the pieces in the background after opening
    // (what a user who types for a moment before the first save gets).
    results.push_back({"first save, pieces prepared after opening",
                       medianMs([&] { SaveDocument(path, view); }, 7,
                                [&] {
                                    OpenDocumentCache::clear();
                                    AtomicFile::write(path, onePass);
                                    view = OpenDocument(path).view;
                                    OpenDocumentCache::preparePieces(path);
                                    typeOneCharacter(view, ++counter);
                                }),
                       0.3});

    // First save after opening a book Quillet wrote: its pieces are read back from the file,
    // so only the edited piece is compressed.
    results.push_back({"first save after opening (pieced book)",
                       medianMs([&] { SaveDocument(path, view); }, 7,
                                [&] {
                                    OpenDocumentCache::clear();
                                    AtomicFile::write(path, pieced);
                                    view = OpenDocument(path).view;
                                    typeOneCharacter(view, ++counter);
                                }),
                       0.6});

    // A writer at work: warm, then each run types one character and leaves the section.
    int target = 0;
    double keeperDrainMs = 0;
    int keptVersions = 0;
    auto switchAfterEdit = [&] {
        typeOneCharacter(view, ++counter);
        SwitchSection(path, view, target = (target + 997) % kSections);
    };
    for (int i = 0; i < 3; ++i)
        switchAfterEdit();
    results.push_back({"switch after typing one character", medianMs(switchAfterEdit), 0.06});
    results.push_back(
        {"switch without an edit",
         medianMs([&] { SwitchSection(path, view, target = (target + 997) % kSections); }), 0.03});
    // The same with versions kept: the switch reads the file it replaces and hands it to the
    // background keeper, which stores it off the window's thread; the keeper's own work is
    // timed by draining it after the runs.
    {
        QTemporaryDir data;
        VersionStore store(VersionStore::folderIn(data.path()));
        VersionKeeping::install(&store, data.path(), true);
        results.push_back(
            {"switch after typing one character, versions kept", medianMs(switchAfterEdit), 0.06});
        QElapsedTimer drain;
        drain.start();
        VersionKeeping::finish();
        keeperDrainMs = drain.nsecsElapsed() / 1e6;
        keptVersions = int(store.history(path).size());
        VersionKeeping::install(nullptr, QString());
    }
    results.push_back({"save after typing one character", medianMs([&] {
                           typeOneCharacter(view, ++counter);
                           SaveDocument(path, view);
                       }),
                       0});
    // How many pieces a switch after an edit compresses anew.
    const qint64 before = CtdPieces::compressedPiecesForTests();
    for (int i = 0; i < 10; ++i)
        switchAfterEdit();
    const double piecesPerSwitch = (CtdPieces::compressedPiecesForTests() - before) / 10.0;
    results.push_back({"open (the book cached)", medianMs([&] { OpenDocument(path); }), 0});
    results.push_back({"open (nothing cached)",
                       medianMs([&] { OpenDocument(path); }, 7, [] { OpenDocumentCache::clear(); }),
                       0});

    std::printf("floor: one-pass deflate level 9 of the text %.1f ms (median of 7)\n", floorMs);
    bool met = true;
    for (const Result &r : results) {
        const double ratio = r.ms / floorMs;
        std::printf("%-40s %8.1f ms  ratio %.3f", r.name, r.ms, ratio);
        if (r.target > 0) {
            std::printf("  (target <= %.2f: %s)", r.target, ratio <= r.target ? "met" : "NOT met");
            met = met && ratio <= r.target;
        }
        std::printf("\n");
    }
    const double sizeRatio = double(pieced.size()) / double(onePass.size());
    std::printf("pieces compressed per switch after an edit: %.1f\n", piecesPerSwitch);
    std::printf("versions kept by the %d switches: %d; the keeper drained %.1f ms after them\n",
                kRuns, keptVersions, keeperDrainMs);
    std::printf("size: pieced %lld bytes, one pass %lld bytes, ratio %.4f (target <= 1.01: %s)\n",
                static_cast<long long>(pieced.size()), static_cast<long long>(onePass.size()),
                sizeRatio, sizeRatio <= 1.01 ? "met" : "NOT met");
    met = met && sizeRatio <= 1.01;
    std::printf("targets: %s\n", met ? "all met" : "NOT all met");
    return 0;
}
